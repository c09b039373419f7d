#include "windows/GrownUpGate.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

QStringList GrownUpGate::words()
{
    // Short, common and plain to spell: nobody has to guess at the letters.
    return {tr("garden"), tr("pencil"), tr("window"), tr("orange"),
            tr("rabbit"), tr("castle"), tr("winter"), tr("bridge")};
}

GrownUpGate::GrownUpGate(const QString &why, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("grownUpGate"));
    setWindowTitle(tr("Ask a grown-up"));
    const QStringList all = words();
    word_ = all.at(int(QRandomGenerator::global()->bounded(all.size())));

    auto *text = new QLabel(tr("A grown-up is needed %1.\nType this word, then press OK:").arg(why), this);
    text->setObjectName(QStringLiteral("gateText"));
    auto *shown = new QLabel(word_, this);
    shown->setObjectName(QStringLiteral("gateWord"));
    QFont big = shown->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    shown->setFont(big);
    shown->setAlignment(Qt::AlignCenter);
    answer_ = new QLineEdit(this);
    answer_->setObjectName(QStringLiteral("gateAnswer"));
    answer_->setAccessibleName(tr("The word"));
    text->setBuddy(answer_);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(answer_, &QLineEdit::textChanged, this, [this](const QString &t) { typed(t); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(shown);
    layout->addWidget(answer_);
    layout->addWidget(buttons);
    answer_->setFocus();
}

void GrownUpGate::typed(const QString &text)
{
    // Capitals or a stray space are no reason to turn an adult away.
    ok_->setEnabled(text.trimmed().compare(word_, Qt::CaseInsensitive) == 0);
}

bool GrownUpGate::ask(const QString &why, QWidget *parent)
{
    GrownUpGate gate(why, parent);
    return gate.exec() == QDialog::Accepted;
}
