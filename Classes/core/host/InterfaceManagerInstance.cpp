#include "core/host/InterfaceManagerInstance.h"

#include "core/Singleton.h"

namespace quillo {

namespace {
InterfaceManagerInstance* instance = nullptr;
} // namespace

InterfaceManagerInstance::InterfaceManagerInstance() : m_interfaceManager(std::make_unique<InterfaceManager>()) {}

InterfaceManagerInstance* InterfaceManagerInstance::getInstance()
{
    return instanceIn(instance);
}

InterfaceManager& host()
{
    return *InterfaceManagerInstance::getInstance()->getInterfaceManager();
}

} // namespace quillo
