// The About window: centred every time it opens, the link to the maker's
// page, and "OK".
#include "Scripted.h"
#include "platform/Screen.h"
#include "windows/AboutForm.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// sendEvent delivers both events synchronously, so whatever the widget does on a left click has
// happened by the time this returns; the release carries NoButton as the held buttons because none
// is still down.
void click(QWidget *w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

class About : public ::testing::Test
{
protected:
    ScriptedUrlOpener urlOpener;
    ScriptedPrompts prompts;
};

TEST_F(About, OpensCentredEachTimeAndOkClosesIt)
{
    const QSizeF screenTwips = screen::sizeInTwips();
    const double tpp = screen::twipsPerPixel();
    // The screen size arrives in twips and is divided by twips per pixel to get a centre in
    // pixels, the unit frameGeometry uses: at 15 twips per pixel a 19200 by 10800 twip screen
    // gives (640, 360).
    const QPointF screenCentre(screenTwips.width() / tpp / 2, screenTwips.height() / tpp / 2);
    // A fresh form on each pass checks that centring happens on every load, not just the first.
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(testing::Message() << "opening " << time);
        AboutForm about(urlOpener, prompts);
        about.Load();
        about.show();
        QApplication::processEvents();
        EXPECT_EQ(about.windowTitle(), QStringLiteral("About QuorvelDraw"));
        const QRectF outer = about.frameGeometry();
        // A pixel of slack allows for rounding when the free space around the window is an odd
        // number of pixels.
        EXPECT_NEAR(outer.center().x(), screenCentre.x(), 1.0);
        EXPECT_NEAR(outer.center().y(), screenCentre.y(), 1.0);
        // The design's 6825 twips across, border included; tall enough to
        // show the version line in full.
        EXPECT_EQ(outer.width(), 455);
        EXPECT_GE(about.height(), about.Label5->geometry().bottom());

        // OK must both hide the window and leave it accepted, which the next two checks confirm.
        click(about.Command1);
        QApplication::processEvents();
        EXPECT_FALSE(about.isVisible());
        EXPECT_EQ(about.result(), QDialog::Accepted);
    }
}

// For the keyboard and screen readers: Tab reaches the link before OK, the
// link says it is one, and the title is read once, without its shadow.
TEST_F(About, TheLinkIsReachedWithTabAndTheTitleIsReadOnce)
{
    AboutForm about(urlOpener, prompts);
    about.Load();
    about.show();
    QApplication::processEvents();
    // The link must accept Tab focus at all, or it could not sit in the focus chain that the
    // following checks walk.
    EXPECT_EQ(about.Label2->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    EXPECT_EQ(about.Label2->nextInFocusChain(), about.Command1) << "the link comes just before OK";
    EXPECT_EQ(about.focusWidget(), about.Command1) << "OK has the keys when the window opens";
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // The Tab goes to OK itself, so focus reaches the link only through the window's own key
    // handling, not by setting focus directly.
    QApplication::sendEvent(about.Command1, &tab);
    EXPECT_EQ(about.focusWidget(), about.Label2) << "Tab from OK goes to the link";

    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&about);
    ASSERT_NE(window, nullptr);
    int titles = 0;
    bool linkSeen = false;
    // Each child must report its own index back, so a screen reader walking children by index
    // meets each one exactly once.
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *c = window->child(i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(window->indexOfChild(c), i);
        EXPECT_NE(c->object(), about.Label1) << "the shadow is left out";
        // Counting rather than stopping at the first match catches the program name being read
        // twice.
        titles += c->text(QAccessible::Name) == QStringLiteral("QuorvelDraw");
        if (c->object() == about.Label2) {
            linkSeen = true;
            EXPECT_EQ(c->role(), QAccessible::Link);
        }
    }
    EXPECT_EQ(titles, 1);
    EXPECT_TRUE(linkSeen);
}

// result is the code the opener hands back; tellsUser says whether that code must produce a
// notice.
struct OpenerCase
{
    int result;
    bool tellsUser;
};

class AboutLink : public About, public ::testing::WithParamInterface<OpenerCase>
{
};

// Only "nothing found to open it" (2) is worth a word; every other answer,
// success or another failure, passes silently. The window stays open.
TEST_P(AboutLink, OpensTheMakersPageAndOnlyANotFoundAnswerIsReported)
{
    urlOpener.result = GetParam().result;
    AboutForm about(urlOpener, prompts);
    about.Load();
    about.show();
    QApplication::processEvents();
    EXPECT_EQ(about.Label2->cursor().shape(), Qt::PointingHandCursor);

    click(about.Label2);

    // One click opens exactly one address.
    ASSERT_EQ(urlOpener.opened.size(), 1);
    const QString url = urlOpener.opened.front();
    EXPECT_TRUE(url.startsWith(QStringLiteral("http://"))) << url.toStdString();
    EXPECT_TRUE(url.endsWith(QStringLiteral("/index.htm"))) << url.toStdString();
    // The label's text must appear inside the opened address, so the link cannot show one place
    // and open another.
    EXPECT_TRUE(url.contains(about.Label2->text())) << "the page is not the address shown";
    if (GetParam().tellsUser)
        EXPECT_EQ(prompts.notices, QStringList{QStringLiteral("Unable to connect to web site.")});
    else
        EXPECT_TRUE(prompts.notices.isEmpty());
    EXPECT_TRUE(about.isVisible());
}

// Code 2 alone must raise the notice; the others, on both sides of it, must all stay silent.
INSTANTIATE_TEST_SUITE_P(ShellResults, AboutLink,
                         ::testing::Values(OpenerCase{2, true}, OpenerCase{3, false}, OpenerCase{0, false},
                                           OpenerCase{31, false}, OpenerCase{33, false}));

} // namespace
