/*
 * Searches the records in the order they were added, so the earliest matching text wins.
 */
#include "platform/ui/DrawingLog.h"

const DrawRecord* CDrawingLog::FindText(const char* text) const
{
    for (const DrawRecord& record : m_records)
        if ((record.kind == DrawKind::Text || record.kind == DrawKind::FormattedText) && record.text == text)
            return &record;
    return nullptr;
}
