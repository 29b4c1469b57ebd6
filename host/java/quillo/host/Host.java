package quillo.host;

import java.io.File;
import quillo.host.Answer.Kind;

/**
 * The desktop's stand-ins for the services of a phone. They keep these rules:
 *
 * <ol>
 * <li>A request that expects an answer gets exactly one, on a later frame. No screen has a time-out, so silence would
 *     lock it. Cancelling and being offline are failures.
 * <li>No answer is volunteered: a stray video success would pay coins, and a stray sync overwrite the balance.
 * <li>State changes before the answer that reports it.
 * <li>No request waits for the player; some are made while a scene is being built.
 * </ol>
 */
final class Host {
    // The game's AdvertisementType and RateAppType.
    private static final int REWARDED_VIDEO = 5;
    private static final int RATING_REQUESTED = 1;

    final Screen screen;
    final Texts texts;
    final HostLog log;
    final Connection connection;
    final Answers answers;
    final Sheets sheets;
    final Profile profile;
    final Leaderboards leaderboards;
    final Achievements achievements;
    final CloudSave cloud;
    final TestStore store;
    final Shares shares;
    boolean exitRequested;

    Host(File folder, boolean online, Screen screen, Game game, Texts texts, Saving saving, HostLog log) {
        this.screen = screen;
        this.texts = texts;
        this.log = log;
        connection = new Connection(online, screen, texts);
        answers = new Answers(game, log);
        sheets = new Sheets(screen);

        Records records = new Records(new HostFile(new File(folder, "records"), saving));
        profile = new Profile(records, connection, answers);
        leaderboards = new Leaderboards(records, texts);
        achievements = new Achievements(records, texts);
        cloud = new CloudSave(new HostFile(new File(folder, "cloud"), saving), connection, answers);
        store = new TestStore(connection, sheets, answers, texts);
        shares = new Shares(screen, connection, answers, texts);
    }

    void afterFrame(long nowMillis) {
        sheets.update(nowMillis);
        answers.deliverDue();
    }

    /** Whether an answer or a sheet waits for the next frames, which a still screen must not sleep through. */
    boolean isWaiting() {
        return answers.isWaiting() || sheets.isWaiting();
    }

    /** Interstitials are neither shown nor answered. */
    void showAdvertisement(int kind) {
        if (kind != REWARDED_VIDEO) {
            return;
        }
        if (connection.require()) {
            sheets.open(new RewardedVideo(answers, texts));
        } else {
            answers.post(Kind.inVideoAdsFailed);
        }
    }

    /** The automatic prompt shows nothing. */
    void askForRating(int kind) {
        if (kind == RATING_REQUESTED) {
            screen.showToast(texts.get("HostRateThanks"));
        }
    }
}
