#include "platform/core/RuntimeClass.h"

#include <map>
#include <mutex>
#include <string>

namespace {

std::map<std::string, const CRuntimeClass*>& Registry()
{
    static std::map<std::string, const CRuntimeClass*> registry;
    return registry;
}

std::mutex& RegistryMutex()
{
    static std::mutex mutex;
    return mutex;
}

}  // namespace

const CRuntimeClass CObject::classCObject = {"CObject", 0xFFFF, nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

void CObject::Serialize(CArchive&) {}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == base)
            return true;
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* className)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    const auto it = Registry().find(className ? className : "");
    return it == Registry().end() ? nullptr : it->second;
}

RuntimeClassRegistration::RuntimeClassRegistration(const CRuntimeClass* runtimeClass)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    Registry()[runtimeClass->m_lpszClassName] = runtimeClass;
}
