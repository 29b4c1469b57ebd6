package quillo.host;

/** A result for the game: which native to call and, for a purchase, with what code. */
record Answer(Answer.Kind kind, String code) {
    /** Named for the natives of {@link HostActivity}. */
    enum Kind {
        inappPurchaseSuccessed,
        inappPurchaseFailed,
        inPlayServicesLogInSuccessed,
        inPlayServicesLogInFailed,
        inPlayServicesLogOutSuccessed,
        inPlayServicesLogOutFailed,
        inDataSyncSuccessed,
        inDataSyncFailed,
        inVideoAdsSuccessed,
        inVideoAdsFailed,
        inTwitterShareSuccessed,
        inTwitterShareFailed,
        inPromotionOfferFailed,
        inOfferFailed,
        inFileDownloadFailed,
    }
}
