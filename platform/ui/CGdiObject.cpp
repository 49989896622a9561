#include "platform/ui/CGdiObject.h"

#include <mutex>
#include <unordered_map>

#include "platform/ui/GdiHandles.h"
#include "platform/ui/StockObjects.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)

namespace {

// Guards the table of detached handles; the m_owner links change outside this lock.
std::mutex g_detachedMutex;

std::unordered_map<GdiHandle*, std::shared_ptr<GdiHandle>>& DetachedTable()
{
    static std::unordered_map<GdiHandle*, std::shared_ptr<GdiHandle>> table;
    return table;
}

}  // namespace

void KeepDetached(std::shared_ptr<GdiHandle> handle)
{
    std::lock_guard<std::mutex> lock(g_detachedMutex);
    GdiHandle* key = handle.get();
    DetachedTable()[key] = std::move(handle);
}

std::shared_ptr<GdiHandle> TakeDetached(GdiHandle* handle)
{
    std::lock_guard<std::mutex> lock(g_detachedMutex);
    auto found = DetachedTable().find(handle);
    if (found == DetachedTable().end())
        return nullptr;
    // Moved out before the erase, so the caller now holds the handle; dropping the result gives up
    // the table's share.
    std::shared_ptr<GdiHandle> taken = std::move(found->second);
    DetachedTable().erase(found);
    return taken;
}

GdiHandle::~GdiHandle() = default;

CGdiObject* GdiHandle::Object()
{
    if (m_owner)
        return m_owner;
    if (!m_standIn) {
        m_standIn = MakeStandIn();
        // Not owning: the stand-in lives inside the handle it stands for.
        m_standIn->m_object = std::shared_ptr<GdiHandle>(std::shared_ptr<GdiHandle>(), this);
    }
    return m_standIn.get();
}

CGdiObject::~CGdiObject()
{
    // A handle still shared elsewhere outlives this object, so it must not keep a pointer to it.
    if (m_object && m_object->m_owner == this)
        m_object->m_owner = nullptr;
}

BOOL CGdiObject::Own(std::shared_ptr<GdiHandle> object)
{
    // The old handle goes even when the new one is null: a failed create leaves the object empty.
    DeleteObject();
    if (!object)
        return FALSE;
    m_object = std::move(object);
    m_object->m_owner = this;
    return TRUE;
}

BOOL CGdiObject::Attach(HGDIOBJ object)
{
    if (!object)
        return FALSE;
    // This share keeps the handle alive while its earlier owner, or this object itself, lets go of
    // it below.
    std::shared_ptr<GdiHandle> shared = TakeDetached(object);
    if (!shared)
        shared = object->shared_from_this();
    if (object->m_owner && object->m_owner != this)
        object->m_owner->m_object.reset();
    return Own(std::move(shared));
}

HGDIOBJ CGdiObject::Detach()
{
    if (!m_object)
        return nullptr;
    HGDIOBJ object = m_object.get();
    // An owned handle moves to the table; a borrowed one is merely let go.
    if (object->m_owner == this) {
        object->m_owner = nullptr;
        KeepDetached(std::move(m_object));
    }
    m_object.reset();
    return object;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_object)
        return FALSE;
    GdiHandle* object = m_object.get();
    const bool owned = object->m_owner == this;
    if (owned)
        object->m_owner = nullptr;
    m_object.reset();
    // A stand-in deletes the detached handle it stands for, and with it itself:
    // nothing of this object may be touched after that.
    if (!owned)
        TakeDetached(object);
    return TRUE;
}

BOOL CGdiObject::CreateStockObject(int id)
{
    HGDIOBJ stock = GetStockObject(id);
    if (!stock)
        return FALSE;
    DeleteObject();
    m_object = stock->shared_from_this();  // stock objects are never owned
    return TRUE;
}

int CGdiObject::GetObject(int size, void* buffer) const
{
    return ::GetObject(m_object.get(), size, buffer);
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ object)
{
    return object ? object->Object() : nullptr;
}

BOOL DeleteObject(HGDIOBJ object)
{
    if (!object || IsStockObject(object))
        return FALSE;
    // Going through the owner leaves that object empty instead of holding a deleted handle.
    if (object->Owner())
        return object->Owner()->DeleteObject();
    return TakeDetached(object) ? TRUE : FALSE;
}

int GetObject(HGDIOBJ object, int size, void* buffer)
{
    return object ? object->Describe(size, buffer) : 0;
}
