#include "kit/MatchStarter.h"

#include <gtest/gtest.h>

namespace {

using Verdict = MatchStarter::Verdict;

struct RandomCase {
    const char* name;
    MatchStarter::Purse purse;  // coins, start cost, extra cost, free random matches, random matches running
    bool chargeAccepted;
    Verdict expected;
};

TEST(MatchStarterTest, ARandomChoiceAsksAboutTheChargeOnlyOnceTheFreeMatchesAreUsedAndCountsBothCosts) {
    const RandomCase cases[] = {
        {"free and affordable", {1, 1, 2, 5, 4}, false, Verdict::Start},
        {"free but no coins", {0, 1, 2, 5, 0}, false, Verdict::CoinStore},
        {"at the limit, not yet asked", {100, 1, 2, 5, 5}, false, Verdict::AskAboutCharge},
        {"beyond the limit, not yet asked", {100, 1, 2, 5, 9}, false, Verdict::AskAboutCharge},
        {"charge accepted, one coin short of both costs", {2, 1, 2, 5, 5}, true, Verdict::CoinStore},
        {"charge accepted, exactly both costs", {3, 1, 2, 5, 5}, true, Verdict::Start},
        {"accepted while still free costs only the start", {1, 1, 2, 5, 4}, true, Verdict::Start},
    };
    for (const RandomCase& c : cases)
        EXPECT_EQ(MatchStarter::judgeRandom(c.purse, c.chargeAccepted), c.expected) << c.name;
}

TEST(MatchStarterTest, TheExtraCoinsAreCarriedOnlyFromTheLimitOn) {
    EXPECT_EQ(MatchStarter::extraCoins({10, 1, 2, 5, 4}), 0);
    EXPECT_EQ(MatchStarter::extraCoins({10, 1, 2, 5, 5}), 2);
}

TEST(MatchStarterTest, TheOpponentTakesOnlyTheTextsThePlayerRecordHolds) {
    auto player = eng::Dictionary::create();
    player->setText("u42", "id");
    player->setText("Mia", "nick");
    player->setText("FR", "country");
    player->setText("1", "countryDisplayFlag");
    player->setObject(eng::Array::create(), "facebookId");  // mistyped: left out
    player->setText("ignored", "email");
    const eng::Ref<eng::Dictionary> opponent = MatchStarter::opponentFromPlayer(player);
    EXPECT_EQ(opponent->text("invitedID"), "u42");
    EXPECT_EQ(opponent->text("invitedNick"), "Mia");
    EXPECT_EQ(opponent->text("invitedCountry"), "FR");
    EXPECT_EQ(opponent->text("invitedCountryF"), "1");
    EXPECT_FALSE(opponent->contains("invitedFbid"));
    EXPECT_FALSE(opponent->contains("invitedAvatarID"));
    EXPECT_EQ(opponent->count(), 4u);
    EXPECT_EQ(MatchStarter::opponentFromPlayer(nullptr)->count(), 0u);
}

}  // namespace
