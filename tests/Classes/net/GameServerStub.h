/*
 * Lets a test drive the shared Server over real HTTP and watch both ends. A request leaves through
 * the shared HttpClient for m_stub, and deliverReplies() then runs the main-thread work that
 * brings the reply back, so a test sends, calls deliverReplies() and only then looks at
 * m_stub.take() or a ReplyCounter. Server, client, clock and log are process-wide: SetUp() fills
 * them and TearDown() must reset them, since the hooks and the log sink capture the fixture.
 */
#pragma once
// A real HTTP server on a free loopback port that records every request and answers each with one fixed body, and a
// fixture that points the game's server client at it with known settings, a fixed clock and a logged-in player.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "net/Server.h"
#include "support/Settings.h"
#include "tests/support/LoopbackServer.h"

using test_support::SeenRequest;

/// Answers every request with {"status":"ok"}; take() tells what came.
class GameServerStub : public test_support::LoopbackServer {
public:
    GameServerStub() {
        respond([](const httplib::Request&) { return test_support::Answer{200, R"({"status":"ok"})"}; });
    }
};

// Counts the replies it receives and remembers the last one's tag.
class ReplyCounter : public eng::Object {
public:
    explicit ReplyCounter(int* counter = nullptr) : m_counter(counter) {}
    void onReply(eng::HttpClient*, eng::HttpResponse* response) {
        ++replies;
        if (m_counter) ++*m_counter;
        lastTag = response->getHttpRequest()->getTag();
        lastSucceeded = response->isSucceed();
    }

    int replies = 0;
    std::string lastTag;
    bool lastSucceeded = false;

private:
    // Optional and not owned. The int must outlive the last reply, and its count can still be read
    // once this object is gone.
    int* m_counter;
};

class ServerFixture : public ::testing::Test {
protected:
    static constexpr const char* kConstant = "u8jzPde0IgxLd6GncfBAepfJBd0Kh8oOOL8dKLzdocJ2isAjIhKtJ0RlgLKOmxgJ";
    static constexpr const char* kSalt = "Qm3vT8wZ1rX6yB4n";
    // In seconds; requests carry it as the text "1767225600", so expected tokens can be written
    // out in full.
    static constexpr double kNow = 1'767'225'600.0;

    void SetUp() override {
        ASSERT_TRUE(Settings::shared().loadFromText(std::string(R"({"serverBaseURL": "", "signingConstant": ")") +
                                                    kConstant + R"(", "tokenSalt": ")" + kSalt +
                                                    R"(", "buildType": 1, "gameVersion": 1.01})"));
        eng::setClock(std::make_shared<eng::ManualClock>(kNow));
        eng::setLogQuiet(true);
        eng::setLogSink([this](std::string_view line) {
            std::lock_guard lock(m_logMutex);
            m_log.emplace_back(line);
        });
        eng::HttpClient::shared().setSynchronous(true);
        server().setServerBaseURL(m_stub.address() + "/api/");
        // The token hooks return their arguments as plain text, so a request shows what they were
        // given: item-5 at kNow makes "poke:item-5:1767225600".
        server().setHooks({
            .playerId = [this] { return m_playerId; },
            .appId = [] { return std::string("dexamora.test"); },
            .logEvent = [this](const std::string& name) { m_events.push_back(name); },
            .freePokeToken = [](const std::string& item, const std::string& ts) { return "poke:" + item + ":" + ts; },
            .giftBoostToken = [](const std::string& ts) { return "boost:" + ts; },
        });
        server().launch("dev-1", "phone", "android", "14", "9.9");
        server().setPushToken("push-1");
    }

    void TearDown() override {
        // Replies still queued must run first, while the hooks, the log sink and the stub are in
        // place.
        deliverReplies();
        eng::HttpClient::shared().setSynchronous(false);
        server().setHooks({});
        server().setServerBaseURL({});
        eng::setLogSink({});
        eng::setLogQuiet(false);
        eng::setClock(nullptr);
    }

    static Server& server() { return *Server::sharedServer(); }
    static void deliverReplies() {
        eng::HttpClient::shared().waitForIdle();
        // A reply may queue more main-thread work, so draining repeats until a pass reports 0.
        while (eng::drainMainThreadQueue() > 0) {
        }
    }
    std::vector<std::string> logLines() {
        std::lock_guard lock(m_logMutex);
        return m_log;
    }

    GameServerStub m_stub;
    std::string m_playerId = "u-42";
    std::vector<std::string> m_events;
    std::mutex m_logMutex;
    std::vector<std::string> m_log;
};
