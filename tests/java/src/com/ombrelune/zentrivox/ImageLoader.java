package com.ombrelune.zentrivox;

import com.ombrelune.check.Calls;

/** Stand-in of the app's picture downloader. */
public final class ImageLoader {
    private ImageLoader() {}

    public static void getIcon(String url, String path, int handle) {
        Calls.note("ImageLoader", "getIcon", url, path, handle);
    }

    public static native void nativeBackToJNI(boolean success, int handle, String path);
}
