package quillo.host;

import engine.NativeEngine;

/** The game in the loaded library. */
final class NativeGame implements Game, Texts, Saving {
    @Override
    public String get(String tag) {
        return HostActivity.getNotificationText(tag);
    }

    @Override
    public boolean allowed() {
        return NativeEngine.canSave();
    }

    @Override
    public void deliver(Answer answer) {
        switch (answer.kind()) {
            case inappPurchaseSuccessed -> HostActivity.inappPurchaseSuccessed(answer.code());
            case inappPurchaseFailed -> HostActivity.inappPurchaseFailed(answer.code());
            case inPlayServicesLogInSuccessed -> HostActivity.inPlayServicesLogInSuccessed();
            case inPlayServicesLogInFailed -> HostActivity.inPlayServicesLogInFailed();
            case inPlayServicesLogOutSuccessed -> HostActivity.inPlayServicesLogOutSuccessed();
            case inPlayServicesLogOutFailed -> HostActivity.inPlayServicesLogOutFailed();
            case inDataSyncSuccessed -> HostActivity.inDataSyncSuccessed();
            case inDataSyncFailed -> HostActivity.inDataSyncFailed();
            case inVideoAdsSuccessed -> HostActivity.inVideoAdsSuccessed();
            case inVideoAdsFailed -> HostActivity.inVideoAdsFailed();
            case inTwitterShareSuccessed -> HostActivity.inTwitterShareSuccessed();
            case inTwitterShareFailed -> HostActivity.inTwitterShareFailed();
            case inPromotionOfferFailed -> HostActivity.inPromotionOfferFailed();
            case inOfferFailed -> HostActivity.inOfferFailed();
            case inFileDownloadFailed -> HostActivity.inFileDownloadFailed();
        }
    }
}
