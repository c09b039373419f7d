#include "windows/QuorvelAd.h"
#include "platform/Fonts.h"

#include "files/ScaledReader.h"
#include "platform/Screen.h"
#include "windows/FormColours.h"
#include "windows/Maker.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QThread>
#include <cmath>

namespace {
void setTextColour(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

// One text block of a panel: white, centred, wrapping, see-through.
struct Blurb
{
    float left, top, width, height;
    const char *text; // English, translated where it is shown; null: none
};

struct Product
{
    QString title;
    QString picture;
    AdPlace pictureAt;
    Blurb top;
    Blurb bottom; // no text: none
};

// Our other programs, in grid order: top left, top right, bottom left, bottom right.
const std::array<Product, 4> &products()
{
    static const std::array<Product, 4> list{{
        {QStringLiteral("Star Sums"), QStringLiteral(":/products/product1.png"), {1035, 945, 2055, 1800},
         {180, 270, 4020, 1005,
          QT_TRANSLATE_NOOP("Closing", "Count, add and take away with friendly stars that light up the night sky!")},
         {-90, 2700, 4560, 330, QT_TRANSLATE_NOOP("Closing", "For ages 4 to 8")}},
        {QStringLiteral("Letter Blocks"), QStringLiteral(":/products/product2.png"), {990, 945, 2310, 1695},
         {45, 270, 4155, 780,
          QT_TRANSLATE_NOOP("Closing", "Stack bright blocks, spell your first words and hear every letter out loud.")},
         {405, 2655, 3660, 330, QT_TRANSLATE_NOOP("Closing", "For ages 3 to 6")}},
        {QStringLiteral("Tune Town"), QStringLiteral(":/products/product3.png"), {990, 1215, 2490, 1650},
         {90, 315, 4020, 1005,
          QT_TRANSLATE_NOOP("Closing", "Play the rainbow piano, make up your own songs and play them back "
                                       "for the whole family.")},
         {}},
        {QStringLiteral("Planet Hop"), QStringLiteral(":/products/product4.png"), {990, 1035, 2355, 1485},
         {90, 315, 4200, 870,
          QT_TRANSLATE_NOOP("Closing", "Fly your rocket from planet to planet and find out amazing things about space.")},
         {105, 2520, 4200, 435, QT_TRANSLATE_NOOP("Closing", "For ages 6 to 10. Blast off!")}},
    }};
    return list;
}
} // namespace

namespace {
// To a screen reader a product panel is a group of its picture and words,
// not a window's frame.
QAccessibleInterface *productPanelAsGroup(const QString &, QObject *object)
{
    if (object && object->isWidgetType() && dynamic_cast<ProductPanel *>(object))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
    return nullptr;
}
} // namespace

ProductPanel::ProductPanel(const QString &title, QWidget *parent) : QFrame(parent), title_(title)
{
    static const bool grouped = [] {
        QAccessible::installFactory(productPanelAsGroup);
        return true;
    }();
    Q_UNUSED(grouped);
    // The title is painted into the border, where a screen reader cannot
    // see it: it is the panel's name too.
    setAccessibleName(title);
    setFont(timesBold(14.25));
}

void ProductPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), kDarkBlue);

    // An etched border that starts halfway down the title, the title sitting
    // in a gap of the top line.
    const QFontMetrics fm(font());
    const int mid = fm.height() / 2;
    const QRect border = rect().adjusted(0, mid, -1, -1);
    p.setPen(QColor(0x00, 0x00, 0x70));
    p.drawRect(border);
    p.setPen(QColor(0x60, 0x60, 0xFF));
    p.drawRect(border.translated(1, 1).adjusted(0, 0, -1, -1));

    const QRect caption(8, 0, fm.horizontalAdvance(title_) + 6, fm.height());
    p.fillRect(caption, kDarkBlue);
    p.setPen(kYellow);
    p.drawText(caption, Qt::AlignCenter, title_);
}

QuorvelAd::QuorvelAd(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , tpp_(screen::twipsPerPixel())
    , picturePath_(screen::programFolder() + QStringLiteral("/images/qadback.jpg"))
{
    setObjectName(QStringLiteral("QuorvelAd"));
    setWindowTitle(QStringLiteral("QuorvelDraw"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kDarkBlue);
    setPalette(pal);
    // The design size until Load fits the window to the screen.
    resize(int(std::lround(7665 / tpp_)), int(std::lround(7065 / tpp_)));

    // Behind everything else: created first.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setAccessibleName(QCoreApplication::translate("Closing", "A starry night sky"));
    place(Image1, {-45, 0, 7665, 7065});

    Label8 = new QLabel(QCoreApplication::translate("Closing", "More fun from %1!").arg(maker::name()), this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setFont(timesBold(18));
    Label8->setAlignment(Qt::AlignCenter);
    setTextColour(Label8, kYellow);

    Label9 = new QLabel(QCoreApplication::translate("Closing", "See them all at %1").arg(maker::host()), this);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setFont(timesBold(18));
    Label9->setAlignment(Qt::AlignCenter);
    setTextColour(Label9, kYellow);

    Command1 = new QPushButton(QCoreApplication::translate("Closing", "OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(timesBold(14.25));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Return and Enter press "OK" as Space does: in a window that is no
    // dialog a button takes only Space by itself.
    Command1->installEventFilter(this);

    buildPanels();

    // Placed at their design size until Load.
    const PromotionLayout design = layOutPromotion(7665, 7065);
    place(Label8, design.Label8);
    place(Label9, design.Label9);
    place(Command1, design.Command1);
    for (std::size_t i = 0; i < Frame.size(); ++i)
        place(Frame[i], design.Frame[i]);
}

void QuorvelAd::buildPanels()
{
    for (std::size_t i = 0; i < Frame.size(); ++i) {
        const Product &product = products()[i];
        ProductPanel *panel = new ProductPanel(product.title, this);
        panel->setObjectName(QStringLiteral("Frame%1").arg(i + 1));
        Frame[i] = panel;

        QLabel *picture = new QLabel(panel);
        picture->setScaledContents(true);
        picture->setPixmap(QPixmap(product.picture));
        picture->setAccessibleName(QCoreApplication::translate("Closing", "Picture of %1").arg(product.title));
        place(picture, product.pictureAt);

        for (const Blurb *b : {&product.top, &product.bottom}) {
            if (!b->text)
                continue;
            const QString words = QCoreApplication::translate("Closing", b->text);
            QLabel *text = new QLabel(words, panel);
            text->setFont(timesBold(9.75));
            text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            text->setWordWrap(true);
            setTextColour(text, kWhite);
            place(text, {b->left, b->top, b->width, b->height});
            // A translation longer than the words the panel was drawn for
            // takes smaller type, never more room.
            text->setFont(fittedWrappedFont(text->font(), words, text->size()));
        }
    }
}

void QuorvelAd::place(QWidget *w, const AdPlace &r) const
{
    auto px = [this](float twips) { return int(std::lround(double(twips) / tpp_)); };
    w->setGeometry(px(r.Left), px(r.Top), px(r.Width), px(r.Height));
}

void QuorvelAd::Load()
{
    const QSizeF screenTwips = screen::sizeInTwips();
    const float S = float(screenTwips.width());
    const float H = float(screenTwips.height());

    // The closing line fits itself to its text; the layout centres what it measures.
    PromotionSizes sizes;
    // As drawn, in the script's own type where the serif lacks it.
    const QSize closing = Label9->sizeHint().expandedTo(textExtent(Label9->font(), Label9->text()) + QSize(2, 2));
    sizes.Label9Width = float(closing.width() * tpp_);
    sizes.Label9Height = float(closing.height() * tpp_);

    const PromotionLayout l = layOutPromotion(S, H, sizes);
    place(Image1, l.Image1);
    place(Label8, l.Label8);
    place(Label9, l.Label9);
    place(Command1, l.Command1);
    for (std::size_t i = 0; i < Frame.size(); ++i)
        place(Frame[i], l.Frame[i]);
    // In a language whose words are longer the headline and "OK" take
    // smaller type to stay whole in their places.
    Label8->setFont(fittedFont(timesBold(18), Label8->text(), Label8->width(), 6, Label8->height()));
    Command1->setFont(fittedFont(timesBold(14.25), Command1->text(), Command1->width() - 8, 6, Command1->height()));
    // On a small screen the lower panels reach down over "OK": it stays in
    // its place but in front of them, whole and clickable.
    Command1->raise();

    loaded_ = true;
    readPicture();
}

QuorvelAd::~QuorvelAd()
{
    // The decoder writes into picture_, which it shares; it only has to end.
    if (reader_)
        reader_->wait();
    delete reader_;
}

void QuorvelAd::readPicture()
{
    // Decoded at the size it is shown at, on the screen's own pixels.
    const qreal dpr = devicePixelRatioF();
    const QSize shown = (QSizeF(Image1->size()) * dpr).toSize();
    picture_ = std::make_shared<QImage>();
    reader_ = QThread::create([path = picturePath_, shown, out = picture_] {
        *out = scaledreader::readScaled(path, shown);
    });
    connect(reader_, &QThread::finished, this, &QuorvelAd::showPicture);
    reader_->start();
}

void QuorvelAd::showPicture()
{
    reader_->wait();
    delete reader_;
    reader_ = nullptr;
    // Without a picture that reads whole the screen simply stays dark blue.
    if (!picture_->isNull()) {
        QPixmap background = QPixmap::fromImage(*picture_);
        background.setDevicePixelRatio(devicePixelRatioF());
        Image1->setPixmap(background);
    }
    picture_.reset();
}

void QuorvelAd::present()
{
    if (!loaded_)
        Load();
    if (const QRect whole = screen::geometryOf(this); whole.isValid())
        setGeometry(whole);
    showFullScreen();
    raise();
    activateWindow();
    Command1->setFocus();
}

bool QuorvelAd::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Command1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat()) {
            Command1->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QuorvelAd::Command1_Click()
{
    QCoreApplication::exit(0);
}
