#pragma once
// "Ask a grown-up": what stands in front of leaving the program and of the
// Preferences window when a parent wants it so. It shows a plain word and
// opens only once that word is typed: an adult who reads it passes at once,
// a small child pressing keys or clicking about never does by chance.
#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

class GrownUpGate final : public QDialog
{
    Q_OBJECT

public:
    // `why` says what the grown-up is asked for ("to leave the program").
    explicit GrownUpGate(const QString &why, QWidget *parent = nullptr);

    // The words the gate picks from, in the program's language.
    static QStringList words();
    QString word() const { return word_; }
    // Asks with a fresh gate; true when the right word was typed and OK
    // pressed.
    static bool ask(const QString &why, QWidget *parent);

private:
    void typed(const QString &text);

    QString word_;
    QLineEdit *answer_ = nullptr;
    QPushButton *ok_ = nullptr;
};
