// The grown-up's gate: which answers open it, that what it shows never does
// when copied, and that no question comes twice in a row.
#include "windows/GrownUpGate.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale arabic(QLocale::Arabic, QLocale::Egypt);

TEST(GrownUpGate, TakesTheProductInTheLocalesDigitsOrAsciiAndNothingElse)
{
    // 17 × 6 = 102, the only product that should open the gate in any of these cases.
    const GateQuestion q{17, 6}; // 102
    const struct {
        QLocale locale;
        QString typed;
        bool opens;
    } cases[] = {
        {english, QStringLiteral("102"), true},
        {english, QStringLiteral("  102\t"), true},
        {arabic, QStringLiteral("102"), true},
        {arabic, QString::fromUtf8("\u0661\u0660\u0662"), true},
        {arabic, QString::fromUtf8(" \u0661\u0660\u0662 "), true},
        {english, QString(), false},
        {english, QStringLiteral("   "), false},
        {english, QStringLiteral("103"), false},
        {english, QStringLiteral("1 02"), false},
        {english, QStringLiteral("0102"), false},
        {english, QStringLiteral("+102"), false},
        {english, QStringLiteral("102."), false},
        {english, QStringLiteral("102102"), false},
        {english, QStringLiteral("17 × 6"), false},
        {english, QStringLiteral("17x6"), false},
        {english, QStringLiteral("176"), false},
        {english, QStringLiteral("17"), false},
        {english, QStringLiteral("6"), false},
        // Another script's digits are not this interface's.
        {english, QString::fromUtf8("\u0661\u0660\u0662"), false},
        {arabic, QString::fromUtf8("\u0661\u0660\u0663"), false},
        {arabic, QString::fromUtf8("\u0661\u0667 \u00d7 \u0666"), false},
    };
    // Each case is checked against its own locale; a failure names the locale and what was typed.
    for (const auto &c : cases)
        EXPECT_EQ(q.accepts(c.typed, c.locale), c.opens) << qPrintable(c.locale.name() + u' ' + c.typed);
}

TEST(GrownUpGate, WhatItShowsNeverOpensItWhenCopied)
{
    for (const QLocale &locale : {english, arabic}) {
        // The operand ranges are 12 to 29 and 3 to 9, which gives 18 × 7 = 126 questions for each
        // locale.
        for (int left = 12; left <= 29; ++left) {
            for (int right = 3; right <= 9; ++right) {
                const GateQuestion q{left, right};
                const QString shown = q.text(locale);
                // These are the operands in the locale's own digits, so Arabic-Indic under the
                // Egyptian Arabic locale.
                const QString l = locale.toString(left), r = locale.toString(right);
                ASSERT_TRUE(shown.contains(l) && shown.contains(r)) << qPrintable(shown);
                QString bare = shown;
                // Without spaces, the shown "17 × 6" becomes "17×6", which is what a hurried copy
                // might look like.
                bare.remove(u' ');
                // None of these may open the gate. In this range a concatenation can never equal
                // the product; for 17 and 6, "176" and "617" are far from 102.
                const QStringList copies = {shown,
                                            bare,
                                            l + r,
                                            r + l,
                                            l + QStringLiteral("x") + r,
                                            l + QStringLiteral("*") + r,
                                            QString::number(left) + QString::number(right),
                                            l,
                                            r};
                for (const QString &copy : copies)
                    EXPECT_FALSE(q.accepts(copy, locale)) << qPrintable(shown + QStringLiteral(" <- ") + copy);
                // The product written in the locale's digits must still open it.
                EXPECT_TRUE(q.accepts(locale.toString(left * right), locale)) << qPrintable(shown);
            }
        }
    }
    // The exact form shown is the operands in the locale's digits with a spaced multiplication
    // sign.
    EXPECT_EQ(GateQuestion({17, 6}).text(arabic), QString::fromUtf8("\u0661\u0667 \u00d7 \u0666"));
}

TEST(GrownUpGate, NeverTheSameQuestionTwiceInARow)
{
    // The system's generator, and sources that always say the same: the
    // lowest, the highest and beyond what was asked.
    const struct {
        const char *name;
        // An empty function stands for the system's generator. The others return the lowest value,
        // the highest, or one past the bound, and GateQuestions must still turn each into a new
        // in-range question.
        std::function<int(int)> below;
    } sources[] = {
        {"system", {}},
        {"always 0", [](int) { return 0; }},
        {"always n-1", [](int n) { return n - 1; }},
        {"out of range", [](int n) { return n + 5; }},
    };
    for (const auto &s : sources) {
        GateQuestions questions(s.below);
        std::set<std::pair<int, int>> seen;
        // The first draw is kept so that each draw in the loop is compared with the one just
        // before it.
        GateQuestion before = questions.next();
        for (int i = 0; i < 20000; ++i) {
            const GateQuestion q = questions.next();
            // An ASSERT here stops this source at its first repeat, so the failure is not reported
            // thousands of times.
            ASSERT_FALSE(q == before) << s.name << " repeated " << q.left << "x" << q.right << " at draw " << i;
            ASSERT_TRUE(q.left >= 12 && q.left <= 29 && q.right >= 3 && q.right <= 9)
                << s.name << ": " << q.left << "x" << q.right;
            seen.insert({q.left, q.right});
            before = q;
        }
        // Only the system generator is expected to reach all 126 pairs within 20000 draws; a fixed
        // source may cycle through just a few.
        if (!s.below) {
            EXPECT_EQ(seen.size(), 18u * 7u) << "every question comes up";
        }
    }
}

TEST(GrownUpGate, AWrongAnswerBringsANewQuestionAndTheRightOneOpens)
{
    int draws = 0;
    // Successive calls return 0, 10, 20 and so on, so every draw asks for a different value. draws
    // is captured by reference and lives as long as the gate does.
    GateQuestions questions([&draws](int) { return draws++ * 10; });
    // Passing the questions makes the dialog draw from this source instead of its own.
    GrownUpGate gate(QStringLiteral("to leave the program"), nullptr, &questions);
    auto *answer = gate.findChild<QLineEdit *>(QStringLiteral("gateAnswer"));
    auto *shown = gate.findChild<QLabel *>(QStringLiteral("gateQuestion"));
    auto *wrong = gate.findChild<QLabel *>(QStringLiteral("gateWrong"));
    QPushButton *ok = gate.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    // The widgets are found by object name, so if any name changes the test stops here.
    ASSERT_TRUE(answer && shown && wrong && ok);
    const GateQuestion first = gate.question();
    EXPECT_EQ(shown->text(), first.text(QLocale()));
    EXPECT_FALSE(ok->isEnabled()) << "nothing typed yet";

    // Typing answer + 1 is nonempty but wrong, which is enough to enable OK.
    QTest::keyClicks(answer, QString::number(first.answer() + 1));
    ASSERT_TRUE(ok->isEnabled()) << "OK does not tell a wrong answer from a right one";
    // A wrong answer must leave the dialog open, draw a new question, clear the field and show the
    // warning.
    ok->click();
    EXPECT_NE(gate.result(), QDialog::Accepted);
    EXPECT_FALSE(gate.question() == first);
    EXPECT_EQ(shown->text(), gate.question().text(QLocale()));
    EXPECT_TRUE(answer->text().isEmpty());
    EXPECT_FALSE(wrong->isHidden());

    // The first question's answer no longer opens it.
    QTest::keyClicks(answer, QString::number(first.answer()));
    ok->click();
    EXPECT_NE(gate.result(), QDialog::Accepted);

    // Spaces around the right answer are accepted, as in the locale cases above.
    QTest::keyClicks(answer, QStringLiteral(" ") + QString::number(gate.question().answer()) + QStringLiteral(" "));
    ok->click();
    EXPECT_EQ(gate.result(), QDialog::Accepted);
}

} // namespace
