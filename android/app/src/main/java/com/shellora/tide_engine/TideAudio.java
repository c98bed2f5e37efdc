package com.shellora.tide_engine;

import android.content.Context;

/**
 * The sound of the game: the static methods the native side calls on the GL thread, with
 * full paths of files in the unpacked asset folder. Effects play on SoundPool and music on
 * MediaPlayer; what to do with each call is decided by {@link EffectBook} and
 * {@link MusicState}. Until the activity opens it, every call is silently dropped.
 */
public final class TideAudio {
    private static EffectBook effects;
    private static MusicState music;

    private TideAudio() {}

    static synchronized void open(Context context) {
        if (effects != null) return;
        effects = SoundPoolEffects.book();
        music = new MusicState(new MediaPlayerMusic(context));
    }

    static synchronized void activityPaused() {
        if (music != null) music.activityPaused();
    }

    static synchronized void activityResumed() {
        if (music != null) music.activityResumed();
    }

    public static synchronized void preloadEffect(String path) {
        if (effects != null) effects.preload(path);
    }

    public static synchronized int playEffect(String path, boolean loop, float pitch, float pan, float gain) {
        return effects != null ? effects.play(path, loop, pitch, pan, gain) : 0;
    }

    public static synchronized void stopEffect(int id) {
        if (effects != null) effects.stop(id);
    }

    public static synchronized void pauseAllEffects() {
        if (effects != null) effects.pauseAll();
    }

    public static synchronized void resumeAllEffects() {
        if (effects != null) effects.resumeAll();
    }

    public static synchronized void stopAllEffects() {
        if (effects != null) effects.stopAll();
    }

    public static synchronized void setEffectsVolume(float volume) {
        if (effects != null) effects.setVolume(volume);
    }

    public static synchronized void playMusic(String path, boolean loop) {
        if (music != null) music.play(path, loop);
    }

    public static synchronized void stopMusic() {
        if (music != null) music.stop();
    }

    public static synchronized void pauseMusic() {
        if (music != null) music.pause();
    }

    public static synchronized void resumeMusic() {
        if (music != null) music.resume();
    }

    public static synchronized void setMusicVolume(float volume) {
        if (music != null) music.setVolume(volume);
    }
}
