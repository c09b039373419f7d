// The command line: what stops the program before it opens a window, and
// what lets it start.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using commandline::read;

// Each flag is tried in its long and short spelling, and either one must stop the program with
// status 0 and put its text on standard output only.
TEST(CommandLine, VersionAndHelpStopWithSuccessOnStandardOutput)
{
    for (const char *arg : {"--version", "-v"}) {
        const auto outcome = read({QStringLiteral("/usr/bin/quorveldraw"), QString::fromLatin1(arg)});
        EXPECT_FALSE(outcome.start) << arg;
        EXPECT_EQ(outcome.status, 0) << arg;
        // The expected line is joined at compile time from the QD_TEST_VERSION literal, so it
        // follows whatever version the test build defines.
        EXPECT_EQ(outcome.out, QStringLiteral("QuorvelDraw " QD_TEST_VERSION "\n")) << arg;
        EXPECT_TRUE(outcome.err.isEmpty()) << arg;
    }
    for (const char *arg : {"--help", "-h"}) {
        const auto outcome = read({QStringLiteral("/usr/bin/quorveldraw"), QString::fromLatin1(arg)});
        EXPECT_FALSE(outcome.start) << arg;
        EXPECT_EQ(outcome.status, 0) << arg;
        EXPECT_TRUE(outcome.out.startsWith(QStringLiteral("Usage: quorveldraw [options]\n"))) << qPrintable(outcome.out);
        // One line for each option, and none for the toolkit's hidden ones.
        EXPECT_TRUE(outcome.out.contains(QStringLiteral("\n  -h, --help ")));
        EXPECT_TRUE(outcome.out.contains(QStringLiteral("\n  -v, --version ")));
        for (const char *option : {"--fullscreen ", "--grab ", "--no-print ", "--no-sound ", "--lang <CODE> ", "--no-exit "})
            EXPECT_TRUE(outcome.out.contains(QStringLiteral("\n  ") + QString::fromLatin1(option))) << option;
        // Help and version plus the six options checked above make 8, so counting lines that open
        // with a dash rules out any further option, the toolkit's included.
        EXPECT_EQ(outcome.out.count(QStringLiteral("\n  -")), 8) << qPrintable(outcome.out);
        EXPECT_TRUE(outcome.err.isEmpty());
    }
}

TEST(CommandLine, WrongArgumentsPrintTheUsageToStandardErrorAndStopWithTwo)
{
    // The last case puts --version before an unknown option and still expects the error, so a bad
    // option outweighs a request for the version. A bare -style fails here for want of a value,
    // though the next test accepts it with one.
    const struct {
        QStringList args;
        const char *says;
    } cases[] = {
        {{QStringLiteral("--bogus")}, "Unknown option 'bogus'"},
        {{QStringLiteral("-x")}, "Unknown option 'x'"},
        {{QStringLiteral("picture.png")}, "unexpected argument 'picture.png'"},
        {{QStringLiteral("-style")}, "Missing value after '-style'"},
        {{QStringLiteral("--lang")}, "Missing value after '--lang'"},
        {{QStringLiteral("--version"), QStringLiteral("--bogus")}, "Unknown option 'bogus'"},
    };
    for (const auto &c : cases) {
        // Each case's arguments go after a program name, which takes the first place as it would
        // in the real argument list.
        const auto outcome = read(QStringList{QStringLiteral("quorveldraw")} + c.args);
        const QString what = c.args.join(u' ');
        EXPECT_FALSE(outcome.start) << qPrintable(what);
        EXPECT_EQ(outcome.status, 2) << qPrintable(what);
        EXPECT_TRUE(outcome.out.isEmpty()) << qPrintable(what);
        // The message opens with the program name and the reason, and the usage text follows later
        // in the same stream.
        EXPECT_TRUE(outcome.err.startsWith(QStringLiteral("quorveldraw: ") + QString::fromLatin1(c.says)))
            << qPrintable(outcome.err);
        EXPECT_TRUE(outcome.err.contains(QStringLiteral("Usage: quorveldraw [options]"))) << qPrintable(what);
    }
}

TEST(CommandLine, NoArgumentsAndToolkitOptionsStartTheProgram)
{
    // The empty list has no program name at all and must still start. The -style, -platform,
    // -reverse and --stylesheet= options belong to the toolkit, so they are passed over rather
    // than called unknown.
    const QStringList starts[] = {
        {QStringLiteral("quorveldraw")},
        {},
        {QStringLiteral("quorveldraw"), QStringLiteral("-style"), QStringLiteral("fusion")},
        {QStringLiteral("quorveldraw"), QStringLiteral("-platform"), QStringLiteral("offscreen"),
         QStringLiteral("-reverse")},
        {QStringLiteral("quorveldraw"), QStringLiteral("--stylesheet=kids.qss")},
    };
    for (const auto &args : starts) {
        const auto outcome = read(args);
        EXPECT_TRUE(outcome.start) << qPrintable(args.join(u' '));
        EXPECT_TRUE(outcome.out.isEmpty() && outcome.err.isEmpty()) << qPrintable(outcome.err);
    }
}

TEST(CommandLine, SettingsForOneRunAreHandedOnAsTheFilesWouldWriteThem)
{
    // Expected values are strings as the settings files would hold them, so --no-exit becomes
    // leaving=never rather than a boolean. Toolkit options mixed in add nothing, and --lang takes
    // its value either as the next argument or after an equals sign.
    const struct {
        QStringList args;
        settings::Values expected;
    } cases[] = {
        {{}, {}},
        {{QStringLiteral("--fullscreen")}, {{QStringLiteral("fullScreen"), QStringLiteral("true")}}},
        {{QStringLiteral("--no-print")}, {{QStringLiteral("printing"), QStringLiteral("false")}}},
        {{QStringLiteral("--no-sound")}, {{QStringLiteral("sounds"), QStringLiteral("false")}}},
        {{QStringLiteral("--fullscreen"), QStringLiteral("--grab")},
         {{QStringLiteral("fullScreen"), QStringLiteral("true")}, {QStringLiteral("grab"), QStringLiteral("true")}}},
        {{QStringLiteral("--no-exit")}, {{QStringLiteral("leaving"), QStringLiteral("never")}}},
        {{QStringLiteral("--lang"), QStringLiteral("pt_BR"), QStringLiteral("--no-exit"), QStringLiteral("-style"),
          QStringLiteral("fusion")},
         {{QStringLiteral("language"), QStringLiteral("pt_BR")}, {QStringLiteral("leaving"), QStringLiteral("never")}}},
        {{QStringLiteral("--lang=de")}, {{QStringLiteral("language"), QStringLiteral("de")}}},
    };
    for (const auto &c : cases) {
        const auto outcome = read(QStringList{QStringLiteral("quorveldraw")} + c.args);
        EXPECT_TRUE(outcome.start) << qPrintable(c.args.join(u' '));
        EXPECT_EQ(outcome.settings, c.expected) << qPrintable(c.args.join(u' '));
    }
}

} // namespace
