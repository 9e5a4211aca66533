/*
 * Gives the phone tests one harness that swaps process-wide services for fresh ones in SetUp and
 * undoes that in TearDown. What the ads, social and billing bridges report, along with the phone
 * going to the background and back, ends as short lines in `heard`, so comparing strings checks
 * both the events and their order. Nothing moves by itself: a test calls the bridge, taps a sheet
 * and steps frames, and uses settle() when real transfers to the local server are involved.
 */
#pragma once
// The desktop's phone installed over a fresh writable folder, on a stepped clock, with a listener on every screen
// the bridges can reach.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "bridges/AdsHandler.h"
#include "bridges/FacebookManager.h"
#include "bridges/InAppManager.h"
#include "desktop/Phone.h"
#include "desktop/Sheet.h"
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/Notifications.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "model/GameManager.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "support/LocalizationManager.h"

// One object takes the callbacks of three bridges and turns each into a line of text. It writes
// through a plain pointer into the fixture's vector, so `heard` has to be set before a callback
// can come; SetUp does so before it registers the screen.
struct Screen : eng::Object, AdsDelegate, FacebookDelegate, InAppHandlerDelegate {
    std::vector<std::string>* heard = nullptr;
    void hear(std::string line) { heard->push_back(std::move(line)); }
    void adWillAppear() override { hear("willAppear"); }
    void adWillDisappear() override { hear("willDisappear"); }
    void adDidAppear() override { hear("didAppear"); }
    void adDidDisappear() override { hear("didDisappear"); }
    void adDidSuccess() override { hear("success"); }
    void adDidFailed() override { hear("failed"); }
    void fbLoginSuccessfull() override { hear("login"); }
    void fbLoginUnSuccessfull() override { hear("login failed"); }
    void fbUploadPhotoSuccessfull() override { hear("posted"); }
    void fbUploadPhotoUnsuccessfull() override { hear("post failed"); }
    void fbFriendsListSuccess(eng::Array* friends) override {
        // A null list and an empty one both read "friends 0".
        hear("friends " + std::to_string(friends ? friends->count() : 0));
    }
    void fbFriendRequestFailed() override { hear("friends failed"); }
    void fbPageLiked(bool liked) override { hear(liked ? "page liked" : "page not liked"); }
    void fbPageFailed() override { hear("page failed"); }
    void didReceiveProductsVerfication(bool ok, eng::Dictionary* products, bool) override {
        hear(std::string("products ") + (ok ? "ok " : "failed ") + std::to_string(products ? products->count() : 0));
    }
    void didCompletePurchase(const std::string& product, const std::string& transaction, const std::string&,
                             const std::string&) override {
        // The transaction's text is not compared, only whether there is one: with it the line is
        // "bought coins.small", without it " without a transaction" follows.
        hear("bought " + product + (transaction.empty() ? " without a transaction" : ""));
    }
    void didNotCompletePurchase(const std::string& product, const std::string& error) override {
        hear("not bought " + product + ": " + error);
    }
};

class PhoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "phone-XXXXXX").string();
        // mkdtemp writes the final name over the X's in the string's own buffer, which is why
        // `dir` is taken from `pattern` only afterwards.
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        dir = pattern;
        eng::FileUtils::shared().setWritablePath(pattern + "/");
        // The shared defaults are dropped after the writable path has changed, so that values held
        // from an earlier test do not carry over.
        eng::UserDefault::purgeShared();
        // The sheets' words come from the game's language file, English here.
        if (const char* res = std::getenv("DEXAMORA_RES"))
            LocalizationManager::getInstance()->configure(std::string(res) + "/languages/en.json");
        // This clock moves only when frame() advances it, so waits depend on the number of frames
        // and not on the speed of the machine.
        clock = std::make_shared<eng::ManualClock>();
        eng::setClock(clock);
        makePhone({});
        screen = eng::make<Screen>();
        screen->heard = &heard;
        AdsHandler::sharedAdsHandler()->setdelegate(screen);
        FacebookManager::sharedFacebookManager()->setDelegate(screen);
        InAppManager::sharedInAppManager()->setDelegate(screen);
    }
    void makePhone(desktop::PhoneOptions options) {
        // The old phone is destroyed before the new one is built. Assigning the new one directly
        // would construct it while the old one is still installed.
        phone.reset();
        phone = std::make_unique<desktop::Phone>(options);
        phone->setLifeCycle([this] { heard.push_back("background"); }, [this] { heard.push_back("foreground"); });
        // Addresses are only noted and reported as opened; no browser is started. This lambda and
        // the two above hold `this`, so the phone must go before the fixture does, which TearDown
        // sees to.
        phone->setOpener([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
        phone->install();
    }
    /// A local game server for the social network to find its members on, with a second person signed in with the
    /// network there ("Bob"); the phone is made anew to use it.
    void startSocialServer() {
        gameserver::GameServer::Options options;
        options.dataDir = (dir / "server").string();
        options.signingConstant = "phone-test-constant";
        options.tokenSalt = "phone_test_salt";
        options.botTickSeconds = 0;
        options.logRequests = false;
        server = std::make_unique<gameserver::GameServer>(options);
        // A fatal assertion leaves only this function, not the test that called it, so callers
        // wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(server->start());
        // Bob is written straight into the server's database. The data folder is new, so the
        // server has to have started first for the users table to exist.
        gameserver::Db db;
        db.open((dir / "server" / "server.sqlite").string());
        db.exec("INSERT INTO users (id, nick, nick_key, facebook_id, seen_ts) VALUES ('bob', 'Bob', 'bob', ?, 1)",
                {std::string(kBobsSocialId)});
        db.close();
        desktop::PhoneOptions phoneOptions;
        // The address is known only once the server runs, hence the second phone. The bridges keep
        // the delegates set in SetUp.
        phoneOptions.socialServer = server->baseUrl();
        makePhone(phoneOptions);
    }
    static constexpr const char* kBobsSocialId = "812345678901234";
    /// Frames until the transfers under way have answered.
    void settle() {
        // Each round waits for the transfers and then runs the frame that hands out their answers.
        // An answer may start another transfer, which the next round picks up, so a chain of three
        // requests is covered.
        for (int i = 0; i < 3; ++i) {
            eng::HttpClient::shared().waitForIdle();
            frame();
        }
    }
    // The order matters. Transfers end before the server stops, and the main thread's queue is
    // emptied while the screen its callbacks may reach is still alive. The folder goes last, after
    // everything that could write into it.
    void TearDown() override {
        eng::HttpClient::shared().shutdown();
        phone.reset();
        if (server) server->stop();
        eng::drainMainThreadQueue();
        eng::NotificationCenter::shared().removeAllObservers(screen);
        screen.reset();
        GameManager::purgeSharedManager();
        eng::Director::shutdown();
        eng::UserDefault::purgeShared();
        eng::setClock(nullptr);
        LocalizationManager::getInstance()->cleanUp();
        std::filesystem::remove_all(dir);
    }
    /// One frame of the game.
    void frame() {
        // The clock and the main loop get the same step, so code that reads the time and code that
        // is handed a delta agree.
        clock->advance(1.0 / 60);
        eng::Director::shared().mainLoop(1.0f / 60);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    /// A tap through the real touch dispatcher at the centre of the sheet's button.
    void tap(std::string_view title) {
        desktop::Sheet* sheet = phone->sheet();
        ASSERT_TRUE(sheet) << "no sheet for " << title;
        desktop::SheetButton* button = sheet->button(title);
        ASSERT_TRUE(button) << title;
        const eng::Size s = button->getContentSize();
        // The centre is given in the button's own space and converted, so the tap lands wherever
        // the sheet has placed or scaled the button.
        auto touch = eng::make<eng::Touch>(1, button->convertToWorldSpace({s.width / 2, s.height / 2}));
        eng::Director::shared().touchDispatcher().touchBegan(touch);
        eng::Director::shared().touchDispatcher().touchEnded(touch);
    }

    std::filesystem::path dir;
    std::shared_ptr<eng::ManualClock> clock;
    std::unique_ptr<gameserver::GameServer> server;
    std::unique_ptr<desktop::Phone> phone;
    eng::Ref<Screen> screen;
    // Both lists keep the order of arrival and are not cleared between steps; a test that compares
    // a whole list sees everything since SetUp.
    std::vector<std::string> heard, opened;
};
