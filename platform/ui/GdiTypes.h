#pragma once
// Handles of drawing objects and device contexts. A handle points at the
// object's shared data; it stays valid while a C++ object owns it, a device
// context has it selected, or (detached) until DeleteObject.

#include <memory>

class CGdiObject;
class DeviceContext;

class GdiHandle : public std::enable_shared_from_this<GdiHandle> {
public:
    virtual ~GdiHandle();
    GdiHandle(const GdiHandle&) = delete;
    GdiHandle& operator=(const GdiHandle&) = delete;
    // The object FromHandle gives: the owner, or a lasting stand-in.
    CGdiObject* Object();
    // The object that owns the handle, if any.
    CGdiObject* Owner() const { return m_owner; }
    // Copies the object's description (BITMAP, LOGFONT) into buffer; the bytes written.
    virtual int Describe(int /*size*/, void* /*buffer*/) const { return 0; }

protected:
    GdiHandle() = default;
    virtual std::unique_ptr<CGdiObject> MakeStandIn() = 0;

private:
    friend class CGdiObject;
    CGdiObject* m_owner = nullptr;
    std::unique_ptr<CGdiObject> m_standIn;
};

// The kinds of handle; their data is the window layer's own.
class PenHandle : public GdiHandle {};
class BrushHandle : public GdiHandle {};
class FontHandle : public GdiHandle {};
class BitmapHandle : public GdiHandle {};
class RegionHandle : public GdiHandle {};

using HGDIOBJ = GdiHandle*;
using HPEN = PenHandle*;
using HBRUSH = BrushHandle*;
using HFONT = FontHandle*;
using HBITMAP = BitmapHandle*;
using HRGN = RegionHandle*;
using HDC = DeviceContext*;
