package quillo.host;

import quillo.host.Answer.Kind;

/** The saved game, in a local file. */
final class CloudSave {
    private final HostFile file;
    private final Connection connection;
    private final Answers answers;
    private String loaded = "";

    CloudSave(HostFile file, Connection connection, Answers answers) {
        this.file = file;
        this.connection = connection;
        this.answers = answers;
    }

    void save(String document) {
        file.write(document);
    }

    void load() {
        loaded = connection.require() ? file.read() : "";
        answers.post(loaded.isEmpty() ? Kind.inDataSyncFailed : Kind.inDataSyncSuccessed);
    }

    /** What the last load found. */
    String loadedDocument() {
        return loaded;
    }
}
