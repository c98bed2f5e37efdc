package com.shellora.tide_engine;

import static org.junit.Assert.assertEquals;

import java.util.Arrays;
import java.util.Collections;
import org.junit.Test;

public class EngineDriverTest {
    private static final long FRAME = 16_666_667L;

    private final RecordingNatives natives = new RecordingNatives();
    private final EngineEvents events = new EngineEvents();
    private final EngineDriver driver = new EngineDriver(natives, events, "fr_FR", "/data/files", "/data/files/assets");

    @Test
    public void startsAtTheFirstSizeAndRemakesOnLaterContexts() {
        driver.onSurfaceCreated();
        driver.onDrawFrame(0);
        assertEquals("nothing before the first size", Collections.emptyList(), natives.take());
        driver.onSurfaceChanged(1080, 1920);
        driver.onSurfaceChanged(1080, 2400);
        driver.onSurfaceCreated();
        driver.onSurfaceChanged(1080, 2400);
        assertEquals(Arrays.asList("start(fr_FR, /data/files, /data/files/assets, 1080, 1920)",
                "surfaceChanged(1080, 2400)", "surfaceCreated()", "surfaceChanged(1080, 2400)"), natives.take());
    }

    @Test
    public void framesDeliverTheQueueFirstAndTakeTheTimeBetweenThem() {
        driver.onSurfaceChanged(1080, 1920);
        natives.take();
        events.touch(0, 0, 10.0f, 20.0f);
        driver.onDrawFrame(5 * FRAME);
        driver.onDrawFrame(6 * FRAME);
        driver.onDrawFrame(6 * FRAME - 1); // a clock that went back
        driver.onDrawFrame(60 * FRAME); // a stall
        assertEquals(Arrays.asList("touch(0, 0, 10.0, 20.0)", "render(" + EngineDriver.FIRST_FRAME + ")",
                "render(" + FRAME / 1e9f + ")", "render(0.0)", "render(" + EngineDriver.LONGEST_FRAME + ")"),
                natives.take());
    }

    @Test
    public void theFirstFrameAndTheFirstAfterATripAwayAreStandardSteps() {
        driver.onSurfaceChanged(1080, 1920);
        natives.take();
        driver.onDrawFrame(1_000 * FRAME);
        events.pause();
        driver.deliverEvents();
        events.resume();
        driver.onDrawFrame(5_000 * FRAME);
        String first = "render(" + EngineDriver.FIRST_FRAME + ")";
        assertEquals(Arrays.asList(first, "pause()", "resume()", first), natives.take());
    }
}
