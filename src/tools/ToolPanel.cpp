#include "tools/ToolPanel.h"
#include "platform/Fonts.h"

#include <QIcon>
#include <QPixmap>
#include <cmath>

namespace {
QString cssColour(OleColor c)
{
    return toQColor(c).name();
}
} // namespace

ToolPanel::ToolPanel(double twipsPerPixel, const std::array<QImage, 3> &stampPictures, QWidget *parent)
    : QFrame(parent)
    , twipsPerPixel_(twipsPerPixel)
{
    setObjectName(QStringLiteral("Frame1"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(kPanelColour));
    setPalette(pal);
    placeTwips(this, kPanelAtDesign.left, kPanelAtDesign.top, kPanelAtDesign.width, kPanelAtDesign.height);

    buildSwatches();
    buildEffectButtons();
    buildStamps(stampPictures);
    buildSizeAndButtons();
}

int ToolPanel::toPixels(double twips) const
{
    return int(std::lround(twips / twipsPerPixel_));
}

void ToolPanel::placeTwips(QWidget *w, double left, double top, double width, double height) const
{
    w->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

void ToolPanel::buildSwatches()
{
    for (std::size_t i = 0; i < kSwatches.size(); ++i) {
        auto *b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setFocusPolicy(Qt::NoFocus);
        // A plain coloured face with a thin bevel, like a paint pot lid.
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #202020; }"
                                        "QPushButton:pressed { border: 2px inset #808080; }")
                             .arg(cssColour(kSwatches[i].colour)));
        placeTwips(b, kSwatches[i].left, kSwatches[i].top, kSwatchSide, kSwatchSide);
        const auto index = std::int16_t(i);
        connect(b, &QPushButton::clicked, this, [this, index] {
            if (events_.Command1_Click)
                events_.Command1_Click(index);
        });
        Command1[i] = b;
    }
}

void ToolPanel::buildEffectButtons()
{
    for (std::size_t i = 0; i < kEffectButtons.size(); ++i) {
        const TwipsRect &r = kEffectButtons[i];
        auto *label = new ClickableLabel(this);
        label->setObjectName(QStringLiteral("EffectButton_%1").arg(i));
        placeTwips(label, r.left, r.top, r.width, r.height);
        // QIcon finds the @2x drawing on a HiDPI screen.
        const QIcon icon(QStringLiteral(":/effects/effect%1.png").arg(i));
        const QSize natural = icon.availableSizes().value(0, label->size());
        if (int(i) == kStretchedEffectButton) {
            label->setScaledContents(true);
            label->setPixmap(icon.pixmap(label->size()));
        } else {
            label->setPixmap(icon.pixmap(natural));
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        label->setCursor(Qt::PointingHandCursor);
        const auto index = std::int16_t(i);
        label->onClick([this, index] {
            if (events_.EffectButton_Click)
                events_.EffectButton_Click(index);
        });
        EffectButton[i] = label;
    }
}

void ToolPanel::buildStamps(const std::array<QImage, 3> &pictures)
{
    for (std::size_t i = 0; i < kStampButtons.size(); ++i) {
        const TwipsRect &r = kStampButtons[i];
        auto *label = new ClickableLabel(this);
        label->setObjectName(QStringLiteral("PicUfo_%1").arg(i));
        // Sized to the picture, no border.
        label->move(toPixels(r.left), toPixels(r.top));
        label->setPixmap(QPixmap::fromImage(pictures[i]));
        label->resize(pictures[i].isNull() ? QSize(toPixels(r.width), toPixels(r.height)) : pictures[i].size());
        label->setCursor(Qt::PointingHandCursor);
        const auto index = std::int16_t(i);
        label->onClick([this, index] {
            if (events_.PicUfo_Click)
                events_.PicUfo_Click(index);
        });
        PicUfo[i] = label;
    }
}

void ToolPanel::buildSizeAndButtons()
{
    Label2 = new QLabel(QStringLiteral("Draw Size"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(timesBold(8.25));
    Label2->setAutoFillBackground(true);
    QPalette pal = Label2->palette();
    pal.setColor(QPalette::Window, toQColor(kCaptionColour));
    pal.setColor(QPalette::WindowText, Qt::black);
    Label2->setPalette(pal);
    placeTwips(Label2, kSizeCaption.left, kSizeCaption.top, kSizeCaption.width, kSizeCaption.height);

    Command3 = new QPushButton(QStringLiteral("Clear"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setFont(timesBold(15.75));
    Command3->setFocusPolicy(Qt::NoFocus);
    placeTwips(Command3, kClearButton.left, kClearButton.top, kClearButton.width, kClearButton.height);
    connect(Command3, &QPushButton::clicked, this, [this] {
        if (events_.Command3_Click)
            events_.Command3_Click();
    });

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setRange(1, 200);
    HScroll1->setSingleStep(5);
    HScroll1->setPageStep(25);
    HScroll1->setValue(25);
    HScroll1->setFocusPolicy(Qt::NoFocus);
    placeTwips(HScroll1, kSizeScrollBar.left, kSizeScrollBar.top, kSizeScrollBar.width, kSizeScrollBar.height);
    // valueChanged comes both while the thumb is dragged and after a step or page click.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        if (events_.HScroll1_Change)
            events_.HScroll1_Change(std::int16_t(value));
    });

    Command2 = new QPushButton(QStringLiteral("EXIT"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setFont(timesBold(15.75));
    Command2->setFocusPolicy(Qt::NoFocus);
    placeTwips(Command2, kExitButton.left, kExitButton.top, kExitButton.width, kExitButton.height);
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (events_.Command2_Click)
            events_.Command2_Click();
    });
}
