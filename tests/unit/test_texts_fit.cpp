// Nothing cut, in any language: every text of the panel, the closing
// screen, About, Preferences, the grown-up gate, the Picture Book and the
// replay window fits its place in the font it is drawn in (the script's own, ascent and
// descent included), for every catalogue built in. The screen is the
// offscreen one the tests run on; ctest runs these again on screens of
// 640×480, 1024×768 and 1920×1080 (see tests/CMakeLists.txt). A text that
// does not fit is reported by language, place and text, so that it can be
// shortened in its catalogue.
#include "SmallRecipe.h"
#include "BrushFixture.h"
#include "MainFixture.h"
#include "MainParts.h"
#include "Scripted.h"
#include "app/Languages.h"
#include "platform/Fonts.h"
#include "replay/Replayer.h"
#include "keeping/PictureStore.h"
#include "keeping/Recipe.h"
#include "widgets/PictureBook.h"
#include "windows/AboutForm.h"
#include "windows/GrownUpGate.h"
#include "windows/Preferences.h"
#include "windows/QuorvelAd.h"
#include "windows/ReplayWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

QString screenName()
{
    const QSize s = QGuiApplication::primaryScreen()->geometry().size();
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// The text as drawn: without the mnemonic's ampersand.
QString shown(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

struct Misfit
{
    QString place, text;
    QSize needed, room;
};

// Where a text stands and the room it has there, by the kind of widget.
void measure(const QWidget &w, const QString &window, QList<Misfit> &misfits)
{
    if (!w.isVisibleTo(w.window()) || w.width() <= 0)
        return;
    const QString place = window + u'/' + (w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className())
                                                                      : w.objectName());
    if (const auto *label = qobject_cast<const QLabel *>(&w)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
            return;
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        QSize needed;
        if (label->wordWrap()) {
            const QRect r = QFontMetrics(label->font())
                                .boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap,
                                              shown(label->text()));
            needed = QSize(std::min(r.width(), room.width()), r.height());
            // Each line as drawn in the script's font.
            const int lines = std::max(1, r.height() / std::max(1, QFontMetrics(label->font()).lineSpacing()));
            needed.setHeight(std::max(needed.height(), lines * textExtent(label->font(), QStringLiteral("Xg")).height()));
        } else {
            needed = QSize(0, 0);
            for (const QString &line : shown(label->text()).split(u'\n'))
                needed = QSize(std::max(needed.width(), textExtent(label->font(), line).width()),
                               needed.height() + textExtent(label->font(), line).height());
        }
        if (needed.width() > room.width() || needed.height() > room.height())
            misfits.push_back({place, label->text(), needed, room.size()});
        return;
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(&w)) {
        if (button->text().isEmpty())
            return;
        QSize room = button->contentsRect().size();
        if (qobject_cast<const QPushButton *>(button)) {
            // Inside the face: the style's margin at the sides; a line's
            // ascent and descent may take the whole height.
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            room -= QSize(std::min(margin, 6), 0);
        } else if (qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button)) {
            const int indicator = button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                                  button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
            room -= QSize(indicator, 0);
        }
        const QSize needed = textExtent(button->font(), shown(button->text()));
        if (needed.width() > room.width() || needed.height() > room.height())
            misfits.push_back({place, button->text(), needed, room});
    }
}

void measureAll(const QWidget &top, const QString &window, QList<Misfit> &misfits)
{
    measure(top, window, misfits);
    for (const QWidget *w : top.findChildren<QWidget *>())
        if (!w->isWindow())
            measure(*w, window, misfits);
}

// The languages' catalogues and English.
QStringList everyLanguage()
{
    QStringList codes = languages::available();
    codes.sort();
    codes.prepend(QStringLiteral("en"));
    return codes;
}

class TextsFit : public ::testing::Test
{
protected:
    void TearDown() override { languages::install(QStringLiteral("en")); }

    void report(const QString &code, const QList<Misfit> &misfits)
    {
        for (const Misfit &m : misfits)
            ADD_FAILURE() << "does not fit at " << screenName().toStdString() << ": " << code.toStdString() << " | "
                          << m.place.toStdString() << " | \"" << m.text.toStdString() << "\" needs "
                          << m.needed.width() << "x" << m.needed.height() << ", has " << m.room.width() << "x"
                          << m.room.height();
    }
};

TEST_F(TextsFit, ThePanelAndItsCaptionAtEverySize)
{
    for (const QString &code : everyLanguage()) {
        SCOPED_TRACE(code.toStdString());
        languages::install(code);
        ScriptedWindow window;
        window.start();
        ToolPanel &panel = panelOf(window.main);
        QList<Misfit> misfits;
        // The caption at its longest.
        panel.HScroll1->setValue(panel.HScroll1->maximum());
        QApplication::processEvents();
        measureAll(panel, QStringLiteral("Panel"), misfits);
        report(code, misfits);
    }
}

TEST_F(TextsFit, TheClosingScreenAboutTheGateAndPreferences)
{
    for (const QString &code : everyLanguage()) {
        SCOPED_TRACE(code.toStdString());
        languages::install(code);
        QList<Misfit> misfits;
        {
            QuorvelAd ad;
            ad.Load();
            ad.show();
            QApplication::processEvents();
            measureAll(ad, QStringLiteral("Closing"), misfits);
        }
        {
            ScriptedUrlOpener urlOpener;
            ScriptedPrompts prompts;
            AboutForm about(urlOpener, prompts);
            about.Load();
            about.show();
            QApplication::processEvents();
            measureAll(about, QStringLiteral("About"), misfits);
        }
        {
            GrownUpGate gate(QCoreApplication::translate("Main", "to change the preferences"));
            gate.show();
            QApplication::processEvents();
            measureAll(gate, QStringLiteral("Gate"), misfits);
        }
        {
            QTemporaryDir dir;
            const settings::Settings::Files files{dir.filePath(QStringLiteral("system.conf")),
                                                  dir.filePath(QStringLiteral("user.conf"))};
            settings::Settings s = settings::Settings::read(files, {}, nullptr);
            Preferences preferences(s, [] {}, {{QStringLiteral("en"), QStringLiteral("English")}});
            preferences.show();
            QApplication::processEvents();
            measureAll(preferences, QStringLiteral("Preferences"), misfits);
        }
        {
            PictureBook book({}, QString());
            book.show();
            QApplication::processEvents();
            measureAll(book, QStringLiteral("PictureBook"), misfits);
            // Room under each tile for its two lines, the day and the time,
            // as the language writes them.
            const QDateTime when(QDate(2026, 12, 14), QTime(23, 59, 59));
            const QFont font = book.tiles()->font();
            const int twoLines = textExtent(font, QLocale().toString(when.date(), QLocale::LongFormat)).height() +
                                 textExtent(font, QLocale().toString(when.time())).height();
            const int room = book.tiles()->gridSize().height() - book.tiles()->iconSize().height();
            if (twoLines > room)
                misfits.push_back({QStringLiteral("PictureBook/tile caption"), QStringLiteral("(date and time)"),
                                   QSize(0, twoLines), QSize(0, room)});
        }
        report(code, misfits);
    }
}

TEST_F(TextsFit, TheReplayWindowInEachOfItsStates)
{
    const StampImages stamps = BrushFixture::loadStamps();
    const QByteArray bytes = smallRecipe(); // a drawing for the replay window to show
    for (const QString &code : everyLanguage()) {
        SCOPED_TRACE(code.toStdString());
        languages::install(code);
        QString why;
        std::unique_ptr<Replayer> replay = Replayer::fromBytes(bytes, stamps, &why);
        ASSERT_TRUE(replay) << why.toStdString();
        ScriptedPrompts prompts;
        ReplayWindow window(bytes, std::move(replay), stamps, prompts, nullptr);
        window.show();
        QList<Misfit> misfits;
        // Its one changing button as Pause, Continue and, once the drawing
        // is done, Again.
        auto measureNow = [&] {
            QApplication::processEvents();
            measureAll(window, QStringLiteral("Replay"), misfits);
        };
        measureNow();
        window.setPaused(true);
        measureNow();
        window.setPaused(false);
        window.setSpeed(16);
        QElapsedTimer waited;
        waited.start();
        while (!window.finished() && waited.elapsed() < 20000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(window.finished());
        measureNow();
        report(code, misfits);
    }
}

// The rows of `image` inside `area` that hold ink (text darker than the
// white of the list), gathered into runs: one run per line of text.
QList<std::pair<int, int>> inkedRows(const QImage &image, const QRect &area)
{
    QList<std::pair<int, int>> runs;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool inked = false;
        for (int x = area.left(); x <= area.right() && !inked; ++x)
            inked = qGray(image.pixel(x, y)) < 128;
        if (!inked)
            continue;
        if (!runs.isEmpty() && runs.back().second == y - 1)
            runs.back().second = y;
        else
            runs.push_back({y, y});
    }
    return runs;
}

// Under each picture of the book, its day and, on a line of its own, its
// time, whole: not cut short with "..." nor the second line lost, in the
// script's own fonts (a Chinese day is taller than the desktop's font).
TEST_F(TextsFit, EveryTileOfTheBookShowsItsDayAndTime)
{
    QTemporaryDir dir;
    std::vector<PictureStore::Entry> kept;
    for (int i = 0; i < 2; ++i) {
        QImage picture(320, 200, QImage::Format_RGB32);
        picture.fill(Qt::white);
        PictureStore::Entry e;
        e.path = dir.filePath(QStringLiteral("%1.png").arg(i));
        ASSERT_TRUE(picture.save(e.path));
        // Today's day, so its name is written without the year, and one
        // the other way round a month later.
        e.drawn = QDateTime(QDate::currentDate().addMonths(-i), QTime(23, 59, 58 - i));
        kept.push_back(e);
    }
    for (const QString &code : everyLanguage()) {
        SCOPED_TRACE(code.toStdString());
        languages::install(code);
        PictureBook book(kept, QString());
        book.show();
        book.loadAllThumbnails();
        QApplication::processEvents();
        QListWidget *tiles = book.tiles();
        // The tile not chosen: nothing but its caption is drawn under it.
        const QRect tile = tiles->visualItemRect(tiles->item(1));
        const QImage shot = tiles->viewport()->grab().toImage();
        const QRect caption(tile.left(), tile.top() + tiles->iconSize().height() + 6, tile.width(),
                            tile.height() - tiles->iconSize().height() - 6);
        const QList<std::pair<int, int>> lines = inkedRows(shot, caption.intersected(shot.rect()));
        EXPECT_GE(lines.size(), 2) << "at " << screenName().toStdString() << ": "
                                   << tiles->item(1)->text().toStdString();
        // The last line is not cut at the bottom of the room it is given.
        if (!lines.isEmpty()) {
            EXPECT_LT(lines.back().second, caption.bottom()) << tiles->item(1)->text().toStdString();
        }
    }
}

} // namespace
