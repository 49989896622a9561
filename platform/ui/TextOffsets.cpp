#include "platform/ui/TextOffsets.h"

#include <algorithm>

#include "platform/core/TextCodec.h"

int Utf8Offset(const QString& text, int index)
{
    return static_cast<int>(text.left(std::clamp(index, 0, static_cast<int>(text.size()))).toUtf8().size());
}

int QtIndex(const QString& text, int utf8Offset)
{
    if (utf8Offset <= 0)
        return 0;
    int bytes = 0;
    for (int i = 0; i < text.size();) {
        const int width = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        bytes += static_cast<int>(text.mid(i, width).toUtf8().size());
        if (bytes > utf8Offset)
            return i;
        i += width;
    }
    return static_cast<int>(text.size());
}

int Gbk936Length(const QString& text)
{
    return GbkLength(CString(text.toUtf8().toStdString()));
}
