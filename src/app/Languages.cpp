#include "app/Languages.h"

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
    // "zh" for "zh_CN") is better read there than not at all; Chinese in
    // traditional characters is not simplified Chinese, so it is not matched.
    if (locale.script() == QLocale::TraditionalChineseScript)
        return QString();
    for (const QString &code : have)
        if (code.section(u'_', 0, 0) == language)
            return code;
    return QString();
}

// Fonts that hold each script, tried after the program's serif typeface and
// the desktop's own when those lack a glyph; the serif ones first, as the
// program's texts are set in a serif.
QStringList fontsFor(const QString &code)
{
    if (code == QLatin1String("ja"))
        return {QStringLiteral("Noto Serif CJK JP"), QStringLiteral("Noto Sans CJK JP")};
    if (code == QLatin1String("zh_CN"))
        return {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")};
    if (code == QLatin1String("ar"))
        return {QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Noto Sans Arabic")};
    if (code == QLatin1String("he"))
        return {QStringLiteral("Noto Serif Hebrew"), QStringLiteral("Noto Sans Hebrew")};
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

// Dates (the Picture Book's) are written the language's way: by the
// desktop's own locale where it is of the same language (keeping its
// region), otherwise by the language's.
void setDates(const QString &code)
{
    static bool changed = false;
    if (code.isEmpty() && !changed)
        return;
    const QLocale system = QLocale::system();
    const bool own = code.isEmpty() || QLocale(code).language() == system.language();
    if (own && !changed)
        return;
    QLocale::setDefault(own ? system : QLocale(code));
    changed = !own;
}
} // namespace

namespace languages {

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
    setFonts(code);
    setDates(code);
    return chosen;
}

} // namespace languages
