#pragma once
// Dates and times as readers of a language write them: the locale's own long
// date ("Montag, 14. Dezember 2026", "2026年12月14日星期一"), without the year
// for a day of this year ("Montag, 14. Dezember", "12月14日星期一"), and the
// time of day to the second.
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace dates {

// The locale's long date pattern with the year and what belongs to it (its
// separators, words such as Spanish "de" or Russian "г.") taken out; the
// pattern itself where it has no year.
QString withoutYear(const QString &longPattern);

// `date` in `locale`'s long form, without the year when it is `today`'s.
QString longDate(const QLocale &locale, QDate date, QDate today = QDate::currentDate());

// The time of day with its seconds, in the locale's own form, without the
// time zone.
QString timeOfDay(const QLocale &locale, QTime time);

} // namespace dates
