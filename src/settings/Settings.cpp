#include "settings/Settings.h"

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

QString expandHome(const QString &path)
{
    if (path == QLatin1String("~"))
        return QDir::homePath();
    if (path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

// A list (a value with commas in it) read back as the text it was written as.
QString asText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

struct FileValues
{
    Values values;
    QStringList locked;
};

// Reads one file; `system` says whether it may lock keys.
FileValues readFile(const QString &path, bool system, QStringList *problems)
{
    FileValues out;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return out;
    auto problem = [&](const QString &what) {
        if (problems)
            problems->append(QStringLiteral("%1: %2").arg(path, what));
    };
    if (!info.isFile() || !info.isReadable()) {
        problem(translated(QT_TRANSLATE_NOOP("Settings", "cannot be read; its settings are left out")));
        return out;
    }
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) {
        problem(translated(QT_TRANSLATE_NOOP("Settings", "is not a settings file; its settings are left out")));
        return out;
    }
    for (const QString &name : file.allKeys()) {
        const QVariant raw = file.value(name);
        if (system && name == QLatin1String(kLocked)) {
            for (QString locked : raw.typeId() == QMetaType::QStringList ? raw.toStringList()
                                                                         : raw.toString().split(u','))
                if (!(locked = locked.trimmed()).isEmpty()) {
                    if (find(locked))
                        out.locked << locked;
                    else
                        problem(translated(QT_TRANSLATE_NOOP("Settings", "cannot lock \"%1\": there is no such key")).arg(locked));
                }
            continue;
        }
        if (!system && ownMemory(name))
            continue;
        const Key *key = find(name);
        if (!key) {
            problem(translated(QT_TRANSLATE_NOOP("Settings", "unknown key \"%1\" left out")).arg(name));
            continue;
        }
        const Checked checked = check(*key, asText(raw));
        if (checked.value)
            out.values.insert(name, *checked.value);
        else
            problem(translated(QT_TRANSLATE_NOOP("Settings", "%1: %2; left out")).arg(name, checked.why));
    }
    return out;
}
} // namespace

const std::vector<Key> &keys()
{
    static const std::vector<Key> table = {
        {kLeaving, Kind::Choice, "allowed", "allowed|ask|never"},
        {kPrinting, Kind::Flag, "true"},
        {kOpenAndSave, Kind::Flag, "true"},
        {kFullScreen, Kind::Flag, "false"},
        {kPicturesFolder, Kind::Folder, ""},
        {kKeepPictures, Kind::Flag, "true"},
        {kBookPictures, Kind::Number, "60", "", 1, 100000},
        {kBookMegabytes, Kind::Number, "300", "", 1, 1000000},
        {kLanguage, Kind::Language, ""},
        {kSpeakNames, Kind::Flag, "false"},
        {kDrawSize, Kind::Number, "25", "", 1, 200},
        {kStartEffect, Kind::Choice, "pen",
         "pen|bubbles|blocks|thickBurst|thinBurst|triangles|hoops|spray|rainbowRings|eraser|smiley|star|heart"},
        {kWebLinks, Kind::Flag, "true"},
        {kExportFolder, Kind::Folder, ""},
        {kFoldersOutside, Kind::Flag, "true"},
        {kGrab, Kind::Flag, "false"},
        {kPrintDelay, Kind::Number, "0", "", 0, 3600},
    };
    return table;
}

const Key *find(const QString &name)
{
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
        for (const QString &word : QString::fromLatin1(key.choices).split(u'|'))
            if (value.compare(word, Qt::CaseInsensitive) == 0)
                return {word, {}};
        return {std::nullopt, translated(QT_TRANSLATE_NOOP("Settings", "\"%1\" is not one of %2")).arg(value, QString::fromLatin1(key.choices))};
    case Kind::Flag: {
        const QString v = value.toLower();
        if (v == QLatin1String("true") || v == QLatin1String("yes") || v == QLatin1String("on") || v == u'1')
            return {QStringLiteral("true"), {}};
        if (v == QLatin1String("false") || v == QLatin1String("no") || v == QLatin1String("off") || v == u'0')
            return {QStringLiteral("false"), {}};
        return {std::nullopt, translated(QT_TRANSLATE_NOOP("Settings", "\"%1\" is neither true nor false")).arg(value)};
    }
    case Kind::Number: {
        bool ok = false;
        const int n = value.toInt(&ok);
        if (!ok || n < key.minimum || n > key.maximum)
            return {std::nullopt,
                    translated(QT_TRANSLATE_NOOP("Settings", "\"%1\" is not a whole number from %2 to %3")).arg(value).arg(key.minimum).arg(key.maximum)};
        return {QString::number(n), {}};
    }
    case Kind::Folder: {
        if (value.isEmpty())
            return {QString(), {}};
        const QString path = expandHome(value);
        const QFileInfo info(path);
        if (!QDir::isAbsolutePath(path))
            return {std::nullopt, translated(QT_TRANSLATE_NOOP("Settings", "\"%1\" is not a full path")).arg(value)};
        if (!info.isDir())
            return {std::nullopt, translated(QT_TRANSLATE_NOOP("Settings", "the folder \"%1\" does not exist")).arg(value)};
        if (!info.isWritable())
            return {std::nullopt, translated(QT_TRANSLATE_NOOP("Settings", "the folder \"%1\" cannot be written")).arg(value)};
        return {QDir::cleanPath(path), {}};
    }
    case Kind::Language: {
        static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
        if (value.isEmpty() || code.match(value).hasMatch())
            return {value, {}};
        return {std::nullopt, translated(QT_TRANSLATE_NOOP("Settings", "\"%1\" is not a language code such as de or pt_BR")).arg(value)};
    }
    }
    return {std::nullopt, translated(QT_TRANSLATE_NOOP("Settings", "unknown kind of key"))};
}

Settings Settings::read(const Files &files, const Values &commandLine, QStringList *problems)
{
    Settings s;
    s.files_ = files;
    FileValues system = readFile(files.system, true, problems);
    s.system_ = system.values;
    s.locked_ = QSet<QString>(system.locked.begin(), system.locked.end());
    s.user_ = readFile(files.user, false, problems).values;
    for (auto it = commandLine.begin(); it != commandLine.end(); ++it) {
        const Key *key = find(it.key());
        const Checked checked = key ? check(*key, it.value()) : Checked{std::nullopt, translated(QT_TRANSLATE_NOOP("Settings", "unknown key"))};
        if (checked.value)
            s.commandLine_.insert(it.key(), *checked.value);
        else if (problems)
            problems->append(translated(QT_TRANSLATE_NOOP("Settings", "command line: %1: %2; left out")).arg(it.key(), checked.why));
    }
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
    if (dirs.isEmpty())
        dirs << QStringLiteral("/etc/xdg");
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
    if (locked(name))
        return system_.contains(name) ? Source::System : Source::Default;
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
    switch (source(name)) {
    case Source::CommandLine:
        return commandLine_.value(name);
    case Source::User:
        return user_.value(name);
    case Source::System:
        return system_.value(name);
    case Source::Default:
        break;
    }
    const Key *key = find(name);
    return key ? QString::fromLatin1(key->defaultValue) : QString();
}

Leaving Settings::leaving() const
{
    const QString word = text(QLatin1String(kLeaving));
    if (word == QLatin1String("ask"))
        return Leaving::AskGrownUp;
    if (word == QLatin1String("never"))
        return Leaving::NotAllowed;
    return Leaving::Allowed;
}

bool Settings::flag(const char *name) const
{
    return text(QLatin1String(name)) == QLatin1String("true");
}

int Settings::number(const char *name) const
{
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
    if (locked(name))
        return fail(translated(QT_TRANSLATE_NOOP("Settings", "Set by your administrator")));
    const Checked checked = check(*key, value);
    if (!checked.value)
        return fail(checked.why);
    user_.insert(name, *checked.value);
    commandLine_.remove(name);
    if (files_.user.isEmpty())
        return fail(translated(QT_TRANSLATE_NOOP("Settings", "There is no home folder to keep settings in.")));
    QSettings file(files_.user, QSettings::IniFormat);
    file.setValue(name, *checked.value);
    file.sync();
    if (file.status() != QSettings::NoError)
        return fail(translated(QT_TRANSLATE_NOOP("Settings", "The settings could not be written to %1.")).arg(files_.user));
    return true;
}

} // namespace settings
