#pragma once
// The program's one typeface: a bold serif, asked for by its classic name so
// the system's metric-compatible substitute is found where it is missing.
#include <QFont>

inline QFont timesBold(qreal points)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}
