/*
 * Reads the program's settings from a system file, a user file and the command line, and keeps
 * each layer in its own map so that a value can be looked up and its source told. `parse` splits a
 * file into key and value lines, `readFile` checks each value against the key table and records
 * what it refused, and `Settings::read` merges system, user and command-line values in that order.
 * `text` then resolves a name by lock, command line, user, system and default, and every typed
 * getter reads through it. `change` puts a value into the user layer at once, calls the listeners,
 * and then reports whether writing the user's file worked.
 */
#include "settings/Settings.h"

#include "platform/SafeOpen.h"
#include "settings/BrushWords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace settings {

namespace {
// A parent reads these in Preferences, in the program's language. Each text
// is marked with its context where it is written: the catalogue tools would
// file a bare helper's texts under the namespace or class that calls it.
QString translated(const char *text)
{
    return QCoreApplication::translate("Settings", text);
}

// What the program keeps in the user's file for itself (the last folder a
// file dialog used): not a setting, and not to be reported as unknown.
bool ownMemory(const QString &name)
{
    return name.startsWith(QLatin1String("files/"));
}

// Only a bare "~" and a "~/" prefix are expanded; "~name" and a "~" anywhere else are returned
// unchanged.
QString expandHome(const QString &path)
{
    if (path == QLatin1String("~"))
        return QDir::homePath();
    if (path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

// One `key=value` line of a settings file as written, its key with the
// section in front ("files/lastFolder") and its value unquoted.
struct Line
{
    QString key;
    QString value;
    // Set when the raw value passed the length limit; `value` is then left empty and unescaping is
    // skipped.
    bool tooLong = false;
};

// The escapes a key may carry in the file: %XX and %UXXXX.
QString unescapedKey(const QString &raw)
{
    QString key;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        // "%U" takes four hex digits, so "%U0041" becomes one character and the index skips five
        // more. If those four are not hex, the '%' is kept as it is and the next characters are
        // read one by one.
        if (c == u'%' && i + 2 < raw.size() && raw.at(i + 1) == u'U' && i + 5 < raw.size()) {
            bool ok = false;
            const ushort code = raw.mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                key += QChar(code);
                i += 5;
                continue;
            }
        } else if (c == u'%' && i + 2 < raw.size()) {
            // "%XX" takes two hex digits, so "a%2Fb" becomes "a/b"; a '%' too near the end stays
            // literal.
            bool ok = false;
            const ushort code = raw.mid(i + 1, 2).toUShort(&ok, 16);
            if (ok) {
                key += QChar(code);
                i += 2;
                continue;
            }
        }
        key += c;
    }
    return key;
}

// A value as the settings files write it: words separated by commas (a
// list, given back joined by ", "), each perhaps in double quotes, with
// backslash escapes inside.
QString unescapedValue(const QString &raw)
{
    // The list starts with one empty item, so a value with no comma gives back a single item and
    // an empty value gives back "".
    QStringList items{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        // The quote marks themselves are dropped, and a comma inside them stays part of the item:
        // `a, "b,c"` becomes the items "a" and "b,c", joined as "a, b,c".
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u'\\' && i + 1 < raw.size()) {
            const QChar e = raw.at(++i);
            if (e == u'n')
                items.last() += u'\n';
            else if (e == u't')
                items.last() += u'\t';
            else if (e == u'r')
                items.last() += u'\r';
            else if (e == u'x') {
                // "\x" reads at most four hex digits after the 'x', and `i` is then set to the
                // last digit read, so the loop goes on from the next character.
                qsizetype j = i + 1;
                while (j < raw.size() && j < i + 5 && QStringLiteral("0123456789abcdefABCDEF").contains(raw.at(j)))
                    ++j;
                items.last() += QChar(raw.mid(i + 1, j - i - 1).toUShort(nullptr, 16));
                i = j - 1;
            } else
                items.last() += e;
        } else if (c == u',' && !quoted) {
            items.append(QString());
        } else {
            items.last() += c;
        }
    }
    // Trimming each item here is what drops the space after a comma in the file, before the items
    // are joined again with ", ".
    for (QString &item : items)
        item = item.trimmed();
    return items.join(QStringLiteral(", "));
}

QList<Line> parse(const QByteArray &bytes)
{
    QList<Line> lines;
    QString section;
    for (const QByteArray &rawLine : bytes.split('\n')) {
        // Trimming also drops a '\r' left over from a line that ended in "\r\n".
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = unescapedKey(line.mid(1, line.size() - 2).trimmed());
            // "[General]" in any case means no section, so its keys have no prefix, as with the
            // keys written before any section.
            if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                section.clear();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // A line with no '=', or with an empty key before the '=', is skipped without being
        // reported.
        if (equals <= 0)
            continue;
        Line l;
        const QString key = unescapedKey(line.left(equals).trimmed());
        l.key = section.isEmpty() ? key : section + u'/' + key;
        const QString value = line.mid(equals + 1).trimmed();
        // The length is measured on the raw text, before unescaping, so the limit is on what the
        // file holds.
        l.tooLong = value.size() > kMostValueChars;
        if (!l.tooLong)
            l.value = unescapedValue(value);
        lines.append(l);
    }
    return lines;
}

// A value as it may be repeated in a message: a parent needs to recognise
// it, not to read pages of it.
QString shown(const QString &value)
{
    constexpr int kMostShown = 40;
    // Values past 40 characters are cut to 40 and end in an ellipsis character.
    return value.size() > kMostShown ? value.left(kMostShown) + QChar(0x2026) : value;
}

// How strict a value is, for a key whose values can be ranked so: the higher,
// the less a child may do. -1 where values are not ranked.
int strictness(const Key &key, const QString &value)
{
    // A key with no `strictest` ranks nothing, so every one of its values scores -1 and `chosenOf`
    // keeps the last one.
    if (!key.strictest)
        return -1;
    switch (key.kind) {
    case Kind::Flag:
        // For a Flag, the strictest word scores 1 and the other word 0. For sounds, "false"
        // outranks "true".
        return value == QLatin1String(key.strictest) ? 1 : 0;
    case Kind::Choice:
        // For a Choice, the rank is the word's place in `choices`, so the last word is the
        // strictest; for leaving, "never" scores 2 over "ask" at 1.
        return int(QString::fromLatin1(key.choices).split(u'|').indexOf(value));
    case Kind::Number:
        // For a Number, the value itself is the rank, so for printDelay "120" outranks "30".
        return value.toInt();
    default:
        return -1;
    }
}

QString strictestValue(const Key &key)
{
    // Falls back to the default where the key has no `strictest`.
    return QString::fromLatin1(key.strictest ? key.strictest : key.defaultValue);
}

// What reading one file gave: for each key, the values that could be taken
// in the order written, and why the others could not.
struct FileValues
{
    // Each key's accepted values in the order written, so that duplicates can be ranked later.
    QMap<QString, QStringList> values;
    // The reason from the last refused value of each key.
    QMap<QString, QString> unreadable;
    // Lock names that match a known key; only the system file fills this.
    QStringList locked;
    QStringList problems;
    // False only when the file was refused as a whole.
    bool readable = true;
};

QString whyNotRead(const QString &path, safeopen::Refusal refusal, const QString &systemError)
{
    using safeopen::Refusal;
    switch (refusal) {
    case Refusal::Folder:
        return translated(QT_TRANSLATE_NOOP("Settings", "cannot be read: it is a folder, not a settings file; its settings are left out"));
    case Refusal::Special:
        return translated(QT_TRANSLATE_NOOP(
            "Settings", "cannot be read: it is a pipe or a device, not a plain file; its settings are left out"));
    case Refusal::TooBig:
        return translated(QT_TRANSLATE_NOOP("Settings",
                                            "cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out"))
            .arg(kMostFileBytes / (1000 * 1000));
    case Refusal::Missing:
        // Only a link that leads nowhere gets here.
        return translated(QT_TRANSLATE_NOOP("Settings", "cannot be read: it is a link to a file that is not there; its settings are left out"));
    case Refusal::Link:
    case Refusal::Unreadable:
    // A link, an unreadable file or no refusal at all get the general message, which carries the
    // system's error text.
    case Refusal::None:
        break;
    }
    Q_UNUSED(path);
    return translated(QT_TRANSLATE_NOOP("Settings", "cannot be read (%1); its settings are left out")).arg(systemError);
}

// Reads one file; `system` says whether it may lock keys.
FileValues readFile(const QString &path, bool system)
{
    FileValues out;
    if (path.isEmpty())
        return out;
    const safeopen::SmallFile file = safeopen::readSmallFile(path, kMostFileBytes);
    // A missing file that is not a link counts as "nothing set" and is not reported. A dangling
    // link goes on and is reported through the refusal below.
    if (file.refusal == safeopen::Refusal::Missing && !QFileInfo(path).isSymLink())
        return out;
    int said = 0;
    int unsaid = 0;
    // The first kMostProblemsPerFile lines are kept and later ones are only counted; `said` keeps
    // rising past the limit, so the count is right.
    auto problem = [&](const QString &what) {
        if (said++ < kMostProblemsPerFile)
            out.problems.append(QStringLiteral("%1: %2").arg(path, what));
        else
            ++unsaid;
    };
    if (file.refusal != safeopen::Refusal::None) {
        out.readable = false;
        problem(whyNotRead(path, file.refusal, file.systemError));
        return out;
    }
    for (const Line &line : parse(file.bytes)) {
        const QString &name = line.key;
        // In the user file, "files/…" keys are the program's own notes and are passed over
        // silently. In the system file they go on to `find` and are reported as unknown.
        if (!system && ownMemory(name))
            continue;
        // The "locked" line is read only from the system file. In the user file it reaches `find`,
        // which has no key of that name, so it is reported as unknown.
        if (system && name == QLatin1String(kLocked)) {
            for (QString locked : line.value.split(u','))
                if (!(locked = locked.trimmed()).isEmpty()) {
                    if (find(locked))
                        out.locked << locked;
                    else
                        problem(translated(QT_TRANSLATE_NOOP("Settings", "cannot lock \"%1\": there is no such key"))
                                    .arg(shown(locked)));
                }
            continue;
        }
        const Key *key = find(name);
        if (!key) {
            problem(translated(QT_TRANSLATE_NOOP("Settings", "unknown key \"%1\" left out")).arg(shown(name)));
            continue;
        }
        // A repeat is reported, but the value is still taken; what the duplicates settle on is
        // decided later by the caller.
        if (out.values.contains(name) || out.unreadable.contains(name))
            problem(translated(QT_TRANSLATE_NOOP("Settings", "%1 is set more than once")).arg(name));
        // An overlong value is refused without being shown, so a huge line never reaches a
        // message.
        if (line.tooLong) {
            const QString why = translated(QT_TRANSLATE_NOOP("Settings", "the value is longer than %1 characters"))
                                    .arg(kMostValueChars);
            out.unreadable.insert(name, why);
            problem(translated(QT_TRANSLATE_NOOP("Settings", "%1: %2; left out")).arg(name, why));
            continue;
        }
        // `check` also turns accepted values into their canonical form (for example "Yes" into
        // "true"), so the rest of the class compares one spelling only.
        const Checked checked = check(*key, line.value);
        if (checked.value) {
            out.values[name].append(*checked.value);
        } else {
            out.unreadable.insert(name, checked.why);
            problem(translated(QT_TRANSLATE_NOOP("Settings", "%1: %2; left out")).arg(name, checked.why));
        }
    }
    // One last line counts whatever went past the limit, for example "and 5 more like these" after
    // 25 problems.
    if (unsaid > 0)
        out.problems.append(QStringLiteral("%1: %2").arg(
            path, QCoreApplication::translate("Settings", "and %n more like these", nullptr, unsaid)));
    return out;
}

// For a key a file gives more than once: the strictest value where values
// rank so, else the last one written, as a reader of the file would expect.
QString chosenOf(const Key &key, const QStringList &values)
{
    // The loop starts from the last value and replaces it only with one of strictly higher rank,
    // so ties keep the last. For sounds written "false" then "true", "false" (1) beats "true" (0)
    // and is chosen.
    QString chosen = values.last();
    for (const QString &value : values)
        if (strictness(key, value) > strictness(key, chosen))
            chosen = value;
    return chosen;
}
} // namespace

const std::vector<Key> &keys()
{
    // The fields are name, kind, default, choices, minimum, maximum and strictest, and omitted
    // fields take the struct's defaults. The table is built once and its entries live for the
    // whole run, so pointers from `find` stay valid.
    static const std::vector<Key> table = {
        {kLeaving, Kind::Choice, "allowed", "allowed|ask|never", 0, 0, "never"},
        {kPrinting, Kind::Flag, "true", "", 0, 0, "false"},
        {kOpenAndSave, Kind::Flag, "true", "", 0, 0, "false"},
        {kFullScreen, Kind::Flag, "false", "", 0, 0, "true"},
        {kPicturesFolder, Kind::Folder, ""},
        {kKeepPictures, Kind::Flag, "true", "", 0, 0, "true"},
        {kBookPictures, Kind::Number, "60", "", 1, 100000},
        {kBookMegabytes, Kind::Number, "300", "", 1, 1000000},
        {kLanguage, Kind::Language, ""},
        {kSpeakNames, Kind::Flag, "false"},
        // A classroom kept quiet stays quiet where a locked value cannot be read.
        {kSounds, Kind::Flag, "true", "", 0, 0, "false"},
        {kDrawSize, Kind::Number, "25", "", 1, 200},
        {kStartEffect, Kind::Choice, kDefaultBrushWord, kBrushChoices},
        {kWebLinks, Kind::Flag, "true", "", 0, 0, "false"},
        {kExportFolder, Kind::Folder, ""},
        {kFoldersOutside, Kind::Flag, "true", "", 0, 0, "false"},
        {kGrab, Kind::Flag, "false", "", 0, 0, "true"},
        // A minute between prints where a locked delay cannot be read.
        {kPrintDelay, Kind::Number, "0", "", 0, 3600, "60"},
        {kPenPressure, Kind::Flag, "true"},
        {kStickyClicks, Kind::Flag, "false"},
        {kSwitchScan, Kind::Flag, "false"},
        {kScanSeconds, Kind::Choice, "1.5", "0.5|1|1.5|2|3|5"},
        {kPanelScale, Kind::Choice, "1", "1|1.5|2"},
    };
    return table;
}

const Key *find(const QString &name)
{
    // A linear search with exact, case-sensitive names; an unknown name gives null.
    for (const Key &key : keys())
        if (name == QLatin1String(key.name))
            return &key;
    return nullptr;
}

Checked check(const Key &key, const QString &raw)
{
    const QString value = raw.trimmed();
    switch (key.kind) {
    case Kind::Choice:
        // The match ignores case but returns the word as the table spells it, so "NEVER" is stored
        // as "never".
        for (const QString &word : QString::fromLatin1(key.choices).split(u'|'))
            if (value.compare(word, Qt::CaseInsensitive) == 0)
                return {word, {}};
        return {std::nullopt, translated(QT_TRANSLATE_NOOP("Settings", "\"%1\" is not one of %2")).arg(shown(value), QString::fromLatin1(key.choices))};
    case Kind::Flag: {
        const QString v = value.toLower();
        // Six spellings are accepted in any case, and only "true" or "false" is returned.
        if (v == QLatin1String("true") || v == QLatin1String("yes") || v == QLatin1String("on") || v == u'1')
            return {QStringLiteral("true"), {}};
        if (v == QLatin1String("false") || v == QLatin1String("no") || v == QLatin1String("off") || v == u'0')
            return {QStringLiteral("false"), {}};
        return {std::nullopt, translated(QT_TRANSLATE_NOOP("Settings", "\"%1\" is neither true nor false")).arg(shown(value))};
    }
    case Kind::Number: {
        bool ok = false;
        // `toInt` refuses text that is not a number and values outside int. The number is written
        // back normalised, so "007" becomes "7".
        const int n = value.toInt(&ok);
        if (!ok || n < key.minimum || n > key.maximum)
            return {std::nullopt,
                    translated(QT_TRANSLATE_NOOP("Settings", "\"%1\" is not a whole number from %2 to %3")).arg(shown(value)).arg(key.minimum).arg(key.maximum)};
        return {QString::number(n), {}};
    }
    case Kind::Folder: {
        if (value.isEmpty())
            return {QString(), {}};
        // The expanded path, not the text as written, must be absolute, an existing directory and
        // writable. It is returned cleaned, so "~/a/../b" becomes "<home>/b".
        const QString path = expandHome(value);
        const QFileInfo info(path);
        if (!QDir::isAbsolutePath(path))
            return {std::nullopt, translated(QT_TRANSLATE_NOOP("Settings", "\"%1\" is not a full path")).arg(shown(value))};
        if (!info.isDir())
            return {std::nullopt, translated(QT_TRANSLATE_NOOP("Settings", "the folder \"%1\" does not exist")).arg(shown(value))};
        if (!info.isWritable())
            return {std::nullopt, translated(QT_TRANSLATE_NOOP("Settings", "the folder \"%1\" cannot be written")).arg(shown(value))};
        return {QDir::cleanPath(path), {}};
    }
    case Kind::Language: {
        // Accepts two or three lower-case letters, optionally followed by '_' and two capitals; an
        // empty value means the desktop's language.
        static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
        if (value.isEmpty() || code.match(value).hasMatch())
            return {value, {}};
        return {std::nullopt, translated(QT_TRANSLATE_NOOP("Settings", "\"%1\" is not a language code such as de or pt_BR")).arg(shown(value))};
    }
    }
    // Reached only for a Kind value that no case above handles.
    return {std::nullopt, translated(QT_TRANSLATE_NOOP("Settings", "unknown kind of key"))};
}

Settings Settings::read(const Files &files, const Values &commandLine, QStringList *problems)
{
    Settings s;
    s.files_ = files;
    // The system file is read first, because its lock list decides what a refused value falls back
    // to.
    const FileValues system = readFile(files.system, true);
    s.locked_ = QSet<QString>(system.locked.begin(), system.locked.end());
    s.problems_ << system.problems;
    // Every name in `values` came through `find`, so dereferencing its result is sound here.
    for (auto it = system.values.begin(); it != system.values.end(); ++it)
        s.system_.insert(it.key(), chosenOf(*find(it.key()), it.value()));
    // This loop runs after the values loop, so a locked key with even one refused line ends up at
    // its strictest value, even if another line gave a readable one.
    for (auto it = system.unreadable.begin(); it != system.unreadable.end(); ++it) {
        s.unreadable_.insert(it.key(), it.value());
        // What the administrator meant cannot be known: the strictest value
        // holds, never the most lenient.
        if (s.locked(it.key()))
            s.system_.insert(it.key(), strictestValue(*find(it.key())));
    }

    const FileValues user = readFile(files.user, false);
    s.problems_ << user.problems;
    // The user file takes its last value for a repeated key, with no ranking.
    for (auto it = user.values.begin(); it != user.values.end(); ++it)
        s.user_.insert(it.key(), it.value().last());
    // A system file's reason for a key is kept over the user file's reason.
    for (auto it = user.unreadable.begin(); it != user.unreadable.end(); ++it)
        if (!s.unreadable_.contains(it.key()))
            s.unreadable_.insert(it.key(), it.value());

    for (auto it = commandLine.begin(); it != commandLine.end(); ++it) {
        const Key *key = find(it.key());
        // An unknown command-line key is reported but, having no key, is not recorded in
        // `unreadable_`.
        const Checked checked = key ? check(*key, it.value()) : Checked{std::nullopt, translated(QT_TRANSLATE_NOOP("Settings", "unknown key"))};
        if (checked.value) {
            s.commandLine_.insert(it.key(), *checked.value);
        } else {
            if (key)
                s.unreadable_.insert(it.key(), checked.why);
            s.problems_.append(translated(QT_TRANSLATE_NOOP("Settings", "command line: %1: %2; left out")).arg(shown(it.key()), checked.why));
        }
    }
    // The problems are appended to the caller's list, not put in place of it.
    if (problems)
        *problems << s.problems_;
    return s;
}

Settings::Files Settings::standardFiles()
{
    const QString tail = QStringLiteral("/QuorvelDraw/QuorvelDraw.conf");
    Files files;
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!home.isEmpty())
        files.user = home + tail;
    // The toolkit's own system scope does not follow XDG_CONFIG_DIRS; a
    // school's desktop may well point it somewhere else than /etc/xdg.
    QStringList dirs = qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts);
    // With XDG_CONFIG_DIRS unset or empty, one fixed directory stands in.
    if (dirs.isEmpty())
        dirs << QStringLiteral("/etc/xdg");
    // The first directory is kept when none of them holds the file, so `system` is never empty.
    files.system = dirs.first() + tail;
    for (const QString &dir : dirs)
        if (QFileInfo::exists(dir + tail)) {
            files.system = dir + tail;
            break;
        }
    return files;
}

Settings::Source Settings::source(const QString &name) const
{
    // A lock outranks every layer, and the command line outranks the user file; `text` follows
    // this order.
    if (locked(name))
        return Source::Locked;
    if (commandLine_.contains(name))
        return Source::CommandLine;
    if (user_.contains(name))
        return Source::User;
    if (system_.contains(name))
        return Source::System;
    return Source::Default;
}

QString Settings::text(const QString &name) const
{
    // A locked key takes the system value where there is one; otherwise `source` says Locked and
    // the default is used, whatever the upper layers hold.
    if (locked(name) && system_.contains(name))
        return system_.value(name);
    switch (source(name)) {
    case Source::CommandLine:
        return commandLine_.value(name);
    case Source::User:
        return user_.value(name);
    case Source::System:
        return system_.value(name);
    case Source::Locked:
    case Source::Default:
        break;
    }
    // An unknown name gives an empty string.
    const Key *key = find(name);
    return key ? QString::fromLatin1(key->defaultValue) : QString();
}

Leaving Settings::leaving() const
{
    // Any word other than "ask" or "never" means allowed; stored values are already canonical, so
    // case plays no part.
    const QString word = text(QLatin1String(kLeaving));
    if (word == QLatin1String("ask"))
        return Leaving::AskGrownUp;
    if (word == QLatin1String("never"))
        return Leaving::NotAllowed;
    return Leaving::Allowed;
}

bool Settings::asItComes() const
{
    // Any lock at all rules out the first-time state, even one that locks a key at its default.
    if (!locked_.isEmpty())
        return false;
    for (const Key &key : keys())
        if (text(QLatin1String(key.name)) != QLatin1String(key.defaultValue))
            return false;
    return true;
}

bool Settings::flag(const char *name) const
{
    // Stored flags are always "true" or "false", so one comparison is enough.
    return text(QLatin1String(name)) == QLatin1String("true");
}

int Settings::number(const char *name) const
{
    // Values were range-checked when read, and defaults are numeric text, so `toInt` gets a
    // parseable value.
    return text(QLatin1String(name)).toInt();
}

bool Settings::change(const QString &name, const QString &value, QString *why)
{
    auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    const Key *key = find(name);
    if (!key)
        return fail(translated(QT_TRANSLATE_NOOP("Settings", "There is no setting called \"%1\".")).arg(name));
    // A locked key refuses changes before its value is even checked.
    if (locked(name))
        return fail(translated(QT_TRANSLATE_NOOP("Settings", "Set by your administrator")));
    const Checked checked = check(*key, value);
    if (!checked.value)
        return fail(checked.why);
    user_.insert(name, *checked.value);
    // The command-line value is removed because `source` ranks it above the user's, and otherwise
    // the change would not take effect.
    commandLine_.remove(name);
    unreadable_.remove(name);
    // In force from here, written or not: whatever follows the key follows.
    const QString notWritten = write(name, *checked.value);
    // Listeners are called before the write's result is looked at, so they hear of a change that
    // holds only for this run as well.
    for (const Listener &listener : listeners_)
        listener(name);
    if (!notWritten.isEmpty())
        return fail(notWritten);
    return true;
}

QString Settings::write(const QString &name, const QString &value)
{
    if (files_.user.isEmpty())
        return translated(QT_TRANSLATE_NOOP("Settings", "There is no home folder to keep settings in."));
    // The file is read back before it is written: a pipe or a device in its
    // place would hold the program for good, so only a plain file (or none)
    // is written.
    {
        QFile existing;
        // Checking the file first means QSettings never opens a pipe or a device in its place.
        const safeopen::Refusal refusal = safeopen::tryOpenRegularFile(files_.user, existing, kMostFileBytes);
        // Only "missing and not a link" is allowed through, so that a new file can be created; a
        // dangling link is refused like any other file that is not plain.
        if (refusal != safeopen::Refusal::None &&
            (refusal != safeopen::Refusal::Missing || QFileInfo(files_.user).isSymLink()))
            return translated(QT_TRANSLATE_NOOP("Settings", "The settings could not be written to %1: it is not a "
                                                            "plain settings file. The change holds until the "
                                                            "program ends."))
                .arg(files_.user);
    }
    // `existing` is closed when its block ends, before QSettings opens the same path.
    QSettings file(files_.user, QSettings::IniFormat);
    file.setValue(name, value);
    file.sync();
    // `sync` writes at once, so a failure is known here rather than later.
    if (file.status() != QSettings::NoError)
        return translated(QT_TRANSLATE_NOOP("Settings", "The settings could not be written to %1.")).arg(files_.user);
    return {};
}

} // namespace settings
