/*
 * Checks the library's Java natives from the side of the host: each is called through
 * callHostMethod, so the JVM resolves and enters it as it would for Java code. The first test
 * covers what loading the library sets up, the second sends a table of results through a
 * HostResultProbe and compares the effects it collects, and the third reads settings back through
 * natives that return a value. hostFolder must be set before the tests run.
 */
#include "Bridge.h"
#include "core/GameApplication.h"
#include "core/LanguageTranslator.h"
#include "core/host/HostCall.h"
#include "engine/platform/jni/Jni.h"
#include "support/HostResultProbe.h"

#include <gtest/gtest.h>

// A native is a static method too. Calling it as one has the JVM find it in the library, as it does for the host.

namespace quillo {
namespace {

TEST(NativesTest, LoadingTheLibraryHandsTheVMToTheEngineAndCreatesTheApplication)
{
    // A null application also casts to null, so this checks both that one exists and that it has
    // the right type.
    EXPECT_TRUE(dynamic_cast<GameApplication*>(engine::Application::current()));
    JNIEnv* env = engine::jni::environment();
    ASSERT_TRUE(env);
    JavaVM* vm = nullptr;
    EXPECT_EQ(env->GetJavaVM(&vm), JNI_OK);
    EXPECT_EQ(vm, engine::jni::javaVM());
}

TEST(NativesTest, EachResultHasItsEffect)
{
    constexpr const char* TakesText = "(Ljava/lang/String;)V";
    const struct {
        const char* native;
        const char* effects;
        // Rows that leave this out call a native that takes no parameters.
        const char* signature = "()V";
        HostValue argument = {};
    } cases[] = {
        {"inappPurchaseSuccessed", "PurchaseSucceed(code 😀)", TakesText, std::string("code 😀")},
        {"inappPurchaseFailed", "PurchaseFailed(other)", TakesText, std::string("other")},
        {"inappPurchaseFailed", "PurchaseFailed", TakesText, /* a null string */ {}},
        {"inPlayServicesLogInSuccessed", "PlayServiceLogInSucceed"},
        {"inPlayServicesLogInFailed", "PlayServiceLogInFailed"},
        {"inPlayServicesLogOutSuccessed", "PlayServiceLogOutSucceed"},
        {"inPlayServicesLogOutFailed", "PlayServiceLogOutFailed"},
        {"inGiftsAcceptedSuccessed", "GiftAcceptedSucceed"},
        {"inGiftsAcceptedFailed", "GiftAcceptedFailed"},
        {"inDataSyncSuccessed", "DataSyncSucceed"},
        {"inDataSyncFailed", "DataSyncFailed"},
        {"inVideoAdsSuccessed", "VideoAdsSucceed"},
        {"inVideoAdsFailed", "VideoAdsFailed"},
        {"inPromotionOfferSuccessed", "playing promotion promotionSucceeded coins=25", "(I)V", 25},
        {"inPromotionOfferFailed", "playing promotion promotionFailed coins=0"},
        {"inOfferSuccessed", "OfferSucceed coins=30", "(I)V", 30},
        {"inOfferFailed", "OfferFailed coins=0"},
        {"inTwitterShareSuccessed", "TwitterShareSucceed"},
        {"inTwitterShareFailed", "TwitterShareFailed"},
        {"inFileDownloadSucceed", "downloaded"},
        {"inFileDownloadFailed", "downloadFailed"},
    };
    HostResultProbe probe(hostFolder);
    for (const auto& row : cases) {
        EXPECT_EQ(probe.effectsOf([&] {
            // The span holds one value in every row, even under "()V", where the signature names
            // no parameter to take it.
            callHostMethod(row.native, row.signature, {&row.argument, 1});
        }),
                  row.effects)
            << row.native;
    }
}

TEST(NativesTest, TheHostCanReadTheSettings)
{
    const HostResultProbe probe(hostFolder);
    me_Language = "ODIA";
    // The translations must be loaded for the language set above before translate() supplies the
    // expected text.
    LanguageTranslator::getInstance()->LoadTranslationFile();
    const HostValue tag = std::string("Settings");

    EXPECT_EQ(callHostMethod("getSelectedLanguage", "()Ljava/lang/String;", {}), HostValue(me_Language));
    // Without this, an empty text on both sides would satisfy the next comparison.
    ASSERT_NE(translate("Settings"), "");
    EXPECT_EQ(callHostMethod("getNotificationText", "(Ljava/lang/String;)Ljava/lang/String;", {&tag, 1}),
              HostValue(translate("Settings")));
    // Both values are tried, so a native with a fixed answer fails one of the rounds.
    for (const bool enabled : {true, false}) {
        me_bPushNotification = enabled;
        EXPECT_EQ(callHostMethod("IsNotificationEnabled", "()Z", {}), HostValue(enabled));
    }
}

} // namespace
} // namespace quillo
