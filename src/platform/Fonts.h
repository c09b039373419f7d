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

#include <QFontMetrics>
#include <QRect>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

// The room `text` takes on one line in `font`, as it is drawn: with the
// fonts that stand in for glyphs the first lacks (a Chinese or Hebrew text
// in the serif is drawn in Noto's, whose ascent and descent are larger, and
// whose letters may reach past their advance), in whatever direction it
// runs. The font's own metrics alone measure the serif and cut strokes off.
inline QSize textExtent(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return QSize(0, QFontMetrics(font).height());
    }
    line.setLineWidth(1e6);
    layout.endLayout();
    const int inked = QFontMetrics(font).boundingRect(text).width();
    const int width = int(std::ceil(std::max<qreal>(line.naturalTextWidth(), inked)));
    const int height = int(std::ceil(std::max<qreal>(line.ascent() + line.descent(), QFontMetrics(font).height())));
    return QSize(width, height);
}

// The designed type, made smaller in half points until `text` fits `width`
// on one line (and `height`, where given), never below `floor` points: a
// translation longer than the designed caption keeps to the place the
// design gives it. Text that fits keeps the designed type.
inline QFont fittedFont(QFont font, const QString &text, int width, qreal floor = 6, int height = -1)
{
    auto fits = [&] {
        const QSize needed = textExtent(font, text);
        return needed.width() <= width && (height < 0 || needed.height() <= height);
    };
    while (!fits() && font.pointSizeF() - 0.5 >= floor)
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
