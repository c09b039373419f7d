// The settings a parent or a school sets: the defaults leave the program as
// it is, the layers stack as described, a lock beats everything above it and
// whatever cannot be read is left out with a word.
#include "drawing/DrawingState.h"
#include "keeping/PictureStore.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace settings;

class SettingsFiles : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // Declared after dir because members are initialised in declaration order, so both paths are
    // built from a temporary folder that already exists. Only the two parent folders are made in
    // SetUp, never the files.
    Settings::Files files{dir.filePath(QStringLiteral("etc/QuorvelDraw.conf")),
                          dir.filePath(QStringLiteral("home/QuorvelDraw.conf"))};

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(dir.filePath(QStringLiteral("etc")));
        QDir().mkpath(dir.filePath(QStringLiteral("home")));
    }
    // Truncates, so a second read() in one test replaces the file's text rather than adding to it.
    // An ASSERT inside this helper returns only from the helper, and the calling test goes on.
    static void write(const QString &path, const char *text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // A null pointer leaves that file as it already is: absent, a folder, a pipe or a link the
    // test put there. An empty string writes an empty file. A null problems list means the test
    // does not look at complaints.
    Settings read(const char *system, const char *user, const Values &commandLine = {}, QStringList *problems = nullptr)
    {
        if (system)
            write(files.system, system);
        if (user)
            write(files.user, user);
        return Settings::read(files, commandLine, problems);
    }
};

TEST(SettingsDefaults, LeaveTheProgramAsItIsWithoutSettings)
{
    const Settings s;
    EXPECT_EQ(s.leaving(), Leaving::Allowed);
    EXPECT_TRUE(s.printing());
    EXPECT_TRUE(s.openAndSave());
    EXPECT_FALSE(s.fullScreen());
    EXPECT_EQ(s.picturesFolder(), QString()); // the desktop's pictures folder
    EXPECT_TRUE(s.keepPictures());
    // The picture book's limits default to the store's own constants, so changing those constants
    // cannot quietly part them from the settings.
    EXPECT_EQ(s.bookPictures(), PictureStore::kMaxPictures);
    EXPECT_EQ(s.bookBytes(), PictureStore::kMaxBytes);
    EXPECT_EQ(s.language(), QString()); // the desktop's
    EXPECT_FALSE(s.speakNames());
    // drawSize counts in tens of DrawingState's DrawSize. The default of 25, which the
    // broken-value rows fall back to, stands for a DrawSize of 250.
    EXPECT_EQ(s.drawSize() * 10, DrawingState{}.DrawSize);
    EXPECT_EQ(s.startEffect(), QStringLiteral("pen"));
    // The other ways to draw: the pen's pressure on, the rest off.
    EXPECT_TRUE(s.penPressure());
    EXPECT_FALSE(s.stickyClicks());
    EXPECT_FALSE(s.switchScan());
    EXPECT_EQ(s.scanSeconds(), 1.5);
    // The tool panel as designed.
    EXPECT_EQ(s.panelScale(), 1.0);
    // Every key's default is one its own check takes.
    for (const Key &key : keys()) {
        // Each default string passed through its own key's check comes back unchanged. A default
        // that its validator would refuse fails here, and the key's name is printed.
        EXPECT_EQ(check(key, QString::fromLatin1(key.defaultValue)).value, QString::fromLatin1(key.defaultValue))
            << key.name;
        EXPECT_EQ(s.source(QString::fromLatin1(key.name)), Settings::Source::Default) << key.name;
    }
}

TEST_F(SettingsFiles, NoFilesAtAllMeanTheDefaultsAndNoComplaint)
{
    QStringList problems;
    // Calls Settings::read directly, not the fixture's read, so neither file is ever written and
    // both stay absent.
    const Settings s = Settings::read(files, {}, &problems);
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(u'\n'));
    for (const Key &key : keys())
        EXPECT_EQ(s.text(QString::fromLatin1(key.name)), QString::fromLatin1(key.defaultValue)) << key.name;
}

TEST_F(SettingsFiles, LayersStackAndALockBeatsEverythingAboveIt)
{
    const struct {
        const char *system;
        const char *user;
        Values commandLine;
        const char *key;
        const char *expected;
        // Which layer the value came from: Default, System, User, CommandLine or Locked.
        Settings::Source source;
    } cases[] = {
        // Each layer beats the one below it where nothing is locked.
        {"printing=false\n", "", {}, "printing", "false", Settings::Source::System},
        {"printing=false\n", "printing=true\n", {}, "printing", "true", Settings::Source::User},
        {"", "leaving=never\n", {{"leaving", "ask"}}, "leaving", "ask", Settings::Source::CommandLine},
        {"leaving=ask\n", "", {}, "leaving", "ask", Settings::Source::System},
        // A lock keeps the system's value against the user and the command line.
        {"printing=false\nlocked=printing\n", "printing=true\n", {{"printing", "true"}}, "printing", "false",
         Settings::Source::Locked},
        {"leaving=never\nlocked=leaving, fullScreen\n", "leaving=allowed\n", {{"leaving", "allowed"}}, "leaving",
         "never", Settings::Source::Locked},
        // A key locked without a value of its own is locked at its default.
        {"locked=fullScreen\n", "fullScreen=true\n", {{"fullScreen", "true"}}, "fullScreen", "false",
         Settings::Source::Locked},
        // A lock of one key leaves the others free.
        {"locked=printing\ndrawSize=40\n", "drawSize=90\n", {}, "drawSize", "90", Settings::Source::User},
        // A locked system file cannot be outdone by a user file's "locked".
        {"", "locked=printing\nprinting=false\n", {}, "printing", "false", Settings::Source::User},
    };
    // Every row gives both files as non-null strings, so each pass rewrites both files and nothing
    // from the previous row leaks in.
    for (const auto &c : cases) {
        const Settings s = read(c.system, c.user, c.commandLine);
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ(s.text(key), QString::fromLatin1(c.expected)) << c.system << " | " << c.user;
        EXPECT_EQ(s.source(key), c.source) << c.system << " | " << c.user;
    }
    // The locked list is split on commas with spaces allowed, so fullScreen after ", " counts as
    // locked.
    EXPECT_TRUE(read("locked=leaving, fullScreen\n", "").locked(QStringLiteral("fullScreen")));
    EXPECT_FALSE(read("locked=leaving\n", "").locked(QStringLiteral("printing")));
    // A locked line in the user file locks nothing. Only the system file's list counts.
    EXPECT_FALSE(read("", "locked=printing\n").locked(QStringLiteral("printing")));
}

TEST_F(SettingsFiles, BrokenValuesFallBackWithOneLineEach)
{
    const QString folder = dir.filePath(QStringLiteral("pictures"));
    QDir().mkpath(folder);
    // Across the rows, booleans and choices are matched without regard to case ("No" gives false,
    // "RainbowRings" gives rainbowRings). Spaces round a value are dropped. Lines starting with #
    // or ; are notes. drawSize takes 1 to 200, and panelScale only 1, 1.5 or 2. A folder must be
    // an existing full path. Keys under a [files] section are passed over without complaint.
    const struct {
        QByteArray user;
        const char *key;
        QString expected;
        const char *says; // empty: no problem at all
    } cases[] = {
        {"printing=sometimes\n", "printing", "true", "printing: \"sometimes\" is neither true nor false"},
        {"# a note for whoever reads the file\n; and another\nprinting=No\n", "printing", "false", ""},
        {"drawSize=0\n", "drawSize", "25", "drawSize: \"0\" is not a whole number from 1 to 200"},
        {"drawSize=big\n", "drawSize", "25", "not a whole number"},
        {"drawSize= 200 \n", "drawSize", "200", ""},
        {"leaving=maybe\n", "leaving", "allowed", "\"maybe\" is not one of allowed|ask|never"},
        {"startEffect=RainbowRings\n", "startEffect", "rainbowRings", ""},
        {"panelScale=1.5\n", "panelScale", "1.5", ""},
        {"panelScale=3\n", "panelScale", "1", "\"3\" is not one of 1|1.5|2"},
        {"language=German\n", "language", "", "not a language code"},
        {"language=pt_BR\n", "language", "pt_BR", ""},
        {"picturesFolder=/no/such/folder\n", "picturesFolder", "", "the folder \"/no/such/folder\" does not exist"},
        {"picturesFolder=pictures\n", "picturesFolder", "", "is not a full path"},
        {"picturesFolder=" + folder.toUtf8() + "\n", "picturesFolder", folder, ""},
        {"colour=pink\n", "printing", "true", "unknown key \"colour\" left out"},
        {"[files]\nlastFolder=/tmp\n", "printing", "true", ""}, // the file dialogs' own memory
    };
    for (const auto &c : cases) {
        QStringList problems;
        // The system file is empty on every pass, so each value or fallback comes from the user
        // file alone.
        const Settings s = read("", c.user.constData(), {}, &problems);
        EXPECT_EQ(s.text(QString::fromLatin1(c.key)), c.expected) << c.user.constData();
        // An empty says string has its terminator as its first character, so only rows that expect
        // a complaint take this branch.
        if (*c.says) {
            // Exactly one complaint per broken row. The ASSERT stops before first() is called on
            // an empty list.
            ASSERT_EQ(problems.size(), 1) << c.user.constData() << qPrintable(problems.join(u'\n'));
            // Every complaint begins with the path of the file it came from, so several files'
            // problems can be told apart.
            EXPECT_TRUE(problems.first().startsWith(files.user)) << qPrintable(problems.first());
            EXPECT_TRUE(problems.first().contains(QString::fromUtf8(c.says))) << qPrintable(problems.first());
        } else {
            EXPECT_TRUE(problems.isEmpty()) << c.user.constData() << qPrintable(problems.join(u'\n'));
        }
    }
}

TEST_F(SettingsFiles, WhatCannotBeReadIsLeftOutAndTheRestStands)
{
    // A folder where the file should be cannot be read at all.
    QDir().mkpath(files.user);
    QStringList problems;
    Settings s = read("printing=false\nlocked=pritning\n", nullptr, {{"lang", "de"}, {"language", "??"}}, &problems);
    // The readable system file still counts although the user file and two command-line values
    // were refused.
    EXPECT_FALSE(s.printing());
    EXPECT_EQ(s.language(), QString());
    ASSERT_EQ(problems.size(), 4) << qPrintable(problems.join(u'\n'));
    EXPECT_TRUE(problems.join(u'\n').contains(QStringLiteral("cannot lock \"pritning\"")));
    EXPECT_TRUE(problems.join(u'\n').contains(files.user + QStringLiteral(": cannot be read")));
    EXPECT_TRUE(problems.join(u'\n').contains(QStringLiteral("command line: lang")));
    EXPECT_TRUE(problems.join(u'\n').contains(QStringLiteral("command line: language")));
}

TEST_F(SettingsFiles, AChangeHoldsAtOnceIsWrittenAndNeverUndoesALock)
{
    // The system file locks printing without giving it a value, and the user file holds only the
    // dialogs' [files] section. This run's command line sets fullScreen.
    Settings s = read("locked=printing\n", "[files]\nlastFolder=/tmp\n", {{"fullScreen", "true"}});
    QString why;
    EXPECT_FALSE(s.change(QStringLiteral("printing"), QStringLiteral("false"), &why));
    EXPECT_EQ(why, QStringLiteral("Set by your administrator"));
    // Still true, the default, because a lock without a value of its own locks the default.
    EXPECT_TRUE(s.printing());
    // 500 is outside drawSize's range of 1 to 200, so the change is refused and the value stays at
    // its default of 25.
    EXPECT_FALSE(s.change(QStringLiteral("drawSize"), QStringLiteral("500"), &why));
    EXPECT_EQ(s.drawSize(), 25);

    // A parent's choice outdoes what this run's command line asked for.
    EXPECT_TRUE(s.change(QStringLiteral("fullScreen"), QStringLiteral("false"), &why)) << qPrintable(why);
    EXPECT_FALSE(s.fullScreen());
    EXPECT_TRUE(s.change(QStringLiteral("leaving"), QStringLiteral("ask"), &why)) << qPrintable(why);
    EXPECT_EQ(s.leaving(), Leaving::AskGrownUp);

    QStringList problems;
    // Read again without a command line, so the values come only from what change() wrote to the
    // user file. fullScreen is now the User layer's, not the command line's.
    const Settings again = Settings::read(files, {}, &problems);
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(u'\n'));
    EXPECT_EQ(again.leaving(), Leaving::AskGrownUp);
    EXPECT_EQ(again.source(QStringLiteral("fullScreen")), Settings::Source::User);
    QFile file(files.user);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Writing the settings keeps the section they do not own.
    EXPECT_TRUE(file.readAll().contains("lastFolder=/tmp")); // the dialogs' memory stays
}

// A value of each key that differs from its default, one that no key of its
// kind takes, and what a locked key must fall back to when its value is the
// latter.
struct KeyCase
{
    const Key *key;
    // A value the key takes that differs from its default.
    QString valid;
    // A value that no key of its kind takes, so reading it yields a complaint.
    QString broken;
};

// Builds one case per key from its kind alone. A kind without a case in this switch adds no entry,
// and its keys would go untested.
std::vector<KeyCase> everyKey(const QString &folder)
{
    std::vector<KeyCase> out;
    for (const Key &key : keys()) {
        const QString def = QString::fromLatin1(key.defaultValue);
        switch (key.kind) {
        case Kind::Flag:
            out.push_back({&key, def == u"true" ? QStringLiteral("false") : QStringLiteral("true"), QStringLiteral("flase")});
            break;
        case Kind::Choice: {
            const QStringList words = QString::fromLatin1(key.choices).split(u'|');
            // The last choice, unless that is the default, in which case the first. For leaving,
            // "allowed|ask|never" with the default allowed, this gives "never".
            out.push_back({&key, words.last() == def ? words.first() : words.last(), QStringLiteral("nevr")});
            break;
        }
        case Kind::Number:
            // One above the key's minimum. For drawSize, with 1 to 200, that is "2".
            out.push_back({&key, QString::number(key.minimum + 1), QStringLiteral("lots")});
            break;
        case Kind::Folder:
            // The folder the test made, so the value passes the checks that it exists and is a
            // full path.
            out.push_back({&key, folder, QStringLiteral("/no/such/folder")});
            break;
        case Kind::Language:
            out.push_back({&key, QStringLiteral("de"), QStringLiteral("Klingon!")});
            break;
        }
    }
    return out;
}

TEST_F(SettingsFiles, EveryKeyBrokenLockedOrValidHasItsValueAndSource)
{
    const QString folder = dir.filePath(QStringLiteral("pictures"));
    QDir().mkpath(folder);
    // The strict ends a school relies on, spelled out rather than read back
    // from the table under test.
    const QMap<QString, QString> strictest{{"leaving", "never"},      {"printing", "false"}, {"openAndSave", "false"},
                                           {"webLinks", "false"},     {"fullScreen", "true"}, {"grab", "true"},
                                           {"foldersOutside", "false"}, {"keepPictures", "true"}, {"printDelay", "60"},
                                           {"sounds", "false"}};
    // Five layouts per key. (1) A valid locked system value beats a user file holding the default.
    // (2) A broken locked value falls to the strictest value in the map above, or to the default
    // for keys the map leaves out, and it is reported. (3) A broken value with no lock gives the
    // default. (4) A valid system value stands against a broken user value, and the user's value
    // is reported. (5) A valid user value alone is the User layer's.
    for (const KeyCase &c : everyKey(folder)) {
        const QString name = QString::fromLatin1(c.key->name);
        const QString def = QString::fromLatin1(c.key->defaultValue);
        const QByteArray line = (name + u'=').toUtf8();
        const QByteArray lock = "locked=" + name.toUtf8() + "\n";
        const struct {
            QByteArray system;
            QByteArray user;
            QString value;
            Settings::Source source;
            bool unreadable;
        } cases[] = {
            {line + c.valid.toUtf8() + "\n" + lock, line + def.toUtf8() + "\n", c.valid, Settings::Source::Locked, false},
            {line + c.broken.toUtf8() + "\n" + lock, line + c.valid.toUtf8() + "\n", strictest.value(name, def),
             Settings::Source::Locked, true},
            {line + c.broken.toUtf8() + "\n", "", def, Settings::Source::Default, true},
            {line + c.valid.toUtf8() + "\n", line + c.broken.toUtf8() + "\n", c.valid, Settings::Source::System, true},
            {"", line + c.valid.toUtf8() + "\n", c.valid, Settings::Source::User, false},
        };
        for (const auto &k : cases) {
            const Settings s = read(k.system.constData(), k.user.constData());
            EXPECT_EQ(s.text(name), k.value) << k.system.constData() << " | " << k.user.constData();
            EXPECT_EQ(s.source(name), k.source) << k.system.constData() << " | " << k.user.constData();
            // unreadable() is non-empty only when one of the files held a value for this key that
            // its check refused.
            EXPECT_EQ(!s.unreadable(name).isEmpty(), k.unreadable) << k.system.constData() << " | " << k.user.constData();
        }
        // This run's command line is a source of its own, under a lock.
        EXPECT_EQ(read("", "", {{name, c.valid}}).source(name), Settings::Source::CommandLine) << c.key->name;
    }
}

TEST_F(SettingsFiles, AKeySetTwiceIsSaidAndALockedOneTakesItsStrictestValue)
{
    // Every row must report the repeated key. A locked key takes the strictest of its values:
    // leaving written allowed, ask, allowed gives ask, and printDelay 5 then 2 gives 5, the larger
    // being stricter as 60 is in the map above. An unlocked key takes the last value written.
    const struct {
        const char *system;
        const char *user;
        const char *key;
        const char *expected;
    } cases[] = {
        {"leaving=never\nleaving=allowed\nlocked=leaving\n", "", "leaving", "never"},
        {"leaving=allowed\nleaving=ask\nleaving=allowed\nlocked=leaving\n", "", "leaving", "ask"},
        {"printing=false\nprinting=true\nlocked=printing\n", "", "printing", "false"},
        {"printDelay=5\nprintDelay=2\nlocked=printDelay\n", "", "printDelay", "5"},
        // Unlocked, the last one written holds, as a reader of the file expects.
        {"drawSize=40\ndrawSize=50\n", "", "drawSize", "50"},
        {"", "leaving=never\nleaving=allowed\n", "leaving", "allowed"},
    };
    for (const auto &c : cases) {
        QStringList problems;
        const Settings s = read(c.system, c.user, {}, &problems);
        EXPECT_EQ(s.text(QString::fromLatin1(c.key)), QString::fromLatin1(c.expected)) << c.system << c.user;
        EXPECT_TRUE(problems.join(u'\n').contains(QStringLiteral("%1 is set more than once").arg(QLatin1String(c.key))))
            << c.system << c.user << qPrintable(problems.join(u'\n'));
    }
}

// Files that are not plain files, or are far too large or too full of lines, are refused whole and
// reported in a single line or a capped list.
TEST_F(SettingsFiles, HostileFilesAreRefusedAtOnceAndSaidBriefly)
{
    // A pipe in the user file's place: nothing waits for a writer that
    // never comes, neither reading nor writing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(files.user).constData(), 0600), 0);
    QStringList problems;
    // nullptr keeps the helper from opening the pipe to write, which would itself wait. The system
    // file is still read.
    Settings s = read("printing=false\n", nullptr, {}, &problems);
    EXPECT_FALSE(s.printing());
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.first().contains(QStringLiteral("a pipe or a device"))) << qPrintable(problems.first());
    QString why;
    EXPECT_FALSE(s.change(QStringLiteral("drawSize"), QStringLiteral("30"), &why));
    EXPECT_TRUE(why.contains(QStringLiteral("not a plain settings file"))) << qPrintable(why);
    EXPECT_EQ(s.drawSize(), 30); // for this run all the same
    // Removed so that the next part can put a link at the same path.
    QFile::remove(files.user);

    // A link that leads round in a circle is said, not skipped in silence.
    const QString loop = dir.filePath(QStringLiteral("home/loop.conf"));
    // QFile::link(target, linkName) makes files.user point to loop and then loop point to
    // files.user, so following either path never ends.
    QFile::link(loop, files.user);
    QFile::link(files.user, loop);
    problems.clear();
    // Neither file is rewritten. The system file still holds printing=false from above and reads
    // cleanly, so the loop is the only complaint.
    read(nullptr, nullptr, {}, &problems);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.first().startsWith(files.user + QStringLiteral(": cannot be read"))) << qPrintable(problems.first());
    QFile::remove(files.user);

    // Far too big a file is refused whole; a long value is refused and never
    // repeated back.
    const QByteArray secret(5000, 'x');
    problems.clear();
    // Only the over-long language line is refused. bookPictures on the line before it still holds.
    s = read(nullptr, ("bookPictures=5\nlanguage=" + secret + "\n").constData(), {}, &problems);
    EXPECT_EQ(s.bookPictures(), 5);
    ASSERT_EQ(problems.size(), 1);
    // The complaint gives the limit but never echoes any of the refused value.
    EXPECT_FALSE(problems.first().contains(QLatin1String("xxxxxxxxxx"))) << qPrintable(problems.first());
    EXPECT_TRUE(problems.first().contains(QStringLiteral("longer than 4096"))) << qPrintable(problems.first());
    problems.clear();
    // A value of kMostFileBytes bytes alone makes the file longer than kMostFileBytes. The whole
    // file is refused, and bookPictures falls back to 60, its default.
    s = read(nullptr, ("bookPictures=5\nlanguage=" + QByteArray(int(kMostFileBytes), 'x') + "\n").constData(), {},
             &problems);
    EXPECT_EQ(s.bookPictures(), 60);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.first().contains(QStringLiteral("too big"))) << qPrintable(problems.first());

    // Ninety thousand unknown keys: twenty lines, then a count.
    QByteArray many;
    // Lines k0=1 to k89999=1, each an unknown key and so each a complaint.
    for (int i = 0; i < 90000; ++i)
        many += "k" + QByteArray::number(i) + "=1\n";
    problems.clear();
    read(nullptr, many.constData(), {}, &problems);
    // Capped at kMostProblemsPerFile lines plus one line with the count. 90000 less the 20 shown
    // leaves the 89980 in the last line.
    ASSERT_EQ(problems.size(), kMostProblemsPerFile + 1);
    EXPECT_TRUE(problems.last().contains(QStringLiteral("and 89980 more"))) << qPrintable(problems.last());
}

TEST_F(SettingsFiles, AsItComesOnlyWhileNothingDiffersAndNothingIsLocked)
{
    EXPECT_TRUE(read("", "").asItComes());
    // A value equal to its default, even written out, does not count as a difference.
    EXPECT_TRUE(read("", "printing=true\n").asItComes()); // the default, written out
    EXPECT_FALSE(read("", "printing=false\n").asItComes());
    // 59 differs from bookPictures' default of 60.
    EXPECT_FALSE(read("bookPictures=59\n", "").asItComes());
    // A lock alone, even at the default value, means the settings are not as they come.
    EXPECT_FALSE(read("locked=drawSize\n", "").asItComes());
    // A command-line value that differs from the default counts just as a file's does.
    EXPECT_FALSE(read("", "", {{"leaving", "never"}}).asItComes());
}

// standardFiles() takes the system file from the first folder in XDG_CONFIG_DIRS that holds it,
// and the user file from the toolkit's config location.
TEST(SettingsStandardFiles, FollowTheDesktopsConfigFolders)
{
    QTemporaryDir dir;
    const QByteArray oldDirs = qgetenv("XDG_CONFIG_DIRS");
    QDir().mkpath(dir.filePath(QStringLiteral("second/QuorvelDraw")));
    QFile(dir.filePath(QStringLiteral("second/QuorvelDraw/QuorvelDraw.conf"))).open(QIODevice::WriteOnly);
    // first comes before second in the list, but only second holds the file, so the lookup must
    // pass over folders without one.
    qputenv("XDG_CONFIG_DIRS", (dir.filePath(QStringLiteral("first")) + u':' + dir.filePath(QStringLiteral("second")))
                                   .toLocal8Bit());
    const Settings::Files files = Settings::standardFiles();
    EXPECT_EQ(files.system, dir.filePath(QStringLiteral("second/QuorvelDraw/QuorvelDraw.conf")));
    // The toolkit's own idea of the config folder (the tests run it in its
    // test mode, away from any real home).
    EXPECT_EQ(files.user, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                              QStringLiteral("/QuorvelDraw/QuorvelDraw.conf"));
    qunsetenv("XDG_CONFIG_DIRS");
    // With XDG_CONFIG_DIRS unset, the system file is looked for under /etc/xdg.
    EXPECT_EQ(Settings::standardFiles().system, QStringLiteral("/etc/xdg/QuorvelDraw/QuorvelDraw.conf"));
    // qgetenv gives a null array for an unset variable, so an unset variable is unset again rather
    // than being set to empty.
    auto restore = [](const char *name, const QByteArray &old) {
        if (old.isNull())
            qunsetenv(name);
        else
            qputenv(name, old);
    };
    restore("XDG_CONFIG_DIRS", oldDirs);
}

} // namespace
