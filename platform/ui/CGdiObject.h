#pragma once
// Base of the drawing objects (pens, brushes, fonts, bitmaps, regions). An
// object owns at most one handle; deleting the object deletes the handle,
// unless a device context still has it selected, in which case the handle
// lives on until the context lets it go.

#include <memory>

#include "platform/core/RuntimeClass.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/GdiTypes.h"

// Stock objects.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int OEM_FIXED_FONT = 10;
constexpr int ANSI_FIXED_FONT = 11;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEVICE_DEFAULT_FONT = 14;
constexpr int SYSTEM_FIXED_FONT = 16;
constexpr int DEFAULT_GUI_FONT = 17;

// A stock object's handle (never deleted), or null for an unknown id.
HGDIOBJ GetStockObject(int id);
// Deletes a detached handle, or the handle of the object that owns it.
BOOL DeleteObject(HGDIOBJ object);
// Copies the object's description (BITMAP, LOGFONT, ...) into buffer; returns the bytes written.
int GetObject(HGDIOBJ object, int size, void* buffer);

class CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)
public:
    CGdiObject() = default;
    ~CGdiObject() override;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ GetSafeHandle() const { return m_object.get(); }
    operator HGDIOBJ() const { return m_object.get(); }

    // Takes over a detached handle (or one owned elsewhere). False without one.
    BOOL Attach(HGDIOBJ object);
    // Gives the handle up: it lives on until DeleteObject.
    HGDIOBJ Detach();
    BOOL DeleteObject();
    BOOL CreateStockObject(int id);
    int GetObject(int size, void* buffer) const;

    // The object a handle belongs to; a handle without one gets a lasting
    // stand-in object that does not own it.
    static CGdiObject* FromHandle(HGDIOBJ object);

    // Internal: the handle's shared data.
    const std::shared_ptr<GdiHandle>& Shared() const { return m_object; }

protected:
    // Installs a newly made handle, deleting the one held before.
    BOOL Own(std::shared_ptr<GdiHandle> object);

private:
    friend class GdiHandle;
    std::shared_ptr<GdiHandle> m_object;
};
