package com.shellora.tide_engine;

import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.Iterator;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * The sound effects, by the ids the game holds: what TideAudio's effect methods decide over a
 * pool of samples (SoundPool on a device).
 *
 * <p>A pool plays a sample only once it has loaded it, and loads in the background: a play
 * asked for before its sample is ready waits for it, a play of a sample that failed to load
 * gives id 0. Ids are the book's own, never reused, so stopping an old id never touches a
 * newer sound. The volume of a play is its gain times the effects volume, split by its pan
 * (-1 left .. 1 right); the pitch is the pool's rate, within what it can play (0.5 to 2).
 *
 * <p>The pool does not say when a sound ends: the book keeps every looping play (until it is
 * stopped) and the last {@link #REMEMBERED_PLAYS} of the others, enough to stop a voice line
 * that is still speaking.
 *
 * <p>Called on the GL thread and, for {@link #loaded}, on the pool's: every method is
 * synchronized.
 */
public final class EffectBook {
    /** A pool of decoded samples playing on streams: SoundPool's calls. */
    public interface Pool {
        /** Starts loading a file; its sample id, or 0 when it cannot be loaded. */
        int load(String path);

        /** Plays a loaded sample; its stream id, or 0. */
        int play(int sample, float left, float right, boolean loop, float rate);

        void stop(int stream);

        void pause(int stream);

        void resume(int stream);

        void setVolume(int stream, float left, float right);
    }

    public static final int REMEMBERED_PLAYS = 32;

    private enum Loading { LOADING, READY, FAILED }

    private static final class Play {
        final int sample;
        final boolean loop;
        final float pan;
        final float gain;
        final float rate;
        int stream; // 0 while it waits for its sample

        Play(int sample, boolean loop, float pan, float gain, float rate) {
            this.sample = sample;
            this.loop = loop;
            this.pan = pan;
            this.gain = gain;
            this.rate = rate;
        }
    }

    private final Pool pool;
    private final Map<String, Integer> samples = new HashMap<>();
    private final Map<Integer, Loading> loading = new HashMap<>();
    // By id, oldest first.
    private final LinkedHashMap<Integer, Play> plays = new LinkedHashMap<>();
    private int lastId;
    private float volume = 1.0f;
    private boolean paused;

    public EffectBook(Pool pool) {
        this.pool = pool;
    }

    public synchronized void preload(String path) {
        sampleOf(path);
    }

    /** The id of the play, or 0 when the file cannot be played. */
    public synchronized int play(String path, boolean loop, float pitch, float pan, float gain) {
        int sample = sampleOf(path);
        if (sample == 0) return 0;
        Play play = new Play(sample, loop, clamp(pan, -1.0f, 1.0f), clamp(gain, 0.0f, 1.0f), clamp(pitch, 0.5f, 2.0f));
        if (loading.get(sample) == Loading.READY && !paused) start(play);
        int id = ++lastId;
        plays.put(id, play);
        forgetOldPlays();
        return id;
    }

    /** The pool has loaded `sample` (or failed to): the plays waiting for it start now. */
    public synchronized void loaded(int sample, boolean ok) {
        loading.put(sample, ok ? Loading.READY : Loading.FAILED);
        for (Iterator<Play> it = plays.values().iterator(); it.hasNext();) {
            Play play = it.next();
            if (play.sample != sample || play.stream != 0) continue;
            if (!ok) {
                it.remove();
            } else if (!paused) {
                start(play);
            }
        }
    }

    public synchronized void stop(int id) {
        Play play = plays.remove(id);
        if (play != null && play.stream != 0) pool.stop(play.stream);
    }

    public synchronized void stopAll() {
        for (Play play : plays.values()) {
            if (play.stream != 0) pool.stop(play.stream);
        }
        plays.clear();
    }

    public synchronized void pauseAll() {
        paused = true;
        for (Play play : plays.values()) {
            if (play.stream != 0) pool.pause(play.stream);
        }
    }

    /** Resumes what was paused, and starts the plays that became ready meanwhile. */
    public synchronized void resumeAll() {
        paused = false;
        for (Play play : plays.values()) {
            if (play.stream != 0) {
                pool.resume(play.stream);
            } else if (loading.get(play.sample) == Loading.READY) {
                start(play);
            }
        }
    }

    public synchronized void setVolume(float volume) {
        this.volume = clamp(volume, 0.0f, 1.0f);
        for (Play play : plays.values()) {
            if (play.stream != 0) pool.setVolume(play.stream, left(play), right(play));
        }
    }

    /** The ids the book still knows, oldest first (for tests and logs). */
    public synchronized List<Integer> knownIds() {
        return new ArrayList<>(plays.keySet());
    }

    private int sampleOf(String path) {
        Integer known = samples.get(path);
        if (known != null) return loading.get(known) == Loading.FAILED ? 0 : known;
        int sample = pool.load(path);
        samples.put(path, sample);
        if (sample != 0) loading.putIfAbsent(sample, Loading.LOADING);
        return sample;
    }

    private void start(Play play) {
        play.stream = pool.play(play.sample, left(play), right(play), play.loop, play.rate);
    }

    private void forgetOldPlays() {
        ArrayDeque<Integer> oneShots = new ArrayDeque<>();
        for (Map.Entry<Integer, Play> entry : plays.entrySet()) {
            if (!entry.getValue().loop) oneShots.add(entry.getKey());
        }
        while (oneShots.size() > REMEMBERED_PLAYS) plays.remove(oneShots.poll());
    }

    private float left(Play play) {
        return volume * play.gain * (play.pan > 0.0f ? 1.0f - play.pan : 1.0f);
    }

    private float right(Play play) {
        return volume * play.gain * (play.pan < 0.0f ? 1.0f + play.pan : 1.0f);
    }

    private static float clamp(float value, float low, float high) {
        if (!(value >= low)) return low; // NaN too
        return Math.min(value, high);
    }
}
