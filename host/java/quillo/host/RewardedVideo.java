package quillo.host;

import engine.NativeEngine;
import java.util.List;
import quillo.host.Answer.Kind;

/** A countdown in place of a video. Waiting it out earns the reward. */
final class RewardedVideo extends Sheet {
    private static final int SECONDS = 3;

    private final Answers answers;

    RewardedVideo(Answers answers) {
        super("Video break", linesWith(SECONDS), "Cancel");
        this.answers = answers;
    }

    @Override
    boolean isOver(long millisShown) {
        long secondsLeft = SECONDS - millisShown / 1000;
        lines = linesWith(secondsLeft);
        return secondsLeft <= 0;
    }

    @Override
    void onClosed(int choice) {
        answers.post(choice == NativeEngine.NO_CHOICE ? Kind.inVideoAdsSuccessed : Kind.inVideoAdsFailed);
    }

    private static List<String> linesWith(long secondsLeft) {
        return List.of("This pause stands in for a video.", "Your reward comes in " + secondsLeft + "…");
    }
}
