package com.shellora.tide_engine;

import android.content.Context;
import android.media.AudioAttributes;
import android.media.MediaPlayer;
import android.util.Log;

import java.io.IOException;

/** {@link MusicState}'s player on Android's MediaPlayer: one at a time, made per track. */
final class MediaPlayerMusic implements MusicState.Player {
    private static final String TAG = "tide";

    private final Context context;
    private MediaPlayer player;

    MediaPlayerMusic(Context context) {
        this.context = context.getApplicationContext();
    }

    @Override
    public boolean open(String path, boolean loop, float volume) {
        release();
        MediaPlayer opened = new MediaPlayer();
        try {
            opened.setAudioAttributes(new AudioAttributes.Builder()
                    .setUsage(AudioAttributes.USAGE_GAME)
                    .setContentType(AudioAttributes.CONTENT_TYPE_MUSIC)
                    .build());
            opened.setDataSource(path);
            opened.setLooping(loop);
            opened.setVolume(volume, volume);
            opened.prepare();
        } catch (IOException | RuntimeException e) {
            Log.e(TAG, "music: cannot play " + path + ": " + e);
            opened.release();
            return false;
        }
        player = opened;
        return true;
    }

    @Override
    public void start() {
        if (player != null) player.start();
    }

    @Override
    public void pause() {
        if (player != null) player.pause();
    }

    @Override
    public void stop() {
        release();
    }

    @Override
    public void setVolume(float volume) {
        if (player != null) player.setVolume(volume, volume);
    }

    private void release() {
        if (player == null) return;
        player.release();
        player = null;
    }
}
