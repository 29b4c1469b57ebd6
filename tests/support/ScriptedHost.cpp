/*
 * Answers the game's calls to its Java host from within the test. callHostMethod() passes each
 * call to the ScriptedHost that is alive, which notes it as a request or looks up an answer,
 * depending on the signature.
 */
#include "support/ScriptedHost.h"

#include <algorithm>
#include <sstream>

namespace quillo {

namespace {

// Set by the constructor and cleared by the destructor, so only one host should live at a time.
// With none, every call gets an empty value.
ScriptedHost* current = nullptr;

struct Printer {
    std::ostream& out;

    void operator()(std::monostate) const {}
    void operator()(const auto& value) const { out << ' ' << std::boolalpha << value; }
};

} // namespace

HostValue callHostMethod(const char* name, const char* signature, std::span<const HostValue> arguments)
{
    return current ? current->call(name, signature, arguments) : HostValue();
}

ScriptedHost::ScriptedHost()
    : answers{{"isInternetConnected", true},
              {"getCurrencyType", std::string("INR")},
              {"getInAppValueForID", std::string("199.00")},
              {"getUpdateVersion", std::string("1.0.0")}}
{
    current = this;
}

ScriptedHost::~ScriptedHost()
{
    current = nullptr;
}

int ScriptedHost::count(std::string_view words) const
{
    // The blank makes whole words count: "showInterstitial" matches "showInterstitial 5", but
    // "show" does not.
    const std::string opening = std::string(words) + ' ';
    return static_cast<int>(std::ranges::count_if(
        requests, [&](const std::string& request) { return request == words || request.starts_with(opening); }));
}

HostValue ScriptedHost::call(std::string_view name, std::string_view signature, std::span<const HostValue> arguments)
{
    // A JNI signature ends with its return type, and V is void: "(I)V" is a request, whereas "()Z"
    // is a getter. Getters are not noted, and one without an entry gets an empty value.
    if (!signature.ends_with(")V")) {
        const auto answer = answers.find(name);
        return answer == answers.end() ? HostValue() : answer->second;
    }

    std::ostringstream line;
    line << name;
    for (const HostValue& argument : arguments)
        std::visit(Printer{line}, argument);
    // Noted before the handler runs, so that the handler already finds it in `requests`.
    requests.push_back(line.str());
    if (onRequest)
        onRequest(line.str());
    return {};
}

} // namespace quillo
