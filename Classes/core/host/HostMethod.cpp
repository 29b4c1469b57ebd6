/*
 * Traces the method name in the log, then passes the call on unchanged; the trace appears even
 * when the host cannot be reached.
 */
#include "core/host/HostMethod.h"

#include "engine/base/Log.h"

namespace quillo {

HostValue forwardToHost(const char* name, const std::string& signature, std::span<const HostValue> arguments)
{
    engine::logTagged("JNI", "in %sJNI method ", name);
    engine::logTagged("JNI", "in end method of JniInterface");
    return callHostMethod(name, signature.c_str(), arguments);
}

} // namespace quillo
