package quillo.host;

import engine.NativeEngine;
import java.io.File;

/**
 * Loads the game and runs its loop. The launcher passes the folders and the options as system properties.
 *
 * <p>The host uses no lambdas: the first one would add tens of milliseconds to every start.
 */
public final class Main {
    private Main() {}

    public static void main(String[] arguments) {
        if (loadLibrary() && play()) {
            System.exit(0);
        }
        unmakeDataFolder();
        System.exit(1);
    }

    /** A start that failed leaves no folder that the launcher made for it, as long as the folder is still empty. */
    private static void unmakeDataFolder() {
        String made = System.getProperty("quillo.made");
        if (made == null) {
            return;
        }
        File outermost = new File(made);
        for (File folder = new File(System.getProperty("quillo.data")); folder != null && folder.delete();
             folder = folder.getParentFile()) {
            if (folder.equals(outermost)) {
                return;
            }
        }
    }

    private static boolean loadLibrary() {
        try {
            System.load(System.getProperty("quillo.library"));
            return true;
        } catch (UnsatisfiedLinkError error) {
            Problems.report("cannot load the game", error);
            return false;
        }
    }

    private static boolean play() {
        String assets = System.getProperty("quillo.assets");
        String data = System.getProperty("quillo.data");
        NativeGame game = new NativeGame();
        Host host = new Host(new File(data, "host"), !Boolean.getBoolean("quillo.offline"), new WindowScreen(), game,
                             game, game, new HostLog(System.getProperty("quillo.log")));
        HostActivity.serve(host);

        NativeEngine.setVerbose(Boolean.getBoolean("quillo.verbose"));
        String seed = System.getProperty("quillo.seed");
        if (seed != null) {
            NativeEngine.seed(Long.parseUnsignedLong(seed));
        }

        int width = Integer.getInteger("quillo.width", 0);
        int height = Integer.getInteger("quillo.height", 0);
        boolean started = NativeEngine.start(assets, data, assets + "/AppIcon.png", width, height);
        while (started && NativeEngine.runFrame(host.isWaiting()) && !host.exitRequested) {
            host.afterFrame(System.nanoTime() / 1_000_000);
        }
        NativeEngine.stop();
        return started;
    }
}
