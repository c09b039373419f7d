#include "windows/AboutForm.h"
#include "platform/Fonts.h"

#include "platform/Screen.h"
#include "windows/FormColours.h"
#include "windows/Maker.h"

#include <QCoreApplication>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QIcon>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr float kOuterWidth = 6825; // twips, border and title bar included
constexpr float kOuterHeight = 5625;
constexpr float kBottomMargin = 90; // below the version line, should the frame eat into the window
// The margins the licence box keeps; a line of text longer than its design
// place stays between them.
constexpr float kTextLeft = 150;
constexpr float kTextRight = 6660;

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kLightYellow(0xFF, 0xFF, 0xC0);

QIcon aboutIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/about16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/about32.png"), QSize(32, 32));
    return icon;
}
} // namespace

namespace {
// The title's black shadow is a second label under the yellow one; a screen
// reader would read the title twice, so the window leaves the shadow out of
// what it shows one.
class AccessibleAbout final : public QAccessibleWidget
{
public:
    explicit AccessibleAbout(AboutForm *about)
        : QAccessibleWidget(about, QAccessible::Dialog)
    {
    }
    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const std::vector<QAccessibleInterface *> all = shown();
        return index >= 0 && std::size_t(index) < all.size() ? all[std::size_t(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const std::vector<QAccessibleInterface *> all = shown();
        const auto at = std::find(all.begin(), all.end(), child);
        return at == all.end() ? -1 : int(at - all.begin());
    }

private:
    std::vector<QAccessibleInterface *> shown() const
    {
        const auto *about = static_cast<const AboutForm *>(widget());
        std::vector<QAccessibleInterface *> all;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
            if (QAccessibleInterface *c = QAccessibleWidget::child(i); c && c->object() != about->Label1)
                all.push_back(c);
        return all;
    }
};

QAccessibleInterface *aboutWithoutShadow(const QString &, QObject *object)
{
    if (auto *about = dynamic_cast<AboutForm *>(object))
        return new AccessibleAbout(about);
    return nullptr;
}
} // namespace

AboutForm::AboutForm(UrlOpener &urlOpener, Prompts &prompts, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint)
    , urlOpener_(urlOpener)
    , prompts_(prompts)
    , tpp_(screen::twipsPerPixel())
{
    static const bool shadowLeftOut = (QAccessible::installFactory(aboutWithoutShadow), true);
    (void)shadowLeftOut;
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QCoreApplication::translate("About", "About QuorvelDraw"));
    setWindowIcon(aboutIcon());
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kDarkBlue);
    setPalette(pal);

    // The black title first, so the yellow one lies in front of it and the
    // black shows as a shadow at its upper left.
    Label1 = addLabel(QStringLiteral("QuorvelDraw"), 1455, 225, 3915, 825, 36, kBlack, true);
    Label7 = addLabel(QStringLiteral("QuorvelDraw"), 1485, 270, 3915, 825, 36, kYellow, true);
    Label3 = addLabel(QCoreApplication::translate("About", "by the %1 team").arg(maker::name()), 2115, 1080, 2595, 285,
                      12, kWhite, true);
    Label4 = addLabel(QCoreApplication::translate("About", "Copyright \u00A9 2024 %1").arg(maker::name()), 2520, 1440,
                      1785, 225, 9.75, kWhite, true);

    RegMessage = addLabel(
        QCoreApplication::translate("About", "QuorvelDraw is free to use at home and at school. You may copy it and "
                                             "share it with family, friends and classmates, as long as it stays "
                                             "complete and unchanged and nobody is charged for it. It comes with no "
                                             "warranty of any kind."),
        150, 1800, 6510, 1455, 9.75, kBlack, false);
    RegMessage->setAutoFillBackground(true);
    QPalette box = RegMessage->palette();
    box.setColor(QPalette::Window, kWhite);
    RegMessage->setPalette(box);

    Label6 = addLabel(QCoreApplication::translate("About", "For other great educational products, visit:"), 1275, 3360,
                      4275, 285, 12, kWhite, true);

    Label2 = new ClickableLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setText(maker::host());
    QFont link = timesBold(15.75);
    link.setUnderline(true);
    Label2->setFont(link);
    Label2->setAlignment(Qt::AlignCenter);
    QPalette linkPal = Label2->palette();
    linkPal.setColor(QPalette::WindowText, kWhite);
    Label2->setPalette(linkPal);
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->move(px(1725), px(3720));
    Label2->resize(Label2->sizeHint());
    Label2->onClick([this] { Label2_Click(); });
    // Reached with Tab like any link, before OK, and said to be one.
    Label2->setFocusPolicy(Qt::TabFocus);
    Label2->setLink(true);
    Label2->setAccessibleDescription(QCoreApplication::translate("About", "opens the maker's web page"));

    Command1 = new QPushButton(QCoreApplication::translate("About", "OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(timesBold(12));
    Command1->setGeometry(px(2685), px(4800), px(1455), px(375));
    Command1->setFont(fittedFont(Command1->font(), Command1->text(), Command1->width() - 8, 6, Command1->height()));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // OK has the keys when the window opens, so that Return closes it; the
    // link, first in Tab order, would take them otherwise.
    Command1->setFocus(Qt::OtherFocusReason);

    Label5 = addLabel(QCoreApplication::translate("About", "Version %1").arg(QStringLiteral("1.2")), 240, 5160, 1140,
                      285, 12, kLightYellow, true);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QLabel *AboutForm::addLabel(const QString &text, float left, float top, float width, float height, qreal points,
                            const QColor &colour, bool sizedToText)
{
    QLabel *label = new QLabel(text, this);
    label->setFont(timesBold(points));
    label->setAlignment(Qt::AlignCenter);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    label->move(px(left), px(top));
    // A label that fits its text keeps its top left corner and grows or
    // shrinks from there.
    // Sized to the text as drawn, in the script's own font (Devanagari,
    // Bengali, Greek letters reaching past their advance).
    const QSize drawn = label->sizeHint().expandedTo(textExtent(label->font(), text));
    label->resize(sizedToText ? drawn : QSize(px(width), px(height)));
    if (!sizedToText) {
        // Words longer than the English (a translation) take smaller type
        // to stay inside the box.
        label->setWordWrap(true);
        label->setFont(fittedWrappedFont(label->font(), text, label->contentsRect().size()));
    } else if (label->geometry().right() > px(kTextRight)) {
        // A translated line longer than the window leaves room for: it
        // stands centred between the margins, in smaller type if need be.
        const int room = px(kTextRight) - px(kTextLeft);
        label->setFont(fittedFont(label->font(), text, room));
        const QSize fitted = label->sizeHint().expandedTo(textExtent(label->font(), text));
        label->resize(std::min(fitted.width(), room), fitted.height());
        label->move(px(kTextLeft) + (room - label->width()) / 2, label->y());
    }
    return label;
}

int AboutForm::px(float twips) const
{
    return int(std::lround(double(twips) / tpp_));
}

QSize AboutForm::outerSize() const
{
    return frameGeometry().size();
}

// The design size is the whole window; the window manager's border and title
// bar come out of it. The version line at the bottom must stay readable even
// under a tall title bar, so the inside never shrinks past it.
void AboutForm::fitToFrame(std::optional<QMargins> guess)
{
    const QRect inner = geometry(), outer = frameGeometry();
    const QMargins frame = guess ? *guess
                                 : QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                            outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const int needed = Label5->geometry().bottom() + 1 + px(kBottomMargin);
    const QSize inside(px(kOuterWidth) - frame.left() - frame.right(),
                       std::max(px(kOuterHeight) - frame.top() - frame.bottom(), needed));
    setFixedSize(inside);

    // Centred from the screen's size in twips, the window's outer size included.
    const QSizeF screenTwips = screen::sizeInTwips();
    const double outerWidth = (inside.width() + frame.left() + frame.right()) * tpp_;
    const double outerHeight = (inside.height() + frame.top() + frame.bottom()) * tpp_;
    const float top = float(screenTwips.height() / 2 - outerHeight / 2);
    const float left = float(screenTwips.width() / 2 - outerWidth / 2);
    move(px(left), px(top));
}

void AboutForm::Load()
{
    fitToFrame(ownerFrame());
}

// Before the window is up its border is unknown; the owner's, drawn by the
// same window manager, is the best guess and usually exact.
QMargins AboutForm::ownerFrame() const
{
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible())
        return {};
    const QRect inner = owner->geometry(), outer = owner->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void AboutForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    settleAttempts_ = 0;
    QTimer::singleShot(0, this, [this] { settle(); });
}

// The window manager puts its border round the window a moment after it
// appears; once it has, size and centre again for the real border. Where
// there is no border at all, the first placing stands.
void AboutForm::settle()
{
    if (frameGeometry() != geometry())
        fitToFrame();
    else if (++settleAttempts_ < 40)
        QTimer::singleShot(25, this, [this] { settle(); });
}

void AboutForm::setLinkAllowed(bool allowed)
{
    linkAllowed_ = allowed;
    QFont font = Label2->font();
    font.setUnderline(allowed);
    Label2->setFont(font);
    Label2->resize(Label2->sizeHint());
    Label2->setCursor(allowed ? Qt::PointingHandCursor : Qt::ArrowCursor);
    Label2->setFocusPolicy(allowed ? Qt::TabFocus : Qt::NoFocus);
    Label2->setLink(allowed);
    Label2->setAccessibleDescription(allowed ? QCoreApplication::translate("About", "opens the maker's web page")
                                             : QCoreApplication::translate("About", "the maker's web address"));
}

void AboutForm::Label2_Click()
{
    if (!linkAllowed_)
        return;
    if (urlOpener_.open(maker::homePage()) == UrlOpener::kNotFound)
        prompts_.notify(QCoreApplication::translate("About", "Unable to connect to web site."));
}

void AboutForm::Command1_Click()
{
    accept();
}
