/*
 * Checks the rules behind the list of games: order, row pictures, shortened names, opponents,
 * round answers and the cost of resuming. The rules are static functions, so each test builds its
 * games or dictionaries, passes them in and compares the result. Nothing here needs a screen. The
 * games come from the model fixture's dictionaries, with "me" and "them" as the two players.
 */
#include "../model/ModelFixture.h"
#include "hub/GameListRules.h"

using namespace model_test;

namespace {

class GameListRulesTest : public ModelFixture {
protected:
    static eng::Ref<Game> game(const std::string& id, double modified) {
        return Game::create(gameDict(id, "me", "them", 1, 1, modified));
    }
    // Reduces a list to its ids so that an order can be compared at once. The cast is unchecked,
    // so the array must hold nothing but Game objects.
    static std::vector<std::string> ids(const eng::Array& games) {
        std::vector<std::string> out;
        for (const auto& g : games)
            out.push_back(static_cast<Game*>(g.get())->getGameID()->value());
        return out;
    }
};

// The sort has to be stable: a, c and e share the time 100 and must keep that order behind b at
// 300 and d at 200.
TEST_F(GameListRulesTest, NewestFirstKeepsEqualTimesInTheirOrder) {
    auto games = eng::Array::create();
    for (auto [id, t] : {std::pair{"a", 100.0}, {"b", 300.0}, {"c", 100.0}, {"d", 200.0}, {"e", 100.0}})
        games->addObject(game(id, t));
    GameListRules::sortNewestFirst(*games);
    EXPECT_EQ(ids(*games), (std::vector<std::string>{"b", "d", "a", "c", "e"}));

    // Times that single precision cannot tell apart count as equal.
    auto close = eng::Array::create();
    // Near 1.7 billion, neighbouring float values are 128 apart, so two times one second apart
    // become the same float. The newer game therefore stays second, where a comparison in double
    // would move it up.
    close->addObject(game("first", 1'700'000'000.0));
    close->addObject(game("second", 1'700'000'001.0));
    GameListRules::sortNewestFirst(*close);
    EXPECT_EQ(ids(*close), (std::vector<std::string>{"first", "second"}));
}

// A lone row is single, otherwise the first is top, the last is bottom and the rest are middle. In
// a list of two, row 1 is already the bottom one.
TEST_F(GameListRulesTest, PositionsAndBackgroundsFollowTheRowsPlace) {
    EXPECT_EQ(GameListRules::cellPosition(0, 1), kCellPositionSingle);
    EXPECT_EQ(GameListRules::cellPosition(0, 2), kCellPositionTop);
    EXPECT_EQ(GameListRules::cellPosition(1, 2), kCellPositionBottom);
    EXPECT_EQ(GameListRules::cellPosition(1, 3), kCellPositionMiddle);
    EXPECT_EQ(GameListRules::cellPosition(2, 3), kCellPositionBottom);
    EXPECT_STREQ(GameListRules::backgroundPicture(kCellPositionSingle), "zx-mainmenu-list-cell-single.png");
    // A value of 0 falls back to the bottom picture instead of giving none.
    EXPECT_STREQ(GameListRules::backgroundPicture(0), "zx-mainmenu-cell-bottom.png");
}

// A second word shrinks to its initial and a full stop, but is dropped when it is a single letter.
// A single word may have 22 characters; from 23 on, the first 20 are kept and "..." is added.
TEST_F(GameListRulesTest, NamesAreShortened) {
    const std::pair<const char*, const char*> cases[] = {
        {"Anna", "Anna"},
        {"Anna Bell", "Anna B."},
        {"Anna B", "Anna"},
        {"Anna Bo", "Anna B."},
        {"abcdefghijklmnopqrstuvw", "abcdefghijklmnopqrst..."},
        {"abcdefghijklmnopqrstuv", "abcdefghijklmnopqrstuv"},
        {"", ""},
        // Nicks in other scripts count characters, not bytes, and are never cut inside one.
        {"\u0645\u062d\u0645\u062f \u0639\u0644\u064a", "\u0645\u062d\u0645\u062f \u0639."},
        {"\u0645\u062d\u0645\u062f \u0639", "\u0645\u062d\u0645\u062f"},
    };
    for (const auto& [nick, shown] : cases)
        EXPECT_EQ(GameListRules::shortenedName(nick), shown) << nick;
    std::string accents;  // 22 characters of two bytes each
    for (int i = 0; i < 22; ++i)
        accents += "\u00e9";
    EXPECT_EQ(GameListRules::shortenedName(accents), accents);
    // 23 characters are one too many, so 20 remain. At two bytes each that is 40 bytes, whereas a
    // cut at 20 bytes would leave just 10 characters.
    EXPECT_EQ(GameListRules::shortenedName(accents + "\u00e9"), accents.substr(0, 40) + "...");
}

TEST_F(GameListRulesTest, OpponentIsTheOtherSide) {
    auto g = game("g", 1);
    EXPECT_EQ(GameListRules::opponentNick(*g, "me"), "Bob");
    EXPECT_EQ(GameListRules::opponentNick(*g, "them"), "Ann");
}

TEST_F(GameListRulesTest, RoundAnswersNeedTheRoundToExist) {
    auto g = game("g", 1);  // turn count 1: the invited player replays round 0
    auto round = eng::Dictionary::create();
    round->setObject(texts({"q1"}), "me");
    auto rounds = eng::Dictionary::create();
    rounds->setObject(round, "round1Data");
    auto withRounds = game("r", 1);
    withRounds->setRoundData(rounds);

    // Without round data the player's own answers are an empty array and not null, so count() can
    // be called on the result.
    EXPECT_EQ(GameListRules::attemptedQuestion(*g, "me")->count(), 0u);
    EXPECT_EQ(GameListRules::attemptedQuestion(*withRounds, "me")->count(), 1u);
    // Compares addresses: for "them" the opponent is "me", and the result is the very array stored
    // in the round, not a copy.
    EXPECT_EQ(GameListRules::opponentQuestion(*withRounds, "them").get(),
              withRounds->getRoundData()->at<eng::Dictionary>(0)->arrayForKey("me"));
    // Unlike the player's own answers, a missing opponent entry gives null, which a caller has to
    // check for.
    EXPECT_EQ(GameListRules::opponentQuestion(*withRounds, "me"), nullptr);  // the opponent left no entry
}

// The base price is 5. The entries {1,1,3} add 3 and 4 for two freezes, and 2 * 2 for three hints
// of which the first is free, giving 16. A freeze in the second slot alone costs 3, the first
// price, even when its entry is 2. The random game adds its 7 extra coins to make 12.
TEST_F(GameListRulesTest, ResumeCostAddsExtrasAndUsedPowerUps) {
    auto other = dict({{"server-time", "1000000"},
                       {"coinsToStartGame", "5"},
                       {"freezeOneCoins", "3"},
                       {"freezeTwoCoins", "4"},
                       {"hintCoins", "2"},
                       {"firstHintFree", "1"},
                       {"maxRandomCount", "0"}});
    auto state = GameState::create(other);
    auto plain = game("g", 1);
    auto randomRecord = gameDict("r", "me", "them", 0);
    randomRecord->setText("1", "isRandom");
    randomRecord->setText("7", "gameExtraCoin");
    auto random = Game::create(randomRecord);

    struct Case {
        // A plain pointer, valid because `plain` and `random` keep their games alive until the
        // loop is done.
        Game* game;
        eng::Ref<eng::Array> powerUps;
        int cost;
    } cases[] = {
        {plain.get(), nullptr, 5},
        {plain.get(), texts({"0", "0", "0"}), 5},
        {plain.get(), texts({"1", "0", "0"}), 8},
        {plain.get(), texts({"0", "2", "0"}), 8},
        {plain.get(), texts({"1", "1", "3"}), 5 + 3 + 4 + 2 * 2},
        {plain.get(), texts({"x"}), 5},
        {random.get(), nullptr, 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameListRules::costOfSavedGame(*c.game, c.powerUps.get(), *state), c.cost);
}

// A result of 0 means that there is nothing to resume. It covers a null record, a missing subCatId
// and values outside 1 to 9, with 9 itself still accepted.
TEST_F(GameListRulesTest, OnlyRoundsOneToNineCanBeResumed) {
    EXPECT_EQ(GameListRules::resumableSubCategory(nullptr), 0);
    EXPECT_EQ(GameListRules::resumableSubCategory(dict({{"subCatId", "0"}})), 0);
    EXPECT_EQ(GameListRules::resumableSubCategory(dict({{"subCatId", "10"}})), 0);
    EXPECT_EQ(GameListRules::resumableSubCategory(dict({{"subCatId", "9"}})), 9);
    EXPECT_EQ(GameListRules::resumableSubCategory(dict({{"timeRemaining", "3"}})), 0);
}

}  // namespace
