// Speaking and writing a language as its readers do: the voice a speaker
// of the interface's language would accept among those an engine lists,
// and the long date of every language the program speaks.
#include "app/Languages.h"
#include "platform/Dates.h"
#include "platform/VoiceChoice.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using voicechoice::Offer;

// The speech service's voices as espeak-ng lists them (a few of them), in
// its order.
const QList<Offer> kService = {
    {QStringLiteral("Chinese (Mandarin, latin as Pinyin)"), QStringLiteral("cmn-latn-pinyin")},
    {QStringLiteral("Chinese (Mandarin, latin as English)"), QStringLiteral("cmn")},
    {QStringLiteral("Chinese (Cantonese)"), QStringLiteral("yue")},
    {QStringLiteral("English (Great Britain)"), QStringLiteral("en-gb")},
    {QStringLiteral("English (Received Pronunciation)"), QStringLiteral("en-gb-x-rp")},
    {QStringLiteral("English (America)"), QStringLiteral("en-us")},
    {QStringLiteral("Spanish (Spain)"), QStringLiteral("es")},
    {QStringLiteral("Spanish (Latin America)"), QStringLiteral("es-419")},
    {QStringLiteral("Persian (Pinglish)"), QStringLiteral("fa-latn")},
    {QStringLiteral("Persian"), QStringLiteral("fa")},
    {QStringLiteral("Norwegian Bokmål"), QStringLiteral("nb")},
    {QStringLiteral("Portuguese (Portugal)"), QStringLiteral("pt")},
    {QStringLiteral("Portuguese (Brazil)"), QStringLiteral("pt-BR")},
    {QStringLiteral("Serbian"), QStringLiteral("sr")},
    {QStringLiteral("Vietnamese (Central)"), QStringLiteral("vi-VN-x-central")},
    {QStringLiteral("Vietnamese (Northern)"), QStringLiteral("vi")},
};

QString chosen(const QLocale &wanted, const QList<Offer> &offers = kService)
{
    const int i = voicechoice::choose(wanted, offers);
    return i < 0 ? QString() : offers.at(i).name;
}

TEST(VoiceChoice, ASpeakerOfTheLanguageWouldAcceptTheVoice)
{
    const struct
    {
        const char *wanted, *voice;
    } cases[] = {
        // Mandarin for Chinese, in characters, never read as Pinyin or in
        // Cantonese; Taiwan's Chinese is Mandarin too.
        {"zh_CN", "Chinese (Mandarin, latin as English)"},
        {"zh_TW", "Chinese (Mandarin, latin as English)"},
        // The country's own voice before the language's plain one.
        {"pt_BR", "Portuguese (Brazil)"},
        {"pt_PT", "Portuguese (Portugal)"},
        {"en_GB", "English (Great Britain)"},
        {"en_US", "English (America)"},
        {"C", "English (America)"},
        // A region with no voice of its own falls back to its language's
        // plain voice before another region's.
        {"es_MX", "Spanish (Spain)"},
        {"en_AU", "English (Great Britain)"},
        {"vi_VN", "Vietnamese (Northern)"},
        {"fa_IR", "Persian"},
        {"nb_NO", "Norwegian Bokmål"},
        {"sr_RS", "Serbian"},
        // No voice at all: none.
        {"gl_ES", ""},
        {"zu_ZA", ""},
        {"ko_KR", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.wanted);
        EXPECT_EQ(chosen(QLocale(QString::fromLatin1(c.wanted))), QString::fromUtf8(c.voice));
    }
    // Engines that name their voices by locale alone, as the toolkit writes
    // them; and a language only in another script is no voice for it.
    const QList<Offer> byLocale = {{{}, QStringLiteral("de_DE")}, {{}, QStringLiteral("zh_TW")},
                                   {{}, QStringLiteral("sr_Latn_RS")}, {{}, QStringLiteral("de_AT")}};
    EXPECT_EQ(voicechoice::choose(QLocale(QLocale::German, QLocale::Austria), byLocale), 3);
    EXPECT_EQ(voicechoice::choose(QLocale(QLocale::German, QLocale::Switzerland), byLocale), 0);
    EXPECT_EQ(voicechoice::choose(QLocale(QStringLiteral("zh_CN")), byLocale), -1);
    EXPECT_EQ(voicechoice::choose(QLocale(QStringLiteral("sr_RS")), byLocale), -1);
    EXPECT_EQ(voicechoice::choose(QLocale(QStringLiteral("zh_TW")), byLocale), 1);
}

TEST(Dates, TheLongFormWithoutTheYearKeepsWhatBelongsToTheDayAndMonth)
{
    const struct
    {
        const char *pattern, *withoutYear;
    } cases[] = {
        {"yyyy年M月d日dddd", "M月d日dddd"},
        {"dddd, d. MMMM yyyy", "dddd, d. MMMM"},
        {"dddd, d 'de' MMMM 'de' yyyy", "dddd, d 'de' MMMM"},
        {"dddd, d MMMM yyyy 'г'.", "dddd, d MMMM"},
        {"dddd, MMMM d, yyyy", "dddd, MMMM d"},
        {"yyyy. MMMM d., dddd", "MMMM d., dddd"},
        {"dddd, yyyy. 'gada' d. MMMM", "dddd, d. MMMM"},
        {"yyyy 'm'. MMMM d 'd'., dddd", "MMMM d 'd'., dddd"},
        {"dddd d MMMM", "dddd d MMMM"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dates::withoutYear(QString::fromUtf8(c.pattern)), QString::fromUtf8(c.withoutYear)) << c.pattern;
}

// 14 December in every language the program speaks, as the language's own
// locale writes it: whole in another year, without the year in this one,
// and never the English order in other words.
TEST(Dates, EveryLanguageWritesTheDayItsOwnWay)
{
    const QDate day(2026, 12, 14);
    const QString english = QLocale(QLocale::English).toString(day, QStringLiteral("dddd d MMMM"));
    QStringList codes = languages::available();
    codes << QStringLiteral("en");
    for (const QString &code : codes) {
        SCOPED_TRACE(code.toStdString());
        languages::install(code);
        // Dates follow the interface's language, whatever the desktop's is
        // (here none: "C"); English on such a desktop keeps it as it is.
        const QLocale own = code == QLatin1String("en") ? QLocale::system() : QLocale(code);
        EXPECT_EQ(QLocale().language(), own.language());
        EXPECT_EQ(dates::longDate(QLocale(), day, QDate(2027, 1, 1)), own.toString(day, QLocale::LongFormat));
        const QString thisYear = dates::longDate(QLocale(), day, QDate(2026, 1, 1));
        EXPECT_FALSE(thisYear.contains(own.toString(2026).remove(own.groupSeparator())))
            << thisYear.toStdString();
        EXPECT_TRUE(thisYear.contains(own.standaloneMonthName(12)) || thisYear.contains(own.monthName(12)) ||
                    thisYear.contains(own.toString(12)))
            << thisYear.toStdString();
        if (own.language() != QLocale::English) {
            EXPECT_NE(thisYear, english);
        }
        EXPECT_FALSE(dates::timeOfDay(QLocale(), QTime(9, 5, 7)).isEmpty());
    }
    languages::install(QStringLiteral("en"));
    const struct
    {
        const char *code, *expected;
    } known[] = {{"de", "Montag, 14. Dezember"}, {"es", "lunes, 14 de diciembre"}, {"zh_CN", "12月14日星期一"}};
    for (const auto &k : known)
        EXPECT_EQ(dates::longDate(QLocale(QString::fromLatin1(k.code)), day, QDate(2026, 6, 1)),
                  QString::fromUtf8(k.expected));
}

} // namespace
