package quillo.host;

import static quillo.host.HostActivity.*;

import java.io.IOException;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.stream.Collectors;
import java.util.stream.Stream;

/** Runs each method whose name begins with "test" on a fresh desk. */
final class HostRulesTest {
    private final Desk desk;
    private final FakeScreen screen;

    private HostRulesTest(Desk desk) {
        this.desk = desk;
        screen = desk.screen;
    }

    public static void main(String[] arguments) throws IOException, IllegalAccessException {
        int failures = 0;
        for (Method method : HostRulesTest.class.getDeclaredMethods()) {
            if (!method.getName().startsWith("test")) {
                continue;
            }
            System.out.println(method.getName());
            try (Desk desk = new Desk(new FakeScreen())) {
                method.invoke(new HostRulesTest(desk));
            } catch (InvocationTargetException failure) {
                failure.getCause().printStackTrace();
                failures++;
            }
        }
        System.exit(failures);
    }

    private static void expect(Object actual, Object wanted) {
        if (!actual.equals(wanted)) {
            throw new AssertionError("wanted " + wanted + " but got " + actual);
        }
    }

    private static void expectIn(String text, String part) {
        if (!text.contains(part)) {
            throw new AssertionError("wanted '" + part + "' in '" + text + "'");
        }
    }

    /** A request, the button pressed on its sheet if any, and its answers online and offline. */
    private record Case(Runnable request, String button, String online, String offline) {}

    private static final String COINS_FAILED = "inappPurchaseFailed CoinPurchaseFailed";
    private static final String ROLLS_FAILED = "inappPurchaseFailed MiniRollPurchaseFailed";
    private static final String VIDEO_FAILED = "inVideoAdsFailed";
    private static final List<Case> ANSWERED = List.of(
        new Case(() -> inappCoin("pack_val_150", 150), "Confirm", "inappPurchaseSuccessed CoinSet1PurchaseSucceed",
                 COINS_FAILED),
        new Case(() -> inappCoin("pack_val_5000", 5000), "Confirm", "inappPurchaseSuccessed CoinSet5PurchaseSucceed",
                 COINS_FAILED),
        new Case(() -> inappCoin("pack_val_480", 480), "Cancel", COINS_FAILED, COINS_FAILED),
        new Case(() -> inappCoin("pack_val_480", 480), "Escape", COINS_FAILED, COINS_FAILED),
        new Case(() -> inappCoin("no such pack", 1), null, COINS_FAILED, COINS_FAILED),
        new Case(() -> inappMiniRoll(), "Confirm", "inappPurchaseSuccessed MiniRollPurchaseSucceed", ROLLS_FAILED),
        new Case(() -> inappMiniRoll(), "Cancel", ROLLS_FAILED, ROLLS_FAILED),
        new Case(() -> showInterstitial(5), null, "inVideoAdsSuccessed", VIDEO_FAILED),
        new Case(() -> showInterstitial(5), "Cancel", VIDEO_FAILED, VIDEO_FAILED),
        new Case(() -> showInterstitial(5), "Escape", VIDEO_FAILED, VIDEO_FAILED),
        new Case(() -> shareScreenShot(4, "Whatsapp"), null, "inVideoAdsSuccessed", VIDEO_FAILED),
        new Case(() -> shareScreenShot(6, "FBShare"), null, "inVideoAdsSuccessed", VIDEO_FAILED),
        new Case(() -> shareTwitter(), null, "inTwitterShareSuccessed", "inTwitterShareFailed"),
        new Case(() -> playServicesLogIn(), null, "inPlayServicesLogInSuccessed", "inPlayServicesLogInFailed"),
        new Case(() -> playServicesLogOut(), null, "inPlayServicesLogOutSuccessed", "inPlayServicesLogOutFailed"),
        new Case(() -> showCloudData(), null, "inDataSyncSuccessed", "inDataSyncFailed"),
        new Case(() -> showCrossPromotionOffer(), null, "inPromotionOfferFailed", "inPromotionOfferFailed"),
        new Case(() -> showOfferWall(), null, "inOfferFailed", "inOfferFailed"),
        new Case(() -> DownloadFile("x"), null, "inFileDownloadFailed", "inFileDownloadFailed"));

    void testARequestGetsExactlyOneAnswerOnALaterFrame() {
        saveDataToCloud("{}");
        for (boolean online : List.of(true, false)) {
            desk.start(online);
            for (Case row : ANSWERED) {
                row.request().run();
                expect(desk.frames(1), List.of());
                if (online && row.button() != null) {
                    screen.press(row.button());
                }
                expect(desk.seconds(10), List.of(online ? row.online() : row.offline()));
                expect(screen.sheet, "");
            }
        }
    }

    void testInterstitialsPlainSharesAndTheAutomaticRatingAreNeverAnswered() {
        rateApp(2, "", "", "", "", "");
        expect(screen.toasts, List.of());
        for (boolean online : List.of(true, false)) {
            desk.start(online);
            for (int kind = 1; kind <= 3; kind++) {
                showInterstitial(kind);
                shareScreenShot(kind, "");
            }
            expect(desk.seconds(10), List.of());
            expect(screen.sheet, "");
        }
    }

    void testTheVideoCountsDownOnlyOnceItsTurnHasCome() {
        inappMiniRoll();
        showInterstitial(5);
        expect(desk.seconds(10), List.of());
        expectIn(screen.sheet, "No money is charged");
        screen.press("Cancel");
        expect(desk.seconds(2.8), List.of(ROLLS_FAILED));
        expectIn(screen.sheet, "until your reward: 1");
        expect(desk.seconds(0.4), List.of("inVideoAdsSuccessed"));
    }

    void testStateComesBeforeItsAnswerAndARequestInsideAnAnswerWaitsItsFrame() {
        List<String> seen = new ArrayList<>();
        saveDataToCloud("saved\ngame");
        desk.onAnswer = () -> {
            seen.add(isPlayServiceLoggedIn() + " " + getDataFromCloud());
            if (seen.size() == 1) {
                showCloudData();
            }
        };
        playServicesLogIn();
        expect(desk.frames(2), List.of("inPlayServicesLogInSuccessed"));
        expect(desk.frames(9), List.of("inDataSyncSuccessed"));
        expect(seen, List.of("true ", "true saved\ngame"));
    }

    void testTheProfileAndTheBestResultsOutliveARun() {
        playServicesLogIn();
        submitLevel(7);
        submitLevel(3);
        submitScore(2, 40);
        submitScore(2, 15);
        unlockAchievement(17);
        desk.start(true);

        expect(getProfileName(), System.getProperty("user.name"));
        showLeaderboard(0);
        showAchievements();
        desk.frames(1);
        expectIn(screen.sheet, "level\t7");
        expectIn(screen.sheet, "Challenge · हिंदी\t40");
        screen.press("Close");
        desk.frames(1);
        expectIn(screen.sheet, "Hustler\t–\nChallenge Sprint\tUnlocked");
    }

    void testADamagedFileCountsAsEmpty() throws IOException {
        playServicesLogIn();
        saveDataToCloud("{\"Coins\":125}");
        for (String name : List.of("host/records", "host/cloud")) {
            Path file = desk.folder.resolve(name);
            Files.writeString(file, Files.readString(file).replace(" 1", " 2").replace("125", "12"));
        }
        desk.start(true);
        expect(isPlayServiceLoggedIn(), false);
        showCloudData();
        expect(desk.frames(2), List.of("inDataSyncFailed"));
    }

    void testWhileTheGameCannotSaveTheHostWritesNothing() throws IOException {
        playServicesLogIn();
        saveDataToCloud("old");
        Path host = desk.folder.resolve("host");
        Map<Path, String> before = new HashMap<>();
        for (String name : List.of("records", "cloud")) {
            before.put(host.resolve(name), Files.readString(host.resolve(name)));
        }
        desk.saving = false;
        desk.start(true);
        playServicesLogOut();
        submitLevel(9);
        submitScore(1, 30);
        unlockAchievement(3);
        saveDataToCloud("new");
        desk.frames(2);
        try (Stream<Path> files = Files.list(host)) {
            expect(files.collect(Collectors.toSet()), before.keySet());
        }
        for (Map.Entry<Path, String> file : before.entrySet()) {
            expect(Files.readString(file.getKey()), file.getValue());
        }
        showCloudData();
        expect(desk.frames(2), List.of("inDataSyncSuccessed"));
        expect(getDataFromCloud(), "old");
    }

    void testAFailedSaveKeepsTheOldOne() throws IOException {
        saveDataToCloud("old");
        Files.createSymbolicLink(desk.folder.resolve("host/cloud.tmp"), Path.of("/dev/full"));
        saveDataToCloud("new");
        showCloudData();
        expect(getDataFromCloud(), "old");
    }

    void testAShareNamesTheScreenshotOnlyIfThereIsOne() throws IOException {
        Path picture = desk.folder.resolve("screenshot.png");
        shareScreenShot(3, picture.toString());
        expect(screen.clipboard.contains("screenshot.png"), false);
        Files.createFile(picture);
        shareScreenShot(3, picture.toString());
        expectIn(screen.clipboard, picture.toString());
    }

    void testSheetsAndToastsSpeakThePlayersLanguageAndOfflineIsTheGamesOwnWording() throws IOException {
        desk.speak("tamil");
        unlockAchievement(1);
        showAchievements();
        inappCoin("pack_val_480", 480);
        desk.frames(1);
        expectIn(screen.sheet, "சாதனைகள்\nNovice\tதிறக்கப்பட்டது");
        screen.press("மூடு");
        desk.frames(2);
        expectIn(screen.sheet, "சோதனைக் கடை\n480 நாணயங்கள்\t₹ 30");
        screen.press("ரத்துசெய்");
        expect(desk.frames(2), List.of(COINS_FAILED));
        shareScreenShot(1, "");
        sendGifts();
        showInbox();
        rateApp(1, "", "", "", "", "");
        desk.start(false);
        inappMiniRoll();
        expect(desk.frames(2), List.of(ROLLS_FAILED));
        expect(screen.toasts, List.of("கிளிப்போர்டுக்கு நகலெடுக்கப்பட்டது, பகிரத் தயார்.", "இப்போது பரிசுகள் எதுவும் இல்லை.",
                                      "உங்கள் இன்பாக்ஸ் காலியாக உள்ளது.", "நன்றி! விளையாட்டை மதிப்பிட இங்கே கடை எதுவும் இல்லை.",
                                      "இணைய இணைப்பைச் சரிபாருங்கள்"));
    }

    void testTheLogHasOneLineForEachRequestAndAnswer() throws IOException {
        showToastMessage("two\nlines\tand a tab");
        isInternetConnected();
        inappCoin("unknown", 5);
        desk.frames(2);
        expect(Files.readAllLines(desk.log), List.of("showToastMessage\ttwo\\nlines\\tand a tab", "inappCoin\tunknown\t5",
                                                     "inappPurchaseFailed\tCoinPurchaseFailed"));
    }
}
