#pragma once

#include "core/host/InterfaceManager.h"
#include "reliability/Dice.h"
#include "support/ScriptedHost.h"

#include <map>

namespace quillo {

/// A host that succeeds, fails or answers late, but keeps its side of the contract: exactly one answer to a request
/// that expects one, on a later step, with its state changed first, and none that was not asked for.
class FickleHost {
public:
    FickleHost(ScriptedHost& script, Dice& dice);

    /// Sends the answers that have come due.
    void step();
    bool owesAnswer() const { return !m_answers.empty(); }
    /// The game has been killed.
    void forgetRequests() { m_answers.clear(); }

    void setOnline(bool online);

private:
    using Answer = std::function<void(bool succeeded)>;

    void hear(const std::string& request);
    void owe(Answer answer);
    void owe(void (InterfaceManager::*success)(), void (InterfaceManager::*failure)());
    void sellCoins(const std::string& request);
    void setSignedIn(bool signedIn);

    ScriptedHost& m_script;
    Dice& m_dice;
    std::multimap<std::int64_t, Answer> m_answers; ///< By the step in which each is due.
    std::int64_t m_step = 0;
    bool m_online = true;
};

} // namespace quillo
