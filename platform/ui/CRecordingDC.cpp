/*
 * Gives the memory context its own bitmap, deselected before that member is destroyed.
 */
#include "platform/ui/CRecordingDC.h"

CRecordingDC::CRecordingDC(int width, int height)
{
    CreateCompatibleDC(nullptr);
    m_bitmap.CreateCompatibleBitmap(this, width, height);
    m_previous = SelectObject(&m_bitmap);
    SetDrawingLog(&m_log);
}

CRecordingDC::~CRecordingDC()
{
    SelectObject(m_previous);
}
