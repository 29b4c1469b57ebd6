package quillo.host;

import java.io.File;
import quillo.host.Answer.Kind;

/** Shares by way of the clipboard. */
final class Shares {
    // The game's ShareType.
    private static final int ASK_HELP = 2;
    private static final int RESULT = 3;
    private static final int WHATSAPP = 4;
    private static final int FACEBOOK = 6;

    private static final String INVITATION = "I am playing Quillo, a word puzzle in eleven languages.";

    private final Screen screen;
    private final Connection connection;
    private final Answers answers;
    private final Texts texts;

    Shares(Screen screen, Connection connection, Answers answers, Texts texts) {
        this.screen = screen;
        this.connection = connection;
        this.answers = answers;
        this.texts = texts;
    }

    void share(int kind, String screenshot) {
        switch (kind) {
            case WHATSAPP, FACEBOOK -> shareForReward(Kind.inVideoAdsSuccessed, Kind.inVideoAdsFailed);
            case ASK_HELP -> copyWithPicture("Can you help me with this Quillo puzzle?", screenshot);
            case RESULT -> copyWithPicture("Look how I did in Quillo!", screenshot);
            default -> copyWithPicture(INVITATION, screenshot);
        }
    }

    void tweet() {
        shareForReward(Kind.inTwitterShareSuccessed, Kind.inTwitterShareFailed);
    }

    private void shareForReward(Kind success, Kind failure) {
        if (connection.require()) {
            copy(INVITATION);
            answers.post(success);
        } else {
            answers.post(failure);
        }
    }

    private void copyWithPicture(String line, String screenshot) {
        copy(new File(screenshot).isFile() ? line + " " + screenshot : line);
    }

    private void copy(String text) {
        screen.setClipboard(text);
        screen.showToast(texts.get("HostCopied"));
    }
}
