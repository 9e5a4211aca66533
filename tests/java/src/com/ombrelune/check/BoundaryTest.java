package com.ombrelune.check;

import com.ombrelune.internal.facebook.QXFBManager;
import com.ombrelune.internal.inapp.InAppManager;
import com.ombrelune.zentrivox.ImageLoader;
import com.ombrelune.zentrivox.Utils;
import com.ombrelune.zentrivox.VideoHandler;
import com.ombrelune.zentrivox.Zentrivox;
import com.ombrelune.zentrivox.adshandler.AdsHandler;
import com.ombrelune.zentrivox.facebook.FacebookFriendsView;
import com.ombrelune.zentrivox.pushnotification.GCMUtils;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * Loads the game library into a real JVM and checks its boundary with Java: every exported function links and is
 * called, every call into Java finds its method, texts, lists and maps arrive intact, work from another thread lands
 * on the main one, and a missing method gives the fallback.
 */
public final class BoundaryTest {
    static final String TEXT = "Renée 🦊 حسن ✓";
    private static final List<String> failures = new ArrayList<>();

    public static void main(String[] args) throws Exception {
        System.load(Path.of(args[0]).toAbsolutePath().toString());
        System.load(Path.of(args[1]).toAbsolutePath().toString());
        Probe.install(Files.createTempDirectory("boundary").toString());

        exportsLinkAndConvert();
        queuedWorkLandsOnTheMainThread();
        listsMapsAndTextsArriveIntact();
        pokeHandlesAreTableEntries();
        everyOutgoingCallFindsItsMethod();
        missingMethodsGiveTheFallback();

        if (failures.isEmpty()) {
            System.out.println("boundary: all checks passed");
            return;
        }
        for (String failure : failures) System.out.println("FAILED: " + failure);
        System.exit(1);
    }

    static void check(boolean ok, String what) {
        if (!ok) failures.add(what);
    }

    static void expect(List<String> lines, String wanted) {
        check(lines.contains(wanted), "expected \"" + wanted + "\" among " + lines);
    }

    static void expectPrefix(List<String> lines, String prefix) {
        check(lines.stream().anyMatch(l -> l.startsWith(prefix)), "expected a line starting \"" + prefix + "\" among "
                + lines);
    }

    static List<String> records() { return Arrays.asList(Probe.takeRecords()); }

    /** Each export, called once from the main thread; the listener hears its converted arguments at once. */
    static void exportsLinkAndConvert() {
        AdsHandler.nativeAdWillAppear();
        AdsHandler.nativeAdWillDisappear();
        AdsHandler.nativeAdDidAppear();
        AdsHandler.nativeAdDidDisappear();
        AdsHandler.nativeAdDidSuccess();
        AdsHandler.nativeAdDidFailed();
        AdsHandler.nativeAdsCrossBtnPressed();
        QXFBManager.nativeLoginSuccess();
        QXFBManager.nativeLoginFail();
        QXFBManager.nativeFBGetFriendRequestFailed();
        QXFBManager.nativeFBPageLiked(true);
        QXFBManager.nativeFBPageFailed();
        QXFBManager.nativePhotoUploadSuccessfull();
        QXFBManager.nativePhotoUploadFailed();
        QXFBManager.nativeFBGetFriendsSuccess("[]");
        QXFBManager.nativeAllFriendsScoreFetched(new ArrayList<>());
        boolean invited = QXFBManager.nativeIsFacebookFriendAlreadyInvited("4242");
        QXFBManager.nativecheckFBFriendLimitForFriend("../etc");
        QXFBManager.nativeFbInviteFriendReward(new ArrayList<>(List.of("")));
        InAppManager.naitveOnVerifyProductsSuccess("{}");
        InAppManager.nativeOnVerifyProductsFailure();
        InAppManager.naitveOnPurchaseSuccess("coins.pack.1", "T-1", "R-1", "{\"n\":1}");
        InAppManager.nativeOnPurchaseFailure("coins.pack.2", "Payment Cancelled");
        ImageLoader.nativeBackToJNI(true, 987654, "/pics/" + TEXT + ".png");
        int coins = Utils.nativeGetGameCoins();
        int required = Utils.nativeReqCoinsToStartGame();
        String userId = Utils.nativeGetUserId();
        boolean sound = Utils.nativeIsGameSoundEnable();
        Utils.nativeShowInAppUI();
        String file = Utils.nativeGetAvatarFilePath("av-1", true);
        String save = Utils.nativeGetAvatarSavePath("av-1", false);
        String key = Utils.nativeGetAvatarThumbKey("av-1", true);
        String url = Utils.nativeGetAvatarPicUrl("key-1");
        Utils.nativeSetAvatarResKey("av-1", true);
        String salt = Utils.nativeGetSHA512EncriptionSalt();
        Utils.nativeSendServerStats("dev-1", "desk", "Linux", "6.1 ✓", "1.010000");
        GCMUtils.nativeUpdatePushHandler("token-🔔");
        Zentrivox.nativeCheckRefresh();
        Zentrivox.nativeHandlePushNotification(0, "game-1");
        Zentrivox.nativeHandleGiftPushNotification("01-COIN", "5");
        int limit = FacebookFriendsView.nativeGetMaxFriendLimitCount();
        FacebookFriendsView.nativestartGameWithPlayer("900000000000001", TEXT);
        FacebookFriendsView.nativeLogNotEnoughCoins();
        FacebookFriendsView.nativeConstructMainMenu();
        VideoHandler.nativeSendButtonPressed(31337);
        VideoHandler.nativeCrossButtonPressed();

        // Before there is a player or server settings, the queries answer 0, false or the empty text.
        check(coins == 0 && required == 0 && limit == 0, "coin queries before a game state answer 0");
        check(!invited, "an invitation query before a player answers false");
        check("".equals(userId) && "".equals(file) && "".equals(save) && "".equals(key),
                "text queries before a player answer the empty text");
        check(url != null && url.endsWith("/resource/get/bykey/key-1"), "a picture's address comes from its key: " + url);
        check(salt != null, "the salt query answers a text");
        check(sound, "the sound is on by default");

        List<String> lines = records();
        String[] names = {"nativeAdWillAppear", "nativeAdWillDisappear", "nativeAdDidAppear", "nativeAdDidDisappear",
            "nativeAdDidSuccess", "nativeAdDidFailed", "nativeAdsCrossBtnPressed", "nativeLoginSuccess",
            "nativeLoginFail", "nativeFBGetFriendRequestFailed", "nativeFBPageLiked", "nativeFBPageFailed",
            "nativePhotoUploadSuccessfull", "nativePhotoUploadFailed", "nativeFBGetFriendsSuccess",
            "nativeAllFriendsScoreFetched", "nativeIsFacebookFriendAlreadyInvited",
            "nativecheckFBFriendLimitForFriend", "nativeFbInviteFriendReward", "naitveOnVerifyProductsSuccess",
            "nativeOnVerifyProductsFailure", "naitveOnPurchaseSuccess", "nativeOnPurchaseFailure",
            "nativeBackToJNI", "nativeGetGameCoins", "nativeReqCoinsToStartGame", "nativeGetUserId",
            "nativeIsGameSoundEnable", "nativeShowInAppUI", "nativeGetAvatarFilePath", "nativeGetAvatarSavePath",
            "nativeGetAvatarThumbKey", "nativeGetAvatarPicUrl", "nativeSetAvatarResKey",
            "nativeGetSHA512EncriptionSalt", "nativeSendServerStats", "nativeUpdatePushHandler",
            "nativeCheckRefresh", "nativeHandlePushNotification", "nativeHandleGiftPushNotification",
            "nativeGetMaxFriendLimitCount", "nativestartGameWithPlayer", "nativeLogNotEnoughCoins",
            "nativeConstructMainMenu", "nativeSendButtonPressed", "nativeCrossButtonPressed"};
        check(names.length == 46, "all 46 exports are listed");
        for (String name : names) expectPrefix(lines, "export " + name + " main");
        expect(lines, "export nativeFBPageLiked main true");
        expect(lines, "export naitveOnPurchaseSuccess main \"coins.pack.1\" \"T-1\" \"R-1\" \"{\"n\":1}\"");
        expect(lines, "export nativeBackToJNI main true 987654 \"/pics/" + TEXT + ".png\"");
        expect(lines, "export nativeSendServerStats main \"dev-1\" \"desk\" \"Linux\" \"6.1 ✓\" \"1.010000\"");
        expect(lines, "export nativeHandlePushNotification main 0 \"game-1\"");
        expect(lines, "export nativestartGameWithPlayer main \"900000000000001\" \"" + TEXT + "\"");
        expect(lines, "export nativeGetAvatarSavePath main \"av-1\" false");
        check(lines.stream().noneMatch(l -> l.startsWith("ads ") || l.startsWith("inapp ")),
                "nothing queued reaches a delegate before the next frame: " + lines);

        Probe.runFrame();
        lines = records();
        for (String event : new String[] {"adWillAppear", "adWillDisappear", "adDidAppear", "adDidDisappear",
                 "adDidSuccess", "adDidFailed"})
            expect(lines, "ads " + event + " main");
        expect(lines, "notification AdsCrossPressed null");
        expect(lines, "fb fbLoginSuccessfull main");
        expect(lines, "fb fbLoginUnSuccessfull main");
        expect(lines, "fb fbFriendRequestFailed main");
        expect(lines, "fb fbPageLiked true");
        expect(lines, "fb fbPageFailed main");
        expect(lines, "fb fbUploadPhotoSuccessfull main");
        expect(lines, "fb fbUploadPhotoUnsuccessfull main");
        expect(lines, "fb fbFriendsListSuccess []");
        expect(lines, "notification fb-ld-fetched []");
        expect(lines, "inapp didReceiveProductsVerfication true {}");
        expect(lines, "inapp didReceiveProductsVerfication false null");
        expect(lines, "inapp didCompletePurchase coins.pack.1|T-1|R-1|{\"n\":1}");
        expect(lines, "inapp didNotCompletePurchase coins.pack.2|Payment Cancelled");
        expect(lines, "notification crossPokeNotif null");
        check(lines.stream().noneMatch(l -> l.startsWith("notification sendPokeNotif")),
                "an unknown poke handle posts nothing: " + lines);
        expect(lines, "log reward = 01-COIN");
        expect(lines, "log amount = 5");

        // The ads' close button and the nudge push send analytics events; a refused social id is answered.
        List<String> calls = Calls.take();
        expect(calls, "Utils.logFlurryEvent(FLURRY_EVENT_REMOVE_ADS_CLICKED)");
        expect(calls, "Utils.logFlurryEvent(FLURRY_EVENT_USER_RESPOND_NUDGE)");
        expect(calls, "Utils.logFlurryEvent(FLURRY_EVENT_GAME_LAUNCH_ON_PUSH_NOTIFICATION)");
        expect(calls, "Utils.logFlurryEvent(FLURRY_EVENT_IN_APP_POPUP_SHOWN, "
                + "HashMap{FLURRY_EVENT_IN_APP_CURRENT_WINDOW=Facebook Friend Selection})");
        expect(calls, "Utils.logFlurryEvent(FLURRY_EVENT_NOT_ENOUGH_COINS)");
        expect(calls, "QXFBManager.friendLimitValidityFailed()");
        expectPrefix(calls, "QXFBManager.fbFriendRewarded(");
    }

    /** Java calls from its own threads; the work waits for the main thread's next frame. */
    static void queuedWorkLandsOnTheMainThread() throws InterruptedException {
        Thread other = new Thread(() -> {
            AdsHandler.nativeAdDidSuccess();
            QXFBManager.nativeFBPageLiked(false);
        });
        other.start();
        other.join();
        List<String> lines = records();
        expect(lines, "export nativeAdDidSuccess other");
        expect(lines, "export nativeFBPageLiked other false");
        check(lines.stream().noneMatch(l -> l.startsWith("ads ") || l.startsWith("fb ")),
                "a call from another thread waits for the main thread: " + lines);
        Probe.runFrame();
        lines = records();
        expect(lines, "ads adDidSuccess main");
        expect(lines, "fb fbPageLiked false");
    }

    static void listsMapsAndTextsArriveIntact() {
        List<Map<String, String>> scores = new ArrayList<>();
        for (String[] row : new String[][] {{"1", TEXT, "120"}, {"2", "Zoë", "7"}, {"3", "😀😃", "0"}}) {
            Map<String, String> map = new HashMap<>();
            map.put("uid", row[0]);
            map.put("first_name", row[1]);
            map.put("fb-score", row[2]);
            scores.add(map);
        }
        Map<String, String> partial = new HashMap<>();
        partial.put("uid", "4");
        scores.add(partial);
        QXFBManager.nativeAllFriendsScoreFetched(scores);
        QXFBManager.nativeFbInviteFriendReward(new ArrayList<>(List.of("900000000000002", "a/b", TEXT)));
        QXFBManager.nativeFBGetFriendsSuccess("[{\"uid\":\"9\",\"name\":\"" + TEXT + "\"}]");
        QXFBManager.nativeFBGetFriendsSuccess("not json");
        InAppManager.naitveOnVerifyProductsSuccess("{\"coins.pack.1\":{\"price\":\"1,99 €\"}}");
        InAppManager.naitveOnVerifyProductsSuccess("[1, 2]");
        Probe.runFrame();
        List<String> lines = records();
        expect(lines, "export nativeAllFriendsScoreFetched main"
                + " {\"uid\": \"1\", \"first_name\": \"" + TEXT + "\", \"fb-score\": \"120\"}"
                + " {\"uid\": \"2\", \"first_name\": \"Zoë\", \"fb-score\": \"7\"}"
                + " {\"uid\": \"3\", \"first_name\": \"😀😃\", \"fb-score\": \"0\"}"
                + " {\"uid\": \"4\", \"first_name\": \"\", \"fb-score\": \"\"}");
        expect(lines, "notification fb-ld-fetched [{\"fb-score\":\"120\",\"first_name\":\"" + TEXT
                + "\",\"uid\":\"1\"},{\"fb-score\":\"7\",\"first_name\":\"Zoë\",\"uid\":\"2\"},"
                + "{\"fb-score\":\"0\",\"first_name\":\"😀😃\",\"uid\":\"3\"},"
                + "{\"fb-score\":\"\",\"first_name\":\"\",\"uid\":\"4\"}]");
        expect(lines, "export nativeFbInviteFriendReward main [\"900000000000002\", \"a/b\", \"" + TEXT + "\"]");
        expect(lines, "fb fbFriendsListSuccess [{\"name\":\"" + TEXT + "\",\"uid\":\"9\"}]");
        expect(lines, "fb fbFriendsListFailed main");
        expect(lines, "inapp didReceiveProductsVerfication true {\"coins.pack.1\":{\"price\":\"1,99 €\"}}");
        expect(lines, "inapp didReceiveProductsVerfication true null");
        Calls.take();
    }

    static void pokeHandlesAreTableEntries() {
        int handle = Probe.registerItem();
        check(handle != 0, "a poke gets a handle");
        VideoHandler.nativeSendButtonPressed(handle);
        VideoHandler.nativeSendButtonPressed(handle + 1);
        Probe.runFrame();
        List<String> lines = records();
        expect(lines, "notification sendPokeNotif \"poke item\"");
        check(lines.stream().filter(l -> l.startsWith("notification sendPokeNotif")).count() == 1,
                "only the known handle posts: " + lines);
        Probe.dropItem();
        VideoHandler.nativeSendButtonPressed(handle);
        Probe.runFrame();
        check(records().stream().noneMatch(l -> l.startsWith("notification sendPokeNotif")),
                "the handle of a gone item finds nothing");
    }

    static void everyOutgoingCallFindsItsMethod() {
        Calls.take();
        Probe.callOutgoing();
        List<String> calls = Calls.take();
        List<String> lines = records();
        String[] wanted = {"AdsHandler.performPostGameStateOperations()", "AdsHandler.setBannerAdEnable(true, false)",
            "AdsHandler.removeAds()", "AdsHandler.isAdsEnable()",
            "AdsHandler.parseAdsSetting({\"video\":\"on\",\"name\":\"Ünïcode ✓\"})",
            "AdsHandler.postTapjoyPlacement(placement-7)", "AdsHandler.showInterstitialAds()",
            "AdsHandler.isVideoAdsAvailable()", "AdsHandler.isNonRewardedVideoAdsAvailable()",
            "AdsHandler.showRewardedVideoAds()", "AdsHandler.showNonRewardedVideoAds()",
            "AdsHandler.showVideoAdsForFreePowerUps()", "AdsHandler.isVideoAdsAvailableOnServer()",
            "QXFBManager.isLoggedIn()", "QXFBManager.login()", "QXFBManager.logout()", "QXFBManager.getUserFbID()",
            "QXFBManager.getUserAge()", "QXFBManager.getUserGender()", "QXFBManager.getUserFullName()",
            "QXFBManager.getUserName()", "QXFBManager.getUserEmail()", "QXFBManager.requestAppFriends()",
            "QXFBManager.getAllFriendsScore()", "QXFBManager.submitScoreOnFb(-17)",
            "QXFBManager.uploadPhotoOnWall(/photos/shot 1.png)",
            "QXFBManager.uploadVideoOnWallWithMessageAndTagFriends(friend-1, Take that 😜, https://page, "
                + "https://video, https://thumb)",
            "QXFBManager.uploadPhotoOnWallWithMessageAndTagFriends(third, second, first)",
            "QXFBManager.publishWinFromFriend(friend-2, Gewonnen!)",
            "QXFBManager.publishBurnSentToFriend(friend-3, شكرا)", "QXFBManager.friendLimitValid(true)",
            "QXFBManager.fbFriendRewarded(Congrats 🎉, true)", "QXFBManager.friendLimitValidityFailed()",
            "InAppManager.purchase(coins.pack.1)", "InAppManager.varifyProducts([coins.pack.1, coins.pack.ü])",
            "VideoHandler.playVideoFromPath(/pokes/12/vid.mp4, Boo! 👻, HashMap{mood=🎬, pokeViewOnly=1}, ",
            "FileCache.getCacheDir()", "FileCache.getCacheFilePath(news ✓.tec)",
            "FileCache.getCacheFBPicFilePath(900000000000001)", "FileCache.cacheFileExists(/a, true)",
            "FileCache.cacheFbPicFileExists(/b)", "FileCache.deleteFile(/c)", "FileCache.deleteFBPicCacheFiles()",
            "FileCache.createFolderPath(/d)", "FileCache.copyItems(/e, /f)",
            "ImageLoader.getIcon(https://pics/1.png, /pics/1.png, ", "VideoHandler.displayVideo(/videos/intro.mp4)",
            "Utils.openURL(https://example.org/?q=ü)", "Utils.sendEmail(help@dexamora.example, Hilfe ✓, Zeile 1\nZeile 2)",
            "Utils.getBuildNo()", "Utils.rateThisApp()", "Utils.initDeviceInfo()", "Utils.getAppId()",
            "Utils.quitApp()", "Utils.getUdid()", "Utils.getUUID()",
            "Utils.generateSHA512HashFromString(u1_515_1700)", "Utils.isConnectedToInternet()",
            "Utils.getDeviceVersion()",
            "Utils.logFlurryEvent(FLURRY_EVENT_POKE_VIEWED, HashMap{FLURRY_EVENT_POKE_VIEWED_PARAMETER_ID=42, name=ünï})",
            "Utils.logFlurryEvent(FLURRY_EVENT_WIN_POKE_VIEWED)", "Utils.logGAEvent(design:event)",
            "Utils.logGAInAppEvent(purchase, EUR, 1.99, coins.pack.1, receipt-1)", "QXFBManager.justShowFbView()",
            "QXFBManager.loadFbFriends([], [], [], true)"};
        for (String call : wanted) {
            if (call.endsWith(", ")) {
                expectPrefix(calls, call);
            } else {
                expect(calls, call);
            }
        }
        expectPrefix(calls, "QXFBManager.likeGamePage(");
        expectPrefix(calls, "QXFBManager.requestPageLike(");
        check(calls.stream().filter(c -> c.startsWith("AdsHandler.parseAdsSetting")).count() == 1,
                "a null ads setting calls nothing");
        check(calls.stream().filter(c -> c.startsWith("QXFBManager.uploadPhotoOnWall(")).count() == 1,
                "a null photo calls nothing");
        check(calls.stream().filter(c -> c.startsWith("InAppManager.varifyProducts")).count() == 1,
                "a null product list calls nothing");
        expect(lines, "result isAdsEnable true");
        expect(lines, "result isVideoAdsAvailable true");
        expect(lines, "result isNonRewardedVideoAdsAvailable false");
        expect(lines, "result getFbid 100042");
        expect(lines, "result getGender ");
        expect(lines, "result getFullName Renée 🦊 حسن");
        expect(lines, "result getEmail none");
        expect(calls, "Utils.vibratePhone()");
        check(calls.stream().filter(c -> c.startsWith("Utils.sendEmail")).count() == 1,
                "no mail to an address that is not one");
        check(calls.stream().noneMatch(c -> c.contains("../up")), "a social id that could steer a path is refused");
        expect(lines, "result getCacheDirectory /cache/🗂");
        expect(lines, "result getCacheFBPicFilePath/refused none");
        expect(lines, "result cacheFileExists true");
        expect(lines, "result getBuildNumber 412");
        expect(lines, "result getAppId com.ombrelune.zentrivox");
        expect(lines, "result getUdid \"udid-ü-1\"");
        expect(lines, "result getUUID null");
        expect(lines, "result generateSHA512HashFromString hash:u1_515_1700");
        expect(lines, "result getDeviceVersion 14 ✓");
        String handle = lines.stream().filter(l -> l.startsWith("result loaderHandle ")).findFirst().orElse("?");
        expectPrefix(calls, "ImageLoader.getIcon(https://pics/1.png, /pics/1.png, "
                + handle.substring(handle.lastIndexOf(' ') + 1) + ")");
        expect(lines, "result vibratePhone null");
        expectPrefix(lines, "log Java exception in com/ombrelune/zentrivox/Utils.vibratePhone: "
                + "java.lang.IllegalStateException: no vibrator in this test");
        check(lines.stream().noneMatch(l -> l.contains("error to get methodInfo")),
                "every outgoing call finds its method: " + lines);
    }

    static void missingMethodsGiveTheFallback() {
        Calls.take();
        Probe.callMissing();
        List<String> lines = records();
        check(Calls.take().isEmpty(), "nothing reaches Java when the class is missing");
        expect(lines, "missing isVideoAdsAvailable false");
        expect(lines, "missing getFbid none");
        expect(lines, "missing wrongSignature none");
        expect(lines, "missing getBuildNumber 0");
        expect(lines, "missing generateSHA512HashFromString \"\"");
        expectPrefix(lines, "log Message box: Assert error: Classes/bridges/Utility_java.cpp "
                + "function:logGameAnalyticsInAppEvent line:");
        check(lines.stream().filter(l -> l.endsWith(": error to get methodInfo")).count() >= 2,
                "a missing method is logged: " + lines);
        expectPrefix(lines, "log Message box: Assert error: Classes/bridges/InAppManager.cpp function:verifyItems line:");
    }
}
