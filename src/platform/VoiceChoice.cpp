#include "platform/VoiceChoice.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <tuple>

namespace voicechoice {

namespace {
struct Tag
{
    QString language; // lower case: "pt", "cmn"
    QString script;   // title case when written: "Latn", "Hans"
    QString region;   // upper case when written: "BR", "419"
    bool more = false; // variants or private parts ("x-rp", "pinyin")
};

Tag parse(const QString &text)
{
    Tag tag;
    // An engine may write "pt_BR.UTF-8" as well as "pt-BR".
    const QStringList parts = text.section(u'.', 0, 0).split(QRegularExpression(QStringLiteral("[-_]")),
                                                               Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return tag;
    tag.language = parts.first().toLower();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        const bool letters = std::all_of(part.begin(), part.end(), [](QChar c) { return c.isLetter(); });
        const bool digits = std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); });
        if (i == 1 && part.size() == 4 && letters && tag.script.isEmpty())
            tag.script = part.left(1).toUpper() + part.mid(1).toLower();
        else if (i <= 2 && tag.region.isEmpty() && !tag.more &&
                 ((part.size() == 2 && letters) || (part.size() == 3 && digits)))
            tag.region = part.toUpper();
        else
            tag.more = true;
    }
    return tag;
}

// Codes that name the same spoken language as the interface's, as the
// engines write them. Cantonese or Hakka are not Mandarin, so "zh" takes
// "cmn" alone.
bool sameLanguage(const QString &wanted, const QString &offered)
{
    if (wanted == offered)
        return true;
    static const QList<QStringList> alike = {
        {QStringLiteral("zh"), QStringLiteral("cmn")},  {QStringLiteral("nb"), QStringLiteral("no"), QStringLiteral("nob")},
        {QStringLiteral("ms"), QStringLiteral("zsm")},  {QStringLiteral("fa"), QStringLiteral("pes")},
        {QStringLiteral("sw"), QStringLiteral("swh")},  {QStringLiteral("ar"), QStringLiteral("arb")},
        {QStringLiteral("et"), QStringLiteral("ekk")},  {QStringLiteral("lv"), QStringLiteral("lvs")},
        {QStringLiteral("id"), QStringLiteral("ind")},  {QStringLiteral("he"), QStringLiteral("iw")},
    };
    for (const QStringList &codes : alike)
        if (codes.contains(wanted) && codes.contains(offered))
            return true;
    return false;
}

// The script a voice reads when its tag names none: the one its language is
// written in there ("zh-TW" reads traditional characters); none known for a
// code the locale data lacks ("cmn").
QLocale::Script usualScript(const Tag &tag)
{
    const QLocale locale(tag.region.isEmpty() ? tag.language : tag.language + u'_' + tag.region);
    return locale.language() == QLocale::C ? QLocale::AnyScript : locale.script();
}
} // namespace

int choose(const QLocale &wantedLocale, const QList<Offer> &offers)
{
    // No language at all ("C") is read as English, as the texts are.
    const QLocale wanted = wantedLocale.language() == QLocale::C ? QLocale(QLocale::English) : wantedLocale;
    const QString language = QLocale::languageToCode(wanted.language());
    const QString region = QLocale::territoryToCode(wanted.territory());
    const QLocale::Script script = wanted.script();

    int best = -1;
    std::tuple<int, int, int, int> bestRank;
    for (int i = 0; i < offers.size(); ++i) {
        const Tag tag = parse(offers.at(i).tag);
        if (tag.language.isEmpty() || !sameLanguage(language, tag.language))
            continue;
        const QLocale::Script written =
            tag.script.isEmpty() ? usualScript(tag) : QLocale::codeToScript(tag.script);
        if (!tag.script.isEmpty() && written != script)
            continue; // a voice for the language written otherwise
        const int regionRank = tag.region.isEmpty() ? 1 : tag.region == region ? 0 : 2;
        const int otherScript = written != QLocale::AnyScript && written != script ? 1 : 0;
        if (otherScript && regionRank == 2)
            continue; // another country writing another script: not a fallback
        const std::tuple<int, int, int, int> rank{tag.more ? 1 : 0, otherScript, regionRank,
                                                  tag.language == language ? 0 : 1};
        if (best < 0 || rank < bestRank) {
            best = i;
            bestRank = rank;
        }
    }
    return best;
}

} // namespace voicechoice
