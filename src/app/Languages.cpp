#include "app/Languages.h"

#include "platform/ButtonStyle.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
const QString kCatalogues = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("quorveldraw_");

// English ("en", "en-GB", "en_US.UTF-8", and "C" or "POSIX", which mean no
// language at all), told from the code's letters alone: an English desktop
// looks up no locale data and lists no catalogues at start-up.
bool isEnglish(const QString &uiLanguage)
{
    qsizetype end = 0;
    while (end < uiLanguage.size() && uiLanguage.at(end).isLetter())
        ++end;
    const QString language = uiLanguage.left(end).toLower();
    return language.isEmpty() || language == QLatin1String("en") || language == QLatin1String("c") ||
           language == QLatin1String("posix");
}

// The catalogue for a desktop language other than English ("de-CH" finds
// "de", "pt-BR" finds "pt_BR", "zh-Hans-CN" finds "zh_CN"); none where the
// program has no catalogue for it.
QString catalogueFor(const QString &uiLanguage, const QStringList &have)
{
    const QLocale locale(uiLanguage);
    const QString full = locale.name(); // "pt_BR", "zh_CN", "de_DE"
    if (have.contains(full))
        return full;
    const QString language = full.section(u'_', 0, 0);
    if (have.contains(language))
        return language;
    // A language whose one catalogue is for a country ("pt" for "pt_BR",
    // "zh" for "zh_CN") is better read there than not at all, in the same
    // script only: Hong Kong's traditional characters find Taiwan's
    // catalogue, never simplified Chinese.
    for (const QString &code : have)
        if (code.section(u'_', 0, 0) == language && QLocale(code).script() == locale.script())
            return code;
    return QString();
}

// Fonts that hold each script, tried after the program's serif typeface and
// the desktop's own when those lack a glyph; the serif ones first, as the
// program's texts are set in a serif. Chosen by the language's script, so
// that a language added later in a script listed here needs nothing more.
// Latin, Greek and Cyrillic are in the serif itself (Liberation Serif).
QStringList fontsFor(const QString &code)
{
    const QLocale locale(code);
    // Chinese, Japanese and Korean share characters drawn differently in
    // each: the font of the language's own country.
    if (locale.language() == QLocale::Japanese)
        return {QStringLiteral("Noto Serif CJK JP"), QStringLiteral("Noto Sans CJK JP")};
    if (locale.language() == QLocale::Korean)
        return {QStringLiteral("Noto Serif CJK KR"), QStringLiteral("Noto Sans CJK KR")};
    if (locale.script() == QLocale::TraditionalChineseScript)
        return {QStringLiteral("Noto Serif CJK TC"), QStringLiteral("Noto Sans CJK TC")};
    if (locale.script() == QLocale::SimplifiedChineseScript)
        return {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")};
    struct ScriptFonts
    {
        QLocale::Script script;
        const char *serif, *sans;
    };
    // Urdu too is set in Naskh: Nastaliq's tall letters need more height
    // than the panel's buttons and captions have.
    static const ScriptFonts table[] = {
        {QLocale::ArabicScript, "Noto Naskh Arabic", "Noto Sans Arabic"},
        {QLocale::HebrewScript, "Noto Serif Hebrew", "Noto Sans Hebrew"},
        {QLocale::DevanagariScript, "Noto Serif Devanagari", "Noto Sans Devanagari"},
        {QLocale::BanglaScript, "Noto Serif Bengali", "Noto Sans Bengali"},
        {QLocale::TamilScript, "Noto Serif Tamil", "Noto Sans Tamil"},
        {QLocale::TeluguScript, "Noto Serif Telugu", "Noto Sans Telugu"},
        {QLocale::EthiopicScript, "Noto Serif Ethiopic", "Noto Sans Ethiopic"},
        {QLocale::ThaiScript, "Noto Serif Thai", "Noto Sans Thai"},
        {QLocale::GreekScript, "Noto Serif", "Noto Sans"},
        {QLocale::CyrillicScript, "Noto Serif", "Noto Sans"},
    };
    for (const ScriptFonts &f : table)
        if (f.script == locale.script())
            return {QString::fromLatin1(f.serif), QString::fromLatin1(f.sans)};
    return {};
}

// The program's serif and the desktop's interface font take the script's
// fonts after their own; in a language they cover, nothing changes at all.
void setFonts(const QString &code)
{
    static QFont desktopFont;
    static bool changed = false;
    const QStringList fonts = fontsFor(code);
    if (fonts.isEmpty() && !changed)
        return;
    if (!changed)
        desktopFont = QApplication::font();
    // A list of families is taken as it is, without the system's stand-in
    // for a family it lacks: each list begins with the family as resolved.
    serifWithFallbacks().clear();
    QFont font = desktopFont;
    if (!fonts.isEmpty()) {
        serifWithFallbacks() = QStringList{QFontInfo(QFont(QStringLiteral("Times New Roman"))).family()} + fonts;
        font.setFamilies(QStringList{QFontInfo(desktopFont).family()} + fonts);
    }
    QApplication::setFont(font);
    changed = !fonts.isEmpty();
}

// Dates and numbers (the Picture Book's, the replay's) are written as
// readers of the interface's language write them, whatever LANG or LC_TIME
// say: the default locale is the language's own, keeping the desktop's
// region where the desktop speaks the same language in the same script
// (Austrian German stays Austrian). The desktop's locale itself is never
// the default outside English, as it would take the names of days and
// months from LC_TIME. An English desktop changes nothing.
QLocale dateLocale(const QString &code)
{
    const QLocale system = QLocale::system();
    const QLocale own = code.isEmpty() ? QLocale(QLocale::English) : QLocale(code);
    if (system.language() == own.language() && system.script() == own.script())
        return QLocale(own.language(), own.script(), system.territory());
    return own;
}

void setDates(const QString &code)
{
    static bool changed = false;
    const QLocale system = QLocale::system();
    const bool englishDesktop = system.language() == QLocale::English || system.language() == QLocale::C;
    if (code.isEmpty() && englishDesktop) {
        if (changed)
            QLocale::setDefault(system);
        changed = false;
        return;
    }
    QLocale::setDefault(dateLocale(code));
    changed = true;
}
} // namespace

namespace languages {

std::optional<QString> match(const QString &asked)
{
    if (isEnglish(asked))
        return QString();
    const QString code = catalogueFor(asked, available());
    if (code.isEmpty())
        return std::nullopt;
    return code;
}

QStringList available()
{
    QStringList codes;
    const QStringList files = QDir(kCatalogues).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString &file : files)
        codes << file.mid(kPrefix.size()).chopped(3);
    return codes;
}

Chosen install(const QString &fixed)
{
    // A second call changes the language: the catalogues of the first go.
    static QTranslator *own = nullptr;
    static QTranslator *toolkit = nullptr;
    for (QTranslator **installed : {&own, &toolkit}) {
        if (*installed) {
            QCoreApplication::removeTranslator(*installed);
            delete *installed;
            *installed = nullptr;
        }
    }

    QString code;
    QStringList have;
    const QStringList wanted = fixed.isEmpty() ? QLocale::system().uiLanguages() : QStringList{fixed};
    for (const QString &uiLanguage : wanted) {
        if (isEnglish(uiLanguage))
            break;
        if (have.isEmpty())
            have = available();
        code = catalogueFor(uiLanguage, have);
        if (!code.isEmpty())
            break;
    }
    Chosen chosen;
    if (code.isEmpty()) {
        // Set, not left to the toolkit: a catalogue of its own for a
        // right-to-left language would otherwise turn an English window round.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        setFonts(QString());
        setDates(QString());
        return chosen;
    }

    own = new QTranslator(QCoreApplication::instance());
    if (own->load(kPrefix + code, kCatalogues))
        QCoreApplication::installTranslator(own);
    // The toolkit's own texts (Yes, No, Cancel, the file dialogs); where
    // Debian's translations are not installed they stay English.
    toolkit = new QTranslator(QCoreApplication::instance());
    if (toolkit->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);

    chosen.code = code;
    chosen.rightToLeft = QLocale(code).textDirection() == Qt::RightToLeft;
    QGuiApplication::setLayoutDirection(chosen.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    if (chosen.rightToLeft)
        buttonstyle::mirrorRightToLeftButtons();
    setFonts(code);
    setDates(code);
    return chosen;
}

} // namespace languages
