#pragma once
// The colours the About window and the promotion screen share: the
// program's dark blue, with yellow and white on it.
#include <QColor>

inline const QColor kDarkBlue(0x00, 0x00, 0xC0);
inline const QColor kYellow(0xFF, 0xFF, 0x00);
inline const QColor kWhite(0xFF, 0xFF, 0xFF);
