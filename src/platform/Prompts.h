#pragma once
// The modal questions and notices the program puts to the user, behind an
// interface so handlers can be driven by scripted answers in tests.
#include <QColor>

#include <QString>
#include <optional>

class Prompts
{
public:
    virtual ~Prompts() = default;
    // A question with Yes and No; true means Yes.
    virtual bool askYesNo(const QString &text) = 0;
    // A notice with an OK button; returns when it is closed.
    virtual void notify(const QString &text) = 0;
    // The colour dialog; nothing when the user cancels or closes it.
    virtual std::optional<QColor> pickColor(const QString &title) = 0;
};
