package com.shellora.tide_engine;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import org.junit.Test;

public class MusicStateTest {
    private final List<String> calls = new ArrayList<>();
    private final MusicState music = new MusicState(new MusicState.Player() {
        @Override
        public boolean open(String path, boolean loop, float volume) {
            calls.add("open(" + path + ", " + loop + ", " + volume + ")");
            return !path.startsWith("bad");
        }

        @Override
        public void start() {
            calls.add("start()");
        }

        @Override
        public void pause() {
            calls.add("pause()");
        }

        @Override
        public void stop() {
            calls.add("stop()");
        }

        @Override
        public void setVolume(float volume) {
            calls.add("setVolume(" + volume + ")");
        }
    });

    private List<String> take() {
        List<String> taken = new ArrayList<>(calls);
        calls.clear();
        return taken;
    }

    @Test
    public void aTripAwayPausesThePlayerAndTheReturnResumesIt() {
        music.play("menu.mp3", true);
        music.setVolume(0.0f); // what the game does when the app goes away
        music.activityPaused();
        music.activityResumed();
        music.setVolume(1.0f);
        assertEquals(Arrays.asList("open(menu.mp3, true, 1.0)", "start()", "setVolume(0.0)", "pause()", "start()",
                "setVolume(1.0)"), take());
    }

    @Test
    public void whatTheGameDidWhileAwayHoldsOnItsReturn() {
        music.play("menu.mp3", true);
        music.activityPaused();
        music.pause();
        music.activityResumed();
        assertEquals("paused by the game: the return leaves it paused",
                Arrays.asList("open(menu.mp3, true, 1.0)", "start()", "pause()"), take());
        music.activityPaused();
        music.play("level.mp3", true);
        assertEquals("a play while away waits", Arrays.asList("stop()", "open(level.mp3, true, 1.0)"), take());
        music.activityResumed();
        assertEquals(Collections.singletonList("start()"), take());
    }

    @Test
    public void aTrackThatCannotBeOpenedIsSilence() {
        music.setVolume(Float.NaN);
        music.play("bad.mp3", false);
        music.resume();
        music.activityPaused();
        music.activityResumed();
        assertEquals(Collections.singletonList("open(bad.mp3, false, 0.0)"), take());
        assertFalse(music.isSounding());
    }
}
