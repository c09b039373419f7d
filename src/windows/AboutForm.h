#pragma once
// The About window: the program's name, who made it, the terms of use, the
// version and a link to the maker's web page.
#include "widgets/ClickableLabel.h"
#include "platform/Prompts.h"
#include "platform/UrlOpener.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <optional>

class AboutForm : public QDialog
{
public:
    AboutForm(UrlOpener &urlOpener, Prompts &prompts, QWidget *owner = nullptr);

    // Sizes the window and centres it on the screen as it is now. Each use
    // of the menu builds a fresh window, so it is centred every time.
    void Load();

    // Opens the maker's web page; only "nothing found to open it" is worth
    // telling the user about.
    void Label2_Click();
    // "OK" and the close box both end the modal show.
    void Command1_Click();
    // Where a grown-up keeps the program from leading out to the web, the
    // address shows as plain text that opens nothing.
    void setLinkAllowed(bool allowed);
    bool linkAllowed() const { return linkAllowed_; }

    // The window's outer size in pixels, border and title bar included.
    QSize outerSize() const;

    QLabel *Label1 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *RegMessage = nullptr;
    QLabel *Label6 = nullptr;
    ClickableLabel *Label2 = nullptr;
    QPushButton *Command1 = nullptr;
    QLabel *Label5 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *addLabel(const QString &text, float left, float top, float width, float height, qreal points,
                     const QColor &colour, bool sizedToText);
    int px(float twips) const;
    void fitToFrame(std::optional<QMargins> guess = std::nullopt);
    QMargins ownerFrame() const;
    void settle();

    UrlOpener &urlOpener_;
    Prompts &prompts_;
    double tpp_;
    int settleAttempts_ = 0;
    bool linkAllowed_ = true;
};
