package com.shellora.tide_engine;

/**
 * The natives of libshellora.so that the engine activity calls, every one on the GL thread.
 * Sizes and positions are in pixels of the surface, the origin top left.
 */
public interface TideNatives {
    void start(String deviceLocale, String filesDir, String assetsDir, int widthPx, int heightPx);

    /** A new GL context after the old one was lost: the game makes its GL objects again. */
    void surfaceCreated();

    void surfaceChanged(int widthPx, int heightPx);

    void render(float seconds);

    /** A MotionEvent action (0 down, 1 up, 2 move, 3 cancel, 5 and 6 a further finger). */
    void touch(int action, int pointerId, float xPx, float yPx);

    void keyUp(int keyCode);

    void pause();

    void resume();

    void lowMemory();
}
