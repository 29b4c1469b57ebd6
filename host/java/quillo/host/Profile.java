package quillo.host;

import quillo.host.Answer.Kind;

/** Sign-in: a local profile, named after the login name and remembered between runs. */
final class Profile {
    private static final String SIGNED_IN = "signedIn";
    /** The game shows this name in the player's language. */
    private static final String GUEST = "Guest";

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

    String name() {
        return isSignedIn() ? System.getProperty("user.name") : GUEST;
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
