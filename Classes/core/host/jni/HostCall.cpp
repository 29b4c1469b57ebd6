/*
 * Carries calls from the game to static methods of the host activity through JNI. callHostMethod()
 * refreshes the environment, opens a local frame, looks up the class and method, converts the
 * arguments and invokes the method. These steps share env and hostClass, so their order matters,
 * and JNI_OnLoad must have stored javaVM before the first call. A missing environment, class or
 * method, or an exception thrown by the host, gives std::monostate.
 */
#include "core/host/HostCall.h"

#include "core/GameApplication.h"
#include "engine/base/Log.h"
#include "engine/platform/jni/Jni.h"

#include <cstring>
#include <vector>

namespace quillo {

namespace jni = engine::jni;
using engine::logTagged;

namespace {

/// The names of the natives in HostNatives.cpp follow from it.
constexpr const char* className = "quillo/host/HostActivity";
// The row with the most texts, rateAppJNI, needs one class reference and five strings, which
// leaves room to spare.
constexpr int MostLocalReferences = 16;

JavaVM* javaVM = nullptr;
JNIEnv* env = nullptr;
/// A local reference, good for the call in progress.
jclass hostClass = nullptr;

// A JNIEnv is valid only on its own thread, so env is fetched again for each call instead of being
// trusted from the last one.
bool refreshEnvironment()
{
    auto** slot = reinterpret_cast<void**>(&env);
    if (javaVM->GetEnv(slot, jni::Version) != JNI_OK) {
        logTagged("JNI", "Failed to get the environment using GetEnv()");
        return false;
    }
    if (javaVM->AttachCurrentThread(slot, nullptr) < 0) {
        logTagged("JNI", "Failed to get the environment using AttachCurrentThread()");
        return false;
    }
    return true;
}

// Also sets hostClass, which invoke() reads, so it must run first and within the same local frame.
// A failed lookup leaves a Java exception pending; it is cleared here because most JNI functions
// may not be called while one is.
jmethodID getHostMethodID(const char* name, const char* signature)
{
    hostClass = env->FindClass(className);
    if (!hostClass) {
        env->ExceptionClear();
        logTagged("JNI", "Give the correct Class Path");
        return nullptr;
    }
    jmethodID method = env->GetStaticMethodID(hostClass, name, signature);
    if (!method) {
        env->ExceptionClear();
        logTagged("JNI", "get method id of %s error", name);
    }
    return method;
}

// The member that is filled must agree with the type code in the signature, as a jvalue does not
// record its type. std::monostate leaves it zeroed.
jvalue toJava(const HostValue& value)
{
    jvalue result{};
    if (const bool* flag = std::get_if<bool>(&value))
        result.z = *flag ? JNI_TRUE : JNI_FALSE;
    else if (const int* whole = std::get_if<int>(&value))
        result.i = *whole;
    else if (const double* real = std::get_if<double>(&value))
        result.d = *real;
    else if (const std::string* text = std::get_if<std::string>(&value))
        result.l = jni::toJava(env, *text);
    return result;
}

HostValue invoke(jmethodID method, char resultType, const jvalue* arguments)
{
    switch (resultType) {
    case 'Z': return env->CallStaticBooleanMethodA(hostClass, method, arguments) != JNI_FALSE;
    case 'I': return env->CallStaticIntMethodA(hostClass, method, arguments);
    case 'D': return env->CallStaticDoubleMethodA(hostClass, method, arguments);
    case 'L': {
        jobject text = env->CallStaticObjectMethodA(hostClass, method, arguments);
        // After an exception the returned reference must not be used. The exception stays pending
        // here, so that callHostMethod() can still detect it.
        return env->ExceptionCheck() ? HostValue() : jni::toText(env, static_cast<jstring>(text));
    }
    default: env->CallStaticVoidMethodA(hostClass, method, arguments); return {};
    }
}

} // namespace

HostValue callHostMethod(const char* name, const char* signature, std::span<const HostValue> arguments)
{
    if (!refreshEnvironment())
        return {};
    const jni::LocalFrame frame(env, MostLocalReferences);
    jmethodID method = getHostMethodID(name, signature);
    if (!method)
        return {};

    std::vector<jvalue> values;
    for (const HostValue& argument : arguments)
        values.push_back(toJava(argument));
    // The character after ")" selects the JNI call: "(II)V" gives V and "(I)Ljava/lang/String;"
    // gives L.
    const HostValue answer = invoke(method, std::strchr(signature, ')')[1], values.data());
    return jni::clearException(env, name) ? HostValue() : answer;
}

} // namespace quillo

// The Java VM calls this when it loads the library. Both copies of the VM pointer are set before
// the application is constructed, and the returned value tells the VM which JNI version the
// library needs.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/)
{
    engine::jni::setJavaVM(vm);
    quillo::javaVM = vm;
    // It registers itself with the engine, which launches it when the host starts the loop.
    static quillo::GameApplication application;
    return engine::jni::Version;
}
