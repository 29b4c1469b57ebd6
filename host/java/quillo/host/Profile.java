package quillo.host;

import quillo.host.Answer.Kind;

/** Sign-in: a local profile, named after the login name and remembered between runs. */
final class Profile {
    private static final String SIGNED_IN = "signedIn";

    private final Records records;
    private final Connection connection;
    private final Answers answers;

    Profile(Records records, Connection connection, Answers answers) {
        this.records = records;
        this.connection = connection;
        this.answers = answers;
    }

    boolean isSignedIn() {
        return records.get(SIGNED_IN) != 0;
    }

    /** Empty while signed out; the game then shows the name that the player gave it. */
    String name() {
        return isSignedIn() ? System.getProperty("user.name") : "";
    }

    void signIn() {
        answers.post(setSignedIn(true) ? Kind.inPlayServicesLogInSuccessed : Kind.inPlayServicesLogInFailed);
    }

    void signOut() {
        answers.post(setSignedIn(false) ? Kind.inPlayServicesLogOutSuccessed : Kind.inPlayServicesLogOutFailed);
    }

    private boolean setSignedIn(boolean signedIn) {
        if (!connection.require()) {
            return false;
        }
        records.set(SIGNED_IN, signedIn ? 1 : 0);
        return true;
    }
}
