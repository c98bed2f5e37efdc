package com.shellora.tide_engine;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;

import java.util.Arrays;
import java.util.Collections;
import org.junit.Test;

public class EngineEventsTest {
    private final RecordingNatives natives = new RecordingNatives();
    private final EngineEvents events = new EngineEvents();

    @Test
    public void inputBeforeTheStartIsDroppedAndTheBackKeyLeftToTheSystem() {
        events.touch(0, 0, 1.0f, 2.0f);
        assertFalse(events.keyUp(4));
        events.pause();
        events.resume();
        events.lowMemory();
        events.drainTo(natives);
        assertEquals(Collections.emptyList(), natives.take());
    }

    @Test
    public void eventsArriveInOrderFromAnyThread() throws InterruptedException {
        events.started();
        Thread ui = new Thread(() -> {
            events.touch(0, 3, 1.0f, 2.0f);
            events.touch(2, 3, 5.0f, 6.0f);
            events.touch(1, 3, 5.0f, 6.0f);
            events.keyUp(4);
            events.lowMemory();
        });
        ui.start();
        ui.join();
        events.drainTo(natives);
        assertEquals(Arrays.asList("touch(0, 3, 1.0, 2.0)", "touch(2, 3, 5.0, 6.0)", "touch(1, 3, 5.0, 6.0)",
                "keyUp(4)", "lowMemory()"), natives.take());
        events.drainTo(natives);
        assertEquals(Collections.emptyList(), natives.take());
    }

    @Test
    public void awayNothingIsTouchedAndTripsAreToldOnce() {
        events.started();
        events.pause();
        events.pause();
        events.touch(0, 0, 1.0f, 2.0f);
        assertFalse("away, the keys are the system's", events.keyUp(4));
        events.resume();
        events.resume();
        events.keyUp(4);
        events.drainTo(natives);
        assertEquals(Arrays.asList("pause()", "resume()", "keyUp(4)"), natives.take());
    }

    @Test
    public void theSystemKeepsItsOwnKeys() {
        events.started();
        for (int key : new int[] {3, 24, 25, 26, 164, -1}) assertFalse("key " + key, events.keyUp(key));
        assertTrue(events.keyUp(4));
        assertTrue(events.keyUp(82));
        events.drainTo(natives);
        assertEquals(Arrays.asList("keyUp(4)", "keyUp(82)"), natives.take());
    }
}
