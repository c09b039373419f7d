#include "windows/GrownUpGate.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Two-digit times one-digit: past what a young child knows by heart or can
// count on fingers, a moment's work for an adult. Ones and twos, tens and
// elevens are left out: their products show on their face.
constexpr int kLeftFirst = 12;
constexpr int kLeftCount = 18; // 12 to 29
constexpr int kRightFirst = 3;
constexpr int kRightCount = 7; // 3 to 9
constexpr int kQuestions = kLeftCount * kRightCount;

GateQuestion numbered(int index)
{
    return {kLeftFirst + index / kRightCount, kRightFirst + index % kRightCount};
}

int numberOf(const GateQuestion &q)
{
    return (q.left - kLeftFirst) * kRightCount + (q.right - kRightFirst);
}
} // namespace

QString GateQuestion::text(const QLocale &locale) const
{
    return QCoreApplication::translate("GrownUpGate", "%1 × %2").arg(locale.toString(left), locale.toString(right));
}

bool GateQuestion::accepts(const QString &typed, const QLocale &locale) const
{
    // Only the number itself, as the grown-up's keyboard writes it: the
    // interface's own digits, or the ASCII ones every keyboard has.
    const QString t = typed.trimmed();
    return !t.isEmpty() && (t == QString::number(answer()) || t == locale.toString(answer()));
}

GateQuestions::GateQuestions(std::function<int(int n)> below)
    : below_(below ? std::move(below)
                   : [](int n) { return int(QRandomGenerator::global()->bounded(n)); })
{
}

GateQuestion GateQuestions::next()
{
    // Any question but the last one, each as likely: one draw among the
    // others, whatever the source returns.
    const bool hadOne = last_.left != 0;
    const int choices = hadOne ? kQuestions - 1 : kQuestions;
    const int index = std::clamp(below_(choices), 0, choices - 1);
    last_ = numbered(hadOne && index >= numberOf(last_) ? index + 1 : index);
    return last_;
}

GateQuestions &GateQuestions::shared()
{
    static GateQuestions questions;
    return questions;
}

GrownUpGate::GrownUpGate(const QString &why, QWidget *parent, GateQuestions *questions)
    : QDialog(parent)
    , questions_(questions ? *questions : GateQuestions::shared())
{
    setObjectName(QStringLiteral("grownUpGate"));
    setWindowTitle(tr("Ask a grown-up"));

    auto *text = new QLabel(tr("A grown-up is needed %1.\nWork this out, type the answer, then press OK:").arg(why),
                            this);
    text->setObjectName(QStringLiteral("gateText"));
    // On a small screen a long translation wraps rather than run off.
    text->setWordWrap(true);
    shown_ = new QLabel(this);
    shown_->setObjectName(QStringLiteral("gateQuestion"));
    QFont big = shown_->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    shown_->setFont(big);
    shown_->setAlignment(Qt::AlignCenter);
    answer_ = new QLineEdit(this);
    answer_->setObjectName(QStringLiteral("gateAnswer"));
    answer_->setAccessibleName(tr("The answer"));
    text->setBuddy(answer_);
    wrong_ = new QLabel(tr("That is not the answer. Here is a new question."), this);
    wrong_->setObjectName(QStringLiteral("gateWrong"));
    wrong_->hide();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // OK is there as soon as anything is typed, right or wrong: lighting it
    // only for the right answer would tell a child trying numbers when to stop.
    connect(answer_, &QLineEdit::textChanged, this,
            [this](const QString &t) { ok_->setEnabled(!t.trimmed().isEmpty()); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(shown_);
    layout->addWidget(answer_);
    layout->addWidget(wrong_);
    layout->addWidget(buttons);
    // Wide enough for its title and both buttons whole in every language;
    // the words wrap below that.
    setMinimumWidth(std::max(380, fontMetrics().horizontalAdvance(windowTitle()) + 160));
    showQuestion();
    answer_->setFocus();
}

void GrownUpGate::showQuestion()
{
    question_ = questions_.next();
    const QLocale locale;
    shown_->setText(question_.text(locale));
    // Read out as words: a screen reader may not say the sign.
    shown_->setAccessibleName(tr("%1 times %2").arg(locale.toString(question_.left), locale.toString(question_.right)));
    answer_->clear();
}

void GrownUpGate::accept()
{
    if (question_.accepts(answer_->text(), QLocale())) {
        QDialog::accept();
        return;
    }
    // A wrong answer is no step nearer: the next try is at a new question.
    if (wrong_->isHidden()) {
        wrong_->show();
        // Room for the new line: a dialog on the screen keeps its size.
        adjustSize();
    }
    showQuestion();
    answer_->setFocus();
}

bool GrownUpGate::ask(const QString &why, QWidget *parent)
{
    GrownUpGate gate(why, parent);
    return gate.exec() == QDialog::Accepted;
}
