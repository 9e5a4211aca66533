/*
 * Checks the decisions made before and after a match against a random opponent is requested. Plain
 * tests feed purses and player records to static functions that need no scene. The reply tests run
 * in a scene, hand made-up HTTP responses to the handler and count the alerts that appear. The
 * handler also depends on its owner: a null owner, or one no longer in the scene, silences it.
 */
#include "kit/MatchStarter.h"

#include <gtest/gtest.h>

#include "Classes/kit/KitFixture.h"
#include "engine/net/HttpResponse.h"
#include "kit/AlertMessagePopup.h"

namespace {

using Verdict = MatchStarter::Verdict;

struct RandomCase {
    const char* name;
    MatchStarter::Purse purse;  // coins, start cost, extra cost, free random matches, random matches running
    // True once the player has agreed to pay the extra cost; it makes a difference only when the
    // free matches are used up.
    bool chargeAccepted;
    Verdict expected;
};

// With 5 free matches and 4 running, the price is the start cost of 1. With 5 running it is 1 + 2
// = 3, so a purse of 2 leads to the coin store and a purse of 3 starts the match. The question
// about the charge comes up only from the fifth running match on.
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

// The limit itself already costs extra: 4 running of 5 free gives 0, and 5 of 5 gives 2.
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
    // Keys are renamed on the way, for example "id" to "invitedID". A key that is absent or holds
    // no text gets no entry at all, not an empty one.
    const eng::Ref<eng::Dictionary> opponent = MatchStarter::opponentFromPlayer(player);
    EXPECT_EQ(opponent->text("invitedID"), "u42");
    EXPECT_EQ(opponent->text("invitedNick"), "Mia");
    EXPECT_EQ(opponent->text("invitedCountry"), "FR");
    EXPECT_EQ(opponent->text("invitedCountryF"), "1");
    EXPECT_FALSE(opponent->contains("invitedFbid"));
    EXPECT_FALSE(opponent->contains("invitedAvatarID"));
    // Four entries in total also proves that the unrelated "email" was not carried over.
    EXPECT_EQ(opponent->count(), 4u);
    // A null player yields an empty dictionary, not a null one.
    EXPECT_EQ(MatchStarter::opponentFromPlayer(nullptr)->count(), 0u);
}

// The defaults describe a successful POST, the kind of request whose reply the handler acts on, so
// a case spells out only what differs.
eng::Ref<eng::HttpResponse> reply(std::string body, bool succeeded = true, long code = 200,
                                  eng::HttpRequest::Type type = eng::HttpRequest::Type::Post) {
    auto request = eng::HttpRequest::create();
    request->setRequestType(type);
    return eng::HttpResponse::create(request, succeeded, code, std::move(body));
}

class RandomOpponentReplyTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        owner = eng::Node::create();
        scene->addChild(owner);
    }
    // Alerts are looked for among the scene's direct children, not under the owner.
    int alerts() const {
        int count = 0;
        for (const auto& child : scene->getChildren())
            if (dynamic_cast<AlertMessagePopup*>(child.get())) ++count;
        return count;
    }
    eng::Ref<eng::Node> owner;
};

TEST_F(RandomOpponentReplyTest, AFailureOrAnEmptyAnswerIsAnAlertAndNeverAMatch) {
    const struct {
        const char* name;
        eng::Ref<eng::HttpResponse> response;
    } cases[] = {
        {"unreachable", reply("", false, -1)},
        {"server error", reply("", false, 500)},
        {"errors", reply(R"({"errors":[{"code":12}]})")},
        {"empty", reply("{}")},
        {"not an object", reply("[1,2]")},
    };
    for (const auto& c : cases) {
        // Nothing closes the alerts between cases, so they pile up and each case is measured
        // against the count just before it.
        const int before = alerts();
        MatchStarter::onRandomUser(owner, c.response);
        EXPECT_EQ(alerts(), before + 1) << c.name;
    }
}

TEST_F(RandomOpponentReplyTest, ALateReplyOrOneToAnotherKindOfRequestShowsNothing) {
    // The empty body would be no usable answer to a POST; here the GET type alone keeps the
    // handler quiet.
    MatchStarter::onRandomUser(owner, reply("", true, 200, eng::HttpRequest::Type::Get));
    MatchStarter::onRandomUser(nullptr, reply("", false, -1));
    // The fixture's reference keeps the owner alive after removal, so this is the case of a valid
    // node that has left the scene.
    owner->removeFromParent();
    MatchStarter::onRandomUser(owner, reply("", false, -1));
    EXPECT_EQ(alerts(), 0);
}

}  // namespace
