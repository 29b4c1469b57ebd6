#pragma once

#include <jni.h>
#include <string>
#include <string_view>

/// What the engine's natives and a game's own JNI code both need.
namespace engine::jni {

inline constexpr jint Version = JNI_VERSION_1_4;

/// Keeps the VM that loaded the library; JNI_OnLoad hands it over before anything else.
void setJavaVM(JavaVM* vm);
/// Null until JNI_OnLoad has run.
JavaVM* javaVM();
/// The calling thread's environment, attaching the thread if it is not yet. Null without a VM, or if attaching fails.
JNIEnv* environment();

/// Real UTF-8, not JNI's modified form, so every character crosses intact. A null string gives an empty text.
std::string toText(JNIEnv* env, jstring string);
/// Bytes that are not UTF-8 become U+FFFD.
jstring toJava(JNIEnv* env, std::string_view text);

/// Logs and clears a pending exception, thrown by `where`. False if there is none.
bool clearException(JNIEnv* env, const char* where);

/// Frees the local references made during its life. One frame of the game may call Java any number of times.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, int capacity) : m_env(env) { m_env->PushLocalFrame(capacity); }
    ~LocalFrame() { m_env->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* m_env;
};

} // namespace engine::jni
