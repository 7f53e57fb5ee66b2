#include "toolkit/prompts.h"

#include <QMessageBox>

namespace {

PromptService *currentService = nullptr;

QMessageBox::StandardButton runBox(const QString &text, QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton,
                                   QMessageBox::StandardButton escapeButton)
{
    QMessageBox box(QMessageBox::NoIcon, PromptTitle, text, buttons);
    // Messages quote the user's text; nothing in them is markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escapeButton);
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    return clicked ? box.standardButton(clicked) : escapeButton;
}

} // namespace

void ShowPrompt(const QString &text)
{
    if (currentService) {
        currentService->showPrompt(text);
        return;
    }
    runBox(text, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

bool AskYesNo(const QString &text)
{
    if (currentService)
        return currentService->askYesNo(text);
    return runBox(text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No)
            == QMessageBox::Yes;
}

PromptService *setPromptService(PromptService *service)
{
    PromptService *previous = currentService;
    currentService = service;
    return previous;
}
