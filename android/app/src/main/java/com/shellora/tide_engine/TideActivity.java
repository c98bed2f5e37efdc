package com.shellora.tide_engine;

import android.app.Activity;
import android.content.pm.PackageInfo;
import android.content.pm.PackageManager;
import android.opengl.GLSurfaceView;
import android.os.Build;
import android.os.Bundle;
import android.util.Log;
import android.view.KeyEvent;
import android.view.MotionEvent;
import android.view.View;
import android.view.WindowManager;

import java.io.File;
import java.io.IOException;
import java.util.Locale;

import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

/**
 * The engine's activity: the game on a GLSurfaceView, in portrait (the manifest locks it).
 *
 * <p>It unpacks the assets on a thread of its own when their version changed, then shows the
 * view, whose renderer drives the natives through {@link EngineDriver} on the GL thread.
 * Touches, released keys and the trips away and back are queued for the GL thread by
 * {@link EngineEvents}; a pause is delivered there before the surface goes.
 */
public class TideActivity extends Activity implements TideNatives {
    private static final String TAG = "tide";

    static {
        System.loadLibrary("shellora");
    }

    private final EngineEvents events = new EngineEvents();
    private GLSurfaceView view;
    private EngineDriver driver;
    private boolean resumed;

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        getWindow().addFlags(WindowManager.LayoutParams.FLAG_KEEP_SCREEN_ON);
        TideAudio.open(this);
        AssetUnpacker unpacker = new AssetUnpacker(new ApkAssets(getAssets()), new File(getFilesDir(), "assets"),
                assetVersion());
        new Thread(() -> {
            try {
                if (unpacker.unpackIfNeeded()) Log.i(TAG, "assets unpacked into " + unpacker.folder());
            } catch (IOException e) {
                Log.e(TAG, "the assets could not be unpacked: " + e);
            }
            runOnUiThread(() -> show(unpacker.folder()));
        }, "tide-assets").start();
    }

    private String assetVersion() {
        try {
            PackageInfo info = getPackageManager().getPackageInfo(getPackageName(), 0);
            // An install of the same version counts as new too: its assets may differ.
            return versionCodeOf(info) + "/" + info.lastUpdateTime;
        } catch (PackageManager.NameNotFoundException e) {
            return "unknown";
        }
    }

    @SuppressWarnings("deprecation")
    private static long versionCodeOf(PackageInfo info) {
        return Build.VERSION.SDK_INT >= 28 ? info.getLongVersionCode() : info.versionCode;
    }

    private void show(File assets) {
        if (isFinishing() || isDestroyed()) return;
        driver = new EngineDriver(this, events, Locale.getDefault().toString(), getFilesDir().getPath(),
                assets.getPath());
        view = new GLSurfaceView(this);
        view.setEGLContextClientVersion(2);
        view.setEGLConfigChooser(8, 8, 8, 8, 24, 8);
        view.setPreserveEGLContextOnPause(true);
        view.setRenderer(new GLSurfaceView.Renderer() {
            @Override
            public void onSurfaceCreated(GL10 unused, EGLConfig config) {
                driver.onSurfaceCreated();
            }

            @Override
            public void onSurfaceChanged(GL10 unused, int width, int height) {
                driver.onSurfaceChanged(width, height);
            }

            @Override
            public void onDrawFrame(GL10 unused) {
                driver.onDrawFrame(System.nanoTime());
            }
        });
        view.setOnTouchListener(this::onViewTouch);
        view.setSystemUiVisibility(View.SYSTEM_UI_FLAG_FULLSCREEN | View.SYSTEM_UI_FLAG_HIDE_NAVIGATION
                | View.SYSTEM_UI_FLAG_IMMERSIVE_STICKY);
        setContentView(view);
        // The unpacking may have ended while the activity was away.
        if (!resumed) view.onPause();
    }

    private boolean onViewTouch(View touched, MotionEvent event) {
        int action = event.getActionMasked();
        // A move reports every finger: the game follows the first one down.
        int index = action == MotionEvent.ACTION_MOVE ? 0 : event.getActionIndex();
        events.touch(action, event.getPointerId(index), event.getX(index), event.getY(index));
        return true;
    }

    @Override
    public boolean onKeyUp(int keyCode, KeyEvent event) {
        return events.keyUp(keyCode) || super.onKeyUp(keyCode, event);
    }

    @Override
    public boolean onKeyDown(int keyCode, KeyEvent event) {
        // The game hears the release; the press must not reach the system's back handling.
        return events.takesKey(keyCode) || super.onKeyDown(keyCode, event);
    }

    @Override
    protected void onPause() {
        super.onPause();
        resumed = false;
        events.pause();
        if (view != null) {
            view.queueEvent(driver::deliverEvents);
            view.onPause();
        }
        TideAudio.activityPaused();
    }

    @Override
    protected void onResume() {
        super.onResume();
        resumed = true;
        TideAudio.activityResumed();
        events.resume();
        if (view != null) view.onResume();
    }

    @Override
    public void onTrimMemory(int level) {
        super.onTrimMemory(level);
        if (level >= TRIM_MEMORY_RUNNING_LOW) events.lowMemory();
    }

    @Override
    public void onLowMemory() {
        super.onLowMemory();
        events.lowMemory();
    }

    /** The host's interstitial advertisement; an app that shows them replaces this class. */
    public static void showInterstitialAd() {
        Log.i(TAG, "showInterstitialAd: no advertisements in this build");
    }

    // --- the natives, on the GL thread -----------------------------------------------------

    private static native void nativeStart(String deviceLocale, String filesDir, String assetsDir, int widthPx,
            int heightPx);

    private static native void nativeSurfaceCreated();

    private static native void nativeSurfaceChanged(int widthPx, int heightPx);

    private static native void nativeRender(float seconds);

    private static native void nativeTouch(int action, int pointerId, float xPx, float yPx);

    private static native void nativeKeyUp(int keyCode);

    private static native void nativeOnPause();

    private static native void nativeOnResume();

    private static native void nativeLowMemory();

    @Override
    public void start(String deviceLocale, String filesDir, String assetsDir, int widthPx, int heightPx) {
        nativeStart(deviceLocale, filesDir, assetsDir, widthPx, heightPx);
    }

    @Override
    public void surfaceCreated() {
        nativeSurfaceCreated();
    }

    @Override
    public void surfaceChanged(int widthPx, int heightPx) {
        nativeSurfaceChanged(widthPx, heightPx);
    }

    @Override
    public void render(float seconds) {
        nativeRender(seconds);
    }

    @Override
    public void touch(int action, int pointerId, float xPx, float yPx) {
        nativeTouch(action, pointerId, xPx, yPx);
    }

    @Override
    public void keyUp(int keyCode) {
        nativeKeyUp(keyCode);
    }

    @Override
    public void pause() {
        nativeOnPause();
    }

    @Override
    public void resume() {
        nativeOnResume();
    }

    @Override
    public void lowMemory() {
        nativeLowMemory();
    }
}
