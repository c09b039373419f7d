#pragma once
// Edit > Preferences...: what a parent decides for this computer's user, in
// plain words and in groups. A change holds at once and is written to the
// user's settings file; what the administrator locked shows greyed, saying
// so.
#include "settings/Settings.h"

#include <QDialog>
#include <QMap>
#include <functional>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;

class Preferences final : public QDialog
{
    Q_OBJECT

public:
    // The languages to choose from: code and name, as its speakers write it.
    using Languages = QList<std::pair<QString, QString>>;

    // `changed` runs after every change that took, so the program follows.
    Preferences(settings::Settings &settings, std::function<void()> changed, const Languages &languages = {},
                QWidget *parent = nullptr);

    // What a locked control says, to the eye and to a screen reader.
    static QString lockedNote();
    // Where a key's value comes from, in words for a parent; with why it
    // could not be read, where it could not.
    static QString sourceNote(const settings::Settings &settings, const QString &key);
    // Asked before a change is made; false keeps the setting as it is (a
    // lower limit for the Picture Book removes pictures, say).
    void setChangeCheck(std::function<bool(const QString &key, const QString &value)> check)
    {
        check_ = std::move(check);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *flag(const char *key, const QString &text);
    QWidget *choice(const char *key, const QString &name, const QList<std::pair<QString, QString>> &items);
    QWidget *number(const char *key, const QString &name, const QString &suffix);
    QWidget *folder(const char *key, const QString &name, const QString &usualText, const QString &chooseName,
                    const QString &usualName);
    // The control with the administrator's note beside it when it is locked.
    QWidget *row(const char *key, QWidget *control, QWidget *extra = nullptr);
    void apply(const char *key, const QString &value);
    // Lets a wheel change the control only while it has the focus.
    void holdStill(QWidget *control);
    // Shows every control as the settings stand (after a refused change).
    void refresh();

    settings::Settings &settings_;
    std::function<void()> changed_;
    std::function<bool(const QString &, const QString &)> check_;
    QLabel *problem_ = nullptr;
    QMap<QString, std::function<void()>> refreshers_;
    QMap<QString, std::function<void()>> sourceNotes_;
};
