#pragma once
// The real file and folder dialogs: Qt's own (not the desktop's), modal
// over the owner's window, set up from the request.

#include "platform/ui/ModalRun.h"

// The open or save dialog. filterIndex gets the position of the chosen filter
// in ParseFileFilter(request.filter), or -1 for the wildcard's own.
ModalAnswer ShowFileDialog(const ModalRequest& request, int* filterIndex);
ModalAnswer ShowFolderDialog(const ModalRequest& request);
