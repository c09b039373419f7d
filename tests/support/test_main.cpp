#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {
// The whole run lives in a home of its own: whatever a test keeps, saves,
// remembers or caches without saying where, and whatever Qt or the font
// library write for themselves, lands there and goes with it at the end.
// QStandardPaths' test mode alone still writes under the real HOME.
bool usePrivateHome(const QString &root)
{
    const QString home = root + QStringLiteral("/home");
    const struct
    {
        const char *name;
        QString path;
    } folders[] = {
        {"HOME", home},
        {"XDG_DATA_HOME", home + QStringLiteral("/.local/share")},
        {"XDG_CONFIG_HOME", home + QStringLiteral("/.config")},
        {"XDG_CACHE_HOME", home + QStringLiteral("/.cache")},
        {"XDG_STATE_HOME", home + QStringLiteral("/.local/state")},
        {"XDG_RUNTIME_DIR", root + QStringLiteral("/runtime")},
        {"TMPDIR", root + QStringLiteral("/tmp")},
    };
    for (const auto &f : folders) {
        if (!QDir().mkpath(f.path))
            return false;
        qputenv(f.name, QFile::encodeName(f.path));
    }
    // Qt insists that nobody else may enter the runtime folder.
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // No session bus of the user's either.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    return true;
}
} // namespace

// Widgets need an application object; the tests run it offscreen.
int main(int argc, char **argv)
{
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/quorvel-unit-XXXXXX"));
    if (!root.isValid() || !usePrivateHome(root.path())) {
        std::fprintf(stderr, "cannot make a private home for the tests under %s\n",
                     qPrintable(QDir::tempPath()));
        return 1;
    }
    // (ctest names a screen of a given size for some runs: offscreen too.)
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int status = 0;
    {
        QApplication app(argc, argv);
        // Whatever a test keeps without saying where goes to a test folder,
        // never among the user's own pictures.
        QStandardPaths::setTestModeEnabled(true);
        ::testing::InitGoogleTest(&argc, argv);
        status = RUN_ALL_TESTS();
    }
    return status;
}
