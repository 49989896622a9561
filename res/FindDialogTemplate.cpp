#include "res/DialogTemplate.h"

const DialogTemplate* FindDialogTemplate(UINT id)
{
    for (const DialogTemplate* found : DialogTemplates()) {
        if (found && found->id == id)
            return found;
    }
    return nullptr;
}
