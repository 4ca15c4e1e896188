package com.quenor.kite;

/**
 * The engine's renderer on the Java side: the surface's creation, each frame
 * and the activity's pause and resume reach the library through these.
 */
public class KiteRenderer {
    public native void nativeInit(int width, int height);
    public native void nativeRender();
    public native void nativeOnPause();
    public native void nativeOnResume();
}
