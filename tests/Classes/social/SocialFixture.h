#pragma once
// The social screens against a game server on a loopback port: the signed-in player "u-1", requests carried out at
// once, a recording Java bridge for the fixtures that ask for one, and helpers that read what reached the server and
// what the screens show.

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Classes/bridges/BridgeFixture.h"
#include "Classes/kit/KitFixture.h"
#include "Classes/model/ModelFixture.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/net/HttpClient.h"
#include "engine/render/LabelTTF.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BlockingLayer.h"
#include "model/GameManager.h"
#include "net/Server.h"
#include "support/LocalizationManager.h"
#include "support/Settings.h"
#include "tests/support/LoopbackServer.h"

class SocialTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        eng::setLogQuiet(true);
        if (recordsJava()) {
            java = std::make_shared<RecordingJava>();
            eng::java::setBridge(java);
        }
        ASSERT_TRUE(Settings::shared().loadFromText(R"({"signingConstant": "k", "tokenSalt": "s", "buildType": 1})"));
        eng::HttpClient::shared().setSynchronous(true);
        Server::sharedServer()->setServerBaseURL(server.address());
        Server::Hooks hooks;
        hooks.playerId = [] { return std::string("u-1"); };
        Server::sharedServer()->setHooks(std::move(hooks));
        model_test::SyncBuilder builder;
        GameManager::sharedManager()->setData(builder.user("u-1").build().get());
    }
    void TearDown() override {
        settle();
        scene->removeAllChildren();
        settle();
        if (BlockingLayer* layer = BlockingLayer::current()) layer->removeFromParentAndCleanup(true);
        eng::HttpClient::shared().clearFaults();
        eng::HttpClient::shared().setSynchronous(false);
        Server::sharedServer()->setHooks({});
        Server::sharedServer()->setServerBaseURL({});
        GameManager::purgeSharedManager();
        LocalizationManager::getInstance()->cleanUp();
        eng::java::setBridge(nullptr);
        eng::setLogQuiet(false);
        KitTest::TearDown();
    }
    /// Without the bridge, every call into Java finds no method and answers its fallback.
    virtual bool recordsJava() const { return false; }
    /// Lets every request finish and its reply arrive, and the frames after it run.
    void settle() {
        for (int i = 0; i < 4; ++i) {
            eng::HttpClient::shared().waitForIdle();
            eng::drainMainThreadQueue();
            frames(0.4f);
        }
    }

    /// The requests for `path` seen so far.
    int requests(const std::string& path) const {
        int count = 0;
        for (const auto& request : server.seen())
            count += request.path == path;
        return count;
    }
    /// The bodies posted to `path` so far, parsed.
    std::vector<Json::Value> posted(const std::string& path) const {
        std::vector<Json::Value> out;
        for (const auto& request : server.seen()) {
            if (request.path != path) continue;
            Json::Value body;
            Json::Reader().parse(request.body, body);
            out.push_back(body);
        }
        return out;
    }

    /// The messages of the alerts open on the scene and not on their way out.
    std::vector<std::string> alertTexts() const {
        std::vector<std::string> out;
        for (const eng::Ref<eng::Node>& child : scene->getChildren())
            if (auto* alert = dynamic_cast<AlertMessagePopup*>(child.get()); alert && !alert->isClosing())
                out.push_back(alert->getMessageLabel() ? alert->getMessageLabel()->getString() : "");
        return out;
    }
    /// The screens show the texts of this language ("ar", ...) until the test ends.
    static void useLanguage(const std::string& code) {
        const char* res = std::getenv("DEXAMORA_RES");
        ASSERT_TRUE(res);
        LocalizationManager::getInstance()->configure(std::string(res) + "/languages/" + code + ".json");
    }
    /// The label under `root` that shows the key's text holds the whole of it, wrapped, inside its box.
    static void expectWholeInItsBox(eng::Node* root, std::string_view key) {
        SCOPED_TRACE(std::string(key));
        const std::string text = LocalizationManager::getInstance()->getLocalizedString(key);
        eng::LabelTTF* label = nullptr;
        std::vector<eng::Node*> pending{root};
        while (!pending.empty() && !label) {
            eng::Node* node = pending.back();
            pending.pop_back();
            if (auto* found = dynamic_cast<eng::LabelTTF*>(node); found && found->getString() == text) label = found;
            for (const auto& child : node->getChildren())
                pending.push_back(child.get());
        }
        ASSERT_TRUE(label) << "no label shows " << text;
        const eng::Size box = label->getDimensions();
        auto wrapped = eng::LabelTTF::create(text, label->getFontName(), label->getFontSize(), {box.width, 0},
                                             label->getHorizontalAlignment());
        ASSERT_TRUE(wrapped);
        EXPECT_LE(wrapped->getContentSize().height, box.height) << "the text is cut off";
    }
    template <class T>
    static T* findNode(eng::Node* node) {
        if (!node) return nullptr;
        if (auto* found = dynamic_cast<T*>(node)) return found;
        for (const auto& child : node->getChildren())
            if (T* found = findNode<T>(child.get())) return found;
        return nullptr;
    }

    test_support::LoopbackServer server;
    std::shared_ptr<RecordingJava> java;
};
