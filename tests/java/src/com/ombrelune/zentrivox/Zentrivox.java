package com.ombrelune.zentrivox;

/** Stand-in of the app's activity: only its native methods. */
public final class Zentrivox {
    private Zentrivox() {}

    public static native void nativeCheckRefresh();
    public static native void nativeHandlePushNotification(int gameMessage, String gameId);
    public static native void nativeHandleGiftPushNotification(String rewardType, String amount);
}
