#pragma once
// The program's one typeface: a bold serif, asked for by its classic name so
// the system's metric-compatible substitute is found where it is missing.
#include <QFont>
#include <QStringList>

// The serif as the system resolves it, then families that hold the
// interface language's script where the serif lacks it (Japanese, Arabic
// ...), tried in order for the glyphs it has none of; empty for a language
// the serif covers. Set once at start-up.
inline QStringList &serifWithFallbacks()
{
    static QStringList families;
    return families;
}

inline QFont timesBold(qreal points)
{
    QFont f(QStringLiteral("Times New Roman"));
    // A list of families is taken as it is, without the system's stand-in
    // for a family it lacks: hence the serif's resolved name first.
    if (!serifWithFallbacks().isEmpty())
        f.setFamilies(serifWithFallbacks());
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

// The designed type, made smaller in half points until `text` fits `width`
// on one line, never below `floor` points: a translation longer than the
// designed caption keeps to the place the design gives it. Text that fits
// keeps the designed type.
#include <QFontMetrics>
#include <QRect>

inline QFont fittedFont(QFont font, const QString &text, int width, qreal floor = 6)
{
    while (QFontMetrics(font).horizontalAdvance(text) > width && font.pointSizeF() - 0.5 >= floor)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

// The same for text that wraps in a box of `room`.
inline QFont fittedWrappedFont(QFont font, const QString &text, const QSize &room, qreal floor = 6)
{
    auto fits = [&] {
        const QRect needed =
            QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    while (!fits() && font.pointSizeF() - 0.5 >= floor)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}
