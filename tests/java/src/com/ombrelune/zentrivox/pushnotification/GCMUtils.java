package com.ombrelune.zentrivox.pushnotification;

/** Stand-in of the app's push helper: only its native method. */
public final class GCMUtils {
    private GCMUtils() {}

    public static native void nativeUpdatePushHandler(String token);
}
