#pragma once

#include "toolkit/prompts.h"

#include <QList>
#include <QStringList>

#include <functional>

// Stands in for the message boxes while it lives: records every text and
// answers AskYesNo from `answers`.
class RecordingPrompts : public PromptService
{
public:
    RecordingPrompts();
    ~RecordingPrompts() override;
    RecordingPrompts(const RecordingPrompts &) = delete;
    RecordingPrompts &operator=(const RecordingPrompts &) = delete;

    void showPrompt(const QString &text) override;
    bool askYesNo(const QString &text) override;

    QStringList prompts;    // texts given to ShowPrompt, in order
    QStringList questions;  // texts given to AskYesNo, in order
    QList<bool> answers;    // answers AskYesNo gives, front first; Yes (true) when empty
    std::function<void(const QString &)> onPrompt; // runs inside each ShowPrompt

private:
    PromptService *m_previous = nullptr;
};
