// The round review of every puzzle: a guest reaches the main menu by taps; a finished match with both players'
// answers to a round of each puzzle is then opened in the review, and its questions are turned by taps on the strip.
#include <string>

#include "Walk.h"
#include "engine/core/Random.h"
#include "kit/WindowManager.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/PuzzleRules.h"

namespace gallery {

namespace {
/// Puzzles whose review pages the gallery shows, with their captions.
constexpr std::pair<int, const char*> kPages[] = {{1, "Card pair"}, {3, "Path"}};

eng::Ref<eng::Dictionary> entry(const Json::Value& question, const std::optional<Json::Value>& answer) {
    auto record = eng::Dictionary::create();
    record->setObject(PuzzleRecords::toDictionary(question), "question");
    record->setObject(PuzzleRecords::toDictionary(answer.value_or(Json::Value(Json::objectValue))), "ans");
    return record;
}

/// A finished match of the player and a friend whose first round is five questions of the puzzle: the player
/// answered all, four of them right; the friend answered the first four, every other one right.
eng::Ref<Game> playedMatch(int subCategory) {
    const User* user = GameManager::sharedManager()->getUser();
    const std::string me = user && user->getUserID() ? user->getUserID()->value() : "me";
    auto game = Game::create([&] {
        auto d = eng::Dictionary::create();
        for (const auto& [key, value] : {std::pair<const char*, std::string>{"gameID", "review-" + me},
                                         {"gameStatus", "2"},
                                         {"turnCount", "6"},
                                         {"initiaterID", me},
                                         {"invitedID", "friend"},
                                         {"initiaterNick", "Sam"},
                                         {"invitedNick", "Alexandra Featherstonehaugh"}})
            d->setText(value, key);
        return d;
    }());
    auto rules = PuzzleRules::forRound(subCategory, eng::random());
    auto mine = eng::Array::create(), theirs = eng::Array::create();
    RoundProgress progress;
    for (int i = 0; i < 5; ++i) {
        const Json::Value question = rules->generate(progress, eng::random());
        mine->addObject(entry(question, rules->answer(question, i != 2, eng::random())));
        if (i < 4) theirs->addObject(entry(question, rules->answer(question, i % 2 == 0, eng::random())));
    }
    auto round = eng::Dictionary::create();
    round->setObject(mine, me);
    round->setObject(theirs, "friend");
    auto rounds = eng::Dictionary::create();
    rounds->setObject(round, "round1Data");
    game->setRoundData(rounds.get());
    return game;
}

void showReview(int subCategory, Game* game) {
    WindowManager& w = *WindowManager::sharedWindowManager();
    const auto t = kTransitionReplace;
    switch (subCategory) {
        case 1:
            return w.showCardPairReviewWindow(game, 0, 27007, false, t);
        case 2:
            return w.showCardSequenceReviewWindow(game, 0, 27007, false, t);
        case 3:
            return w.showCircleSequenceReviewWindow(game, 0, 27007, false, t);
        case 4:
            return w.showWeightReviewWindow(game, 0, 27007, false, t);
        case 5:
            return w.showMissingNumberReviewWindow(game, 0, 27007, false, t);
        case 6:
            return w.showPuzzleReviewWindow(game, 0, 27007, false, t);
        case 7:
            return w.showMathReviewWindow(game, 0, 27007, false, t);
        case 8:
            return w.showMissingOpReviewWindow(game, 0, 27007, false, t);
        case 9:
            return w.showMissingAnsOpReviewWindow(game, 0, 27007, false, t);
        default:
            return;
    }
}
}  // namespace

void shootReview(Album& album) {
    Walk walk(album.dataFolder("review"), album.language());
    if (!walk.ok()) return;
    walk.wait(1);
    walk.tapText("play_now_sign_later");
    walk.wait(2);
    walk.passIntro();
    eng::Ref<Game> game;
    for (const auto& [subCategory, caption] : kPages) {
        walk.open([&, sub = subCategory] {
            game = playedMatch(sub);
            showReview(sub, game.get());
        });
        walk.wait(0.5);
        const std::string name = "review-" + std::to_string(subCategory);
        album.take(walk, name, std::string("Review: ") + caption);
        // Turned by taps on the strip's numbers: a question the player missed, then one the friend did not reach.
        walk.tap(walk.findShown("3"));
        walk.wait(0.5);
        album.take(walk, name + "-missed", std::string("Review: ") + caption + ", the player's wrong answer");
        walk.tap(walk.findShown("5"));
        walk.wait(0.5);
        album.take(walk, name + "-last", std::string("Review: ") + caption + ", a question the friend did not reach");
    }
}

}  // namespace gallery
