#pragma once

#include "core/host/HostCall.h"

#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace quillo {

/// Stands where the Java host does: notes each request and answers getters from a table. It sends no result of its own;
/// a test does that through the bridge's entry points, as in `host().OnVideoAdsSuccess()`.
class ScriptedHost {
public:
    ScriptedHost();
    ~ScriptedHost();
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;

    /// What each getter answers, by the name of its Java method. The host starts online and signed out.
    std::map<std::string, HostValue, std::less<>> answers;
    /// One line a request: the Java method's name and its arguments, with a blank between: "showInterstitial 5".
    std::vector<std::string> requests;
    /// Hears each such line as it is noted.
    std::function<void(const std::string& request)> onRequest;

    /// How many requests are `words`, or begin with them.
    int count(std::string_view words) const;

    HostValue call(std::string_view name, std::string_view signature, std::span<const HostValue> arguments);
};

} // namespace quillo
