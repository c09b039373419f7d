#include "platform/ButtonStyle.h"

#include <QApplication>
#include <QStyleOptionButton>

void MirroredButtonStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                      const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element != CE_PushButtonLabel || !button || button->direction != Qt::RightToLeft || button->icon.isNull() ||
        button->text.isEmpty() || (button->features & QStyleOptionButton::HasMenu)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The icon and the text measured as the style beneath measures them,
    // and drawn each alone in its own part of the middle: a label alone is
    // centred by every style.
    const QRect face = button->rect;
    const int spacing = 4;
    const int iconWidth = button->iconSize.width();
    const int textWidth =
        button->fontMetrics.boundingRect(face, Qt::AlignVCenter | Qt::TextShowMnemonic, button->text).width();
    const int left = face.x() + (face.width() - (iconWidth + spacing + textWidth)) / 2;

    QStyleOptionButton text(*button);
    text.icon = QIcon();
    text.rect = QRect(left, face.y(), textWidth, face.height());
    QProxyStyle::drawControl(element, &text, painter, widget);

    QStyleOptionButton icon(*button);
    icon.text.clear();
    icon.rect = QRect(left + textWidth + spacing, face.y(), iconWidth, face.height());
    QProxyStyle::drawControl(element, &icon, painter, widget);
}

namespace buttonstyle {

void mirrorRightToLeftButtons()
{
    if (dynamic_cast<MirroredButtonStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(new MirroredButtonStyle(QApplication::style()->name()));
}

} // namespace buttonstyle
