/*
 * Points the process-wide objects the store relies on at test values in SetUp and puts them back
 * in TearDown, since whatever is left set would reach the next test. A test starts its requests,
 * calls deliver() to run the replies, and then looks at recorders, saved files and the stub. A
 * subclass with its own SetUp or TearDown has to call the one here too, and install its responder
 * after it.
 */
#pragma once
// The store against a real HTTP server on a loopback port whose answers each test chooses, with its files in a
// folder of its own, pictures of known sizes, and recorders for what delegates hear.

#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/net/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "net/Server.h"
#include "store/IconLoader.h"
#include "store/ResourceDownloadDelegate.h"
#include "store/StoreBaseItem.h"
#include "store/StoreDownloadDelegate.h"
#include "store/StoreManager.h"
#include "support/Settings.h"
#include "tests/support/LoopbackServer.h"

namespace store_test {

using test_support::Answer;
/// Answers each request with what the responder says; targets() and bodies() tell what came.
using StoreServerStub = test_support::LoopbackServer;

// What a store delegate hears, as "success:ID", "failed:ID" and "all".
class StoreRecorder : public eng::Object, public StoreDownloadDelegate {
public:
    void allStoreDownloaded() override { heard.push_back("all"); }
    // The suffix appears only if a catalogue was passed: StoreDownloader used on its own gives
    // "success:avatars+catalogue", StoreManager gives "success:avatars".
    void storeDownloadSuccess(const std::string& id, eng::Dictionary* catalogue) override {
        heard.push_back("success:" + id + (catalogue ? "+catalogue" : ""));
    }
    void storeDownloadFailed(const std::string& id) override { heard.push_back("failed:" + id); }
    std::vector<std::string> heard;
};

// What a resource delegate hears, as "thumb:ID:PATH", "thumbFailed:ID:REASON", "zip:ID:PATH", "zipFailed:ID:REASON".
class ResourceRecorder : public eng::Object, public ResourceDownloadDelegate {
public:
    // The log is not owned and must outlive the recorder. A pending request can hold a recorder
    // beyond the test body, so the log should be a fixture member, not a local.
    explicit ResourceRecorder(std::vector<std::string>* log, std::string name = {}) : m_log(log), m_name(name) {}
    void thumbDownloadSuccess(StoreBaseItem* item, const std::string& path) override {
        note("thumb:" + item->idText() + ":" + path);
    }
    void thumbDownloadFailed(StoreBaseItem* item, kRDError reason) override {
        note("thumbFailed:" + item->idText() + ":" + std::to_string(reason));
    }
    void zipDownloadSuccess(StoreBaseItem* item, const std::string& path) override {
        note("zip:" + item->idText() + ":" + path);
    }
    void zipDownloadFailed(StoreBaseItem* item, kRDError reason) override {
        note("zipFailed:" + item->idText() + ":" + std::to_string(reason));
    }
    /// Runs inside every answer, after it is noted.
    std::function<void()> onAnswer;

private:
    // The line is added first, so onAnswer already finds its own answer in the log.
    void note(const std::string& line) {
        m_log->push_back(m_name + line);
        if (onAnswer) onAnswer();
    }
    std::vector<std::string>* m_log;
    std::string m_name;
};

// Tests tell pictures apart by size. Four bytes per pixel, all 200, make the result the same for
// equal sizes, so a saved file can be compared with a new call.
inline std::string pngOfSize(int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4), 200);
    std::string png;
    eng::TextureCache::encodePng(*eng::Texture::create(width, height, std::move(pixels)), png);
    return png;
}

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // An array, not a pointer to a literal, because mkdtemp writes the final name over the
        // X's.
        char pattern[] = "/tmp/store-test-XXXXXX";
        m_dir = std::string(mkdtemp(pattern)) + "/";
        std::filesystem::create_directories(m_dir + "res");
        auto& files = eng::FileUtils::shared();
        m_savedRoot = files.resourceRoot();
        files.setResourceRoot(m_dir + "res");
        // The picture loaders fall back to avatar.png, so it has to exist before a test creates
        // one.
        files.writeFileAtomically(m_dir + "res/avatar.png", pngOfSize(4, 4));
        files.writeFileAtomically(m_dir + "res/spinner.png", pngOfSize(2, 2));
        files.setWritablePath(m_dir);
        eng::UserDefault::purgeShared();
        // If this fails, the rest of SetUp and the test body are skipped, but TearDown still runs.
        // The server's address stays empty here because the stub's is set further down.
        ASSERT_TRUE(Settings::shared().loadFromText(
            R"({"serverBaseURL": "", "signingConstant": "k", "tokenSalt": "s", "buildType": 1, "gameVersion": 1.01,
                "pokeStoreId": "515005", "avatarStoreId": "avatars"})"));
        eng::setClock(std::make_shared<eng::ManualClock>());
        eng::setLogQuiet(true);
        // The sink captures this fixture, so TearDown must take it out before m_log is destroyed.
        eng::setLogSink([this](std::string_view line) {
            std::lock_guard lock(m_logMutex);
            m_log.emplace_back(line);
        });
        eng::HttpClient::shared().setSynchronous(true);
        Server::sharedServer()->setServerBaseURL(m_stub.address());
        Server::Hooks hooks;
        hooks.playerId = [] { return std::string("u-7"); };
        Server::sharedServer()->setHooks(hooks);
        // Comes last, so the manager created on first use finds the settings, folder and server of
        // this test.
        StoreManager::purgeSharedManager();
    }

    void TearDown() override {
        // Runs what is still queued while the recorders' logs and the folder exist, so no reply
        // reaches the next test.
        deliver();
        StoreManager::purgeSharedManager();
        eng::Director::shutdown();
        eng::HttpClient::shared().setSynchronous(false);
        Server::sharedServer()->setHooks({});
        Server::sharedServer()->setServerBaseURL({});
        eng::UserDefault::purgeShared();
        // Clears a write failure that a test ordered but did not use up.
        eng::FileUtils::shared().failWriteNumber(0);
        eng::FileUtils::shared().setResourceRoot(m_savedRoot);
        eng::setLogSink({});
        eng::setLogQuiet(false);
        eng::setClock(nullptr);
        std::filesystem::remove_all(m_dir);
    }

    static StoreManager& manager() { return *StoreManager::sharedManager(); }
    /// Hands every reply to its callback.
    static void deliver() {
        eng::HttpClient::shared().waitForIdle();
        // A callback can queue more work, as when one store's reply starts the next request, so
        // this repeats until a pass runs nothing.
        while (eng::drainMainThreadQueue() > 0) {
        }
    }
    // A missing file reads as "<missing>", which keeps it apart from an empty one.
    std::string readFile(const std::string& name) const {
        return eng::FileUtils::shared().readFile(m_dir + name).value_or("<missing>");
    }
    bool logged(const std::string& part) {
        std::lock_guard lock(m_logMutex);
        for (const auto& line : m_log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::string m_dir;
    std::string m_savedRoot;
    StoreServerStub m_stub;
    std::mutex m_logMutex;
    std::vector<std::string> m_log;
};

}  // namespace store_test
