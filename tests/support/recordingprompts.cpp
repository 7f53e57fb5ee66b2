/*
 * Installs itself as the prompt service when constructed and puts the earlier service back when
 * destroyed, logging every prompt and question in between.
 */
#include "tests/support/recordingprompts.h"

RecordingPrompts::RecordingPrompts() : m_previous(setPromptService(this)) {}

RecordingPrompts::~RecordingPrompts()
{
    setPromptService(m_previous);
}

void RecordingPrompts::showPrompt(const QString &text)
{
    prompts.append(text);
    if (onPrompt)
        onPrompt(text);
}

bool RecordingPrompts::askYesNo(const QString &text)
{
    questions.append(text);
    return answers.isEmpty() ? true : answers.takeFirst();
}
