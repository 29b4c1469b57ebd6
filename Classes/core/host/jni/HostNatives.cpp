// The native methods of the host activity. The host calls them on the engine's thread, between two frames.

#include "core/Globals.h"
#include "core/LanguageTranslator.h"
#include "core/host/InterfaceManager.h"
#include "engine/platform/jni/Jni.h"

using namespace quillo;
using engine::jni::toJava;
using engine::jni::toText;

// Java finds a native by its exported name: HOST_NATIVE(void, inOfferFailed) becomes
// Java_quillo_host_HostActivity_inOfferFailed. extern "C" keeps C++ from mangling that name.
// Renaming the activity, its package or a method on one side only makes the call fail with an
// UnsatisfiedLinkError. The jclass parameter means that the natives are static in Java.
#define HOST_NATIVE(Result, name) extern "C" JNIEXPORT Result JNICALL Java_quillo_host_HostActivity_##name

// clang-format off
HOST_NATIVE(void, inappPurchaseSuccessed)(JNIEnv* env, jclass, jstring id) { host().OnInAppSuccess(toText(env, id)); }
// The id is a Java string reference, good only during this call, so it is turned into C++ text
// before it is handed on.
HOST_NATIVE(void, inappPurchaseFailed)(JNIEnv* env, jclass, jstring id) { host().OnInAppFailed(toText(env, id)); }
HOST_NATIVE(void, inPlayServicesLogInSuccessed)(JNIEnv*, jclass) { host().OnLogInSuccess(); }
HOST_NATIVE(void, inPlayServicesLogInFailed)(JNIEnv*, jclass) { host().OnLogInFailed(); }
HOST_NATIVE(void, inPlayServicesLogOutSuccessed)(JNIEnv*, jclass) { host().OnLogOutSuccess(); }
HOST_NATIVE(void, inPlayServicesLogOutFailed)(JNIEnv*, jclass) { host().OnLogOutFailed(); }
HOST_NATIVE(void, inGiftsAcceptedSuccessed)(JNIEnv*, jclass) { host().OnGiftsAcceptedSuccess(); }
HOST_NATIVE(void, inGiftsAcceptedFailed)(JNIEnv*, jclass) { host().OnGiftsAcceptedFailed(); }
HOST_NATIVE(void, inDataSyncSuccessed)(JNIEnv*, jclass) { host().OnDataSyncSuccess(); }
HOST_NATIVE(void, inDataSyncFailed)(JNIEnv*, jclass) { host().OnDataSyncFailed(); }
HOST_NATIVE(void, inVideoAdsSuccessed)(JNIEnv*, jclass) { host().OnVideoAdsSuccess(); }
HOST_NATIVE(void, inVideoAdsFailed)(JNIEnv*, jclass) { host().OnVideoAdsFailed(); }
// The coin count passes straight through; no range is checked at this point.
HOST_NATIVE(void, inPromotionOfferSuccessed)(JNIEnv*, jclass, jint coins) { host().OnPromotionOfferSuccess(coins); }
HOST_NATIVE(void, inPromotionOfferFailed)(JNIEnv*, jclass) { host().OnPromotionOfferFailed(); }
HOST_NATIVE(void, inOfferSuccessed)(JNIEnv*, jclass, jint coins) { host().OnOfferSuccess(coins); }
HOST_NATIVE(void, inOfferFailed)(JNIEnv*, jclass) { host().OnOfferFailed(); }
HOST_NATIVE(void, inTwitterShareSuccessed)(JNIEnv*, jclass) { host().OnTwitterShareSuccess(); }
HOST_NATIVE(void, inTwitterShareFailed)(JNIEnv*, jclass) { host().OnTwitterShareFailed(); }
// Download results bypass host() and only raise a flag, which other code has to read. Neither
// native clears the flag of the other, so a failure followed by a success leaves both set.
HOST_NATIVE(void, inFileDownloadSucceed)(JNIEnv*, jclass) { me_bDownloadCompleted = true; }
HOST_NATIVE(void, inFileDownloadFailed)(JNIEnv*, jclass) { me_bDownloadError = true; }
// From here on the host asks the game and gets its answer at once, read from the game's globals.
HOST_NATIVE(jstring, getSelectedLanguage)(JNIEnv* env, jclass) { return toJava(env, me_Language); }
HOST_NATIVE(jboolean, IsNotificationEnabled)(JNIEnv*, jclass) { return me_bPushNotification; }
// clang-format on

HOST_NATIVE(jstring, getNotificationText)(JNIEnv* env, jclass, jstring tag)
{
    // The tag is converted to C++ text, looked up in the translator, and the result goes back as a
    // new Java string.
    return toJava(env, LanguageTranslator::getInstance()->getTranslatorStringWithTag(toText(env, tag)));
}
