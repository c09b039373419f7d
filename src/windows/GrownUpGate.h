#pragma once
// "Ask a grown-up": what stands in front of leaving the program and of the
// Preferences window when a parent wants it so. It asks a multiplication, a
// two-digit number times a one-digit one, in the interface language's digits:
// an adult answers it in a moment, while a young child can neither work it
// out nor get past by copying what is shown, and random key presses almost
// never hit the answer (a wrong one brings a new question, so guessing does
// not close in on it).
#include <QDialog>
#include <QLocale>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// One question of the gate: left × right.
struct GateQuestion
{
    int left = 0;  // 12 to 29
    int right = 0; // 3 to 9
    int answer() const { return left * right; }
    bool operator==(const GateQuestion &) const = default;

    // The question as shown ("17 × 6"), in the locale's digits.
    QString text(const QLocale &locale) const;
    // Whether `typed` answers it: the product in the locale's digits or in
    // ASCII digits, spaces around it ignored. Anything else (the question
    // copied, signs, letters, nothing) is refused.
    bool accepts(const QString &typed, const QLocale &locale) const;
};

// Draws the gate's questions; never the same one twice in a row.
class GateQuestions
{
public:
    // `below(n)` returns a whole number from 0 to n - 1; without one the
    // system's random generator is used.
    explicit GateQuestions(std::function<int(int n)> below = {});

    GateQuestion next();

    // The one the gates of this run draw from, so that no gate repeats the
    // question of the gate before it.
    static GateQuestions &shared();

private:
    std::function<int(int)> below_;
    GateQuestion last_;
};

class GrownUpGate final : public QDialog
{
    Q_OBJECT

public:
    // `why` says what the grown-up is asked for ("to leave the program").
    // The question comes from `questions` (the run's shared one unless given).
    explicit GrownUpGate(const QString &why, QWidget *parent = nullptr, GateQuestions *questions = nullptr);

    GateQuestion question() const { return question_; }
    // Asks with a fresh gate; true when the right answer was given and OK
    // pressed.
    static bool ask(const QString &why, QWidget *parent);

    void accept() override;

private:
    void showQuestion();

    GateQuestions &questions_;
    GateQuestion question_;
    QLabel *shown_ = nullptr;
    QLabel *wrong_ = nullptr;
    QLineEdit *answer_ = nullptr;
    QPushButton *ok_ = nullptr;
};
