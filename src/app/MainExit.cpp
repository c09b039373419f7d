#include "app/Main.h"

#include "tools/ToolPanel.h"
#include "widgets/CanvasWidget.h"
#include "windows/AboutForm.h"
#include "windows/Printing.h"
#include "windows/QuorvelAd.h"

#include <QCloseEvent>

// Leaving, printing and the About window.

void Main::Command2_Click()
{
    // The program goes on under the promotion screen, but its end is near.
    picture_->keepSoon();
    showPromotion();
}

void Main::mnuExit_Click()
{
    keepPictureNow();
    showPromotion();
    // The program closes the window itself: no second promotion on the way.
    closingByProgram_ = true;
    close();
}

void Main::mnuPrint_Click()
{
    printPicture({services_.prompts, services_.printer, [this](bool visible) { panel_->setVisible(visible); },
                  // The canvas with whatever controls still show on it.
                  [this] { return canvas_->grab().toImage(); }});
}

void Main::mnuAbout_Click()
{
    // A fresh window each time, centred for the screen as it is now.
    AboutForm about(services_.urlOpener, services_.prompts, this);
    about.Load();
    about.exec();
}

void Main::showPromotion()
{
    if (!promotion_) {
        // A window of its own rather than a child of this one: it has to stay
        // up, and keep the program running, after this window has closed.
        promotion_ = new QuorvelAd;
        connect(this, &QObject::destroyed, [ad = promotion_] { delete ad; });
    }
    promotion_->present();
}

void Main::QueryUnload(bool &cancel, int unloadMode)
{
    cancel = false;
    if (unloadMode == 0)
        showPromotion();
}

void Main::closeEvent(QCloseEvent *event)
{
    bool cancel = false;
    QueryUnload(cancel, closingByProgram_ ? 1 : 0);
    if (cancel) {
        event->ignore();
    } else {
        keepPictureNow();
        event->accept();
    }
}
