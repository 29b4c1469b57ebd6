package quillo.host;

import java.io.IOException;

/** Loads the game's JNI ends, linked with the tests in this folder, and runs those against the real HostActivity. */
final class BridgeTests {
    private static native int run(String folder);

    public static void main(String[] arguments) throws IOException {
        System.load(arguments[0]);
        FakeScreen screen = new FakeScreen() {
            @Override
            public void showToast(String text) {
                if (text.equals("throw")) {
                    throw new IllegalStateException("asked to");
                }
            }
        };
        int status;
        try (Desk desk = new Desk(screen)) {
            status = run(desk.folder.toString());
        }
        System.exit(status);
    }
}
