// The native methods of engine.NativeEngine, through which a Java host runs the engine in a real window.

#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/overlay/Overlay.h"
#include "engine/platform/jni/Jni.h"
#include "engine/platform/sdl/FailureBox.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"

using namespace engine;
using jni::toText;

// The JVM finds a native method by its symbol: `seed` becomes Java_engine_NativeEngine_seed. A new
// name here needs the same one in the Java class.
#define ENGINE_NATIVE(Result, name) extern "C" JNIEXPORT Result JNICALL Java_engine_NativeEngine_##name

namespace {

// Differs from every button index and from Overlay::Cancelled, which is -1.
constexpr jint NoChoice = -2;

bool verbose = false;
std::unique_ptr<Platform> desktop;
// Declared after `desktop`, which it is built on, so that it is destroyed first at exit too.
std::unique_ptr<Engine> running;

std::vector<std::string> toTexts(JNIEnv* env, jobjectArray strings)
{
    std::vector<std::string> texts;
    for (jsize index = 0; index < env->GetArrayLength(strings); ++index) {
        // A frame for each element keeps one reference alive at a time, however long the array is.
        const jni::LocalFrame frame(env, 1);
        texts.push_back(toText(env, static_cast<jstring>(env->GetObjectArrayElement(strings, index))));
    }
    return texts;
}

} // namespace

ENGINE_NATIVE(void, setVerbose)(JNIEnv*, jclass, jboolean on)
{
    verbose = on;
    setVerboseLog(on);
}

ENGINE_NATIVE(void, seed)(JNIEnv*, jclass, jlong value)
{
    chance::seed(static_cast<std::uint64_t>(value));
}

ENGINE_NATIVE(jboolean, start)(JNIEnv* env, jclass, jstring assets, jstring data, jstring icon, jint width, jint height)
{
    WindowOptions options{.iconPath = toText(env, icon)};
    // Unless both are positive, the size in the options keeps its default.
    if (width > 0 && height > 0)
        options.size = Size{static_cast<float>(width), static_cast<float>(height)};
    const FailureNotes failure(verbose);
    desktop = makeSdlPlatform(options);
    running = std::make_unique<Engine>(*desktop, Engine::Folders{toText(env, assets), toText(env, data)});
    // The game's Application must exist by now, as current() is dereferenced. After a failed
    // launch both objects stay until stop().
    const bool launched = running->launch(*Application::current());
    if (!launched)
        failure.show();
    return launched;
}

ENGINE_NATIVE(jboolean, runFrame)(JNIEnv*, jclass, jboolean hostWaits)
{
    // Needs an earlier start(), as do the overlay calls below.
    return running->runFrame(hostWaits);
}

ENGINE_NATIVE(jboolean, canSave)(JNIEnv*, jclass)
{
    // May be asked before start() and after stop(): `running` is tested first, and the answer is
    // then false.
    return running && files().mayWrite();
}

ENGINE_NATIVE(void, stop)(JNIEnv*, jclass)
{
    // Saves while the engine still exists; the engine then goes before the platform it was given.
    store().sync();
    running.reset();
    desktop.reset();
}

ENGINE_NATIVE(void, showToast)(JNIEnv* env, jclass, jstring text)
{
    running->overlay().showToast(toText(env, text));
}

ENGINE_NATIVE(void, showSheet)(JNIEnv* env, jclass, jstring title, jobjectArray lines, jobjectArray buttons)
{
    running->overlay().showSheet({toText(env, title), toTexts(env, lines), toTexts(env, buttons)});
}

ENGINE_NATIVE(void, closeSheet)(JNIEnv*, jclass)
{
    running->overlay().closeSheet();
}

ENGINE_NATIVE(jint, takeSheetChoice)(JNIEnv*, jclass)
{
    // Gives 0 or more for a button, -1 for the back key and -2 when nothing was chosen. Each
    // choice is handed over once, so the host can ask on every frame.
    return running->overlay().takeSheetChoice().value_or(NoChoice);
}

ENGINE_NATIVE(void, setClipboard)(JNIEnv* env, jclass, jstring text)
{
    desktop->setClipboard(toText(env, text));
}
