package com.ombrelune.zentrivox;

import com.ombrelune.check.Calls;
import java.util.Map;

/** Stand-in of the app's device helper: records each call and answers fixed values. */
public final class Utils {
    private Utils() {}

    public static void openURL(String url) { Calls.note("Utils", "openURL", url); }
    public static void vibratePhone() {
        Calls.note("Utils", "vibratePhone");
        throw new IllegalStateException("no vibrator in this test");
    }
    public static void sendEmail(String to, String subject, String body) {
        Calls.note("Utils", "sendEmail", to, subject, body);
    }
    public static int getBuildNo() { Calls.note("Utils", "getBuildNo"); return 412; }
    public static void rateThisApp() { Calls.note("Utils", "rateThisApp"); }
    public static void initDeviceInfo() { Calls.note("Utils", "initDeviceInfo"); }
    public static String getAppId() { Calls.note("Utils", "getAppId"); return "com.ombrelune.zentrivox"; }
    public static void quitApp() { Calls.note("Utils", "quitApp"); }
    public static String getUdid() { Calls.note("Utils", "getUdid"); return "udid-ü-1"; }
    public static String getUUID() { Calls.note("Utils", "getUUID"); return null; }
    public static String generateSHA512HashFromString(String text) {
        Calls.note("Utils", "generateSHA512HashFromString", text);
        return "hash:" + text;
    }
    public static boolean isConnectedToInternet() { Calls.note("Utils", "isConnectedToInternet"); return true; }
    public static String getDeviceVersion() { Calls.note("Utils", "getDeviceVersion"); return "14 ✓"; }
    public static void logFlurryEvent(String name) { Calls.note("Utils", "logFlurryEvent", name); }
    public static void logFlurryEvent(String name, Map<String, String> parameters) {
        Calls.note("Utils", "logFlurryEvent", name, parameters);
    }
    public static void logGAEvent(String name) { Calls.note("Utils", "logGAEvent", name); }
    public static void logGAInAppEvent(String event, String currency, float amount, String productId,
            String receiptId) {
        Calls.note("Utils", "logGAInAppEvent", event, currency, amount, productId, receiptId);
    }

    public static native int nativeGetGameCoins();
    public static native int nativeReqCoinsToStartGame();
    public static native String nativeGetUserId();
    public static native boolean nativeIsGameSoundEnable();
    public static native void nativeShowInAppUI();
    public static native String nativeGetAvatarFilePath(String itemId, boolean big);
    public static native String nativeGetAvatarSavePath(String itemId, boolean big);
    public static native String nativeGetAvatarThumbKey(String itemId, boolean big);
    public static native String nativeGetAvatarPicUrl(String key);
    public static native void nativeSetAvatarResKey(String itemId, boolean big);
    public static native String nativeGetSHA512EncriptionSalt();
    public static native void nativeSendServerStats(String deviceId, String deviceType, String deviceOs,
            String deviceOsVersion, String gameVersion);
}
