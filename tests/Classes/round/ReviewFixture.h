#pragma once
// A played round as both players' devices record it, opened in the review through WindowManager. Records come from
// the puzzles' own rules; a test adds records that a page cannot show and players who did not answer.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../bridges/BridgeFixture.h"
#include "../login/LoginFixture.h"
#include "../model/ModelFixture.h"
#include "engine/core/Random.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Screenshot.h"
#include "kit/WindowManager.h"
#include "model/Game.h"
#include "round/ReviewWindow.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/PuzzleRules.h"
#include "support/ScreenNumbers.h"

namespace review_test {

/// One question of the round: whose answers exist, and whether each is right.
struct Played {
    bool mine = true, theirs = true;
    bool mineRight = true, theirsRight = false;
    const char* brokenQuestion = nullptr;  // JSON of a question record to use in place of a playable one
};

class ReviewFixture : public login_test::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        m_java = std::make_shared<RecordingJava>();
        eng::java::setBridge(m_java);
        eng::FileUtils::shared().setMissingListener([this](std::string_view kind, std::string_view name) {
            m_missing.insert(std::string(kind) + ":" + std::string(name));
        });
        GameManager::sharedManager()->setUserData(
            model_test::dict({{"id", "me"}, {"nick", "Annabelle Longname-Smithers"}}));
        eng::random().seed(7);
    }
    void TearDown() override {
        eng::FileUtils::shared().setMissingListener(nullptr);
        LoginFixture::TearDown();
        eng::java::setBridge(nullptr);
    }

    /// A finished match of "me" (initiater unless said otherwise) and "them" whose first round holds the plays.
    eng::Ref<Game> match(int subCategory, const std::vector<Played>& plays, bool initiater = true) {
        auto game = Game::create(model_test::dict({{"gameID", "g1"},
                                                   {"gameStatus", "2"},
                                                   {"turnCount", "6"},
                                                   {"initiaterID", initiater ? "me" : "them"},
                                                   {"invitedID", initiater ? "them" : "me"},
                                                   {"initiaterNick", initiater ? "Annabelle" : "Bob"},
                                                   {"invitedNick", initiater ? "Bob" : "Annabelle"}}));
        auto mine = eng::Array::create(), theirs = eng::Array::create();
        auto rules = PuzzleRules::forRound(subCategory, eng::random());
        RoundProgress progress;
        for (const Played& play : plays) {
            Json::Value question = rules->generate(progress, eng::random());
            if (play.brokenQuestion) {
                Json::Reader().parse(play.brokenQuestion, question);
            }
            const auto entry = [&](bool right) {
                auto record = eng::Dictionary::create();
                record->setObject(PuzzleRecords::toDictionary(question), "question");
                const std::optional<Json::Value> answer = rules->answer(question, right, eng::random());
                record->setObject(PuzzleRecords::toDictionary(answer.value_or(Json::Value(Json::objectValue))), "ans");
                return record;
            };
            if (play.mine) mine->addObject(entry(play.mineRight));
            if (play.theirs) theirs->addObject(entry(play.theirsRight));
        }
        auto round = eng::Dictionary::create();
        if (!mine->empty()) round->setObject(mine, "me");
        if (!theirs->empty()) round->setObject(theirs, "them");
        auto rounds = eng::Dictionary::create();
        rounds->setObject(round, "round1Data");
        game->setRoundData(rounds.get());
        return game;
    }

    /// Opens the review of the first round through its WindowManager operation and lets the transition end.
    ReviewWindow* open(int subCategory, Game* game, bool practice = false, int fromTag = kScreenRound) {
        WindowManager::sharedWindowManager()->showReviewOfSubCategory(subCategory, game, 0, fromTag, practice,
                                                                      kTransitionReplace);
        deliver(3);
        return window();
    }

    static ReviewWindow* window() {
        eng::Scene* scene = eng::Director::shared().getRunningScene();
        if (!scene) return nullptr;
        for (const auto& child : scene->getChildren())
            if (auto* review = dynamic_cast<ReviewWindow*>(child.get())) return review;
        return nullptr;
    }

    /// Each node shown under the node, itself included, with what it describes of itself.
    static void eachShown(const eng::Node& node, const std::function<void(const eng::NodeFacts&)>& use) {
        if (!node.isVisible()) return;
        eng::NodeFacts facts;
        node.describe(facts);
        use(facts);
        for (const auto& child : node.getChildren())
            eachShown(*child, use);
    }
    /// The pictures shown under the node, by file name, each as often as it shows.
    static std::multiset<std::string> images(const eng::Node& node) {
        std::multiset<std::string> out;
        eachShown(node, [&](const eng::NodeFacts& facts) {
            if (facts.hasImage) out.insert(facts.image);
        });
        return out;
    }
    /// The texts shown under the node.
    static std::vector<std::string> texts(const eng::Node& node) {
        std::vector<std::string> out;
        eachShown(node, [&](const eng::NodeFacts& facts) {
            if (facts.hasText) out.push_back(facts.text);
        });
        return out;
    }
    static bool holdsText(const eng::Node& node, std::string_view key) {
        const std::string text = LocalizationManager::getInstance()->getLocalizedString(key);
        for (const std::string& t : texts(node))
            if (t == text) return true;
        return false;
    }

    /// A tap through the dispatcher, in design points.
    void tap(float x, float y) { drag(x, y, x, y); }
    /// A finger down at the first point, moved there in steps, and lifted; then frames until the page rests.
    void drag(float x0, float y0, float x1, float y1) {
        eng::TouchDispatcher& touches = eng::Director::shared().touchDispatcher();
        auto touch = eng::make<eng::Touch>(++m_touchId, eng::Vec2{x0, y0});
        touches.touchBegan(touch.get());
        if (x0 != x1 || y0 != y1)
            for (int i = 1; i <= 8; ++i) {
                touch->moveTo({x0 + (x1 - x0) * static_cast<float>(i) / 8, y0 + (y1 - y0) * static_cast<float>(i) / 8});
                touches.touchMoved(touch.get());
            }
        touches.touchEnded(touch.get());
        deliver(40);
    }

    /// Writes the screen to DEXAMORA_SHOTS/name.png when that folder is given, to look at.
    static void shot(const std::string& name) {
        if (const char* folder = std::getenv("DEXAMORA_SHOTS"))
            eng::saveScreenshot(std::string(folder) + "/" + name + ".png");
    }

    std::shared_ptr<RecordingJava> m_java;
    std::set<std::string> m_missing;
    int m_touchId = 0;
};

}  // namespace review_test
