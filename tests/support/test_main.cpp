#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

// Widgets need an application object; the tests run it offscreen.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Whatever a test keeps without saying where goes to a test folder, never
    // among the user's own pictures.
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
