#include "tools/ToolPanel.h"
#include "platform/Fonts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {
// Tab reaches the panel's controls, a click does not move the focus: the
// panel looks as designed for the pointer, and a focus mark shows only once
// the keyboard is in use.
constexpr Qt::FocusPolicy kPanelFocus = Qt::TabFocus;

// The designed type of the size caption and of "Clear" and "EXIT".
constexpr qreal kCaptionPoints = 8.25;
constexpr qreal kButtonPoints = 15.75;

QString panelText(const char *text)
{
    return QCoreApplication::translate("Panel", text);
}

void name(QWidget *w, const QString &name, const char *does)
{
    w->setAccessibleName(name);
    if (!does) {
        w->setToolTip(name);
        return;
    }
    const QString what = panelText(does);
    //: A control's tooltip: its name, then what it does.
    w->setToolTip(QCoreApplication::translate("Panel", "%1 \u2014 %2").arg(name, what));
    w->setAccessibleDescription(what);
}

// A swatch's face: a plain coloured lid with a thin dark rim, sunk into a
// grey bevel while pressed. Drawn here, pixel for pixel as a style sheet
// with that background and those borders draws it, rather than by one: a
// style sheet brings the toolkit's style sheet machinery (its parser, and a
// style per button) into every start, for fifteen squares.
void paintSwatchFace(QPainter &p, const QRect &rect, const QColor &colour, bool down)
{
    p.fillRect(rect, colour);
    p.setPen(Qt::NoPen);
    const qreal left = rect.x(), top = rect.y(), right = rect.x() + rect.width(), bottom = rect.y() + rect.height();
    if (!down) {
        p.setBrush(QColor(0x20, 0x20, 0x20));
        p.drawRect(QRectF(left, bottom - 1, rect.width(), 1));
        p.drawRect(QRectF(right - 1, top, 1, rect.height()));
        p.drawRect(QRectF(left, top, 1, rect.height()));
        p.drawRect(QRectF(left, top, rect.width(), 1));
        return;
    }
    // Two pixels of grey, darker above and to the left, lighter below and
    // to the right, the corners mitred (and smoothed) where they meet; the
    // lower and right edges first, as the upper and left ones lie over them.
    constexpr qreal rim = 2;
    const QColor shade(0x80, 0x80, 0x80);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(shade.lighter());
    p.drawPolygon(QPolygonF{{left + rim, bottom - rim}, {left, bottom}, {right, bottom}, {right - rim, bottom - rim}});
    p.drawPolygon(QPolygonF{{right - rim, top + rim}, {right, top}, {right, bottom}, {right - rim, bottom - rim}});
    p.setBrush(shade);
    p.drawPolygon(QPolygonF{{left, top}, {left + rim, top + rim}, {left + rim, bottom - rim}, {left, bottom}});
    p.drawPolygon(QPolygonF{{left, top}, {right, top}, {right - rim, top + rim}, {left + rim, top + rim}});
}

// A push button that Return presses too, as Space does, and that shows a
// focus mark over whatever face it has.
class PanelPushButton final : public QPushButton
{
public:
    using QPushButton::QPushButton;

    // Set, the button is a swatch of this colour (see paintSwatchFace).
    std::optional<QColor> swatch;

    // Where an arrow key goes from here, for buttons laid out as a grid;
    // null keeps the button's own way (the next or previous button).
    std::function<QWidget *(int key)> arrowTarget;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
            event->accept();
            click();
            return;
        }
        const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right ||
                           event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
        if (arrow && arrowTarget && event->modifiers() == Qt::NoModifier) {
            // At the grid's edge the focus stays where it is.
            if (QWidget *target = arrowTarget(event->key()))
                target->setFocus(Qt::TabFocusReason);
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent *event) override
    {
        if (!swatch) {
            QPushButton::paintEvent(event);
        } else {
            QPainter p(this);
            p.save();
            paintSwatchFace(p, rect(), *swatch, isDown());
            p.restore();
            // Inside the rim, the style's own focus frame, as over any
            // button's face; most styles draw it only once the keyboard
            // has moved the focus.
            if (hasFocus()) {
                QStyleOptionButton button;
                initStyleOption(&button);
                QStyleOptionFocusRect frame;
                frame.QStyleOption::operator=(button);
                const int rim = isDown() ? 2 : 1;
                frame.rect = rect().adjusted(rim, rim, -rim, -rim);
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &p, this);
            }
        }
        if (hasFocus()) {
            QPainter p(this);
            drawFocusMark(p, rect().adjusted(1, 1, -1, -1));
        }
    }
};

// The keys change the size the way the bar reads, left small, right large
// (a plain scroll bar turns its arrow keys around, as for scrolling a page);
// a focus mark shows where the keyboard is.
class SizeScrollBar final : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        SliderAction action = SliderNoAction;
        switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Up:
            action = SliderSingleStepAdd;
            break;
        case Qt::Key_Left:
        case Qt::Key_Down:
            action = SliderSingleStepSub;
            break;
        case Qt::Key_PageUp:
            action = SliderPageStepAdd;
            break;
        case Qt::Key_PageDown:
            action = SliderPageStepSub;
            break;
        case Qt::Key_Home:
            action = SliderToMinimum;
            break;
        case Qt::Key_End:
            action = SliderToMaximum;
            break;
        default:
            QScrollBar::keyPressEvent(event);
            return;
        }
        event->accept();
        triggerAction(action);
    }
    void paintEvent(QPaintEvent *event) override
    {
        QScrollBar::paintEvent(event);
        if (hasFocus()) {
            QPainter p(this);
            drawFocusMark(p, rect());
        }
    }
};

// The chosen effect or stamp: a white line 2 pixels wide, one pixel clear of
// the picture, on the dark-grey panel.
constexpr int kChosenGap = 1;
constexpr int kChosenLine = 2;
} // namespace

namespace {
// To a screen reader the panel is a tool bar, not a plain frame: that is
// what it holds, and how a reader lets its user jump to it.
QAccessibleInterface *panelAsToolBar(const QString &, QObject *object)
{
    if (object && object->isWidgetType() && object->objectName() == QLatin1String("Frame1") &&
        dynamic_cast<ToolPanel *>(object))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::ToolBar);
    return nullptr;
}
} // namespace

ToolPanel::ToolPanel(double twipsPerPixel, const std::array<QImage, 3> &stampPictures, QWidget *parent)
    : QFrame(parent)
    , twipsPerPixel_(twipsPerPixel)
    , stampPictures_(stampPictures)
{
    static const bool toolBarRole = [] {
        QAccessible::installFactory(panelAsToolBar);
        return true;
    }();
    Q_UNUSED(toolBarRole);
    setObjectName(QStringLiteral("Frame1"));
    // The panel keeps its drawn geometry in every language: in one written
    // right to left its controls stay where they stand, and the size bar
    // still grows to the right, as the pictures beside it show.
    setLayoutDirection(Qt::LeftToRight);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(kPanelColour));
    setPalette(pal);
    setAccessibleName(panelText(kPanelName));

    buildSwatches();
    buildEffectButtons();
    buildStamps();
    buildSizeAndButtons();
    placeAsDesigned();
    // Their words read in the language's own direction ("25 =" at the left
    // of an Arabic caption), in the places the panel gives them.
    for (QWidget *words : {static_cast<QWidget *>(Label2), static_cast<QWidget *>(Command3),
                           static_cast<QWidget *>(Command2)})
        words->setLayoutDirection(QGuiApplication::layoutDirection());
    setTabOrderByReading();
}

int ToolPanel::toPixels(double twips) const
{
    return int(std::lround(twips * scale_ / twipsPerPixel_));
}

void ToolPanel::setScale(double scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    placeAsDesigned();
    update();
}

// Everything in the design's places at the panel's scale: each control in
// twips, the pictures and the type as many times their own size.
void ToolPanel::placeAsDesigned()
{
    placeTwips(this, kPanelAtDesign.left, kPanelAtDesign.top, kPanelAtDesign.width, kPanelAtDesign.height);
    for (std::size_t i = 0; i < kSwatches.size(); ++i)
        placeTwips(Command1[i], kSwatches[i].left, kSwatches[i].top, kSwatchSide, kSwatchSide);

    for (std::size_t i = 0; i < kEffectButtons.size(); ++i) {
        const NamedTwipsRect &r = kEffectButtons[i];
        ClickableLabel *label = EffectButton[i];
        placeTwips(label, r.left, r.top, r.width, r.height);
        // QIcon finds the @2x drawing on a HiDPI screen.
        const QIcon icon(QStringLiteral(":/effects/effect%1.png").arg(i));
        const bool stretched = int(i) == kStretchedEffectButton;
        if (scale_ == 1.0) {
            label->setPixmap(icon.pixmap(stretched ? label->size() : icon.availableSizes().value(0, label->size())));
        } else {
            // An icon never draws larger than its own size: drawn bigger,
            // the picture comes from its @2x drawing, as many pixels as the
            // scale and the screen's ratio ask for.
            const QSizeF size = stretched ? QSizeF(label->size())
                                          : QSizeF(icon.availableSizes().value(0, label->size())) * scale_;
            const qreal screenRatio = devicePixelRatioF();
            QImage drawing(QStringLiteral(":/effects/effect%1@2x.png").arg(i));
            if (drawing.isNull())
                drawing = QImage(QStringLiteral(":/effects/effect%1.png").arg(i));
            QPixmap bigger = QPixmap::fromImage(
                drawing.scaled((size * screenRatio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            bigger.setDevicePixelRatio(screenRatio);
            label->setPixmap(bigger);
        }
    }

    for (std::size_t i = 0; i < kStampButtons.size(); ++i) {
        const NamedTwipsRect &r = kStampButtons[i];
        ClickableLabel *label = PicUfo[i];
        const QImage &picture = stampPictures_[i];
        // Sized to the picture, no border.
        label->move(toPixels(r.left), toPixels(r.top));
        if (picture.isNull()) {
            label->setPixmap(QPixmap());
            label->resize(toPixels(r.width), toPixels(r.height));
        } else if (scale_ == 1.0) {
            label->setPixmap(QPixmap::fromImage(picture));
            label->resize(picture.size());
        } else {
            const QImage bigger = picture.scaled((QSizeF(picture.size()) * scale_).toSize(), Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation);
            label->setPixmap(QPixmap::fromImage(bigger));
            label->resize(bigger.size());
        }
    }

    captionFont_ = timesBold(kCaptionPoints * scale_);
    placeTwips(Label2, kSizeCaption.left, kSizeCaption.top, kSizeCaption.width, kSizeCaption.height);
    setSizeCaption(Label2->text());
    placeTwips(Command3, kClearButton.left, kClearButton.top, kClearButton.width, kClearButton.height);
    placeTwips(HScroll1, kSizeScrollBar.left, kSizeScrollBar.top, kSizeScrollBar.width, kSizeScrollBar.height);
    placeTwips(Command2, kExitButton.left, kExitButton.top, kExitButton.width, kExitButton.height);
    for (QPushButton *button : {Command3, Command2})
        button->setFont(timesBold(kButtonPoints * scale_));
}

void ToolPanel::placeTwips(QWidget *w, double left, double top, double width, double height) const
{
    w->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

void ToolPanel::buildSwatches()
{
    for (std::size_t i = 0; i < kSwatches.size(); ++i) {
        auto *b = new PanelPushButton(this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setFocusPolicy(kPanelFocus);
        name(b, panelText(kSwatchName).arg(panelText(kSwatches[i].colourName)), kSwatchDoes);
        // A plain coloured face with a thin bevel, like a paint pot lid.
        b->swatch = toQColor(kSwatches[i].colour);
        const auto index = std::int16_t(i);
        connect(b, &QPushButton::clicked, this, [this, index] {
            if (events_.Command1_Click)
                events_.Command1_Click(index);
        });
        // The swatches stand in rows of five: the arrows move over the grid
        // as the eye does, Down to the swatch below.
        b->arrowTarget = [this, index](int key) -> QWidget * {
            const int row = index / kSwatchColumns, column = index % kSwatchColumns;
            const int rows = int(kSwatches.size()) / kSwatchColumns;
            int to = -1;
            if (key == Qt::Key_Left && column > 0)
                to = index - 1;
            else if (key == Qt::Key_Right && column < kSwatchColumns - 1)
                to = index + 1;
            else if (key == Qt::Key_Up && row > 0)
                to = index - kSwatchColumns;
            else if (key == Qt::Key_Down && row < rows - 1)
                to = index + kSwatchColumns;
            return to < 0 ? nullptr : Command1[std::size_t(to)];
        };
        Command1[i] = b;
    }
}

void ToolPanel::buildEffectButtons()
{
    for (std::size_t i = 0; i < kEffectButtons.size(); ++i) {
        const NamedTwipsRect &r = kEffectButtons[i];
        auto *label = new ClickableLabel(this);
        label->setObjectName(QStringLiteral("EffectButton_%1").arg(i));
        name(label, panelText(r.name), r.does);
        label->setFocusPolicy(kPanelFocus);
        label->setChosen(false);
        if (int(i) == kStretchedEffectButton)
            label->setScaledContents(true);
        else
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setCursor(Qt::PointingHandCursor);
        const auto index = std::int16_t(i);
        label->onClick([this, index, label] {
            if (events_.EffectButton_Click && events_.EffectButton_Click(index))
                choose(label);
        });
        EffectButton[i] = label;
    }
}

void ToolPanel::buildStamps()
{
    for (std::size_t i = 0; i < kStampButtons.size(); ++i) {
        const NamedTwipsRect &r = kStampButtons[i];
        auto *label = new ClickableLabel(this);
        label->setObjectName(QStringLiteral("PicUfo_%1").arg(i));
        name(label, panelText(r.name), r.does);
        label->setFocusPolicy(kPanelFocus);
        label->setChosen(false);
        label->setCursor(Qt::PointingHandCursor);
        const auto index = std::int16_t(i);
        label->onClick([this, index, label] {
            if (events_.PicUfo_Click) {
                events_.PicUfo_Click(index);
                choose(label);
            }
        });
        PicUfo[i] = label;
    }
}

void ToolPanel::buildSizeAndButtons()
{
    Label2 = new QLabel(QCoreApplication::translate("Panel", "Draw Size"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Its caption, with the size in it, is what a screen reader says.
    Label2->setToolTip(panelText(kSizeCaption.name));
    Label2->setFont(timesBold(kCaptionPoints));
    Label2->setAutoFillBackground(true);
    QPalette pal = Label2->palette();
    pal.setColor(QPalette::Window, toQColor(kCaptionColour));
    pal.setColor(QPalette::WindowText, Qt::black);
    Label2->setPalette(pal);

    Command3 = new PanelPushButton(panelText(kClearButton.name), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setFocusPolicy(kPanelFocus);
    name(Command3, panelText(kClearButton.name), kClearButton.does);
    connect(Command3, &QPushButton::clicked, this, [this] {
        if (events_.Command3_Click)
            events_.Command3_Click();
    });

    HScroll1 = new SizeScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    name(HScroll1, panelText(kSizeScrollBar.name), kSizeScrollBar.does);
    HScroll1->setRange(1, 200);
    HScroll1->setSingleStep(5);
    HScroll1->setPageStep(25);
    HScroll1->setValue(25);
    HScroll1->setFocusPolicy(kPanelFocus);
    // valueChanged comes both while the thumb is dragged and after a step or page click.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        if (events_.HScroll1_Change)
            events_.HScroll1_Change(std::int16_t(value));
    });

    Command2 = new PanelPushButton(panelText(kExitButton.name), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setFocusPolicy(kPanelFocus);
    name(Command2, panelText(kExitButton.name), kExitButton.does);
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (events_.Command2_Click)
            events_.Command2_Click();
    });
}

void ToolPanel::setSizeCaption(const QString &text)
{
    // Right-to-left words ("גודל= 25") start at the caption's right edge,
    // where their first letter reaches past its advance: a little room
    // there keeps it whole. Left to right the caption stays as designed.
    const int edge = text.isRightToLeft() ? 2 : 0;
    Label2->setContentsMargins(0, 0, edge, 0);
    Label2->setFont(fittedFont(captionFont_, text, Label2->contentsRect().width(), 6, Label2->contentsRect().height()));
    Label2->setText(text);
}

// Top to bottom and left to right as the panel reads: the swatches, the
// pictures, then the size, "Clear" and "EXIT" (start-up moves "Clear" and
// "EXIT" below the size bar).
void ToolPanel::setTabOrderByReading()
{
    struct Stop
    {
        int top, left;
        QWidget *widget;
    };
    std::vector<Stop> pictures;
    for (std::size_t i = 0; i < kEffectButtons.size(); ++i)
        pictures.push_back({kEffectButtons[i].top, kEffectButtons[i].left, EffectButton[i]});
    for (std::size_t i = 0; i < kStampButtons.size(); ++i)
        pictures.push_back({kStampButtons[i].top, kStampButtons[i].left, PicUfo[i]});
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const Stop &a, const Stop &b) { return std::pair(a.top, a.left) < std::pair(b.top, b.left); });

    std::vector<QWidget *> order(Command1.begin(), Command1.end());
    for (const Stop &s : pictures)
        order.push_back(s.widget);
    order.insert(order.end(), {HScroll1, Command3, Command2});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// The frame grows with the bigger controls, as designed at 1.
int ToolPanel::chosenGap() const
{
    return int(std::lround(kChosenGap * scale_));
}

int ToolPanel::chosenLine() const
{
    return int(std::lround(kChosenLine * scale_));
}

QRect ToolPanel::frameAround(const QWidget *w) const
{
    const int out = chosenGap() + chosenLine();
    return w->geometry().adjusted(-out, -out, out, out);
}

void ToolPanel::choose(ClickableLabel *picture)
{
    if (chosen_ == picture)
        return;
    if (chosen_) {
        chosen_->setChosen(false);
        update(frameAround(chosen_));
    }
    chosen_ = picture;
    chosen_->setChosen(true);
    update(frameAround(chosen_));
}

void ToolPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!chosen_)
        return;
    QPainter p(this);
    const double middle = chosenGap() + chosenLine() / 2.0;
    p.setPen(QPen(Qt::white, chosenLine(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(chosen_->geometry()).adjusted(-middle, -middle, middle, middle));
}
