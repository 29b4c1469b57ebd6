/*
 * Gives native code its Java environment and carries text across as UTF-8 bytes, using Java's own
 * String methods for the conversion. The one VM pointer is shared by all threads, while
 * environment() finds or makes the attachment of the calling thread.
 */
#include "engine/platform/jni/Jni.h"

#include "engine/base/Log.h"

namespace engine::jni {

namespace {
// Enough for each function here, which makes at most four in its own frame.
constexpr int LocalReferences = 8;
JavaVM* keptVM = nullptr;
} // namespace

void setJavaVM(JavaVM* vm)
{
    keptVM = vm;
}

JavaVM* javaVM()
{
    return keptVM;
}

JNIEnv* environment()
{
    void* env = nullptr;
    if (!keptVM)
        return nullptr;
    // Any failure other than a detached thread leaves `env` null, and so gives null as well.
    if (keptVM->GetEnv(&env, Version) == JNI_EDETACHED && keptVM->AttachCurrentThread(&env, nullptr) != JNI_OK)
        return nullptr;
    return static_cast<JNIEnv*>(env);
}

std::string toText(JNIEnv* env, jstring string)
{
    if (!string)
        return {};
    const LocalFrame frame(env, LocalReferences);
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(string, getBytes, env->NewStringUTF("UTF-8")));
    // The exception stays pending for the caller, who can pass it to clearException().
    if (env->ExceptionCheck())
        return {};

    std::string text(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    return text;
}

jstring toJava(JNIEnv* env, std::string_view text)
{
    // Not a LocalFrame, which would free the new string too: PopLocalFrame() hands that one
    // reference on to the caller's frame. It is null if an allocation failed.
    env->PushLocalFrame(LocalReferences);
    jobject string = nullptr;
    const auto length = static_cast<jsize>(text.size());
    if (jbyteArray bytes = env->NewByteArray(length)) {
        env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
        jclass type = env->FindClass("java/lang/String");
        jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
        string = env->NewObject(type, constructor, bytes, env->NewStringUTF("UTF-8"));
    }
    return static_cast<jstring>(env->PopLocalFrame(string));
}

bool clearException(JNIEnv* env, const char* where)
{
    if (!env->ExceptionCheck())
        return false;
    const LocalFrame frame(env, LocalReferences);
    jthrowable exception = env->ExceptionOccurred();
    // Must come before the calls below, as JNI does not allow them while an exception is pending.
    env->ExceptionClear();

    jmethodID toString = env->GetMethodID(env->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    jobject description = env->CallObjectMethod(exception, toString);
    // toString() may throw as well; the description is then null and is logged as an empty text.
    env->ExceptionClear();
    logError("%s failed: %s", where, toText(env, static_cast<jstring>(description)).c_str());
    return true;
}

} // namespace engine::jni
