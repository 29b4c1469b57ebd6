#pragma once

#include "core/host/HostCall.h"

#include <array>
#include <type_traits>

namespace quillo {

/// Traces a call and hands it to callHostMethod().
HostValue forwardToHost(const char* name, const std::string& signature, std::span<const HostValue> arguments);

template <class Signature>
class HostMethod;

/// A static method of the host, called like a function. Its JNI signature follows from the C++ one. A method that
/// cannot be reached does nothing and gives the empty value of its result.
template <class Result, class... Params>
class HostMethod<Result(Params...)> {
public:
    constexpr explicit HostMethod(const char* name) : m_name(name) {}

    Result operator()(const Params&... params) const
    {
        static const std::string signature = (std::string("(") + ... + typeCode<Params>()) + ")" + typeCode<Result>();
        const std::array<HostValue, sizeof...(Params)> arguments{HostValue(params)...};

        [[maybe_unused]] const HostValue answer = forwardToHost(m_name, signature, arguments);
        if constexpr (!std::is_void_v<Result>)
            return std::holds_alternative<Result>(answer) ? std::get<Result>(answer) : Result();
    }

private:
    template <class T>
    static constexpr const char* typeCode()
    {
        if constexpr (std::is_void_v<T>)
            return "V";
        else if constexpr (std::is_same_v<T, bool>)
            return "Z";
        else if constexpr (std::is_same_v<T, int>)
            return "I";
        else if constexpr (std::is_same_v<T, double>)
            return "D";
        else
            return "Ljava/lang/String;";
    }

    const char* m_name;
};

} // namespace quillo
