#include "widgets/PictureBook.h"

#include "keeping/Thumbnails.h"
#include "platform/Dates.h"
#include "platform/Fonts.h"
#include "widgets/PictureBookAccess.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QGuiApplication>
#include <QTextLayout>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
// To the second: two pictures of the same minute are told apart, to the eye
// and to a screen reader alike.
// In the interface's language (the default locale is set to it), in the
// language's own long form.
QString dateOf(const QDateTime &when)
{
    const QLocale locale;
    // The day above the time, so that neither is cut on a narrow tile.
    return dates::longDate(locale, when.date()) + u'\n' + dates::timeOfDay(locale, when.time());
}

// The same picture whether chosen or not: the choice shows as a frame drawn
// by the list, never as a tint over the child's picture.
QIcon untinted(const QPixmap &tile)
{
    QIcon icon;
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Selected, QIcon::Active})
        icon.addPixmap(tile, mode);
    return icon;
}

QPixmap tileFrom(const QImage &picture, QSize size)
{
    QPixmap tile(size);
    tile.fill(QColor(0xE8, 0xE8, 0xE8));
    QPainter p(&tile);
    const QImage scaled = picture.size() == picture.size().scaled(tile.size(), Qt::KeepAspectRatio)
                              ? picture
                              : picture.scaled(tile.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.drawImage((tile.width() - scaled.width()) / 2, (tile.height() - scaled.height()) / 2, scaled);
    return tile;
}

// What a picture that cannot be read shows: a grey tile crossed through.
QPixmap damagedTile(QSize size)
{
    QPixmap tile(size);
    tile.fill(QColor(0xB0, 0xB0, 0xB0));
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 6, Qt::SolidLine, Qt::RoundCap));
    const QPointF c(tile.width() / 2.0, tile.height() / 2.0);
    p.drawLine(c + QPointF(-30, -30), c + QPointF(30, 30));
    p.drawLine(c + QPointF(30, -30), c + QPointF(-30, 30));
    return tile;
}

QPixmap waitingTile(QSize size)
{
    QPixmap tile(size);
    tile.fill(QColor(0xE8, 0xE8, 0xE8));
    return tile;
}

// The height of a tile's caption as the list draws it: wrapped to the
// tile's width, each line as tall as the fonts that draw it (a Chinese or
// Thai date comes from the script's fallback font, taller than the
// desktop's), the day and the time on lines of their own.
int captionHeight(const QFont &font, QString caption, int width)
{
    caption.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(caption, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += std::max<qreal>(line.height(), QFontMetrics(font).lineSpacing());
    }
    layout.endLayout();
    return int(std::ceil(height));
}

// Draws a tile: the picture and the chosen one's frame as the list draws
// them, and the caption under the picture in all the room the book gave
// it. The list itself would set the caption in a box as tall as the
// desktop's Latin font measures it and cut the rest with "...".
class TileDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString caption = opt.text;
        opt.text.clear();
        opt.features &= ~QStyleOptionViewItem::HasDisplay;
        // The focus is shown around the caption drawn here, not around the
        // empty place the list keeps for it.
        const bool focused = opt.state & QStyle::State_HasFocus;
        opt.state &= ~QStyle::State_HasFocus;
        const QWidget *view = opt.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, view);
        // Below the picture, inside the frame.
        const QRect room = opt.rect.adjusted(kFrame, kFrame + opt.decorationSize.height() + kGap, -kFrame, -kFrame);
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                          QPalette::Text));
        painter->setClipRect(room);
        QRect drawn;
        painter->drawText(room, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption, &drawn);
        painter->restore();
        if (focused) {
            QStyleOptionFocusRect frame;
            frame.QStyleOption::operator=(opt);
            frame.rect = drawn.adjusted(-2, 0, 2, 0).intersected(room);
            frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            frame.backgroundColor = opt.palette.color(QPalette::Base);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, view);
        }
    }

    // The chosen tile's frame (the book's style sheet) and the space
    // between the picture and its caption.
    static constexpr int kFrame = 4;
    static constexpr int kGap = 4;
};

QRect workAreaFor(const QWidget *w)
{
    const QScreen *s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}
} // namespace

PictureBook::PictureBook(std::vector<PictureStore::Entry> pictures, const QString &whyNotKept, QWidget *parent,
                         std::function<void(const QString &)> watch)
    : QDialog(parent)
    , pictures_(std::move(pictures))
    , watch_(std::move(watch))
{
    // The listing says which pictures have a recipe; one is read only once
    // "Watch" is pressed.
    for (const PictureStore::Entry &e : pictures_)
        watchable_.push_back(watch_ && e.watchable);
    setWindowTitle(QCoreApplication::translate("Book", "Picture Book"));
    setObjectName(QStringLiteral("PictureBook"));
    const QRect area = workAreaFor(parent ? parent : this);
    const int tileWidth = std::clamp(area.width() / 5, kSmallestTileWidth, thumbnails::kSize.width());
    tileSize_ = QSize(tileWidth, tileWidth * thumbnails::kSize.height() / thumbnails::kSize.width());
    auto *layout = new QVBoxLayout(this);

    note_ = new QLabel(this);
    note_->setWordWrap(true);
    QFont big = note_->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    note_->setFont(big);
    if (!whyNotKept.isEmpty())
        note_->setText(
            QCoreApplication::translate("Book", "Pictures cannot be kept on this computer: %1.").arg(whyNotKept));
    else if (pictures_.empty())
        note_->setText(
            QCoreApplication::translate("Book", "No pictures yet. Everything you draw is kept here by itself."));
    else
        note_->setText(QCoreApplication::translate("Book", "Choose a picture to bring it back."));
    // At least one line as tall as the language's script draws it.
    note_->setMinimumHeight(textExtent(big, note_->text()).height() + 1);
    layout->addWidget(note_);

    tiles_ = new QListWidget(this);
    picturebookaccess::describe(tiles_); // before anything asks about the list
    tiles_->setAccessibleName(QCoreApplication::translate("Book", "Kept pictures"));
    tiles_->setViewMode(QListView::IconMode);
    tiles_->setIconSize(tileSize_);
    tiles_->setSpacing(4);
    // The chosen tile in a frame of the desktop's highlight colour, around
    // the picture rather than over it.
    tiles_->setStyleSheet(QStringLiteral("QListWidget::item { border: 4px solid transparent; }"
                                         "QListWidget::item:selected { border: 4px solid palette(highlight);"
                                         " background: transparent; color: palette(text); }"));
    tiles_->setMovement(QListView::Static);
    tiles_->setResizeMode(QListView::Adjust);
    tiles_->setUniformItemSizes(true);
    tiles_->setWordWrap(true);
    tiles_->setFont(big);
    // Pictures begun within one second (a swatch pressed twice) are
    // numbered in the order they were begun, so no two tiles read the same.
    QStringList labels;
    for (const PictureStore::Entry &e : pictures_)
        labels << dateOf(e.drawn);
    for (int i = int(labels.size()) - 1; i >= 0; --i) {
        const int same = int(std::count(labels.begin(), labels.end(), labels[i]));
        if (same < 2)
            continue;
        const QString shared = labels[i];
        int n = 0;
        for (int j = int(labels.size()) - 1; j >= 0; --j) // oldest first
            if (labels[j] == shared)
                labels[j] = QStringLiteral("%1 (%2)").arg(shared, QLocale().toString(++n));
    }
    // Room under each tile for its whole caption, the day and the time, as
    // the language's script draws them (a Chinese date in Noto's taller
    // type), not as the desktop's Latin font measures them: the list sizes
    // and cuts a tile's caption by that font alone, cutting the day short
    // and leaving the time out. Every tile is given this size, and its
    // caption drawn in it whole (TileDelegate).
    const QDateTime sample(QDate(2026, 12, 14), QTime(23, 59, 59));
    int caption = 2 * std::max(QFontMetrics(big).lineSpacing(),
                               textExtent(big, dates::longDate(QLocale(), sample.date(), QDate(2027, 1, 1))).height());
    for (const QString &label : labels)
        caption = std::max(caption, captionHeight(big, label, tileSize_.width()));
    const QSize item = tileSize_ + QSize(2 * TileDelegate::kFrame + 8,
                                         caption + 2 * TileDelegate::kFrame + TileDelegate::kGap + 4);
    tiles_->setGridSize(item + QSize(8, 4));
    tiles_->setItemDelegate(new TileDelegate(tiles_));
    for (const QString &label : labels) {
        auto *tile = new QListWidgetItem(untinted(waitingTile(tileSize_)), label, tiles_);
        tile->setToolTip(label);
        tile->setSizeHint(item);
    }
    if (tiles_->count() > 0)
        tiles_->setCurrentRow(0);
    layout->addWidget(tiles_, 1);

    // One click is enough for a child; Return or a double click too.
    connect(tiles_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { choose(tiles_->row(item)); });
    connect(tiles_, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { choose(tiles_->row(item)); });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setFont(big);
    if (watch_) {
        watchButton_ = buttons->addButton(QCoreApplication::translate("PictureBook", "&Watch"),
                                          QDialogButtonBox::ActionRole);
        watchButton_->setFont(big);
        watchButton_->setToolTip(
            QCoreApplication::translate("PictureBook", "See the chosen picture drawn again, the way it was drawn"));
        // Never the default button: Return on a tile brings the picture back.
        watchButton_->setAutoDefault(false);
        connect(watchButton_, &QPushButton::clicked, this, [this] { this->watch(tiles_->currentRow()); });
        auto followCurrent = [this] { watchButton_->setEnabled(canWatch(tiles_->currentRow())); };
        connect(tiles_, &QListWidget::currentRowChanged, this, followCurrent);
        followCurrent();
        picturebookaccess::onWatch(tiles_, [this](int row) { return canWatch(row); },
                                   [this](int row) { this->watch(row); });
    }
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    fitScreen();

    // Read away from the window, which answers the child meanwhile: a tile
    // shows as soon as its thumbnail is read (or made again from the
    // picture, when it is missing or older than the picture).
    const int readers = std::clamp(QThread::idealThreadCount(), 1, 2);
    for (int i = 0; i < readers && i < int(pictures_.size()); ++i)
        readers_.emplace_back([this] { readThumbnails(); });
}

PictureBook::~PictureBook()
{
    closing_ = true;
    for (std::thread &t : readers_)
        t.join();
}

void PictureBook::readThumbnails()
{
    for (int row = nextToRead_++; row < int(pictures_.size()) && !closing_; row = nextToRead_++) {
        QString why;
        const QImage picture = thumbnails::read(pictures_[std::size_t(row)].path, &why);
        // Shown by the window's own thread; dropped if the window is gone.
        QMetaObject::invokeMethod(
            this, [this, row, picture, why] { showThumbnail(row, picture, why); }, Qt::QueuedConnection);
    }
}

void PictureBook::showThumbnail(int row, const QImage &picture, const QString &why)
{
    ++loaded_;
    QListWidgetItem *item = tiles_->item(row);
    if (picture.isNull()) {
        // Damaged: shown, so the child sees it is there, but not chosen; the
        // grown-up helping learns why.
        item->setIcon(untinted(damagedTile(tileSize_)));
        item->setText(item->text() + QLatin1Char('\n') + QCoreApplication::translate("Book", "(damaged: %1)").arg(why));
        item->setToolTip(item->text());
        item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        if (watchButton_)
            watchButton_->setEnabled(canWatch(tiles_->currentRow()));
        return;
    }
    item->setIcon(untinted(tileFrom(picture, tileSize_)));
}

// Four columns and two rows of tiles where the screen has room, never more
// than the screen's work area holds: the columns follow the width, and Close
// stays on screen on the smallest screens.
void PictureBook::fitScreen()
{
    const QRect area = workAreaFor(parentWidget() ? parentWidget() : this);
    const QSize grid = tiles_->gridSize();
    // Room for the title bar and borders the window manager adds.
    const QSize room = area.size() - QSize(16, 48);
    const QSize wanted(4 * grid.width() + 40, 2 * grid.height() + 140);
    resize(wanted.boundedTo(room));
    setMaximumSize(room);
    move(area.center() - rect().center());
}

void PictureBook::loadAllThumbnails()
{
    while (loaded_ < int(pictures_.size()))
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

bool PictureBook::canWatch(int row) const
{
    return row >= 0 && row < int(watchable_.size()) && watchable_[std::size_t(row)] &&
           (tiles_->item(row)->flags() & Qt::ItemIsEnabled);
}

void PictureBook::watch(int row)
{
    if (!canWatch(row))
        return;
    tiles_->setCurrentRow(row);
    watch_(pictures_[std::size_t(row)].path);
}

void PictureBook::choose(int row)
{
    if (row < 0 || row >= int(pictures_.size()))
        return;
    if (!(tiles_->item(row)->flags() & Qt::ItemIsEnabled))
        return;
    chosen_ = pictures_[std::size_t(row)].path;
    accept();
}

void PictureBook::addNote(const QString &line)
{
    note_->setText(note_->text() + u'\n' + line);
}
