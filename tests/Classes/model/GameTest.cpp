/*
 * Checks how Game derives turns, rounds, scores, pokes and resignation from text dictionaries. The
 * fixture signs "me" in first, because a Game answers questions about "my" side by comparing its
 * player ids with the signed-in user. Tests then build a Game from a server-style dictionary, as a
 * new local game or from its own saved form, and read the state back. Upload tests put a FakeLinks
 * into the manager and inspect the fields that it recorded.
 */
#include "FakeLinks.h"
#include "ModelFixture.h"

using namespace model_test;

namespace {
// The signed-in user is fixed as "me", and the two helpers put that user on either side of the
// same game, so one turn count can be checked from both roles.
class GameTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        signIn("me");
    }
    eng::Ref<Game> asInitiater(int turnCount) { return Game::create(gameDict("g1", "me", "them", turnCount)); }
    eng::Ref<Game> asInvited(int turnCount) { return Game::create(gameDict("g1", "them", "me", turnCount)); }
    // A minimal question or answer entry; the text under "a" lets a test tell one entry from
    // another.
    static eng::Ref<eng::Dictionary> record(const std::string& answer) { return dict({{"a", answer}}); }
};

// turnCount counts finished turns, two to a round. The initiater plays turn 0, the invited player
// 1 and 2, the initiater 3 and 4, and the invited player 5. At 6 the game is over and nobody is to
// move.
TEST_F(GameTest, TurnModelForBothRoles) {
    struct Row {
        int turnCount;
        bool initMine, initPlayed, initTwice;
        bool invMine, invPlayed, invTwice;
    };
    // Example: at count 2 round 1 begins and the invited player, who just finished round 0, moves
    // again, so only invMine and invTwice are true. At 6 invTwice is true as well, although no
    // turn is left.
    const Row rows[] = {
        {0, true, false, false, false, false, false}, {1, false, true, false, true, false, false},
        {2, false, false, false, true, false, true},  {3, true, false, false, false, true, false},
        {4, true, false, true, false, false, false},  {5, false, true, false, true, false, false},
        {6, false, true, false, false, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.turnCount);
        auto init = asInitiater(r.turnCount);
        auto inv = asInvited(r.turnCount);
        EXPECT_EQ(init->getCurrentRound(), r.turnCount / 2);
        EXPECT_EQ(init->isMyTurn(), r.initMine);
        // The opponent's turn is not simply the negation of mine: at 6 both are false, hence the
        // extra bound.
        EXPECT_EQ(init->isOpponentTurn(), !r.initMine && r.turnCount < 6);
        EXPECT_EQ(init->isCurrentRoundPlayed(), r.initPlayed);
        EXPECT_EQ(init->isConsectiveTurn(), r.initTwice);
        EXPECT_EQ(inv->isMyTurn(), r.invMine);
        EXPECT_EQ(inv->isOpponentTurn(), !r.invMine && r.turnCount < 6);
        EXPECT_EQ(inv->isCurrentRoundPlayed(), r.invPlayed);
        EXPECT_EQ(inv->isConsectiveTurn(), r.invTwice);
    }
}

TEST_F(GameTest, RoundLeftWithoutAnswerKeepsLaterRoundsInPlace) {
    auto game = asInvited(4);  // round 2; rounds 0 and 1 left no entry on this device
    game->addRoundData(record("x"), nullptr);
    game->addRoundData(record("y"), nullptr);
    // Turn count 4 means round index 4 / 2 = 2, so the list must grow to three entries with empty
    // ones at 0 and 1. Appending instead would file round 2's answers under round 0.
    ASSERT_EQ(game->getRoundData()->count(), 3u);
    EXPECT_TRUE(game->getRoundData()->at<eng::Dictionary>(0)->empty());
    // Both calls add to one list under the player's id, since the round did not change between
    // them.
    const auto* mine = game->getRoundData()->at<eng::Dictionary>(2)->arrayForKey("me");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->count(), 2u);
    EXPECT_EQ(mine->at<eng::Dictionary>(1)->dictForKey("question")->text("a"), "y");
    // A null answer leaves the "ans" key out altogether, so the question can be stored alone.
    EXPECT_FALSE(mine->at<eng::Dictionary>(1)->contains("ans"));

    // The score goes to the signed-in player's list, here the invited one, and is padded in the
    // same way: 42 lands at index 2, not at index 0.
    game->setCurrentRoundScore(42);
    EXPECT_EQ(game->getInvitedScore()->count(), 3u);
    EXPECT_EQ(game->getInvitedScore()->at<eng::String>(2)->value(), "42");

    // A reply that lacks the first round's data still puts the second round's at index 1.
    auto rounds = eng::Dictionary::create();
    rounds->setObject(dict({{"k", "v"}}), "round2Data");
    auto fetched = Game::createFromGameData(rounds);
    // The count is 2 because the absent first round still takes up index 0.
    ASSERT_EQ(fetched->getRoundData()->count(), 2u);
    EXPECT_EQ(fetched->getRoundData()->at<eng::Dictionary>(1)->text("k"), "v");
}

TEST_F(GameTest, PracticeAnswersGoUnderTheRoundBeingPlayedAlsoAfterAReload) {
    auto practice = Game::createSinglePlayer(dict({{"gameID", "p1"}, {"turnCount", "3"}, {"gameStatus", "1"}}));
    // Practice counts turns differently: 3 stands for round index 2, where a two-player game would
    // give 3 / 2 = 1.
    EXPECT_EQ(practice->getPlayingRoundIndex(), 2);
    practice->addRoundData(record("a"), nullptr);
    ASSERT_EQ(practice->getRoundData()->count(), 3u);

    // The save must keep the game's kind as well as its rounds. If the reloaded game were taken
    // for a two-player one, "b" could land under another round than "a".
    auto reloaded = Game::createWithLocalData(practice->convertToDict());
    EXPECT_TRUE(reloaded->isSinglePlayerGame());
    reloaded->addRoundData(record("b"), nullptr);
    ASSERT_EQ(reloaded->getRoundData()->count(), 3u);
    // Two entries at index 2 show that the answer given after the reload joined the one given
    // before it.
    EXPECT_EQ(reloaded->getRoundData()->at<eng::Dictionary>(2)->arrayForKey("me")->count(), 2u);
}

TEST_F(GameTest, LocalSaveReadsBackTheSavedValues) {
    // The flag true and the number 3 come back below as getIsRandom and getExtraCoins.
    auto game = Game::createNewGame(dict({{"invitedID", "them"}, {"invitedNick", "Bob"}, {"enableRoundReview", "0"}}),
                                    true, nullptr, 3, false);
    game->getInitiaterScore()->addObject(eng::String::create("120"));
    game->addRoundData(record("q"), record("a"));
    game->setTurnCount(1);
    auto copy = Game::createWithLocalData(game->convertToDict());
    // After convertToDict the source game reports itself as saved too, not just the copy read from
    // it.
    EXPECT_TRUE(game->getIsLocallySaved());
    EXPECT_TRUE(copy->getIsLocal());
    EXPECT_TRUE(copy->getIsLocallySaved());
    EXPECT_TRUE(copy->getIsRandom());
    EXPECT_EQ(copy->getExtraCoins(), 3);
    EXPECT_EQ(copy->getTurnCount(), 1);
    EXPECT_EQ(copy->getInvitedNick()->value(), "Bob");
    // Passing true asks for the signed-in player's own total. "me" started this game, so that is
    // the initiater score of 120.
    EXPECT_EQ(copy->getTotalScore(true), 120);
    // "enableRoundReview" holds the invited player's choice, and "0" denies the initiater a look
    // at the questions.
    EXPECT_FALSE(copy->canReviewOpponentQuestion());
    EXPECT_EQ(copy->getRoundData()->at<eng::Dictionary>(0)->arrayForKey("me")->count(), 1u);
    // The time is the start value of the fixture's manual clock, which this test does not move.
    EXPECT_DOUBLE_EQ(copy->getModifiedTime(), 1000000);
    // A first turn resent after a restart names the match the server may already have made of it.
    EXPECT_EQ(copy->getClientGameId()->value(), game->getClientGameId()->value());
    // A save without the key must still load and get an id of its own. That id differs from the
    // first game's, so the two cannot be mistaken for one match.
    auto older = game->convertToDict();
    older->removeObjectForKey("clientGameId");
    ASSERT_TRUE(Game::createWithLocalData(older)->getClientGameId());
    EXPECT_NE(Game::createWithLocalData(older)->getClientGameId()->value(), game->getClientGameId()->value());
}

TEST_F(GameTest, ResignedByIsTrueWhenTheInitiaterResigned) {
    struct Row {
        const char* resignedBy;
        bool meInitiater;
        bool byMe;
    };
    // "0" is what the reply reader writes for a server's true: the invited player resigned.
    for (const Row& r : {Row{"1", true, true}, Row{"1", false, false}, Row{"0", false, true}, Row{"0", true, false}}) {
        SCOPED_TRACE(std::string(r.resignedBy) + (r.meInitiater ? " initiater" : " invited"));
        // Status 3 is the resigned state; resignedBy then says which role gave up, "1" for the
        // initiater and "0" for the invited player. For example, "1" with "me" as the invited
        // player means that the opponent resigned.
        auto d = gameDict("g1", r.meInitiater ? "me" : "them", r.meInitiater ? "them" : "me", 3, 3);
        d->setText(r.resignedBy, "resignedBy");
        EXPECT_EQ(Game::create(d)->resignedByMe(), r.byMe);
    }
    // A running game has no resignedBy key, and that must not read as a resignation by either
    // side.
    auto game = asInvited(2);
    EXPECT_FALSE(game->resignedByMe());
    game->setGameResigned();
    EXPECT_TRUE(game->resignedByMe());
    // "me" is the invited player here, so the local resignation is written as "0", the same form
    // the server reply takes, and it survives a save and reload.
    EXPECT_EQ(game->convertToDict()->text("resignedBy"), "0");
    EXPECT_TRUE(Game::createWithLocalData(game->convertToDict())->resignedByMe());
}

TEST_F(GameTest, RoundReviewFollowsTheOpponentsChoice) {
    auto d = gameDict("g1", "them", "me", 1);
    // Each player has a flag of their own: "initEnableRoundReview" for the initiater and
    // "enableRoundReview" for the invited player. The opponent's flag decides, so with "me"
    // invited the "0" here wins over the player's own "1".
    d->setText("0", "initEnableRoundReview");
    d->setText("1", "enableRoundReview");
    EXPECT_FALSE(Game::create(d)->canReviewOpponentQuestion());
    d->setText("0", "enableRoundReview");
    d->setText("1", "initEnableRoundReview");
    EXPECT_TRUE(Game::create(d)->canReviewOpponentQuestion());
    // Swapping the ids leaves both flags as they were, but the opponent is now the invited player,
    // whose flag is "0".
    d->setText("them", "invitedID");
    d->setText("me", "initiaterID");
    EXPECT_FALSE(Game::create(d)->canReviewOpponentQuestion());
}

TEST_F(GameTest, UploadsNameTheOpponentAndTheNextTurn) {
    auto links = std::make_shared<FakeLinks>();
    // The links must be in place before the first updateServer, since the assertions read what
    // they recorded.
    manager().setLinks(links);
    // A game made on this device goes out as "start", while one with a server id goes out as
    // "turn".
    auto fresh = Game::createNewGame(dict({{"invitedID", "them"}}), false, nullptr, 0, false);
    fresh->updateServer(120, 3, texts({"0", "1", "0"}), eng::Array::create(), nullptr);
    auto known = asInvited(1);
    known->updateServer(80, 5, texts({"0", "0", "0"}), texts({"gift"}), nullptr);

    ASSERT_EQ(links->uploads.size(), 2u);
    const auto& start = *links->uploads[0].fields;
    EXPECT_EQ(links->uploads[0].kind, "start");
    EXPECT_EQ(start.text("invitedID"), "them");
    // The score is sent as JSON text keyed by the category: category 3 with 120 points gives
    // {"3":120}.
    EXPECT_EQ(start.text("invitedScore"), "{\"3\":120}");
    EXPECT_EQ(start.text("turnCount"), "1");
    EXPECT_EQ(start.text("clientGameId"), fresh->getClientGameId()->value());
    // An empty gift list leaves the field out, whereas the second upload, with one gift, carries
    // it.
    EXPECT_FALSE(start.contains("giftsUsed"));
    // A missing round record is still sent, as JSON null followed by a newline.
    EXPECT_EQ(links->uploads[0].roundData, "null\n");

    const auto& turn = *links->uploads[1].fields;
    EXPECT_EQ(links->uploads[1].kind, "turn");
    EXPECT_EQ(turn.text("gameID"), "g1");
    // In g1 "them" is the initiater, yet the upload puts that id under "invitedID": the field
    // names the opponent of the sender, whatever the stored roles are.
    EXPECT_EQ(turn.text("invitedID"), "them");
    EXPECT_EQ(turn.text("turnCount"), "2");
    EXPECT_EQ(turn.text("giftsUsed"), "{\"giftsConsumed\":[\"gift\"],\"receiverId\":\"me\"}\n");
    EXPECT_EQ(links->uploads[1].otherData, "{\"me\":{\"catPlayed\":[\"5\"],\"powerUpsUsed\":[[\"0\",\"0\",\"0\"]]}}\n");
    EXPECT_EQ(known->getTurnCount(), 1);  // changes only once the server took it
}

TEST_F(GameTest, PracticeUploadSendsNoLocalIdAndSkipsTurns) {
    auto links = std::make_shared<FakeLinks>();
    manager().setLinks(links);
    // A practice round takes two turns at once, so the count sent stays odd: 0 gives 1, 1 gives 3
    // and 3 gives 5.
    for (auto [count, sent] : {std::pair{0, "1"}, {1, "3"}, {3, "5"}}) {
        auto practice = Game::createSinglePlayer(dict({{"turnCount", std::to_string(count)}}));
        // Without a "gameID" the game makes up a local one. The server does not know that id, so
        // it must not appear in the upload.
        EXPECT_EQ(practice->getGameID()->value().rfind("local-", 0), 0u);
        practice->updateSinglePlayerGame(50, 2, texts({"0", "0", "0"}), nullptr, nullptr);
        EXPECT_EQ(links->uploads.back().fields->text("turnCount"), sent);
        EXPECT_FALSE(links->uploads.back().fields->contains("gameID"));
    }
}

TEST_F(GameTest, LocalIdsCountUpAcrossRestarts) {
    // The first argument may be null; the game still gets an id.
    EXPECT_EQ(Game::createNewGame(nullptr, false, nullptr, 0, false)->getGameID()->value(), "local-1.00");
    // Only the files outlive this call, so the next number must come from there. Starting again at
    // 1 would give two local games the same id.
    restart();
    signIn("me");
    auto game = Game::createNewGame(nullptr, false, nullptr, 0, false);
    EXPECT_EQ(game->getGameID()->value(), "local-2.00");
    // Asking again must not use up another number.
    EXPECT_EQ(game->getGameID()->value(), "local-2.00");
}

TEST_F(GameTest, ConsumedPokeMovesFromTheirStashToMine) {
    auto game = asInitiater(2);
    auto stashed = eng::Array::create();
    // "extraInfo" is JSON kept as text; the round a poke belongs to is found by parsing it.
    stashed->addObject(dict({{"virtualItemId", "p1"}, {"extraInfo", "{\"pokeRound\":1}"}}));
    stashed->addObject(dict({{"virtualItemId", "p2"}, {"extraInfo", "not json"}}));
    auto theirs = eng::Dictionary::create();
    // A stash is nested as player id, then "stashed", then the list of items.
    theirs->setObject(stashed, "stashed");
    auto stash = eng::Dictionary::create();
    stash->setObject(theirs, "them");
    game->addStashData(stash);

    EXPECT_EQ(game->getPokeForRound(0, false, false), nullptr);  // unparsable info names no round
    // The second argument chooses the side, false for the opponent's stash and true for one's own.
    auto poke = game->getPokeForRound(1, false, true);
    ASSERT_NE(poke, nullptr);
    EXPECT_EQ(poke->text("virtualItemId"), "p1");
    EXPECT_FALSE(poke->contains("extraInfo"));
    game->consumePoke(poke);
    EXPECT_EQ(game->getPokeForRound(1, false, true), nullptr);
    // The very same object is found on the player's own side, still under round 1 although its
    // "extraInfo" was already gone before the move.
    EXPECT_EQ(game->getPokeForRound(1, true, false), poke);
}

TEST_F(GameTest, AutomaticCategorySkipsPlayedOnesAndSeven) {
    auto game = asInitiater(2);
    auto mine = eng::Dictionary::create();
    // Played categories are read from the other data under player id and "catPlayed", the same
    // shape that an upload sends.
    mine->setObject(texts({"2"}), "catPlayed");
    auto other = eng::Dictionary::create();
    other->setObject(mine, "me");
    game->setOtherData(other);
    // The choice can vary between calls, so one draw proves little. With 2 played and 7 left out,
    // the ids 1, 3, 4, 5, 6, 8 and 9 remain.
    for (int i = 0; i < 200; ++i) {
        const int id = game->getAutoSelectedCategoryId(true);
        EXPECT_TRUE(id >= 1 && id <= 9 && id != 2 && id != 7) << id;
    }
}

TEST_F(GameTest, ResultComparesTotals) {
    auto game = asInvited(6);
    EXPECT_EQ(game->getGameResult(), 0);
    // Each side is ahead in one round, 25 to 10 and 6 to 20, so only the sums decide: 31 against
    // 30 is a win. With no scores at all the result was 0.
    game->setInitiaterScore(texts({"10", "20"}));
    game->setInvitedScore(texts({"25", "6"}));
    EXPECT_EQ(game->getTotalScore(true), 31);
    EXPECT_EQ(game->getGameResult(), 1);
}
}  // namespace
