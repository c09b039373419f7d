/*
 * Parses the program's arguments into an Outcome without needing a display: a bad option, help,
 * version or a stray argument stop at once with text to print, and otherwise the options become
 * settings for this run. read builds the parser and decides; handle turns argv into strings, calls
 * read and does the printing, so main() only acts on the status it returns.
 */
#include "app/CommandLine.h"

#include "app/Languages.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

#ifndef QD_VERSION
#error "QD_VERSION must come from the build: the project's version"
#endif

namespace commandline {

namespace {
// Exit status for a line the parser rejects or one with a positional argument; help and version
// leave with 0.
constexpr int kUsageError = 2;

// The toolkit's own options (style, platform, session restore and the like)
// pass through to it untouched; they are not the program's to refuse.
void addToolkitOptions(QCommandLineParser &parser)
{
    // Registered only so that parse() accepts them instead of failing with an unknown option;
    // their values are never read here.
    const char *const withValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                     "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                     "display", "geometry", "style", "stylesheet", "qmljsdebugger"};
    const char *const bare[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char *name : withValue) {
        // Each takes a value named "value", so "-style fusion" consumes both words rather than
        // leaving "fusion" as a positional argument, which would be refused.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : bare) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}
} // namespace

Outcome read(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Toolkit options are single-dash words (-style, -platform).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "A bright, simple drawing program for children.\n"
        "\n"
        "File > Open Picture... (Ctrl+O) opens a PNG, JPEG, BMP or GIF picture and\n"
        "File > Save Picture... (Ctrl+S) saves one as PNG, JPEG or BMP; Edit > Undo\n"
        "(Ctrl+Z) and Edit > Redo (Ctrl+Shift+Z) take steps back and forward.\n"
        "While the program runs, the picture is kept by itself in\n"
        "~/.local/share/QuorvelDraw/pictures (under $XDG_DATA_HOME where that is\n"
        "set); File > Picture Book... brings kept pictures back.\n"
        "\n"
        "A parent sets more in Edit > Preferences...; a school or family may lock\n"
        "settings in /etc/xdg/QuorvelDraw/QuorvelDraw.conf (see the manual page)."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    // For one run, as a parent or a school's login script starts it; a key
    // the administrator locked stays as it is.
    const QCommandLineOption fullScreen(QStringLiteral("fullscreen"),
                                        QStringLiteral("Fill the whole screen, with no title bar."));
    const QCommandLineOption grab(QStringLiteral("grab"),
                                  QStringLiteral("In full screen, keep the keyboard and mouse from the window\n"
                                                 "manager (X11), so that its keys cannot leave the program."));
    const QCommandLineOption noPrint(QStringLiteral("no-print"), QStringLiteral("Switch printing off."));
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("Use the language CODE (such as de or pt_BR) for this run."),
                                  QStringLiteral("CODE"));
    const QCommandLineOption noExit(QStringLiteral("no-exit"),
                                    QStringLiteral("EXIT, File > Exit and the close box do not leave."));
    const QCommandLineOption noSound(QStringLiteral("no-sound"), QStringLiteral("Play no sounds."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOptions({fullScreen, grab, noPrint, noSound, lang, noExit});
    addToolkitOptions(parser);

    // The name the messages use: the last part of argv[0], so "/usr/bin/quorveldraw" gives
    // "quorveldraw", or that default when no arguments came at all.
    const QString name =
        arguments.isEmpty() ? QStringLiteral("quorveldraw") : QFileInfo(arguments.first()).fileName();
    // The parser takes the program's name from the application object, which
    // does not exist yet; the usage line names the program from here.
    QString usage = parser.helpText();
    usage.replace(0, usage.indexOf(u'\n'), QStringLiteral("Usage: %1 [options]").arg(name));

    Outcome outcome;
    // parse() skips the first element as the program's own path, so an empty list gets the name in
    // its place and parses as no options.
    const QStringList all = arguments.isEmpty() ? QStringList{name} : arguments;
    // The order decides between requests: a parse error wins over everything, help over version,
    // and both over a stray argument, so "-h -v" prints the usage and exits 0.
    if (!parser.parse(all)) {
        // Printed to standard error with the usage after it; start is false and the status is 2.
        outcome = {false, kUsageError, QString(), name + QStringLiteral(": ") + parser.errorText() + u'\n' + usage, {}};
    } else if (parser.isSet(help)) {
        outcome = {false, 0, usage, QString(), {}};
    } else if (parser.isSet(version)) {
        outcome = {false, 0, QStringLiteral("QuorvelDraw " QD_VERSION "\n"), QString(), {}};
    } else if (!parser.positionalArguments().isEmpty()) {
        // Only the first stray argument is named; the program does not start.
        outcome = {false, kUsageError, QString(),
                   name + QStringLiteral(": unexpected argument '%1'.\n").arg(parser.positionalArguments().first()) +
                       usage,
                   {}};
    } else {
        // Each switch adds one key; an option not given adds nothing, so the user's file decides
        // that key.
        if (parser.isSet(fullScreen))
            outcome.settings.insert(QString::fromLatin1(settings::kFullScreen), QStringLiteral("true"));
        if (parser.isSet(grab))
            outcome.settings.insert(QString::fromLatin1(settings::kGrab), QStringLiteral("true"));
        if (parser.isSet(noPrint))
            outcome.settings.insert(QString::fromLatin1(settings::kPrinting), QStringLiteral("false"));
        if (parser.isSet(noSound))
            outcome.settings.insert(QString::fromLatin1(settings::kSounds), QStringLiteral("false"));
        if (parser.isSet(noExit))
            outcome.settings.insert(QString::fromLatin1(settings::kLeaving), QStringLiteral("never"));
        if (parser.isSet(lang)) {
            // A language the program does not speak is said in one line,
            // naming those it does, and the desktop's language is spoken
            // instead: never English in silence.
            const QString asked = parser.value(lang);
            // match gives an empty code, not nothing, for English, so "--lang en" is taken; the
            // text is stored as asked, not as the matched catalogue code.
            if (languages::match(asked)) {
                outcome.settings.insert(QString::fromLatin1(settings::kLanguage), asked);
            } else {
                // English has no catalogue file, so it is added by hand; sorted, a program with de
                // and pt_BR lists "de, en, pt_BR".
                QStringList codes = languages::available();
                codes << QStringLiteral("en");
                codes.sort();
                // Only err is set: start stays true, so the program still starts and handle prints
                // this line as a warning.
                outcome.err = name + QStringLiteral(": --lang %1: this program does not speak that language; it speaks "
                                                    "%2. Using the desktop's language.\n")
                                         .arg(asked, codes.join(QStringLiteral(", ")));
            }
        }
    }
    return outcome;
}

std::optional<int> handle(int argc, char *argv[], settings::Values *settings)
{
    QStringList arguments;
    // Arguments are decoded with the local 8-bit encoding.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const Outcome outcome = read(arguments);
    // When starting, settings are copied only if a place was given for them, and err is still
    // printed, as it may hold the --lang warning.
    if (outcome.start) {
        if (settings)
            *settings = outcome.settings;
        std::fputs(outcome.err.toLocal8Bit().constData(), stderr);
        return std::nullopt;
    }
    std::fputs(outcome.out.toLocal8Bit().constData(), stdout);
    std::fputs(outcome.err.toLocal8Bit().constData(), stderr);
    // Flushed before the status goes back, so the help or version text is out before main() exits.
    std::fflush(stdout);
    return outcome.status;
}

} // namespace commandline
