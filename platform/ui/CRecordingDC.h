#pragma once
// A memory device context that records what is drawn on it (see CDrawingLog),
// for tests that check where texts and shapes go.

#include "platform/ui/CDC.h"
#include "platform/ui/DrawingLog.h"

class CRecordingDC : public CDC {
public:
    // Draws on a colour bitmap of the given size as well, so that pixels can be checked too.
    explicit CRecordingDC(int width = 1, int height = 1);
    ~CRecordingDC() override;
    CDrawingLog& Log() { return m_log; }
    const CDrawingLog& Log() const { return m_log; }

private:
    CDrawingLog m_log;
    CBitmap m_bitmap;
    CBitmap* m_previous = nullptr;
};
