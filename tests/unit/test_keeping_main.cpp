// The main window keeps the child's picture without being asked: on every
// way out, a moment after it changes, and never when nothing was drawn; the
// picture book shows what was kept and skips what is damaged.
#include "MainParts.h"
#include "Scripted.h"
#include "app/Main.h"
#include "keeping/Keeping.h"
#include "keeping/Thumbnails.h"
#include "widgets/PictureBook.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class KeepingMain : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    PictureStore store{dir.filePath("pictures"), QDateTime(QDate(2026, 12, 14), QTime(9, 0))};
    ScriptedRandom random;
    ScriptedPrompts prompts;
    ScriptedUrlOpener urlOpener;
    ScriptedPrinter printer;
    Main main{Services{random, prompts, urlOpener, printer, nullptr, nullptr, &store}};

    void SetUp() override
    {
        main.Load();
        QApplication::processEvents();
    }

    // A dot with the pen chosen.
    void draw(QPoint at = QPoint(120, 90))
    {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), canvasOf(main).mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&canvasOf(main), &e);
    }

    QImage shown() const
    {
        const QImage &image = const_cast<Main &>(main).picture().surface().image();
        const QSize visible = (QSizeF(const_cast<Main &>(main).picture().surface().clientSize()) * image.devicePixelRatio()).toSize();
        return image.copy(QRect(QPoint(0, 0), visible)).convertToFormat(QImage::Format_RGB32);
    }
    QImage kept(int sheet) const { return QImage(store.fileOf(sheet)).convertToFormat(QImage::Format_RGB32); }
    QImage kept() const { return kept(const_cast<Main &>(main).picture().history().sheet()); }
};

TEST_F(KeepingMain, EveryWayOutKeepsWhatWasDrawnButAnUntouchedCanvasLeavesNoFile)
{
    struct Way
    {
        const char *name;
        std::function<void(Main &, PictureStore &)> leave;
    };
    const Way ways[] = {
        {"File > Exit", [](Main &m, PictureStore &) { m.mnuExit_Click(); }},
        {"the close box", [](Main &m, PictureStore &) { m.close(); }},
        {"EXIT", [](Main &m, PictureStore &s) {
             m.Command2_Click();
             s.waitIdle();
         }},
    };
    // Each way on a main window of its own, with nothing drawn and with a dot.
    for (const bool drawn : {false, true})
        for (const Way &way : ways) {
            QTemporaryDir folder;
            PictureStore own(folder.filePath("pictures"), QDateTime::currentDateTime());
            ScriptedRandom r;
            Main m{Services{r, prompts, urlOpener, printer, nullptr, nullptr, &own}};
            m.Load();
            QApplication::processEvents();
            if (drawn) {
                const QPoint at(40, 30);
                QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), canvasOf(m).mapToGlobal(QPointF(at)),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(&canvasOf(m), &e);
            }

            way.leave(m, own); // at once, well before the quiet spell is over
            if (!drawn) {
                EXPECT_TRUE(own.pictures().empty()) << way.name << ": nothing was drawn, nothing is kept";
                continue;
            }
            const QImage file(own.fileOf(m.picture().history().sheet()));
            ASSERT_FALSE(file.isNull()) << way.name;
            EXPECT_EQ(file.pixel(40, 30) & 0xFFFFFF, 0u) << way.name << ": the black dot is in the kept picture";
            EXPECT_EQ(file.pixel(300, 200) & 0xFFFFFF, 0xFFFFFFu) << way.name;
        }
}

TEST_F(KeepingMain, APictureIsKeptAMomentAfterItChangesAndMatchesTheCanvas)
{
    draw();
    QElapsedTimer clock;
    clock.start();
    // Waits for the file (the schedule itself is tested on a scripted clock).
    while (store.fileOf(0).isEmpty() && clock.elapsed() < 15000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    store.waitIdle();
    ASSERT_TRUE(QFile::exists(store.fileOf(0)));
    EXPECT_EQ(kept(), shown());
}

TEST_F(KeepingMain, AWipeKeepsTheDrawingInItsFileAndUndoGoesBackToThatFile)
{
    const QPoint first(120, 90), second(200, 150), third(300, 200);
    draw(first);
    main.keepPictureNow();
    const QString drawnFile = store.fileOf(main.picture().history().sheet());
    ASSERT_FALSE(drawnFile.isEmpty());

    // A swatch wipes the canvas: the drawing stays in its file, the new
    // picture goes to another.
    panelOf(main).Command1[4]->click();
    const QRgb colour = shown().pixel(third);
    ASSERT_NE(colour & 0xFFFFFF, 0xFFFFFFu);
    draw(second);
    main.keepPictureNow();
    const QString wipedFile = store.fileOf(main.picture().history().sheet());
    ASSERT_FALSE(wipedFile.isEmpty());
    EXPECT_NE(wipedFile, drawnFile);
    QImage onColour = QImage(wipedFile).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(onColour, shown());
    EXPECT_EQ(QImage(drawnFile).pixel(first) & 0xFFFFFF, 0u);
    EXPECT_EQ(QImage(drawnFile).pixel(third) & 0xFFFFFF, 0xFFFFFFu) << "the drawing is not written over";

    // Undone back to the plain colour: the file keeps the dot drawn on it.
    main.mnuUndo_Click();
    main.keepPictureNow();
    EXPECT_EQ(QImage(wipedFile).convertToFormat(QImage::Format_RGB32), onColour);

    // Undo the swatch, redo it, undo it again: what is drawn then goes to
    // the drawing's own file, and no other file appears.
    main.mnuUndo_Click();
    main.mnuRedo_Click();
    main.mnuUndo_Click();
    draw(third);
    main.keepPictureNow();
    EXPECT_EQ(store.fileOf(main.picture().history().sheet()), drawnFile);
    EXPECT_EQ(kept(), shown());
    EXPECT_EQ(QImage(drawnFile).pixel(third) & 0xFFFFFF, 0u);
    EXPECT_EQ(QImage(wipedFile).convertToFormat(QImage::Format_RGB32), onColour);

    // "Clear" over it: the same again, and every drawing is kept once.
    panelOf(main).Command3->click();
    main.keepPictureNow(); // white paper: nothing to keep
    EXPECT_EQ(store.pictures().size(), 2u);
    EXPECT_EQ(QImage(drawnFile).pixel(third) & 0xFFFFFF, 0u);
}

// A swatch kept as it came, then taken back: the book holds the drawing
// alone, never a page of one colour as its newest picture.
TEST_F(KeepingMain, ASwatchThenUndoLeavesNoPageOfOneColourInTheBook)
{
    draw();
    main.keepPictureNow();
    const QString drawnFile = store.fileOf(main.picture().history().sheet());
    ASSERT_FALSE(drawnFile.isEmpty());
    panelOf(main).Command1[4]->click();
    main.keepPictureNow();
    main.mnuUndo_Click();
    main.keepPictureNow();
    const std::vector<PictureStore::Entry> book = store.pictures();
    ASSERT_EQ(book.size(), 1u);
    EXPECT_EQ(book.front().path, drawnFile);
}

TEST_F(KeepingMain, AWipeWhileAKeepIsBeingCopiedKeepsTheDrawingWhole)
{
    auto *keeping = dynamic_cast<Keeping *>(main.picture().keeper());
    ASSERT_NE(keeping, nullptr);
    keeping->setSliceNs(1); // a band at a time
    draw();
    // The keep comes due and its copy starts between frames; the swatch
    // comes before the copy is done.
    QElapsedTimer clock;
    clock.start();
    while (!main.picture().snapshotUnderway() && clock.elapsed() < 15000) {
        QApplication::processEvents();
        QThread::msleep(2);
    }
    QApplication::processEvents(); // a slice or two copied
    ASSERT_TRUE(main.picture().snapshotUnderway());
    const QImage drawing = shown();
    const int drawn = main.picture().history().sheet();
    panelOf(main).Command1[4]->click();
    main.keepPictureNow();
    EXPECT_EQ(kept(drawn), drawing) << "the drawing's file holds the drawing, not the colour that wiped it";
    EXPECT_NE(main.picture().history().sheet(), drawn);
}

TEST(PictureBookWindow, NewestFirstDamagedOnesSkippedAndOneClickChooses)
{
    QTemporaryDir dir;
    PictureStore store(dir.filePath("pictures"), QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    QImage red(320, 200, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.setPixel(0, 0, 0xFF000000); // drawn on: a page of one colour is never kept
    ASSERT_TRUE(store.keepNow(0, red));
    // An earlier run's picture, cut off halfway, and an older good one.
    const QString older = dir.filePath("pictures/2026-12-13 18-00-00.000.png");
    const QString cut = dir.filePath("pictures/2026-12-14 08-00-00.000.png");
    ASSERT_TRUE(red.save(older));
    QFile whole(older);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    QFile half(cut);
    ASSERT_TRUE(half.open(QIODevice::WriteOnly));
    half.write(bytes.left(bytes.size() / 2));
    half.close();
    // A FIFO and a link with names of ours: never listed, never opened (a
    // FIFO would hold the book up for good).
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pictures/2026-12-14 09-10-00.000 7.png")).constData(), 0600), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(older).constData(),
                        QFile::encodeName(dir.filePath("pictures/2026-12-14 09-20-00.000 8.png")).constData()),
              0);

    PictureBook book(store.pictures(), QString());
    book.loadAllThumbnails();
    QListWidget *tiles = book.tiles();
    ASSERT_EQ(tiles->count(), 3);
    EXPECT_TRUE(tiles->item(0)->flags() & Qt::ItemIsEnabled);  // this run's, newest
    EXPECT_FALSE(tiles->item(1)->flags() & Qt::ItemIsEnabled); // the damaged one
    EXPECT_TRUE(tiles->item(2)->flags() & Qt::ItemIsEnabled);
    for (int i = 0; i < tiles->count(); ++i)
        EXPECT_FALSE(tiles->item(i)->text().contains(".png")) << "no file names for a child to read";
    EXPECT_TRUE(tiles->item(1)->text().contains("damaged: ")) << tiles->item(1)->text().toStdString();

    // Choosing the damaged one does nothing; a click on a good one chooses it.
    emit tiles->itemClicked(tiles->item(1));
    EXPECT_TRUE(book.chosen().isEmpty());
    emit tiles->itemClicked(tiles->item(2));
    EXPECT_EQ(book.chosen(), older);
    EXPECT_EQ(book.result(), QDialog::Accepted);
}

// Three pictures kept within one second, in a folder of their own.
struct ThreeKept
{
    QTemporaryDir dir;
    PictureStore store{dir.filePath("pictures"), QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5))};
    ThreeKept()
    {
        QImage red(320, 200, QImage::Format_RGB32);
        red.fill(Qt::red);
        red.setPixel(0, 0, 0xFF000000); // drawn on: a page of one colour is never kept
        for (int sheet = 0; sheet < 3; ++sheet)
            EXPECT_TRUE(store.keepNow(sheet, red));
    }
};

// The book on the screen it opens on: inside its work area, tiles a fifth of
// its width where there is room and never smaller than the smallest, every
// tile named to the second, and the chosen one shown by a frame, the picture
// in it the same as when not chosen.
TEST(PictureBookWindow, FitsTheScreenAndTellsTilesApart)
{
    ThreeKept kept;
    PictureBook book(kept.store.pictures(), QString());
    book.loadAllThumbnails();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(book.geometry())) << book.width() << "x" << book.height();
    EXPECT_GE(book.tileSize().width(), PictureBook::kSmallestTileWidth);
    EXPECT_GE(book.tileSize().width(), std::min(area.width() / 5, int(thumbnails::kSize.width())));

    QListWidget *tiles = book.tiles();
    ASSERT_EQ(tiles->count(), 3);
    const QRegularExpression toTheSecond(QStringLiteral("\\d\\d:\\d\\d:\\d\\d"));
    for (int i = 0; i < tiles->count(); ++i) {
        EXPECT_TRUE(toTheSecond.match(tiles->item(i)->text()).hasMatch()) << tiles->item(i)->text().toStdString();
        const QIcon icon = tiles->item(i)->icon();
        EXPECT_EQ(icon.pixmap(book.tileSize(), QIcon::Selected).toImage(),
                  icon.pixmap(book.tileSize(), QIcon::Normal).toImage())
            << "the chosen tile's picture is not tinted";
    }
}

// To a screen reader the tiles are a list of pictures, each named by its day
// and time and pressed to bring it back, not toggled.
TEST(PictureBookWindow, TilesAreNamedPicturesAScreenReaderPresses)
{
    ThreeKept kept;
    PictureBook book(kept.store.pictures(), QString());
    book.loadAllThumbnails();
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(book.tiles());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 3);
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface *tile = list->child(i);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->role(), QAccessible::ListItem);
        EXPECT_EQ(list->indexOfChild(tile), i);
        ASSERT_NE(tile->actionInterface(), nullptr);
        EXPECT_EQ(tile->actionInterface()->actionNames(), QStringList{QStringLiteral("Press")});
        names << tile->text(QAccessible::Name);
    }
    // Kept within one second here: numbered apart.
    EXPECT_EQ(names.removeDuplicates(), 0) << names.join(" | ").toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\w+,? \\d+ \\w+, \\d\\d:\\d\\d:\\d\\d( \\(\\d\\))?$"))
                    .match(names.front())
                    .hasMatch())
        << names.front().toStdString();

    list->child(1)->actionInterface()->doAction(QStringLiteral("Press"));
    EXPECT_EQ(book.chosen(), kept.store.pictures()[1].path);
    EXPECT_EQ(book.result(), QDialog::Accepted);
}

TEST(PictureBookWindow, SaysWhyNothingCanBeKept)
{
    PictureBook book({}, QStringLiteral("the folder /x cannot be made"));
    EXPECT_EQ(book.tiles()->count(), 0);
    EXPECT_TRUE(book.note()->text().contains("Pictures cannot be kept on this computer: the folder /x cannot be made"))
        << book.note()->text().toStdString();
}

} // namespace
