package com.ombrelune.zentrivox;

import com.ombrelune.check.Calls;
import java.util.Map;

/** Stand-in of the app's video player. */
public final class VideoHandler {
    private VideoHandler() {}

    public static void displayVideo(String path) { Calls.note("VideoHandler", "displayVideo", path); }
    public static void playVideoFromPath(String path, String title, Map<String, String> data, int handle) {
        Calls.note("VideoHandler", "playVideoFromPath", path, title, data, handle);
    }

    public static native void nativeSendButtonPressed(int handle);
    public static native void nativeCrossButtonPressed();
}
