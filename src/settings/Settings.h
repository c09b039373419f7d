#pragma once
// What a parent or a school decides for the program, in layers: the
// built-in defaults, then the system file an administrator writes for every
// user of the computer, then the user's own file, then the command line of
// one run. A key the system file names as locked takes its value from the
// system file (or the default) whatever the layers above it say.
//
// Every default leaves the program as it behaves with no settings at all.
// Whatever cannot be read (a file that cannot be opened, a value of the wrong
// kind, a key nobody knows, a folder that is not there) is left out with one
// line saying so, and the layer below it stands; but a locked key whose
// value cannot be read takes its strictest value, never the most lenient.
// Files are read only when they are plain files of at most a megabyte, and
// never wait: a pipe or a device in a file's place is refused at once.
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace settings {

enum class Kind {
    Choice,   // one word of `choices`
    Flag,     // true or false
    Number,   // a whole number from `minimum` to `maximum`
    Folder,   // empty, or a folder that exists and can be written
    Language, // empty (the desktop's), or a code such as de or pt_BR
};

struct Key
{
    const char *name;
    Kind kind;
    const char *defaultValue; // as a file writes it
    const char *choices = ""; // for a Choice: the words, separated by '|'
    int minimum = 0;
    int maximum = 0;
    // What a locked key falls back to when its value cannot be read, and the
    // end its repeated values are ranked towards (the last of a Choice's
    // words is its strictest, the highest number a Number's); null where no
    // value is stricter than another, and the default holds.
    const char *strictest = nullptr;
};

// A file of settings is read whole only up to this size.
inline constexpr qint64 kMostFileBytes = 1000 * 1000;
// A value longer than this is refused without being repeated anywhere.
inline constexpr int kMostValueChars = 4096;
// Lines said about one file before the rest are only counted.
inline constexpr int kMostProblemsPerFile = 20;

// Every key the program knows, in the order the manual lists them.
const std::vector<Key> &keys();
const Key *find(const QString &name);

// The names of the keys and the words of their values.
inline constexpr char kLeaving[] = "leaving";
inline constexpr char kPrinting[] = "printing";
inline constexpr char kOpenAndSave[] = "openAndSave";
inline constexpr char kFullScreen[] = "fullScreen";
inline constexpr char kPicturesFolder[] = "picturesFolder";
inline constexpr char kKeepPictures[] = "keepPictures";
inline constexpr char kBookPictures[] = "bookPictures";
inline constexpr char kBookMegabytes[] = "bookMegabytes";
inline constexpr char kLanguage[] = "language";
inline constexpr char kSpeakNames[] = "speakNames";
inline constexpr char kSounds[] = "sounds";
inline constexpr char kDrawSize[] = "drawSize";
inline constexpr char kStartEffect[] = "startEffect";
inline constexpr char kWebLinks[] = "webLinks";
inline constexpr char kExportFolder[] = "exportFolder";
inline constexpr char kFoldersOutside[] = "foldersOutside";
inline constexpr char kGrab[] = "grab";
inline constexpr char kPrintDelay[] = "printDelay";
inline constexpr char kPenPressure[] = "penPressure";
inline constexpr char kStickyClicks[] = "stickyClicks";
inline constexpr char kSwitchScan[] = "switchScan";
inline constexpr char kScanSeconds[] = "scanSeconds";
inline constexpr char kPanelScale[] = "panelScale";
// In the system file only: the keys nobody else may change.
inline constexpr char kLocked[] = "locked";

enum class Leaving { Allowed, AskGrownUp, NotAllowed };

// Values by key name, as a file writes them.
using Values = QMap<QString, QString>;

// A value checked against its key: the form the program writes, or why it
// cannot be taken.
struct Checked
{
    std::optional<QString> value;
    QString why;
};
Checked check(const Key &key, const QString &raw);

class Settings
{
public:
    struct Files
    {
        QString system; // may not exist: then nothing is set there
        QString user;
    };
    // Where the value in force comes from: the built-in default, the
    // computer's file, the user's own choice, this run's command line, or
    // the administrator's lock.
    enum class Source { Default, System, User, CommandLine, Locked };

    // The defaults alone.
    Settings() = default;

    // Reads both files over the defaults and the command line over them.
    // Each thing left out adds one line to `problems`.
    static Settings read(const Files &files, const Values &commandLine, QStringList *problems);
    // The user's file under XDG_CONFIG_HOME (~/.config) and the first system
    // file found in XDG_CONFIG_DIRS (/etc/xdg).
    static Files standardFiles();

    // The value in force, as a file writes it.
    QString text(const QString &name) const;
    Source source(const QString &name) const;
    bool locked(const QString &name) const { return locked_.contains(name); }
    // Why a value given for this key, in a file or on the command line,
    // could not be read; empty when every value given was taken.
    QString unreadable(const QString &name) const { return unreadable_.value(name); }
    // Everything reading left out, file by file, as it was reported.
    const QStringList &problems() const { return problems_; }
    // True when nothing is set anywhere and nothing is locked: the program
    // as it comes, which anyone may set up the first time.
    bool asItComes() const;
    const Files &files() const { return files_; }

    Leaving leaving() const;
    bool printing() const { return flag(kPrinting); }
    bool openAndSave() const { return flag(kOpenAndSave); }
    bool fullScreen() const { return flag(kFullScreen); }
    // Empty: the desktop's pictures folder (~/Pictures), as without settings.
    QString picturesFolder() const { return text(QLatin1String(kPicturesFolder)); }
    bool keepPictures() const { return flag(kKeepPictures); }
    int bookPictures() const { return number(kBookPictures); }
    qint64 bookBytes() const { return qint64(number(kBookMegabytes)) * 1000 * 1000; }
    QString language() const { return text(QLatin1String(kLanguage)); }
    bool speakNames() const { return flag(kSpeakNames); }
    // Whether the tools make their sounds.
    bool sounds() const { return flag(kSounds); }
    int drawSize() const { return number(kDrawSize); }
    QString startEffect() const { return text(QLatin1String(kStartEffect)); }
    // Whether the About window's link may open the web browser.
    bool webLinks() const { return flag(kWebLinks); }
    // Where Save Animation starts; empty: the folder for saved pictures.
    QString exportFolder() const { return text(QLatin1String(kExportFolder)); }
    // Whether the file dialogs may go outside the pictures folders.
    bool foldersOutside() const { return flag(kFoldersOutside); }
    // Whether full screen holds the keyboard and pointer (X11).
    bool grab() const { return flag(kGrab); }
    // Seconds that must pass between two prints.
    int printDelay() const { return number(kPrintDelay); }
    // How a tablet's pen presses: pressure scales its lines' size.
    bool penPressure() const { return flag(kPenPressure); }
    // A click presses the brush down on the canvas, the next lifts it.
    bool stickyClicks() const { return flag(kStickyClicks); }
    // One switch: the panel and the canvas scanned, a step each scanSeconds.
    bool switchScan() const { return flag(kSwitchScan); }
    double scanSeconds() const { return text(QString::fromLatin1(kScanSeconds)).toDouble(); }
    // Bigger controls: the tool panel this many times its designed size.
    double panelScale() const { return text(QString::fromLatin1(kPanelScale)).toDouble(); }

    // A change made in the Preferences window: in force at once (over what
    // the command line asked for this run) and written to the user's file.
    // False, with why, when the key is locked, the value is not one the key
    // takes, or the file cannot be written (the change then holds for this
    // run only).
    bool change(const QString &name, const QString &value, QString *why);
    // Called with the key's name after every change that holds (written to
    // the file or not): a part of the program that follows a key listens
    // here rather than waiting to be told.
    using Listener = std::function<void(const QString &name)>;
    void onChange(Listener listener) { listeners_.push_back(std::move(listener)); }

private:
    // Writes one key to the user's file; empty when written, else why not.
    QString write(const QString &name, const QString &value);
    bool flag(const char *name) const;
    int number(const char *name) const;

    Files files_;
    Values system_;
    Values user_;
    Values commandLine_;
    QSet<QString> locked_;
    QMap<QString, QString> unreadable_;
    QStringList problems_;
    std::vector<Listener> listeners_;
};

} // namespace settings
