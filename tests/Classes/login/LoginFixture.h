/*
 * Builds the surroundings a login test needs and takes them down again: an empty data folder, a
 * clock set by hand, silent audio, a server address and a running scene. A call on handler() sends
 * a request, its reply waits in the main thread's queue, and deliver() moves it on and runs the
 * frames that follow. Much of the state sits in process-wide singletons, so what SetUp installs
 * TearDown must remove, above all the listeners that capture the fixture. Tests read the outcome
 * from the Listener, the recorded logs and calls, and searches of the node tree.
 */
#pragma once
// The login road against a loopback server whose reply to each path the test sets, with the player's data in a
// folder of its own and a running scene for the alerts. Replies are delivered by deliver().

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/java/JavaBridge.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "login/LoginHandler.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "net/Server.h"
#include "store/StoreManager.h"
#include "support/LocalizationManager.h"
#include "support/Settings.h"
#include "tests/support/LoopbackServer.h"

namespace login_test {

constexpr const char* kProfile = R"({"id": "u-7", "nick": "Ann", "email": "ann@example.com"})";
// gameDataJson is JSON held as a string inside JSON, hence the escaped quotes within the raw
// literal. Both times equal the 1000 at which SetUp starts the clock, so no time has passed since
// the coins were generated.
constexpr const char* kSync = R"({"userProfile": {"id": "u-7", "nick": "Ann"}, "coinCount": 9, "coinGenTs": 1000,
    "serverTs": 1000, "versionsAndCounters": {"gameVersion": 1.01},
    "gameDataJson": "{\"active\": [], \"history\": [], \"single-active\": [], \"single-history\": []}"})";

/// Both stores of the catalogue, with nothing in them.
constexpr const char* kCatalogue = R"({"digest": {"rootDict": {
    "515005": {"id": "515005", "title": "Pokes", "sortId": 1, "isEnabled": true, "gameVersionRange": [1.0, 2.0]},
    "avatars": {"id": "avatars", "title": "Avatars", "sortId": 2, "isEnabled": true, "gameVersionRange": [1.0, 2.0]}
}}})";

/// Replies by path, set with reply(); paths() and bodies() tell what came.
using ScriptedServer = test_support::LoopbackServer;

/// Records what the handler reports.
class Listener : public eng::Object, public LoginHandlerDelegate {
public:
    void loginSuccessfull() override { ++successes; }
    void loginFailed(kServerError error) override { failures.push_back(error); }
    void updateSuccessfull() override { ++updates; }
    void updateFailed(kServerError error) override { updateFailures.push_back(error); }
    int successes = 0, updates = 0;
    std::vector<int> failures, updateFailures;
};

class LoginFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep parallel runs apart. A folder left by a run that
        // broke off is removed first, so that no test starts with old data.
        m_folder =
            std::filesystem::temp_directory_path() / ("dexamora-login-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        if (const char* res = std::getenv("DEXAMORA_RES")) eng::FileUtils::shared().setResourceRoot(res);
        eng::FileUtils::shared().setWritablePath(m_folder.string());
        // Purged once the writable path points at the new folder, so that values held from an
        // earlier test do not carry over.
        eng::UserDefault::purgeShared();
        eng::setClock(std::make_shared<eng::ManualClock>(1000.0));
        eng::AudioEngine::setDeviceAllowed(false);
        eng::setLogQuiet(true);
        eng::setLogSink([this](std::string_view line) { m_log.emplace_back(line); });
        // A failed assertion here leaves SetUp at once; GoogleTest then skips the test's body but
        // still runs TearDown.
        ASSERT_TRUE(Settings::shared().loadFromText(R"({"signingConstant": "c", "tokenSalt": "s"})"));
        Server::sharedServer()->setServerBaseURL(m_server.address());
        Server::Hooks hooks;
        // Looks the player up at each call, because a log-in or a sync can change who it is.
        // Without a player or an id the answer is an empty string.
        hooks.playerId = [] {
            const User* user = GameManager::sharedManager()->getUser();
            return user && user->getUserID() ? user->getUserID()->value() : std::string();
        };
        Server::sharedServer()->setHooks(std::move(hooks));
        Server::sharedServer()->setPushToken("");
        eng::Director::shared().setDesignSize({640, 1136});
        eng::Director::shared().runWithScene(eng::Scene::create());
        // One frame of zero length puts the scene in place before a test searches it.
        eng::Director::shared().mainLoop(0);
        m_listener = eng::make<Listener>();
        m_server.reply("/virtualgoods", kCatalogue);
        eng::AudioEngine::shared().setPlayListener([this](std::string_view name) { m_sounds.emplace_back(name); });
        eng::java::setCallListener([this](std::string_view, std::string_view method, const auto& args) {
            // get_if gives null when the first argument is not a string, so such a call, like one
            // without arguments, is recorded as the method's name and a bare colon.
            const auto* first = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
            m_javaCalls.push_back(std::string(method) + ":" + (first ? *first : std::string()));
        });
    }

    void TearDown() override {
        // Lets requests still in flight end while the server, the handler and the model they use
        // are alive.
        deliver();
        // This listener, the play listener and the log sink capture the fixture and must be gone
        // before it is destroyed.
        eng::java::setCallListener(nullptr);
        LocalizationManager::getInstance()->cleanUp();
        eng::AudioEngine::shared().setPlayListener(nullptr);
        StoreManager::purgeSharedManager();
        LoginHandler::purgeSharedHandler();
        GameManager::purgeSharedManager();
        eng::Director::shutdown();
        eng::UserDefault::purgeShared();
        Server::sharedServer()->setServerBaseURL({});
        Server::sharedServer()->setHooks({});
        // Removed late, so that lines logged while the singletons go down still reach m_log.
        eng::setLogSink({});
        eng::setLogQuiet(false);
        eng::setClock(nullptr);
        std::filesystem::remove_all(m_folder);
    }

    /// Finishes every request and runs a few frames, so that replies and what they start have happened.
    void deliver(int frames = 3) {
        // One round finishes the requests, hands over their replies and runs a frame. A reply may
        // itself send a request, so a chain such as register then sync needs at least two rounds.
        // At 1/60 s a frame, 40 rounds also cover about 0.67 s of animation.
        for (int i = 0; i < frames; ++i) {
            eng::HttpClient::shared().waitForIdle();
            eng::drainMainThreadQueue();
            eng::Director::shared().mainLoop(1.0f / 60);
        }
    }

    /// A player as the launch road finds it: stored id and nick.
    void storePlayer() {
        // Writes the defaults directly, without a log-in, so it must come before login() is
        // called.
        eng::UserDefault::shared().setStringForKey("userID", "u-7");
        eng::UserDefault::shared().setStringForKey("nick", "Ann");
    }

    bool logHolds(std::string_view text) const {
        for (const auto& line : m_log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    LoginHandler& handler() { return *LoginHandler::sharedHandler(); }

    /// Whether a visible node of the running scene shows the text, or the language file's text for it as a key.
    static bool showsText(std::string_view key) {
        const std::string text = LocalizationManager::getInstance()->getLocalizedString(key);
        std::function<bool(const eng::Node&)> visit = [&](const eng::Node& node) {
            // Stops at an invisible node without looking at its children, so a visible label
            // inside a hidden parent does not count.
            if (!node.isVisible()) return false;
            eng::NodeFacts facts;
            node.describe(facts);
            // The node's whole text must match. The bare key is accepted too, for a text that is
            // shown without a translation.
            if (facts.hasText && (facts.text == text || facts.text == key)) return true;
            for (const auto& child : node.getChildren())
                if (visit(*child)) return true;
            return false;
        };
        // Without a running scene the answer is false, so a check that something is not shown
        // passes then as well.
        const eng::Scene* scene = eng::Director::shared().getRunningScene();
        return scene && visit(*scene);
    }
    template <class T>
    static bool shows() {
        // Unlike showsText() this also finds invisible nodes, and the cast accepts classes derived
        // from T.
        std::function<bool(const eng::Node&)> visit = [&](const eng::Node& node) {
            if (dynamic_cast<const T*>(&node)) return true;
            for (const auto& child : node.getChildren())
                if (visit(*child)) return true;
            return false;
        };
        const eng::Scene* scene = eng::Director::shared().getRunningScene();
        return scene && visit(*scene);
    }
    int logCount(std::string_view text) const {
        int n = 0;
        // Each comparison adds 0 or 1, so this counts lines: one that holds the text twice adds 1.
        for (const auto& line : m_log)
            n += line.find(text) != std::string::npos;
        return n;
    }

    std::filesystem::path m_folder;
    ScriptedServer m_server;
    eng::Ref<Listener> m_listener;
    std::vector<std::string> m_log;
    /// The sound files asked for.
    std::vector<std::string> m_sounds;
    /// "method:first text argument" of every call into the Java part.
    std::vector<std::string> m_javaCalls;
};

}  // namespace login_test
