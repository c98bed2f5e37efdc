package com.shellora.tide_engine;

/**
 * The GL thread's side of the engine activity: what GLSurfaceView's renderer calls, turned
 * into the natives in the order the game needs them.
 *
 * <p>The game starts at the first surface size (it needs the size and a current context);
 * a later context (the old one lost while the app was away) makes the game remake its GL
 * objects; each frame first delivers the queued input, then draws, with the time since the
 * frame before: a standard 1/60 s for the first frame, and at most {@link #LONGEST_FRAME}
 * after a stall or a trip to the background, so that timers and animations do not jump.
 */
public final class EngineDriver {
    public static final float FIRST_FRAME = 1.0f / 60.0f;
    public static final float LONGEST_FRAME = 0.1f;

    private final TideNatives natives;
    private final EngineEvents events;
    private final String deviceLocale;
    private final String filesDir;
    private final String assetsDir;
    private boolean started;
    private long lastFrameNanos;
    private boolean framed;

    public EngineDriver(TideNatives natives, EngineEvents events, String deviceLocale, String filesDir,
            String assetsDir) {
        this.natives = natives;
        this.events = events;
        this.deviceLocale = deviceLocale;
        this.filesDir = filesDir;
        this.assetsDir = assetsDir;
    }

    public void onSurfaceCreated() {
        // The first context waits for its size to start the game.
        if (started) natives.surfaceCreated();
    }

    public void onSurfaceChanged(int widthPx, int heightPx) {
        if (started) {
            natives.surfaceChanged(widthPx, heightPx);
            return;
        }
        natives.start(deviceLocale, filesDir, assetsDir, widthPx, heightPx);
        started = true;
        events.started();
    }

    public void onDrawFrame(long nanoTime) {
        if (!started) return;
        events.drainTo(natives);
        float seconds = framed ? secondsBetween(lastFrameNanos, nanoTime) : FIRST_FRAME;
        framed = true;
        lastFrameNanos = nanoTime;
        natives.render(seconds);
    }

    /** Delivers the queued events now: the activity pauses and its surface may go. */
    public void deliverEvents() {
        if (started) events.drainTo(natives);
        // The next frame comes after the trip away: it counts as a first frame.
        if (events.isPaused()) framed = false;
    }

    static float secondsBetween(long fromNanos, long toNanos) {
        float seconds = (toNanos - fromNanos) / 1e9f;
        if (seconds < 0.0f) return 0.0f;
        return Math.min(seconds, LONGEST_FRAME);
    }
}
