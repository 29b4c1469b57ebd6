package quillo.host;

import java.util.List;
import quillo.host.Answer.Kind;

/** Sells coin packs and prize rolls for no money. */
final class TestStore {
    static final String CURRENCY = "₹";

    private record Pack(String product, String price) {}

    /** Packs 1 to 5. The game shows the first price for the prize rolls too. */
    private static final List<Pack> PACKS =
        List.of(new Pack("pack_val_150", "10"), new Pack("pack_val_480", "30"), new Pack("pack_val_1100", "60"),
                new Pack("pack_val_2400", "120"), new Pack("pack_val_5000", "200"));
    private static final String COINS_FAILED = "CoinPurchaseFailed";
    private static final int CONFIRM = 0;

    private final Connection connection;
    private final Sheets sheets;
    private final Answers answers;
    private final Texts texts;

    TestStore(Connection connection, Sheets sheets, Answers answers, Texts texts) {
        this.connection = connection;
        this.sheets = sheets;
        this.answers = answers;
        this.texts = texts;
    }

    /** Empty for an unknown pack. */
    static String price(int pack) {
        return pack >= 1 && pack <= PACKS.size() ? PACKS.get(pack - 1).price() : "";
    }

    void sellCoins(String product, int coins) {
        for (int pack = 1; pack <= PACKS.size(); pack++) {
            if (PACKS.get(pack - 1).product().equals(product)) {
                sell(coins + " " + texts.get("HostCoins"), price(pack), "CoinSet" + pack + "PurchaseSucceed", COINS_FAILED);
                return;
            }
        }
        answers.post(Kind.inappPurchaseFailed, COINS_FAILED);
    }

    void sellRolls() {
        sell("10 " + texts.get("HostRolls"), price(1), "MiniRollPurchaseSucceed", "MiniRollPurchaseFailed");
    }

    private void sell(String goods, String price, String successCode, String failureCode) {
        if (!connection.require()) {
            answers.post(Kind.inappPurchaseFailed, failureCode);
            return;
        }
        List<String> lines = List.of(goods + "\t" + CURRENCY + " " + price, "", texts.get("HostTestStore"),
                                     texts.get("HostNoCharge"));
        sheets.open(new Sheet(texts.get("HostStore"), lines, texts.get("HostConfirm"), texts.get("HostCancel")) {
            @Override
            void onClosed(int choice) {
                if (choice == CONFIRM) {
                    answers.post(Kind.inappPurchaseSuccessed, successCode);
                } else {
                    answers.post(Kind.inappPurchaseFailed, failureCode);
                }
            }
        });
    }
}
