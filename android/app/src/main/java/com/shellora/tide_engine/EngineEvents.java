package com.shellora.tide_engine;

import java.util.ArrayDeque;
import java.util.Queue;

/**
 * What the UI thread has for the game, queued for the GL thread, where the natives must be
 * called: touches, released keys, the trips to the background and back, and low memory.
 * Any thread posts; the GL thread drains the queue, in order, before each frame and when the
 * activity pauses (before its surface goes).
 *
 * <p>Before the game has started there is no one to tell, and while it is away nothing is
 * shown to touch: such input is dropped. A pause while paused, or a resume while running,
 * says nothing new and is dropped too.
 */
public final class EngineEvents {
    private interface Event {
        void deliverTo(TideNatives natives);
    }

    private final Queue<Event> queue = new ArrayDeque<>();
    private boolean started;
    private boolean paused;

    /** Keys the system keeps (volume, power, ...) are not the game's. */
    public static boolean isGameKey(int keyCode) {
        switch (keyCode) {
            case 24: // volume up
            case 25: // volume down
            case 26: // power
            case 164: // mute
            case 3: // home
                return false;
            default:
                return keyCode >= 0;
        }
    }

    /** The game started: input is heard from now on. Called on the GL thread. */
    public synchronized void started() {
        started = true;
    }

    public synchronized void touch(int action, int pointerId, float xPx, float yPx) {
        if (!started || paused) return;
        queue.add(natives -> natives.touch(action, pointerId, xPx, yPx));
    }

    /**
     * Whether the game takes the key: one of its keys while it runs. Before it has started
     * the back key is the system's, so that a child can leave while the assets unpack.
     */
    public synchronized boolean takesKey(int keyCode) {
        return started && !paused && isGameKey(keyCode);
    }

    /** Whether the key was the game's (and so taken). */
    public synchronized boolean keyUp(int keyCode) {
        if (!takesKey(keyCode)) return false;
        queue.add(natives -> natives.keyUp(keyCode));
        return true;
    }

    public synchronized void pause() {
        if (paused) return;
        paused = true;
        if (started) queue.add(TideNatives::pause);
    }

    public synchronized void resume() {
        if (!paused) return;
        paused = false;
        if (started) queue.add(TideNatives::resume);
    }

    public synchronized void lowMemory() {
        if (started) queue.add(TideNatives::lowMemory);
    }

    public synchronized boolean isPaused() {
        return paused;
    }

    /** Delivers everything queued, in order. Called on the GL thread. */
    public void drainTo(TideNatives natives) {
        for (Event event = next(); event != null; event = next()) event.deliverTo(natives);
    }

    private synchronized Event next() {
        return queue.poll();
    }
}
