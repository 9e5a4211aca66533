package com.ombrelune.zentrivox.adshandler;

import com.ombrelune.check.Calls;

/** Stand-in of the app's ads and offers. */
public final class AdsHandler {
    private AdsHandler() {}

    public static void performPostGameStateOperations() { Calls.note("AdsHandler", "performPostGameStateOperations"); }
    public static void setBannerAdEnable(boolean on, boolean second) {
        Calls.note("AdsHandler", "setBannerAdEnable", on, second);
    }
    public static void removeAds() { Calls.note("AdsHandler", "removeAds"); }
    public static boolean isAdsEnable() { Calls.note("AdsHandler", "isAdsEnable"); return true; }
    public static void parseAdsSetting(String settings) { Calls.note("AdsHandler", "parseAdsSetting", settings); }
    public static void postTapjoyPlacement(String id) { Calls.note("AdsHandler", "postTapjoyPlacement", id); }
    public static void showInterstitialAds() { Calls.note("AdsHandler", "showInterstitialAds"); }
    public static boolean isVideoAdsAvailable() { Calls.note("AdsHandler", "isVideoAdsAvailable"); return true; }
    public static boolean isNonRewardedVideoAdsAvailable() {
        Calls.note("AdsHandler", "isNonRewardedVideoAdsAvailable");
        return false;
    }
    public static void showRewardedVideoAds() { Calls.note("AdsHandler", "showRewardedVideoAds"); }
    public static void showNonRewardedVideoAds() { Calls.note("AdsHandler", "showNonRewardedVideoAds"); }
    public static void showVideoAdsForFreePowerUps() { Calls.note("AdsHandler", "showVideoAdsForFreePowerUps"); }
    public static boolean isVideoAdsAvailableOnServer() {
        Calls.note("AdsHandler", "isVideoAdsAvailableOnServer");
        return true;
    }

    public static native void nativeAdWillAppear();
    public static native void nativeAdWillDisappear();
    public static native void nativeAdDidAppear();
    public static native void nativeAdDidDisappear();
    public static native void nativeAdDidSuccess();
    public static native void nativeAdDidFailed();
    public static native void nativeAdsCrossBtnPressed();
}
