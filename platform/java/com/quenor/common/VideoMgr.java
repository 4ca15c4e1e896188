package com.quenor.common;

/** The video player's stand-in: it tells the library when the video has ended. */
public class VideoMgr {
    private static final VideoMgr self = new VideoMgr();

    public static VideoMgr instance() { return self; }

    public native void onFinishVideo();
}
