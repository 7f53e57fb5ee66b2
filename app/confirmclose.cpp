#include "app/confirmclose.h"

#include "toolkit/prompts.h"
#include "toolkit/windowset.h"

void ConfirmClose(WindowSet *windows, bool &cancel)
{
    // Yes already given: this window is one of those being closed with the
    // rest, and a second question could only contradict the first answer.
    if (windows && windows->isUnloadingAll())
        return;

    if (!AskYesNo(CloseQuestion)) {
        cancel = true;
        return;
    }
    // The window that asked is among them; its own unloading is under way,
    // so the walk passes over it and it leaves once this handler returns.
    if (windows)
        windows->unloadAll();
}
