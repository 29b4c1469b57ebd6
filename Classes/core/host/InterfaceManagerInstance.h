#pragma once

#include "core/host/InterfaceManager.h"

#include <memory>

namespace quillo {

/// Holds the InterfaceManager that serves the game. Game code reaches it through host().
class InterfaceManagerInstance {
public:
    InterfaceManagerInstance();

    static InterfaceManagerInstance* getInstance();

    /// Never null.
    InterfaceManager* getInterfaceManager() const { return m_interfaceManager.get(); }

private:
    std::unique_ptr<InterfaceManager> m_interfaceManager;
};

} // namespace quillo
