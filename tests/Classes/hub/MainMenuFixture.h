#pragma once
#include <cstdlib>
#include <filesystem>

#include "../model/ModelFixture.h"
#include "engine/UiTestSupport.h"
#include "hub/MainMenuLayer.h"
#include "kit/BlockingLayer.h"

/// A signed-in player with a synced model, and the main menu read from its scene file on a running scene.
class MainMenuFixture : public model_test::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        eng::Director::shared().runWithScene(eng::Scene::create());
        if (const char* res = std::getenv("DEXAMORA_RES")) eng::FileUtils::shared().setResourceRoot(res);
    }
    void TearDown() override {
        if (BlockingLayer* layer = BlockingLayer::current()) layer->removeFromParentAndCleanup(true);
        MainMenuLayer::setServerFetch(false);
        eng::Director::shared().shutdown();
        ModelFixture::TearDown();
    }
    /// Signs in with a sync that holds `mine` matches on the player's turn and `theirs` waiting for the opponent.
    /// `settings` adds or replaces the sync's counters ("maxActiveGamesAllowed", "maxRandomCount" ...).
    void sync(int mine, int theirs, int finished = 0, const char* coins = "10", bool tutorialDone = true,
              std::initializer_list<std::pair<const char*, const char*>> settings = {}) {
        model_test::SyncBuilder builder;
        builder.other->setObject(
            model_test::dict({{"id", "me"}, {"nick", "Me"}, {"isTutorialDone", tutorialDone ? "1" : "0"}}),
            "userProfile");
        builder.other->setText(coins, "coin-count");
        builder.other->setText("60", "timeTillNextGift");
        for (const auto& [key, value] : settings)
            builder.other->setText(value, key);
        for (int i = 0; i < mine; ++i)
            builder.add("curr-games", model_test::gameDict("m" + std::to_string(i), "me", "you", 0, 1, i));
        for (int i = 0; i < theirs; ++i)
            builder.add("curr-games", model_test::gameDict("t" + std::to_string(i), "me", "you", 1, 1, 50 + i));
        for (int i = 0; i < finished; ++i)
            builder.add("played-games", model_test::gameDict("f" + std::to_string(i), "me", "you", 6, 2, 90 + i));
        manager().setData(builder.build());
    }
    eng::Ref<MainMenuLayer> menuOnScreen() {
        auto menu = MainMenuLayer::getMainMenuLayar();
        if (menu) eng::Director::shared().getRunningScene()->addChild(menu);
        eng::Director::shared().mainLoop(1 / 60.0f);
        return menu;
    }
    static eng::Vec2 onScreen(MainMenuLayer* menu, eng::Node* node) {
        return node->convertToWorldSpace({node->getContentSize().width / 2, node->getContentSize().height / 2});
    }
};
