#pragma once
// The program's one typeface: a bold serif, asked for by its classic name so
// the system's metric-compatible substitute is found where it is missing.
#include <QFont>
#include <QStringList>

// Families that hold the interface language's script where the serif lacks
// it (Japanese, Arabic ...), tried in order for the glyphs it has none of;
// empty for a language the serif covers. Set once at start-up.
inline QStringList &scriptFallbacks()
{
    static QStringList families;
    return families;
}

inline QFont timesBold(qreal points)
{
    QFont f(QStringLiteral("Times New Roman"));
    if (!scriptFallbacks().isEmpty())
        f.setFamilies(QStringList{QStringLiteral("Times New Roman")} + scriptFallbacks());
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

// The designed type, made smaller in half points until `text` fits within
// `room` on one line (or, with `wrapped`, in as many lines as it takes), but
// never below `floor` points: a translation longer than the designed caption
// keeps to the place the design gives it.
#include <QFontMetrics>
#include <QRect>

inline QFont fittedFont(QFont font, const QString &text, const QSize &room, bool wrapped = false, qreal floor = 6)
{
    auto fits = [&] {
        const QFontMetrics m(font);
        if (!wrapped)
            return m.horizontalAdvance(text) <= room.width() && m.height() <= room.height();
        const QRect needed = m.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    while (!fits() && font.pointSizeF() - 0.5 >= floor)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}
