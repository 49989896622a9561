#pragma once
// The command notification with which numeric fields and their spins tell
// their page of a new value: WM_COMMAND, sent at once, with the control's id
// (notification code 0) and the low 16 bits of its window handle. Pages tell
// the fields apart by the id alone.

class CWnd;

void SendValueCommand(const CWnd& control);
