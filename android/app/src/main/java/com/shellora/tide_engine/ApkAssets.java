package com.shellora.tide_engine;

import android.content.res.AssetManager;

import java.io.IOException;
import java.io.InputStream;

/** {@link AssetUnpacker}'s source: the APK's folder of game assets, through AssetManager. */
final class ApkAssets implements AssetUnpacker.Source {
    /** The folder of the APK's assets that the build fills with the generated files. */
    static final String FOLDER = "shellora";

    private final AssetManager assets;

    ApkAssets(AssetManager assets) {
        this.assets = assets;
    }

    @Override
    public String[] list() throws IOException {
        return assets.list(FOLDER);
    }

    @Override
    public InputStream open(String name) throws IOException {
        return assets.open(FOLDER + "/" + name, AssetManager.ACCESS_STREAMING);
    }
}
