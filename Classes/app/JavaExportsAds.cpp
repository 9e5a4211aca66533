// Exports of the Java class com.ombrelune.zentrivox.adshandler.AdsHandler: the video events and an ad's close button.

#include "app/JavaExports.h"
#include "app/NativeEntries.h"

using javaexports::heard;
using javaexports::onMainThread;

// The VM finds this function by its name, which spells out the Java package, class and method.
// Renaming either side alone breaks the call at run time.
ZX_EXPORT void JNICALL Java_com_ombrelune_zentrivox_adshandler_AdsHandler_nativeAdWillAppear(JNIEnv*, jclass) {
    heard("nativeAdWillAppear");
    // Only queued here, so the Java call returns without waiting for the ad handler to react.
    onMainThread(native::adWillAppear);
}

ZX_EXPORT void JNICALL Java_com_ombrelune_zentrivox_adshandler_AdsHandler_nativeAdWillDisappear(JNIEnv*, jclass) {
    heard("nativeAdWillDisappear");
    onMainThread(native::adWillDisappear);
}

ZX_EXPORT void JNICALL Java_com_ombrelune_zentrivox_adshandler_AdsHandler_nativeAdDidAppear(JNIEnv*, jclass) {
    heard("nativeAdDidAppear");
    onMainThread(native::adDidAppear);
}

ZX_EXPORT void JNICALL Java_com_ombrelune_zentrivox_adshandler_AdsHandler_nativeAdDidDisappear(JNIEnv*, jclass) {
    heard("nativeAdDidDisappear");
    onMainThread(native::adDidDisappear);
}

// Carries no argument, so the call itself does not say which ad succeeded.
ZX_EXPORT void JNICALL Java_com_ombrelune_zentrivox_adshandler_AdsHandler_nativeAdDidSuccess(JNIEnv*, jclass) {
    heard("nativeAdDidSuccess");
    onMainThread(native::adDidSuccess);
}

ZX_EXPORT void JNICALL Java_com_ombrelune_zentrivox_adshandler_AdsHandler_nativeAdDidFailed(JNIEnv*, jclass) {
    heard("nativeAdDidFailed");
    onMainThread(native::adDidFailed);
}

// Its entry logs an analytics event and posts a notification, where the other ad exports go to
// AdsHandler.
ZX_EXPORT void JNICALL Java_com_ombrelune_zentrivox_adshandler_AdsHandler_nativeAdsCrossBtnPressed(JNIEnv*, jclass) {
    heard("nativeAdsCrossBtnPressed");
    onMainThread(native::adsCrossButtonPressed);
}
