#include "platform/Dates.h"

#include <QList>

namespace dates {

namespace {
// A pattern in pieces: fields ("dddd", "yyyy") and what stands between them
// (spaces, punctuation, 'quoted words').
struct Piece
{
    QString text;
    QChar field; // the field's letter; null for what stands between fields
};

QList<Piece> split(const QString &pattern)
{
    static const QString fieldLetters = QStringLiteral("dMyhHmszaApPt");
    QList<Piece> pieces;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        qsizetype end = i + 1;
        QChar field;
        if (c == u'\'') {
            // A quoted word, '' standing for a quote inside it.
            while (end < pattern.size()) {
                if (pattern.at(end) == u'\'') {
                    if (end + 1 < pattern.size() && pattern.at(end + 1) == u'\'') {
                        end += 2;
                        continue;
                    }
                    ++end;
                    break;
                }
                ++end;
            }
        } else if (fieldLetters.contains(c)) {
            field = c;
            while (end < pattern.size() && pattern.at(end) == c)
                ++end;
        }
        const QString text = pattern.mid(i, end - i);
        if (field.isNull() && !pieces.isEmpty() && pieces.last().field.isNull())
            pieces.last().text += text;
        else
            pieces.push_back({text, field});
        i = end;
    }
    return pieces;
}
} // namespace

QString withoutYear(const QString &longPattern)
{
    QList<Piece> pieces = split(longPattern);
    qsizetype year = -1;
    for (qsizetype i = 0; i < pieces.size(); ++i)
        if (pieces.at(i).field == u'y')
            year = i;
    if (year < 0)
        return longPattern;
    bool fieldAfter = false;
    for (qsizetype i = year + 1; i < pieces.size(); ++i)
        fieldAfter = fieldAfter || !pieces.at(i).field.isNull();
    if (fieldAfter) {
        // "yyyy年M月d日", "dddd, yyyy. 'gada' d. MMMM": the year goes with
        // what follows it up to the next field.
        pieces.remove(year);
        if (year < pieces.size() && pieces.at(year).field.isNull())
            pieces.remove(year);
    } else {
        // "d 'de' MMMM 'de' yyyy", "d MMMM yyyy 'г'.": the year goes with
        // everything after the last field before it.
        pieces.resize(year);
        if (!pieces.isEmpty() && pieces.last().field.isNull())
            pieces.removeLast();
    }
    QString pattern;
    for (const Piece &p : pieces)
        pattern += p.text;
    return pattern.trimmed();
}

QString longDate(const QLocale &locale, QDate date, QDate today)
{
    if (date.year() != today.year())
        return locale.toString(date, QLocale::LongFormat);
    return locale.toString(date, withoutYear(locale.dateFormat(QLocale::LongFormat)));
}

QString timeOfDay(const QLocale &locale, QTime time)
{
    // The long form is the one with seconds; its time zone ("t") says
    // nothing on a child's own computer.
    QString pattern;
    for (const Piece &p : split(locale.timeFormat(QLocale::LongFormat)))
        if (p.field != u't')
            pattern += p.text;
    return locale.toString(time, pattern.trimmed());
}

} // namespace dates
