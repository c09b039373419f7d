// Undo and redo, Save Picture... and Open Picture... in the real main window:
// where steps begin and end, what undo brings back, what a saved picture looks
// like when it is opened again, and what the user is told when a file fails.
#include "MainParts.h"
#include "Scripted.h"
#include "app/Main.h"
#include "drawing/Brushes.h"
#include "tools/PanelDesign.h"
#include "files/OpenSave.h"
#include "widgets/QtPictureFiles.h"
#include "FileSizeLimit.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// Each test gets a freshly loaded main window whose dialogs, prompts, printer, link opener and
// random numbers are scripted objects, so every choice a user or chance would make comes from the
// test. The temporary folder holds every file the tests write and goes away with the fixture.
class Files : public ::testing::Test
{
protected:
    // Tests push the values the brushes will draw, so an effect's output is fixed from run to run;
    // drawn() later tells how many values were actually taken.
    ScriptedRandom random;
    ScriptedPrompts prompts;
    ScriptedUrlOpener urlOpener;
    ScriptedPrinter printer;
    ScriptedFileDialogs dialogs;
    Main main{Services{random, prompts, urlOpener, printer, &dialogs}};
    QTemporaryDir dir;

    void SetUp() override
    {
        // Processing events after Load lets whatever loading queued be handled before the first
        // press reaches the canvas.
        main.Load();
        QApplication::processEvents();
        // Checked after the window is built, so a folder that could not be made stops the test
        // before any file is written.
        ASSERT_TRUE(dir.isValid());
    }

    // The event is built in canvas coordinates, with the global position mapped from them, and
    // sent straight to the canvas. sendEvent is synchronous, so the canvas has handled the event
    // by the time this returns.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent e(type, QPointF(at), canvasOf(main).mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(&canvasOf(main), &e);
    }
    void press(QPoint at) { mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    // A drag is a move in which no button changes but the left one is held. There is no release
    // helper: the tests rely on the next press beginning a new step.
    void drag(QPoint to) { mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton); }

    // Enough random numbers for n ticks of any brush, all picking red.
    void scriptRandom(int n)
    {
        // Values left unread when a test ends are never checked, so pushing more than the ticks
        // need does no harm.
        for (int i = 0; i < n; ++i)
            random.push(colourPick(1));
    }

    // A deep copy, so a picture kept for comparison stays as it was whatever is drawn afterwards.
    QImage picture() { return main.picture().surface().image().copy(); }
    QString path(const QString &name) const { return dir.filePath(name); }
};

TEST_F(Files, EditSitsBetweenFileAndHelpAndOnlyTheNewItemsHaveShortcuts)
{
    QStringList menus;
    for (QAction *a : main.menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"File", "Edit", "Help"}));
    QStringList file;
    for (QAction *a : main.menuBar()->actions().first()->menu()->actions())
        file << a->text();
    EXPECT_EQ(file, (QStringList{"Open Picture...", "Save Picture...", "Picture Book...", "Print", "Exit"}));
    EXPECT_EQ(menuItem(main, "mnuOpen")->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(menuItem(main, "mnuSave")->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(menuItem(main, "mnuUndo")->shortcut(), QKeySequence(QKeySequence::Undo));
    EXPECT_EQ(menuItem(main, "mnuRedo")->shortcut(), QKeySequence(QKeySequence::Redo));
    // Redo answers Ctrl+Y as well as the platform's standard Redo keys.
    EXPECT_TRUE(menuItem(main, "mnuRedo")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    for (QAction *described : {menuItem(main, "mnuPrint"), menuItem(main, "mnuExit"), menuItem(main, "mnuAbout")})
        EXPECT_TRUE(described->shortcut().isEmpty()) << described->text().toStdString();

    // At start the history is empty, so both items are greyed. One press makes a step, and undoing
    // it moves that step over to Redo.
    EXPECT_FALSE(menuItem(main, "mnuUndo")->isEnabled());
    EXPECT_FALSE(menuItem(main, "mnuRedo")->isEnabled());
    press(QPoint(100, 100));
    EXPECT_TRUE(menuItem(main, "mnuUndo")->isEnabled());
    menuItem(main, "mnuUndo")->trigger();
    EXPECT_FALSE(menuItem(main, "mnuUndo")->isEnabled());
    EXPECT_TRUE(menuItem(main, "mnuRedo")->isEnabled());
}

// The Edit menu says what undo would take back and redo put back, in the
// words of the panel: the effect or stamp a press drew with, the swatch,
// "Clear", a picture opened.
TEST_F(Files, TheEditMenuNamesTheStepUndoAndRedoWouldTake)
{
    // Joining the two texts lets a single expectation check both items after every step.
    auto edit = [this] {
        return (menuItem(main, "mnuUndo")->text() + " | " + menuItem(main, "mnuRedo")->text()).toStdString();
    };
    EXPECT_EQ(edit(), "Undo | Redo");
    const QString file = path("dot.png");
    QImage dot(20, 20, QImage::Format_RGB32);
    dot.fill(Qt::red);
    ASSERT_TRUE(dot.save(file));

    // The rows run in order, and each builds on the history the rows before it left, so reordering
    // them changes the expected texts. Traced: after Clear the top step is Clear. Undo moves Clear
    // to Redo and leaves Star Stamp on top. Undo again leaves Background Colour on top and Star
    // Stamp next in Redo. Redo puts Star Stamp back. Opening a picture then makes a new step, and
    // Redo is bare again.
    const struct
    {
        const char *what;
        std::function<void()> act;
        const char *menu;
    } steps[] = {
        {"a press with the pen", [&] { press(QPoint(100, 100)); }, "Undo Pen | Redo"},
        {"a press with bubbles",
         [&] {
             EffectButton_Click(main.panelContext(), 0);
             scriptRandom(20);
             press(QPoint(300, 200));
         },
         "Undo Bubbles | Redo"},
        {"a swatch", [&] { panelOf(main).Command1[2]->click(); }, "Undo Background Colour | Redo"},
        {"a press with the star stamp",
         [&] {
             PicUfo_Click(main.panelContext(), 1);
             press(QPoint(200, 200));
         },
         "Undo Star Stamp | Redo"},
        {"Clear", [&] { panelOf(main).Command3->click(); }, "Undo Clear | Redo"},
        {"undo", [&] { main.mnuUndo_Click(); }, "Undo Star Stamp | Redo Clear"},
        {"undo again", [&] { main.mnuUndo_Click(); }, "Undo Background Colour | Redo Star Stamp"},
        {"redo", [&] { main.mnuRedo_Click(); }, "Undo Star Stamp | Redo Clear"},
        {"a picture opened",
         [&] {
             dialogs.openPath = file;
             main.mnuOpen_Click();
         },
         "Undo Open Picture | Redo"},
    };
    for (const auto &step : steps) {
        step.act();
        // This stops the effect timer that the bubbles set going, so no timer tick can touch the
        // picture or the history between a step and the check of the menu.
        main.brushes().CircleTimer.setEnabled(false);
        EXPECT_EQ(edit(), step.menu) << "after " << step.what;
    }
}

// A press begins a step that goes on through the drag and every tick after
// the button is let go, until the next press.
TEST_F(Files, APressStepCoversItsDragAndTheTicksAfterRelease)
{
    // Traced: the blank canvas becomes a dot in one step. The bubbles' press, drag and five ticks
    // make a second step. The first undo must land on the dot, not part-way through the bubbles.
    const QImage blank = picture();
    press(QPoint(100, 100)); // the start-up pen: a dot
    const QImage dot = picture();
    ASSERT_NE(dot, blank);

    EffectButton_Click(main.panelContext(), 0); // bubbles
    scriptRandom(200);
    press(QPoint(300, 200));
    drag(QPoint(320, 210));
    ASSERT_TRUE(main.brushes().CircleTimer.Enabled());
    // Calling the timer handler directly gives an exact number of ticks without waiting on real
    // time.
    for (int i = 0; i < 5; ++i) // the button is up by now; the bubbles go on
        CircleTimer_Timer(main.brushes());
    const QImage bubbles = picture();

    main.mnuUndo_Click();
    // A timer left running would draw onto the picture that undo has just brought back.
    EXPECT_FALSE(main.brushes().CircleTimer.Enabled()) << "undo stops the effect timer first";
    EXPECT_EQ(picture(), dot);
    main.mnuUndo_Click();
    EXPECT_EQ(picture(), blank);
    main.mnuRedo_Click();
    // Two redos give back the bubbles pixel for pixel, so the step kept the result of its ticks
    // and not only of the press.
    main.mnuRedo_Click();
    EXPECT_EQ(picture(), bubbles);
}

// The background colour belongs to a step. Clear is a step of its own, so the first undo keeps the
// pink. The second undo restores both the dot and the white background together.
TEST_F(Files, ASwatchStepBringsBackThePictureAndTheBackgroundColour)
{
    press(QPoint(100, 100));
    const QImage dot = picture();
    panelOf(main).Command1[1]->click(); // light pink
    ASSERT_EQ(main.picture().surface().BackColor(), kSwatches[1].colour);
    panelOf(main).Command3->click(); // "Clear" is a step of its own
    main.mnuUndo_Click();
    EXPECT_EQ(main.picture().surface().BackColor(), kSwatches[1].colour);
    main.mnuUndo_Click();
    EXPECT_EQ(picture(), dot);
    EXPECT_EQ(main.picture().surface().BackColor(), 0x00FFFFFFu);

    // The random colours skip the background as it is now: white again.
    random.push({colourPick(8), colourPick(10)}); // white, then light pink
    PickRandomColor(main.brushes());
    EXPECT_EQ(main.brushes().state.DrawColor, kSwatches[1].colour);
    EXPECT_EQ(random.drawn(), 2);

    // Redoing the swatch brings its background colour back with it.
    main.mnuRedo_Click();
    EXPECT_EQ(main.picture().surface().BackColor(), kSwatches[1].colour);
}

TEST_F(Files, ASavedPictureOpensAgainPixelForPixelAsOneUndoStep)
{
    EffectButton_Click(main.panelContext(), 0);
    scriptRandom(200);
    press(QPoint(200, 150));
    for (int i = 0; i < 10; ++i)
        CircleTimer_Timer(main.brushes());
    panelOf(main).Command1[3]->click(); // light yellow, over the bubbles
    press(QPoint(250, 180));
    const QImage drawn = picture();

    dialogs.savePath = path("kept.png");
    main.mnuSave_Click();
    ASSERT_TRUE(prompts.notices.isEmpty()) << prompts.notices.join(' ').toStdString();
    ASSERT_EQ(dialogs.suggestedNames.size(), 1);
    // The suggested name carries the date and the time to the second, with dashes rather than
    // colons in the time.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^QuorvelDraw \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.png$"))
                    .match(dialogs.suggestedNames.front())
                    .hasMatch())
        << dialogs.suggestedNames.front().toStdString();
    const QImage saved(path("kept.png"));
    // clientSize is in logical pixels. Multiplied by the device pixel ratio it gives the file's
    // size in device pixels; at a ratio of 2, a 300x200 client saves as 600x400.
    const QSize client = main.picture().surface().clientSize() * drawn.devicePixelRatio();
    ASSERT_EQ(saved.size(), client) << "the canvas as shown, without the rest of the image";

    panelOf(main).Command3->click();
    ASSERT_NE(picture(), drawn);
    const QImage cleared = picture();
    dialogs.openPath = path("kept.png");
    main.mnuOpen_Click();
    EXPECT_TRUE(prompts.notices.isEmpty());
    // Only the client area is compared, because only that part went into the file.
    EXPECT_EQ(picture().copy(QRect(QPoint(0, 0), client)), drawn.copy(QRect(QPoint(0, 0), client)));
    // Opening is a single step, so one undo gives back the cleared canvas rather than anything
    // older.
    main.mnuUndo_Click();
    EXPECT_EQ(picture(), cleared);
}

// A picture bigger than the canvas is scaled down to fit, keeping its shape;
// a small one lies 1:1 in the top-left corner; the rest is the background.
TEST_F(Files, OpenedPicturesFitTheCanvasOnTheBackgroundColour)
{
    panelOf(main).Command1[4]->click(); // light green
    const QSize client = main.picture().surface().clientSize();
    const QRgb green = toPixel(kSwatches[4].colour);
    struct Case
    {
        QSize size;
        QSize expected;
    };
    // Worked cases. A picture twice as wide and half as tall scales by one half: the full width
    // and a quarter of the height. One half as wide and four times as tall scales by a quarter: an
    // eighth of the width and the full height. 50x40 fits, so it stays 1:1.
    const Case cases[] = {
        {QSize(50, 40), QSize(50, 40)},
        {QSize(client.width() * 2, client.height() / 2), QSize(client.width(), client.height() / 4)},
        {QSize(client.width() / 2, client.height() * 4), QSize(client.width() / 8, client.height())},
    };
    for (const Case &c : cases) {
        QImage red(c.size, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(path("red.png")));
        dialogs.openPath = path("red.png");
        main.mnuOpen_Click();
        const QImage &img = main.picture().surface().image();
        const QSize e = c.expected;
        EXPECT_EQ(img.pixel(0, 0), qRgb(255, 0, 0));
        EXPECT_EQ(img.pixel(e.width() - 1, e.height() - 1), qRgb(255, 0, 0)) << c.size.width();
        // A pixel beyond the picture is only checked when the fitted picture leaves room on that
        // side.
        if (e.width() < img.width()) {
            EXPECT_EQ(img.pixel(e.width() + 1, 0), green) << c.size.width();
        }
        if (e.height() < img.height()) {
            EXPECT_EQ(img.pixel(0, e.height() + 1), green) << c.size.width();
        }
    }
}

// On a screen of two device pixels a point, the visible canvas saved at
// device pixels comes back onto it unchanged, the rest in the background.
TEST(PaintPicture, PutsBackAHiDpiCanvasPixelForPixel)
{
    // At a ratio of 2, the 200x150 visible canvas is 400x300 device pixels, which is the visible
    // rectangle below. The point (500,350) lies in the image but outside that rectangle.
    DrawingSurface s(QSize(200, 150), QSize(300, 200), 15.0, 2.0);
    QImage scribble(60, 40, QImage::Format_RGB32);
    for (int y = 0; y < scribble.height(); ++y)
        for (int x = 0; x < scribble.width(); ++x)
            scribble.setPixel(x, y, qRgb(x * 4, y * 6, (x * y) % 256));
    s.BitBlt(30, 20, 60, 40, scribble, DrawingSurface::RasterOp::And);
    s.Circle(150, 100, 30, 0x00FF00FF);
    const QRect visible(0, 0, 400, 300);
    QImage saved = s.image().copy(visible);
    // With a ratio of 1 the 400x300 copy counts as plain device pixels, as a picture read from a
    // file would.
    saved.setDevicePixelRatio(1);

    // The background is changed first, so pixels outside the painted picture must show the new
    // colour while the picture's own pixels match exactly.
    s.setBackColor(0x00C0FFC0);
    s.PaintPicture(saved);
    QImage back = s.image().copy(visible);
    back.setDevicePixelRatio(1);
    EXPECT_EQ(back, saved);
    EXPECT_EQ(s.image().pixel(500, 350), toPixel(0x00C0FFC0));
}

// Bitwise CRC: start with all ones, fold each byte into the low bits, then take eight shift steps.
// The mask 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the constant
// is folded in only then. The result is inverted at the end, giving the checksum that PNG chunks
// carry.
std::uint32_t crc32(const QByteArray &bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char ch : bytes) {
        crc ^= std::uint8_t(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A real PNG whose header claims a picture of side x side pixels.
QByteArray pngClaiming(quint32 side)
{
    // A valid 1x1 PNG is made, then its IHDR chunk is patched. After the 8-byte signature and the
    // 4-byte length, the chunk type sits at 12, the width at 16 and the height at 20, each
    // big-endian. Byte i takes side >> (24 - 8i); 9000 becomes 00 00 23 28.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(1, 1, QImage::Format_RGB32).save(&buffer, "PNG");
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = char((side >> (24 - 8 * i)) & 0xFF);
        png[20 + i] = char((side >> (24 - 8 * i)) & 0xFF);
    }
    // The CRC covers the type and the 13 data bytes, 17 bytes from offset 12, and is stored at
    // offset 29. With it correct, the header is well formed and only the claimed size is wrong.
    const std::uint32_t crc = crc32(png.mid(12, 17));
    for (int i = 0; i < 4; ++i)
        png[29 + i] = char((crc >> (24 - 8 * i)) & 0xFF);
    return png;
}

// The fixed seed gives the same noise on every run. Random pixels barely compress, so the encoded
// file stays large; the save test relies on this for its size limit.
QByteArray noisy(const char *format)
{
    QImage img(300, 300, QImage::Format_RGB32);
    QRandomGenerator gen(11);
    for (int y = 0; y < img.height(); ++y)
        gen.fillRange(reinterpret_cast<quint32 *>(img.scanLine(y)), img.width());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format);
    return png;
}

// Keeping the first half leaves the header intact, so a reader starts decoding and then runs out
// of data.
QByteArray halfOf(const QByteArray &bytes) { return bytes.left(bytes.size() / 2); }

void write(const QString &path, const QByteArray &bytes)
{
    // QFile opened write-only truncates, so these bytes replace whatever an earlier case wrote
    // under the same name.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST_F(Files, AFileThatIsNoGoodPictureIsToldAndLeavesTheCanvasAlone)
{
    struct Case
    {
        const char *name;
        QByteArray bytes; // empty: no file at all
    };
    const Case cases[] = {
        {"not a picture", "Once upon a time there was a picture that was really a story.\n"},
        {"truncated PNG", halfOf(noisy("PNG"))},
        {"truncated JPEG", halfOf(noisy("JPEG"))},
        {"truncated BMP", halfOf(noisy("BMP"))},
        {"claims 100000 x 100000 pixels", pngClaiming(100000)},
        {"claims 9000 x 9000 pixels", pngClaiming(9000)},
        {"missing", {}},
    };
    press(QPoint(100, 100));
    const QImage before = picture();
    for (const Case &c : cases) {
        prompts.notices.clear();
        // Every name ends in .png whatever its contents, so the extension alone cannot reject a
        // case. The missing case writes nothing, and the dialog then hands over a path that does
        // not exist.
        const QString file = path(QString::fromLatin1(c.name) + QStringLiteral(".png"));
        if (!c.bytes.isEmpty())
            write(file, c.bytes);
        dialogs.openPath = file;
        main.mnuOpen_Click();
        ASSERT_EQ(prompts.notices.size(), 1) << c.name;
        EXPECT_TRUE(prompts.notices.front().startsWith(QString::fromLatin1(pictureFlow::kOpenFailed))) << c.name;
        EXPECT_GT(prompts.notices.front().size(), int(qstrlen(pictureFlow::kOpenFailed)) + 10)
            << c.name << ": the reason is given";
        EXPECT_EQ(picture(), before) << c.name;
    }
    // The one undo takes back the press from before the loop. Undo being greyed afterwards shows
    // that no failed open pushed a step.
    main.mnuUndo_Click();
    EXPECT_FALSE(menuItem(main, "mnuUndo")->isEnabled()) << "no failed open left a step behind";
}

TEST_F(Files, AFailedSaveSaysWhyAndLeavesTheFileThatWasThere)
{
    // Noise cannot shrink below the size limit; a plain canvas is small
    // enough to sit in a buffer that is only written out at the end.
    const QImage noise = QImage::fromData(noisy("PNG"));
    const QByteArray old = "an older picture";
    write(path("old.png"), old);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    // This is the system's own text for a file grown too large; the size-limit cases must include
    // it in their notice.
    const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));

    struct Case
    {
        const char *name;
        QString target;
        bool plain;
        rlim_t limit; // 0: none
        QString reason;
    };
    const Case cases[] = {
        {"a name that is a folder", path("folder.png"), false, 0, "folder"},
        {"a folder that is not there", path("gone/picture.png"), false, 0, "does not exist"},
        {"a read-only place", QStringLiteral("/proc/quorveldraw-picture.png"), false, 0, ""},
        {"a full disk, a noisy picture", path("old.png"), false, 4096, tooLarge},
        {"a full disk, a plain picture", path("old.png"), true, 64, tooLarge},
    };
    for (const Case &c : cases) {
        prompts.notices.clear();
        if (c.plain)
            panelOf(main).Command3->click(); // "Clear"
        else
            main.picture().surface().PaintPicture(noise);
        dialogs.savePath = c.target;
        {
            // The limit lives only inside this block, so the checks below and the next case run
            // without it.
            const auto limit = c.limit ? std::make_unique<FileSizeLimit>(c.limit) : nullptr;
            main.mnuSave_Click();
        }
        ASSERT_EQ(prompts.notices.size(), 1) << c.name;
        EXPECT_TRUE(prompts.notices.front().startsWith(QString::fromLatin1(pictureFlow::kSaveFailed))) << c.name;
        EXPECT_GT(prompts.notices.front().size(), int(qstrlen(pictureFlow::kSaveFailed)) + 10)
            << c.name << ": the reason is given";
        EXPECT_TRUE(prompts.notices.front().contains(c.reason)) << prompts.notices.front().toStdString();
        QFile kept(path("old.png"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), old) << c.name;
    }
    EXPECT_TRUE(QFileInfo(path("folder.png")).isDir());
    // Hidden files are listed too, so a hidden temporary copy left behind would also fail this
    // check.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.png"})
        << "no half-written files left";

    prompts.notices.clear();
    // An empty path from the dialog ends the save without a notice or a file.
    dialogs.savePath.clear(); // Cancel
    main.mnuSave_Click();
    EXPECT_TRUE(prompts.notices.isEmpty());
}

TEST(PictureFiles, FormatFollowsTheExtensionAndOnlyKindsItWritesAreWritten)
{
    QTemporaryDir dir;
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(qRgb(10, 200, 30));
    QtPictureFiles files;
    const struct
    {
        const char *name;
        const char *format; // null: refused, nothing written
    } cases[] = {
        {"a.png", "png"},       {"b.JPG", "jpeg"},      {"c.jpeg", "jpeg"},  {"d.bmp", "bmp"},
        {"e.JPEG", "jpeg"},     {"f.PnG", "png"},       {"g.gif", nullptr},  {"h.xyz", nullptr},
        {"my.drawing", nullptr}, {"no-ending", nullptr},
    };
    for (const auto &c : cases) {
        const QString p = dir.filePath(QString::fromLatin1(c.name));
        QString why;
        const bool saved = files.save(img, p, &why);
        // A refused kind must write nothing and must name the three kinds that can be written.
        if (!c.format) {
            EXPECT_FALSE(saved) << c.name;
            EXPECT_TRUE(why.contains(QStringLiteral("PNG (.png), JPEG (.jpg) or BMP (.bmp)"))) << why.toStdString();
            EXPECT_FALSE(QFileInfo::exists(p)) << c.name;
            continue;
        }
        ASSERT_TRUE(saved) << c.name << ": " << why.toStdString();
        // QImageReader detects the format from the file's contents, so this checks the encoding
        // actually written, whatever the extension's case.
        EXPECT_EQ(QImageReader(p).format(), QByteArray(c.format)) << c.name;
        const auto back = files.load(p, &why);
        ASSERT_TRUE(back) << why.toStdString();
        // Only the size is compared, because JPEG does not keep pixels exactly.
        EXPECT_EQ(back->size(), img.size());
    }
}

// Save as the user meets it: a name typed without an ending is a PNG, asked
// about first if that would replace a file; a kind the program cannot write
// is refused with the kinds it can.
TEST_F(Files, SaveAddsPngToANameWithoutEndingAndRefusesKindsItCannotWrite)
{
    press(QPoint(100, 100));
    dialogs.savePath = path("drawing");
    main.mnuSave_Click();
    EXPECT_TRUE(prompts.notices.isEmpty()) << prompts.notices.join(' ').toStdString();
    EXPECT_TRUE(prompts.questions.isEmpty()) << "nothing to replace yet";
    EXPECT_EQ(QImageReader(path("drawing.png")).format(), QByteArray("png"));
    EXPECT_FALSE(QFileInfo::exists(path("drawing")));

    auto bytes = [this] {
        QFile f(path("drawing.png"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    ASSERT_FALSE(before.isEmpty());
    // A different picture makes a replacement visible in the bytes. savePath is still "drawing",
    // so the same ending is added and the name is found taken.
    panelOf(main).Command1[8]->click(); // red: a different picture
    prompts.yesAnswer = false;
    main.mnuSave_Click();
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(prompts.questions.front().contains(QStringLiteral("\"drawing.png\" already exists")));
    EXPECT_EQ(bytes(), before) << "No keeps the file as it was";

    for (const char *name : {"drawing.gif", "drawing.xyz"}) {
        prompts.notices.clear();
        dialogs.savePath = path(QString::fromLatin1(name));
        main.mnuSave_Click();
        ASSERT_EQ(prompts.notices.size(), 1) << name;
        EXPECT_TRUE(prompts.notices.front().contains(QStringLiteral("PNG (.png), JPEG (.jpg) or BMP (.bmp)")));
        EXPECT_FALSE(QFileInfo::exists(path(QString::fromLatin1(name)))) << name;
    }
}

// The save dialog never offers a name already taken: to the second, and
// numbered where the folder holds it already.
TEST(PictureFiles, SuggestedNamesNeverRepeat)
{
    const QDateTime at(QDate(2026, 12, 14), QTime(15, 4, 5));
    EXPECT_EQ(suggestedPictureName(at), QStringLiteral("QuorvelDraw 2026-12-14 15-04-05.png"));
    EXPECT_NE(suggestedPictureName(at), suggestedPictureName(at.addSecs(1)));

    QTemporaryDir dir;
    const QString name = suggestedPictureName(at);
    // A folder with no clash keeps the name as suggested. With both the plain name and its " 2"
    // form taken, the next free name is " 3".
    EXPECT_EQ(freeNameIn(dir.path(), name), name);
    for (const QString &taken : {name, QStringLiteral("QuorvelDraw 2026-12-14 15-04-05 2.png")}) {
        QFile f(QDir(dir.path()).filePath(taken));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(freeNameIn(dir.path(), name), QStringLiteral("QuorvelDraw 2026-12-14 15-04-05 3.png"));
}

} // namespace
