package com.shellora.tide_engine;

import java.util.ArrayList;
import java.util.List;

/** Natives that note each call, as "name(arguments)". */
final class RecordingNatives implements TideNatives {
    final List<String> calls = new ArrayList<>();

    @Override
    public void start(String deviceLocale, String filesDir, String assetsDir, int widthPx, int heightPx) {
        calls.add("start(" + deviceLocale + ", " + filesDir + ", " + assetsDir + ", " + widthPx + ", " + heightPx + ")");
    }

    @Override
    public void surfaceCreated() {
        calls.add("surfaceCreated()");
    }

    @Override
    public void surfaceChanged(int widthPx, int heightPx) {
        calls.add("surfaceChanged(" + widthPx + ", " + heightPx + ")");
    }

    @Override
    public void render(float seconds) {
        calls.add("render(" + seconds + ")");
    }

    @Override
    public void touch(int action, int pointerId, float xPx, float yPx) {
        calls.add("touch(" + action + ", " + pointerId + ", " + xPx + ", " + yPx + ")");
    }

    @Override
    public void keyUp(int keyCode) {
        calls.add("keyUp(" + keyCode + ")");
    }

    @Override
    public void pause() {
        calls.add("pause()");
    }

    @Override
    public void resume() {
        calls.add("resume()");
    }

    @Override
    public void lowMemory() {
        calls.add("lowMemory()");
    }

    List<String> take() {
        List<String> taken = new ArrayList<>(calls);
        calls.clear();
        return taken;
    }
}
