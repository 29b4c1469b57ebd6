/*
 * Keeps the pointer to the shared holder, whose constructor creates the AndroidInterfaceManager,
 * and resolves host() through that holder at every call.
 */
#include "core/host/InterfaceManagerInstance.h"

#include "core/Singleton.h"
#include "core/host/AndroidInterfaceManager.h"

namespace quillo {

namespace {
InterfaceManagerInstance* instance = nullptr;
} // namespace

InterfaceManagerInstance::InterfaceManagerInstance() : m_interfaceManager(std::make_unique<AndroidInterfaceManager>())
{}

InterfaceManagerInstance* InterfaceManagerInstance::getInstance()
{
    return instanceIn(instance);
}

InterfaceManager& host()
{
    return *InterfaceManagerInstance::getInstance()->getInterfaceManager();
}

} // namespace quillo
