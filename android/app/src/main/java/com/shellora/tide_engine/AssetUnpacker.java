package com.shellora.tide_engine;

import java.io.ByteArrayInputStream;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.HashSet;
import java.util.Set;

/**
 * Puts the game's assets where the native side reads them: a folder of plain files in the
 * app's own storage, unpacked from the APK on the first start and again whenever the assets'
 * version changes (an update of the app). The version is written last, so an unpacking cut
 * short (the app killed) is done again on the next start; each file is written beside its
 * place and renamed into it, and files of an older version that the new one lacks are
 * removed.
 */
public final class AssetUnpacker {
    /** The packed assets: the APK's, through AssetManager on a device. */
    public interface Source {
        String[] list() throws IOException;

        InputStream open(String name) throws IOException;
    }

    public static final String VERSION_FILE = ".assets-version";

    private final Source source;
    private final File folder;
    private final String version;

    public AssetUnpacker(Source source, File folder, String version) {
        this.source = source;
        this.folder = folder;
        this.version = version;
    }

    public File folder() {
        return folder;
    }

    /** Whether the folder holds this version's assets. */
    public boolean isCurrent() {
        File stamp = new File(folder, VERSION_FILE);
        try {
            return stamp.isFile() && new String(Files.readAllBytes(stamp.toPath()), StandardCharsets.UTF_8).equals(version);
        } catch (IOException e) {
            return false;
        }
    }

    /** Unpacks unless the folder is current; returns whether it unpacked. */
    public boolean unpackIfNeeded() throws IOException {
        if (isCurrent()) return false;
        unpack();
        return true;
    }

    private void unpack() throws IOException {
        if (!folder.isDirectory() && !folder.mkdirs()) throw new IOException("cannot create " + folder);
        File stamp = new File(folder, VERSION_FILE);
        if (stamp.exists() && !stamp.delete()) throw new IOException("cannot remove " + stamp);
        Set<String> names = new HashSet<>();
        for (String name : source.list()) {
            if (name.isEmpty() || name.contains("/") || name.equals(VERSION_FILE) || name.startsWith(".")) continue;
            names.add(name);
            copy(name, new File(folder, name));
        }
        File[] present = folder.listFiles();
        if (present != null) {
            for (File file : present) {
                if (!names.contains(file.getName()) && !file.delete()) throw new IOException("cannot remove " + file);
            }
        }
        copy(new ByteArrayInputStream(version.getBytes(StandardCharsets.UTF_8)), stamp);
    }

    private void copy(String name, File target) throws IOException {
        copy(source.open(name), target);
    }

    private static void copy(InputStream from, File target) throws IOException {
        File part = new File(target.getPath() + ".part");
        try (InputStream in = from; OutputStream out = new FileOutputStream(part)) {
            byte[] buffer = new byte[64 * 1024];
            for (int n = in.read(buffer); n >= 0; n = in.read(buffer)) out.write(buffer, 0, n);
        }
        if (!part.renameTo(target)) throw new IOException("cannot move " + part + " to " + target);
    }
}
