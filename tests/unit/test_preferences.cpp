// The Preferences window's language and speech: the languages offered by
// their own names, a choice written to the user's settings, and an
// administrator's lock greying the control.
#include "windows/Preferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using settings::Settings;

// Runs once with empty settings files, and once with a system file that sets the language and
// locks it.
TEST(Preferences, LanguageAndSpokenNamesAreChosenAndKeptUnlessLocked)
{
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "free");
        QTemporaryDir dir;
        const Settings::Files files{dir.filePath(QStringLiteral("system.conf")), dir.filePath(QStringLiteral("user.conf"))};
        if (locked) {
            QSettings system(files.system, QSettings::NativeFormat);
            system.setValue(QStringLiteral("language"), QStringLiteral("fr"));
            system.setValue(QStringLiteral("locked"), QStringLiteral("language"));
        }
        QStringList problems;
        Settings s = Settings::read(files, {}, &problems);
        int changes = 0;
        // The callback counts each change the window reports. The combo offers one entry for the
        // desktop's language followed by the two given languages, hence 3 items.
        Preferences window(s, [&changes] { ++changes; }, {{QStringLiteral("de"), QStringLiteral("Deutsch")},
                                                          {QStringLiteral("fr"), QStringLiteral("Français")}});
        auto *language = window.findChild<QComboBox *>(QStringLiteral("language"));
        ASSERT_NE(language, nullptr);
        ASSERT_EQ(language->count(), 3);
        EXPECT_EQ(language->itemText(1), QStringLiteral("Deutsch"));
        EXPECT_EQ(language->isEnabled(), !locked);
        EXPECT_EQ(language->currentText(), locked ? QStringLiteral("Français") : QStringLiteral("The desktop's language"));
        if (!locked) {
            language->setCurrentIndex(1);
            // setCurrentIndex does not emit activated, so the test emits it itself to act as the
            // user's choice. The choice must then appear both in Settings and in the user file.
            emit language->activated(1);
            EXPECT_EQ(s.language(), QStringLiteral("de"));
            EXPECT_EQ(QSettings(files.user, QSettings::NativeFormat).value(QStringLiteral("language")).toString(),
                      QStringLiteral("de"));
        }
        auto *speak = window.findChild<QCheckBox *>(QStringLiteral("speakNames"));
        ASSERT_NE(speak, nullptr);
        EXPECT_FALSE(speak->isChecked());
        speak->setChecked(true);
        EXPECT_TRUE(s.speakNames());
        // One change comes from the speech checkbox, plus one for the language when it is not
        // locked.
        EXPECT_EQ(changes, locked ? 1 : 2);
    }
}
