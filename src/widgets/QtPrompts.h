#pragma once
// The prompts as the user meets them: message boxes headed by the program's
// name, and the colour dialog.
#include "platform/Prompts.h"

class QWidget;

class QtPrompts final : public Prompts
{
public:
    explicit QtPrompts(QWidget *parent = nullptr) : parent_(parent) {}
    void setParent(QWidget *parent) { parent_ = parent; }

    bool askYesNo(const QString &text) override;
    void notify(const QString &text) override;
    std::optional<QColor> pickColor(const QString &title) override;

private:
    QWidget *parent_;
};
