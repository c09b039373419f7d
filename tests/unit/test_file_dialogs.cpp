// The child's file dialogs: where each starts, what a grown-up's folders
// hold it to, that nothing in it deletes or renames, which typed names are
// refused, and that a settings file that is no plain file never holds the
// program up.
#include "platform/FileDialogs.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <vector>
#include <unistd.h>

namespace {

using Purpose = QtFileDialogs::Purpose;

void writeFile(const QString &path, const QByteArray &bytes = "not really a picture")
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

struct Folders : ::testing::Test
{
    QTemporaryDir root;
    QString pics, movies, elsewhere;
    QtFileDialogs dialogs;

    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        const QDir r(root.path());
        for (const char *name : {"pics/sub", "movies", "elsewhere"})
            ASSERT_TRUE(r.mkpath(QLatin1String(name)));
        pics = QDir(r.filePath("pics")).canonicalPath();
        movies = QDir(r.filePath("movies")).canonicalPath();
        elsewhere = QDir(r.filePath("elsewhere")).canonicalPath();
        QFile::remove(QtFileDialogs::memoryFile());
    }
    void TearDown() override { QFile::remove(QtFileDialogs::memoryFile()); }

    static void rememberFolder(const QString &folder)
    {
        QDir().mkpath(QFileInfo(QtFileDialogs::memoryFile()).path());
        QSettings memory(QtFileDialogs::memoryFile(), QSettings::IniFormat);
        memory.setValue(QStringLiteral("files/lastFolder"), folder);
    }
    static QString desktopPictures()
    {
        return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    }
};

TEST_F(Folders, EachDialogStartsWhereTheGrownUpsFoldersAndTheMemorySay)
{
    // "" for a folder not chosen; "P" stands for the desktop's pictures folder.
    const struct
    {
        const char *pictures, *exports, *last;
        bool outside;
        const char *open, *save, *animation;
    } cases[] = {
        {"", "", "", true, "P", "P", "P"},
        {"pics", "", "", true, "pics", "pics", "pics"},
        {"", "movies", "", true, "P", "P", "movies"},
        {"pics", "movies", "", true, "pics", "pics", "movies"},
        // The memory is for where nobody chose a folder.
        {"", "", "elsewhere", true, "elsewhere", "elsewhere", "elsewhere"},
        {"pics", "movies", "elsewhere", true, "elsewhere", "pics", "movies"},
        // Held to the picture folders, a remembered folder outside is passed
        // over, one inside is not.
        {"pics", "", "elsewhere", false, "pics", "pics", "pics"},
        {"pics", "movies", "pics/sub", false, "pics/sub", "pics", "movies"},
        {"", "", "elsewhere", false, "P", "P", "P"},
        // A chosen folder that is gone counts as none.
        {"gone", "gone", "", true, "P", "P", "P"},
    };
    const auto path = [&](const char *name) {
        const QString n = QLatin1String(name);
        return n == QLatin1String("P") ? desktopPictures() : n.isEmpty() ? QString() : root.filePath(n);
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.pictures) + " / " + c.exports + " / " + c.last + (c.outside ? "" : " held"));
        QFile::remove(QtFileDialogs::memoryFile());
        if (*c.last)
            rememberFolder(path(c.last));
        dialogs.setPicturesFolder(path(c.pictures));
        dialogs.setExportFolder(path(c.exports));
        dialogs.setFoldersOutside(c.outside);
        EXPECT_EQ(dialogs.startFolder(Purpose::Open), path(c.open));
        EXPECT_EQ(dialogs.startFolder(Purpose::SavePicture), path(c.save));
        EXPECT_EQ(dialogs.startFolder(Purpose::SaveAnimation), path(c.animation));
    }
}

// Runs ask() with the dialog accepted as soon as it shows; returns its answer.
QString acceptWhenShown(const std::function<QString()> &ask)
{
    QTimer accept;
    QObject::connect(&accept, &QTimer::timeout, [] {
        if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
            static_cast<QDialog *>(d)->accept();
    });
    accept.start(20);
    return ask();
}

// A settings file that is a pipe, a link that loops or a file too big is
// neither read nor written by the folder memory, and the dialogs still
// open, in the pictures folder. Were it opened, the pipe would block: a
// watchdog then writes to it so the test can fail instead of hanging.
TEST_F(Folders, ASettingsFileThatIsNoPlainFileIsLeftAloneAndNothingWaits)
{
    const QString file = QtFileDialogs::memoryFile();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    dialogs.setPicturesFolder(pics);
    const QByteArray big = "[files]\nlastFolder=" + elsewhere.toUtf8() + "\n" + QByteArray(1100 * 1024, '#');
    const std::function<void()> makers[] = {
        [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0); },
        [&] { ASSERT_TRUE(QFile::link(file, file)); },
        [&] { writeFile(file, big); },
    };
    const char *names[] = {"a pipe", "a link to itself", "more than a megabyte"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        QFile::remove(file);
        makers[i]();
        std::atomic<bool> done{false}, rescued{false};
        std::thread watchdog([&] {
            for (int t = 0; t < 100 && !done; ++t)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // Stuck: the far end of the pipe is opened, for reading and for
            // writing, again and again, until whatever waits on it goes on.
            const QByteArray name = QFile::encodeName(file);
            std::vector<int> ends;
            while (!done) {
                rescued = true;
                for (const int mode : {O_RDONLY, O_WRONLY})
                    if (const int fd = ::open(name.constData(), mode | O_NONBLOCK); fd >= 0)
                        ends.push_back(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            for (const int fd : ends)
                ::close(fd);
        });
        EXPECT_EQ(dialogs.startFolder(Purpose::Open), pics);
        const QString chosen = acceptWhenShown([&] { return dialogs.askSavePath(QStringLiteral("mine.png")); });
        done = true;
        watchdog.join();
        EXPECT_FALSE(rescued) << "the folder memory waited on the settings file";
        EXPECT_EQ(chosen, QDir(pics).filePath("mine.png"));
        const QFileInfo after(file);
        EXPECT_TRUE(i != 2 || after.size() == big.size()) << "the big file was written over";
        EXPECT_TRUE(i != 0 || !after.isFile()) << "the pipe was replaced";
    }
    QFile::remove(file);
}

TEST_F(Folders, TheMemoryKeepsTheLastFolderChosen)
{
    dialogs.setPicturesFolder(pics);
    const QString sub = QDir(pics).filePath("sub");
    writeFile(QDir(sub).filePath("cat.png"));
    const QString opened = acceptWhenShown([&] {
        QTimer::singleShot(0, [&] {
            if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
                d->selectFile(QDir(sub).filePath("cat.png"));
        });
        return dialogs.askOpenPath();
    });
    EXPECT_EQ(opened, QDir(sub).filePath("cat.png"));
    EXPECT_EQ(dialogs.startFolder(Purpose::Open), sub);
    // Save starts in the grown-up's folder all the same.
    EXPECT_EQ(dialogs.startFolder(Purpose::SavePicture), pics);
}

// The list the dialog shows, by name.
QStringList shownNames(QFileDialog &dialog)
{
    auto *list = dialog.findChild<QListView *>(QStringLiteral("listView"));
    if (!list || !list->model())
        return {};
    QStringList names;
    for (int r = 0; r < list->model()->rowCount(list->rootIndex()); ++r)
        names << list->model()->index(r, 0, list->rootIndex()).data().toString();
    names.sort();
    return names;
}

// Shows the dialog and waits until its folder is read in.
void showAndSettle(QFileDialog &dialog)
{
    dialog.show();
    // The folder is read in the background: until the list stops changing.
    QStringList seen;
    for (int i = 0, same = 0; i < 200 && same < 10; ++i) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const QStringList now = shownNames(dialog);
        same = !now.isEmpty() && now == seen ? same + 1 : 0;
        seen = now;
    }
}

// Presses OK with text typed as the name; the text of the refusal, if one
// showed (and was closed), else empty.
QString typeAndAccept(QFileDialog &dialog, const QString &text)
{
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!edit)
        return QStringLiteral("no name field");
    edit->setText(text);
    QString refusal;
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            refusal = box->text();
            box->accept();
        }
    });
    static_cast<QDialog &>(dialog).accept();
    settle();
    return refusal;
}

TEST_F(Folders, HeldToThePictureFoldersTheDialogNeitherShowsNorReachesAnythingElse)
{
    writeFile(QDir(pics).filePath("mine.png"));
    writeFile(QDir(elsewhere).filePath("family.png"));
    ASSERT_TRUE(QFile::link(elsewhere, QDir(pics).filePath("way out")));
    ASSERT_TRUE(QFile::link(QDir(elsewhere).filePath("family.png"), QDir(pics).filePath("family link.png")));
    dialogs.setPicturesFolder(pics);
    dialogs.setExportFolder(movies);
    dialogs.setFoldersOutside(false);
    EXPECT_EQ(dialogs.allowedFolders(), QStringList({pics, movies}));

    const auto dialog = dialogs.makeDialog(Purpose::Open);
    showAndSettle(*dialog);
    EXPECT_EQ(shownNames(*dialog), QStringList({"mine.png", "sub"}));
    auto *up = dialog->findChild<QToolButton *>(QStringLiteral("toParentButton"));
    ASSERT_TRUE(up);
    EXPECT_FALSE(up->isEnabled());
    // However a folder outside is reached, the dialog goes back.
    for (const QString &away : {elsewhere, root.path(), QStringLiteral("/"), QDir(pics).filePath("way out")}) {
        SCOPED_TRACE(away.toStdString());
        dialog->setDirectory(away);
        settle();
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), pics);
    }
    // A folder inside can be entered, and then up is allowed.
    dialog->setDirectory(QDir(pics).filePath("sub"));
    settle();
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(pics).filePath("sub"));
    EXPECT_TRUE(up->isEnabled());
    dialog->setDirectory(pics);
    settle();
    // A path typed to a file outside is refused with the reason.
    EXPECT_FALSE(typeAndAccept(*dialog, QDir(elsewhere).filePath("family.png")).isEmpty());
    EXPECT_TRUE(dialog->isVisible());
    // A file inside is opened.
    EXPECT_TRUE(typeAndAccept(*dialog, QDir(pics).filePath("mine.png")).isEmpty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    // Saving, a name typed with a folder is refused as well.
    const auto save = dialogs.makeDialog(Purpose::SavePicture, QStringLiteral("new.png"));
    showAndSettle(*save);
    EXPECT_FALSE(typeAndAccept(*save, QDir(elsewhere).filePath("new.png")).isEmpty());
    EXPECT_TRUE(save->isVisible());
}

TEST_F(Folders, NothingInTheDialogDeletesRenamesOrMakesAFolder)
{
    writeFile(QDir(pics).filePath("family.png"));
    dialogs.setPicturesFolder(pics);
    for (const Purpose purpose : {Purpose::Open, Purpose::SavePicture, Purpose::SaveAnimation}) {
        SCOPED_TRACE(int(purpose));
        const auto dialog = dialogs.makeDialog(purpose, QStringLiteral("x.png"));
        dialog->setNameFilter(QStringLiteral("*"));
        showAndSettle(*dialog);
        EXPECT_TRUE(dialog->testOption(QFileDialog::ReadOnly));
        auto *button = dialog->findChild<QToolButton *>(QStringLiteral("newFolderButton"));
        EXPECT_TRUE(!button || !button->isVisible());
        for (QAction *a : dialog->findChildren<QAction *>()) {
            if (a->objectName().contains(QLatin1String("rename")) || a->objectName().contains(QLatin1String("delete")) ||
                a->objectName().contains(QLatin1String("new_folder"))) {
                EXPECT_FALSE(a->isEnabled() || a->isVisible()) << a->objectName().toStdString();
            }
        }
        auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
        ASSERT_TRUE(list);
        EXPECT_EQ(list->contextMenuPolicy(), Qt::NoContextMenu);
        // The file chosen, then Delete, Shift+Delete and F2 (rename) pressed.
        QModelIndex file;
        for (int r = 0; r < list->model()->rowCount(list->rootIndex()); ++r)
            if (list->model()->index(r, 0, list->rootIndex()).data().toString() == QLatin1String("family.png"))
                file = list->model()->index(r, 0, list->rootIndex());
        ASSERT_TRUE(file.isValid());
        list->setFocus();
        list->setCurrentIndex(file);
        for (const auto &[key, mods] : {std::pair{Qt::Key_Delete, Qt::NoModifier},
                                        std::pair{Qt::Key_Delete, Qt::ShiftModifier}, std::pair{Qt::Key_F2, Qt::NoModifier}}) {
            QKeyEvent press(QEvent::KeyPress, key, mods);
            QKeyEvent release(QEvent::KeyRelease, key, mods);
            QApplication::sendEvent(list, &press);
            QApplication::sendEvent(list, &release);
            QTimer::singleShot(0, [] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->accept();
            });
            settle();
        }
        const auto *editor = list->viewport()->findChild<QLineEdit *>();
        EXPECT_TRUE(!editor || !editor->isVisible()) << "a name is being edited";
        EXPECT_TRUE(QFile::exists(QDir(pics).filePath("family.png")));
        EXPECT_EQ(QDir(pics).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2); // and sub
    }
}

TEST(Names, PatternsFoldersAndNamesOfNothingAreRefusedWithAReason)
{
    for (const char *bad : {"*", "*.webp", "a?b", "[x]", "x]", "a/b", "../up", "a\\b", ".", "..", " . ", "   ", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(nameProblem(QString::fromUtf8(bad)).isEmpty());
    }
    for (const char *good : {"Drawing 2026-12-14 15-04.webp", "cat", ".hidden", "Ünïcödé قطة", "a.b.c"}) {
        SCOPED_TRACE(good);
        EXPECT_EQ(nameProblem(QString::fromUtf8(good)), QString());
    }
    EXPECT_TRUE(nameProblem(QStringLiteral("a*b")).contains(u'*'));
}

TEST_F(Folders, SaveAnimationRefusesAPatternTypedAsTheNameAndWritesNothing)
{
    dialogs.setPicturesFolder(pics);
    const auto dialog = dialogs.makeDialog(Purpose::SaveAnimation, QStringLiteral("Drawing.webp"));
    showAndSettle(*dialog);
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), pics);
    EXPECT_EQ(dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text(), QStringLiteral("Drawing.webp"));
    for (const char *typed : {"*", "?", "[ab]", "x/y", "..."}) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(typeAndAccept(*dialog, QString::fromLatin1(typed)).isEmpty());
        EXPECT_TRUE(dialog->isVisible());
    }
    EXPECT_TRUE(typeAndAccept(*dialog, QStringLiteral("cat")).isEmpty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->selectedFiles().value(0), QDir(pics).filePath("cat.webp"));
    EXPECT_EQ(QDir(pics).entryList(QDir::Files).size(), 0);
}

} // namespace
