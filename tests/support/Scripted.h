/*
 * Each class overrides one platform interface, records every request in a public list the test
 * reads afterwards, and answers from a public field the test sets beforehand. ScriptedRandom
 * instead consumes a queue that the test fills, through the constructor or push, before the code
 * under test draws from it. ScriptedPrompts and ScriptedPrinter also take optional callbacks that
 * run in the middle of a call, so a test can act while a notice or a print is under way.
 */
#pragma once
// Stand-ins for the outside world, driven by a script so tests can assert
// exact colours, offsets and answers.
#include "picture/Colour.h"
#include "platform/PicturePrinter.h"
#include "platform/Prompts.h"
#include "platform/Random.h"
#include "platform/UrlOpener.h"

#include <QStringList>
#include <deque>
#include <optional>
#include <stdexcept>
#include <vector>

// Hands out the scripted numbers in order; running dry is a test error.
class ScriptedRandom final : public RandomSource
{
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<float> values) : values_(values) {}
    void push(float v) { values_.push_back(v); }
    void push(std::initializer_list<float> vs) { values_.insert(values_.end(), vs); }
    float next() override
    {
        if (values_.empty())
            throw std::logic_error("scripted random numbers ran out");
        // The counter moves only after the empty check, so drawn() plus left() always equals every
        // value ever given to the constructor or to push.
        ++drawn_;
        const float v = values_.front();
        values_.pop_front();
        return v;
    }
    int drawn() const { return drawn_; }
    std::size_t left() const { return values_.size(); }

private:
    std::deque<float> values_;
    int drawn_ = 0;
};

// The r that makes PickRandomColor choose table entry n (1..10).
inline float colourPick(int n) { return (float(n) - 0.5f) / 10.0f; }

class ScriptedPrompts final : public Prompts
{
public:
    bool yesAnswer = true;
    std::optional<OleColor> colourAnswer;
    QStringList questions, notices, colourTitles;
    std::function<void()> duringNotice; // runs while a notice is "open"

    bool askYesNo(const QString &text) override
    {
        questions << text;
        return yesAnswer;
    }
    void notify(const QString &text) override
    {
        notices << text;
        // The callback runs after the text is recorded, so it already finds this notice in
        // notices.
        if (duringNotice)
            duringNotice();
    }
    std::optional<QColor> pickColor(const QString &title) override
    {
        colourTitles << title;
        // With no colour set, no colour is returned, but the title has already been recorded.
        if (!colourAnswer)
            return std::nullopt;
        return toQColor(*colourAnswer);
    }
};

class ScriptedUrlOpener final : public UrlOpener
{
public:
    int result = kOpened;
    QStringList opened;
    int open(const QString &url) override
    {
        opened << url;
        return result;
    }
};

class ScriptedPrinter final : public PicturePrinter
{
public:
    bool succeed = true;
    std::vector<QImage> printed;
    std::function<void()> duringPrint;
    bool print(const QImage &picture, QString *why) override
    {
        // The picture is recorded, and the callback run, whether or not this print is set to fail.
        printed.push_back(picture);
        if (duringPrint)
            duringPrint();
        // A reason is written only on failure and only when the caller gave somewhere to put it;
        // on success *why is left untouched.
        if (!succeed && why)
            *why = QStringLiteral("The printer is out of order.");
        return succeed;
    }
};

#include "platform/FileDialogs.h"

// Answers the save and open dialogs with set paths; empty means Cancel.
class ScriptedFileDialogs final : public FileDialogs
{
public:
    QString savePath, openPath, animationPath;
    QStringList suggestedNames, animationNames;
    int opens = 0;
    QString askSavePath(const QString &suggestedName) override
    {
        suggestedNames << suggestedName;
        return savePath;
    }
    QString askOpenPath() override
    {
        ++opens;
        return openPath;
    }
    QString askAnimationPath(const QString &suggestedName) override
    {
        animationNames << suggestedName;
        return animationPath;
    }
};
