/*
 * Lets Java run the linked GoogleTest cases, with hostFolder set before the first one starts.
 */
#include "Bridge.h"

#include "engine/platform/jni/Jni.h"

#include <gtest/gtest.h>

extern "C" JNIEXPORT jint JNICALL Java_quillo_host_BridgeTests_run(JNIEnv* env, jclass, jstring folder)
{
    quillo::hostFolder = engine::jni::toText(env, folder);
    testing::InitGoogleTest();
    return RUN_ALL_TESTS();
}
