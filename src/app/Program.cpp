#include "app/Program.h"

#include "app/ApplicationAccess.h"
#include "app/DefaultServices.h"
#include "app/Languages.h"
#include "app/Main.h"
#include "platform/Display.h"
#include "platform/LoadedPrinter.h"
#include "platform/QtUrlOpener.h"
#include "widgets/QtPrompts.h"

#include <QApplication>
#include <cstdio>

struct Program::Parts
{
    ClockRandom random;
    QtPrompts prompts;
    QtUrlOpener urlOpener;
    LoadedPrinter printer;
    // The real file dialogs, picture files and speech.
    DefaultServices defaults;
    Main window{defaults.fillIn(Services{random, prompts, urlOpener, printer})};
    // A display that goes away takes the program with it: the picture is
    // kept first. Made after the window, it goes before the window does.
    display::LostHook keepOnLoss{[this] { window.keepPictureNow(); }};
};

Program::Program(const settings::Values &commandLine)
{
    QApplication::setApplicationName(QStringLiteral("QuorvelDraw"));
    QApplication::setDesktopFileName(QStringLiteral("quorveldraw"));
    // A broken settings file never stops a child drawing: what cannot be
    // read is left at its default, and said once, quietly, for whoever
    // looks.
    QStringList problems;
    settings::Settings settings =
        settings::Settings::read(settings::Settings::standardFiles(), commandLine, &problems);
    for (const QString &problem : std::as_const(problems))
        std::fprintf(stderr, "quorveldraw: settings: %s\n", qPrintable(problem));
    // Before anything is built that shows a text: the desktop's language,
    // unless a language is set.
    languages::install(settings.language());
    // Read once more in that language, so that what was left out reaches a
    // parent in Preferences in the words of the program, not of the log.
    if (!problems.isEmpty())
        settings = settings::Settings::read(settings::Settings::standardFiles(), commandLine, nullptr);
    applicationaccess::describe();
    parts_ = std::make_unique<Parts>();
    parts_->prompts.setParent(&parts_->window);
    parts_->window.setSettings(std::move(settings));
}

Program::~Program() = default;

Main &Program::window()
{
    return parts_->window;
}

void Program::start()
{
    parts_->window.Load();
}
