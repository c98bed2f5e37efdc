package com.shellora.tide_engine;

import android.media.AudioAttributes;
import android.media.SoundPool;

/** {@link EffectBook}'s pool on Android's SoundPool. */
final class SoundPoolEffects implements EffectBook.Pool {
    private static final int STREAMS = 16;

    private final SoundPool pool;

    private SoundPoolEffects(SoundPool pool) {
        this.pool = pool;
    }

    /** A book over a new pool, told when each sample has loaded. */
    static EffectBook book() {
        AudioAttributes attributes = new AudioAttributes.Builder()
                .setUsage(AudioAttributes.USAGE_GAME)
                .setContentType(AudioAttributes.CONTENT_TYPE_SONIFICATION)
                .build();
        SoundPool pool = new SoundPool.Builder().setMaxStreams(STREAMS).setAudioAttributes(attributes).build();
        EffectBook book = new EffectBook(new SoundPoolEffects(pool));
        pool.setOnLoadCompleteListener((loadedPool, sample, status) -> book.loaded(sample, status == 0));
        return book;
    }

    @Override
    public int load(String path) {
        return pool.load(path, 1);
    }

    @Override
    public int play(int sample, float left, float right, boolean loop, float rate) {
        return pool.play(sample, left, right, 1, loop ? -1 : 0, rate);
    }

    @Override
    public void stop(int stream) {
        pool.stop(stream);
    }

    @Override
    public void pause(int stream) {
        pool.pause(stream);
    }

    @Override
    public void resume(int stream) {
        pool.resume(stream);
    }

    @Override
    public void setVolume(int stream, float left, float right) {
        pool.setVolume(stream, left, right);
    }
}
