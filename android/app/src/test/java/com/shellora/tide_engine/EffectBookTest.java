package com.shellora.tide_engine;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertNotEquals;
import static org.junit.Assert.assertTrue;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import org.junit.Test;

public class EffectBookTest {
    /** A pool whose samples load when the test says; "bad" files cannot be loaded at all. */
    private static final class FakePool implements EffectBook.Pool {
        final List<String> calls = new ArrayList<>();
        int lastSample;
        int lastStream = 100;

        @Override
        public int load(String path) {
            calls.add("load(" + path + ")");
            return path.startsWith("bad") ? 0 : ++lastSample;
        }

        @Override
        public int play(int sample, float left, float right, boolean loop, float rate) {
            calls.add("play(" + sample + ", " + left + ", " + right + ", " + loop + ", " + rate + ") = " + ++lastStream);
            return lastStream;
        }

        @Override
        public void stop(int stream) {
            calls.add("stop(" + stream + ")");
        }

        @Override
        public void pause(int stream) {
            calls.add("pause(" + stream + ")");
        }

        @Override
        public void resume(int stream) {
            calls.add("resume(" + stream + ")");
        }

        @Override
        public void setVolume(int stream, float left, float right) {
            calls.add("setVolume(" + stream + ", " + left + ", " + right + ")");
        }

        List<String> take() {
            List<String> taken = new ArrayList<>(calls);
            calls.clear();
            return taken;
        }
    }

    private final FakePool pool = new FakePool();
    private final EffectBook book = new EffectBook(pool);

    @Test
    public void aPlayWaitsForItsSampleAndAFailedOneGivesNoId() {
        book.preload("tap.mp3");
        int id = book.play("tap.mp3", false, 1.0f, 0.0f, 1.0f);
        assertEquals("loaded once, nothing plays yet", Collections.singletonList("load(tap.mp3)"), pool.take());
        book.loaded(1, true);
        assertEquals(Collections.singletonList("play(1, 1.0, 1.0, false, 1.0) = 101"), pool.take());
        book.stop(id);
        assertEquals(Collections.singletonList("stop(101)"), pool.take());

        assertEquals(0, book.play("bad.mp3", false, 1.0f, 0.0f, 1.0f));
        int waiting = book.play("voice.mp3", false, 1.0f, 0.0f, 1.0f);
        book.loaded(2, false);
        assertEquals(0, book.play("voice.mp3", false, 1.0f, 0.0f, 1.0f));
        assertTrue("a failed sample's waiting play is forgotten", !book.knownIds().contains(waiting));
    }

    @Test
    public void idsAreNeverReusedAndAnOldIdStopsNothingNew() {
        book.preload("a.mp3");
        book.loaded(1, true);
        int first = book.play("a.mp3", false, 1.0f, 0.0f, 1.0f);
        book.stop(first);
        int second = book.play("a.mp3", false, 1.0f, 0.0f, 1.0f);
        assertNotEquals(first, second);
        pool.take();
        book.stop(first);
        assertEquals(Collections.emptyList(), pool.take());
    }

    @Test
    public void volumePanGainAndPitchShapeEachStream() {
        book.preload("a.mp3");
        book.loaded(1, true);
        book.setVolume(0.5f);
        book.play("a.mp3", true, 4.0f, 0.5f, 0.8f); // pitch beyond the pool's rates
        book.play("a.mp3", false, 0.1f, -1.0f, Float.NaN);
        book.setVolume(1.0f);
        assertEquals(Arrays.asList("load(a.mp3)", "play(1, 0.2, 0.4, true, 2.0) = 101",
                "play(1, 0.0, 0.0, false, 0.5) = 102", "setVolume(101, 0.4, 0.8)", "setVolume(102, 0.0, 0.0)"),
                pool.take());
    }

    @Test
    public void pausedPlaysWaitAndResumeTogether() {
        book.preload("a.mp3");
        book.loaded(1, true);
        book.play("a.mp3", true, 1.0f, 0.0f, 1.0f);
        book.preload("b.mp3");
        book.pauseAll();
        book.play("b.mp3", false, 1.0f, 0.0f, 1.0f);
        book.loaded(2, true); // ready while paused: it waits for the resume
        book.resumeAll();
        book.stopAll();
        assertEquals(Arrays.asList("load(a.mp3)", "play(1, 1.0, 1.0, true, 1.0) = 101", "load(b.mp3)", "pause(101)",
                "resume(101)", "play(2, 1.0, 1.0, false, 1.0) = 102", "stop(101)", "stop(102)"), pool.take());
        assertEquals(Collections.emptyList(), book.knownIds());
    }

    @Test
    public void loopsAreKeptWhileOldOneShotsAreForgotten() {
        book.preload("a.mp3");
        book.loaded(1, true);
        int loop = book.play("a.mp3", true, 1.0f, 0.0f, 1.0f);
        int firstShot = book.play("a.mp3", false, 1.0f, 0.0f, 1.0f);
        for (int i = 0; i < EffectBook.REMEMBERED_PLAYS; ++i) book.play("a.mp3", false, 1.0f, 0.0f, 1.0f);
        List<Integer> known = book.knownIds();
        assertEquals(EffectBook.REMEMBERED_PLAYS + 1, known.size());
        assertTrue(known.contains(loop));
        assertTrue(!known.contains(firstShot));
        pool.take();
        book.stop(loop);
        assertEquals(Collections.singletonList("stop(101)"), pool.take());
    }
}
