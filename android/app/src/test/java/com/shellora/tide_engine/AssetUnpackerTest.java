package com.shellora.tide_engine;

import static org.junit.Assert.assertArrayEquals;
import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;
import static org.junit.Assert.fail;

import java.io.ByteArrayInputStream;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.Map;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

public class AssetUnpackerTest {
    @Rule
    public TemporaryFolder temporary = new TemporaryFolder();

    /** Packed files by name; opening "broken" fails halfway, as a damaged APK would. */
    private static final class Packed implements AssetUnpacker.Source {
        final Map<String, String> files = new LinkedHashMap<>();
        int opened;

        @Override
        public String[] list() {
            return files.keySet().toArray(new String[0]);
        }

        @Override
        public InputStream open(String name) throws IOException {
            ++opened;
            if (name.equals("broken")) throw new IOException("damaged");
            return new ByteArrayInputStream(files.get(name).getBytes(StandardCharsets.UTF_8));
        }
    }

    private static String read(File file) throws IOException {
        return new String(Files.readAllBytes(file.toPath()), StandardCharsets.UTF_8);
    }

    @Test
    public void unpacksOnceForEachVersionAndDropsWhatANewVersionLacks() throws IOException {
        File folder = new File(temporary.getRoot(), "assets");
        Packed packed = new Packed();
        packed.files.put("Title.png", "title");
        packed.files.put("main screen.mp3", "music");

        assertTrue(new AssetUnpacker(packed, folder, "7/100").unpackIfNeeded());
        assertEquals("title", read(new File(folder, "Title.png")));
        assertFalse("the same version again: nothing to do", new AssetUnpacker(packed, folder, "7/100").unpackIfNeeded());
        assertEquals(2, packed.opened);

        packed.files.remove("Title.png");
        packed.files.put("German.png", "german");
        assertTrue(new AssetUnpacker(packed, folder, "8/200").unpackIfNeeded());
        String[] names = folder.list();
        Arrays.sort(names);
        assertArrayEquals(new String[] {AssetUnpacker.VERSION_FILE, "German.png", "main screen.mp3"}, names);
    }

    @Test
    public void anUnpackingCutShortIsDoneAgainNextTime() throws IOException {
        File folder = new File(temporary.getRoot(), "assets");
        Packed packed = new Packed();
        packed.files.put("a.png", "a");
        new AssetUnpacker(packed, folder, "1").unpackIfNeeded();
        packed.files.put("broken", "?");
        AssetUnpacker next = new AssetUnpacker(packed, folder, "2");
        try {
            next.unpackIfNeeded();
            fail("a damaged file must stop the unpacking");
        } catch (IOException expected) {
            // the version is not written
        }
        assertFalse(next.isCurrent());
        assertFalse("nor is the old one left claiming the folder", new AssetUnpacker(packed, folder, "1").isCurrent());
        packed.files.remove("broken");
        assertTrue(next.unpackIfNeeded());
        assertTrue(next.isCurrent());
    }
}
