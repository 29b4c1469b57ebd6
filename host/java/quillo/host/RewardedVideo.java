package quillo.host;

import engine.NativeEngine;
import java.util.List;
import quillo.host.Answer.Kind;

/** A countdown in place of a video. Waiting it out earns the reward. */
final class RewardedVideo extends Sheet {
    private static final int SECONDS = 3;

    private final Answers answers;
    private final Texts texts;

    RewardedVideo(Answers answers, Texts texts) {
        super(texts.get("HostVideo"), linesWith(texts, SECONDS), texts.get("HostCancel"));
        this.answers = answers;
        this.texts = texts;
    }

    @Override
    boolean isOver(long millisShown) {
        long secondsLeft = SECONDS - millisShown / 1000;
        lines = linesWith(texts, secondsLeft);
        return secondsLeft <= 0;
    }

    @Override
    void onClosed(int choice) {
        answers.post(choice == NativeEngine.NO_CHOICE ? Kind.inVideoAdsSuccessed : Kind.inVideoAdsFailed);
    }

    private static List<String> linesWith(Texts texts, long secondsLeft) {
        return List.of(texts.get("HostVideoNote"), texts.get("HostRewardIn") + " " + secondsLeft);
    }
}
