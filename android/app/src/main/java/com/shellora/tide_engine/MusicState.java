package com.shellora.tide_engine;

/**
 * The background music: what TideAudio's music methods decide over one player (MediaPlayer
 * on a device), and what the activity's trips away do to it.
 *
 * <p>The game plays, stops, pauses and resumes the music and sets its volume (to 0 while the
 * app is away). The activity going away pauses the player besides, so that a device in the
 * background plays nothing at all, and its return resumes it, unless the game paused or
 * stopped the music meanwhile. A play asked for while the activity is away starts when it
 * comes back.
 */
public final class MusicState {
    /** One track at a time: MediaPlayer's calls. */
    public interface Player {
        /** Opens a track and starts it; false when it cannot be played. */
        boolean open(String path, boolean loop, float volume);

        void start();

        void pause();

        void stop();

        void setVolume(float volume);
    }

    private final Player player;
    private boolean hasTrack;
    private boolean pausedByGame;
    private boolean activityAway;
    private boolean sounding; // the player is playing now
    private float volume = 1.0f;

    public MusicState(Player player) {
        this.player = player;
    }

    public synchronized void play(String path, boolean loop) {
        stop();
        hasTrack = player.open(path, loop, volume);
        pausedByGame = false;
        sounding = false;
        startIfDue();
    }

    public synchronized void stop() {
        if (hasTrack) player.stop();
        hasTrack = false;
        sounding = false;
    }

    public synchronized void pause() {
        pausedByGame = true;
        silence();
    }

    public synchronized void resume() {
        pausedByGame = false;
        startIfDue();
    }

    public synchronized void setVolume(float volume) {
        this.volume = Math.max(0.0f, Math.min(volume, 1.0f));
        if (Float.isNaN(volume)) this.volume = 0.0f;
        if (hasTrack) player.setVolume(this.volume);
    }

    public synchronized void activityPaused() {
        activityAway = true;
        silence();
    }

    public synchronized void activityResumed() {
        activityAway = false;
        startIfDue();
    }

    public synchronized boolean isSounding() {
        return sounding;
    }

    private void startIfDue() {
        if (!hasTrack || pausedByGame || activityAway || sounding) return;
        player.start();
        sounding = true;
    }

    private void silence() {
        if (!sounding) return;
        player.pause();
        sounding = false;
    }
}
