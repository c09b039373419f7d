#pragma once
// Who makes QuorvelDraw and where to find the rest of their programs.
#include <QString>

namespace maker {
inline QString name() { return QStringLiteral("Quorvel Kids"); }
inline QString host() { return QStringLiteral("www.quorvelkids.example"); }
inline QString homePage() { return QStringLiteral("http://") + host() + QStringLiteral("/index.htm"); }
} // namespace maker
