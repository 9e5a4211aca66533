// Pokes in a match's stash, gifts between friends and their windows, chat lines handed out once.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "server/Crypto.h"
#include "server/Db.h"
#include "server/Harness.h"

namespace gameserver::testing {
namespace {

// Holds what friendsWithAMatch sets up: the ids of two players and of the match that `a` has
// started against `b`.
struct Pair {
    std::string a, b, game;
};

// Registers Ann and Bob, gives each a social id through a profile update, then has Ann open a
// match with her first turn and Bob as the invited player. Ann is always `a`, so the coins a start
// costs are hers and Bob keeps his.
Pair friendsWithAMatch(Harness& h) {
    Pair p{h.registerPlayer("ann@example.org"), h.registerPlayer("bob@example.org"), ""};
    // The counter goes up before it is used and the loop takes p.a first, so Ann becomes fb-1 and
    // Bob fb-2. The tests below write these ids out literally, so the order must stay.
    int n = 0;
    for (const std::string& id : {p.a, p.b}) {
        Json::Value link;
        link["id"] = id;
        link["facebookId"] = "fb-" + std::to_string(++n);
        h.post("/updateprofile", link);
    }
    // There is no match yet, so the turn carries an empty game id, and the reply names the new
    // one.
    Json::Value start = turnBody(p.a, "", 1, 100);
    start["invitedId"] = p.b;
    p.game = h.post("/gameplay", start)["gameId"].asString();
    return p;
}

// Buys one poke as Ann and returns the whole reply, so that a caller can look at coins, stash or
// errors. No client token is sent, so the poke is paid for in coins.
Json::Value poke(Harness& h, const Pair& p, const std::string& item, const std::string& extraInfo) {
    Json::Value b;
    b["virtualItemId"] = item;
    b["senderId"] = p.a;
    b["gameId"] = p.game;
    b["extraInfo"] = extraInfo;
    return h.post("/gamebuynstash", b);
}

TEST(Social, PokesStashNewestFirstAndStayWithTheirSender) {
    Harness h;
    const Pair p = friendsWithAMatch(h);
    // The line break at the end is part of the text. The comparisons below use the whole string,
    // so the server has to hand it back unchanged.
    const std::string firstInfo = "{\"pokeRound\":\"1\"}\n";
    // The invite test below finds a new player with 15 coins. Ann has 14 left once her match is
    // started, and the cheap poke takes 2 of them, which leaves 12.
    EXPECT_EQ(poke(h, p, "poke-cheap", firstInfo)["coinCount"].asInt(), 14 - 2);
    // The clock moves between the two pokes, so that one is really newer than the other and the
    // order checked below is not a tie.
    h.now = h.now + 5;
    const Json::Value second = poke(h, p, "poke-dear", "{\"pokeMsg\":\"aGk=\",\"pokeRound\":\"1\"}\n");
    EXPECT_EQ(second["coinsUsed"].asInt(), 5);  // 10 coins at 50 percent off
    // This refers into `second`, which lives until the test ends, so the stash can still be read
    // after the later requests.
    const Json::Value& stashed = second["stash"][p.a]["stashed"];
    ASSERT_EQ(stashed.size(), 2u);
    EXPECT_EQ(stashed[0]["virtualItemId"].asString(), "poke-dear");
    EXPECT_EQ(stashed[1]["extraInfo"].asString(), firstInfo);

    // A stashed poke is named by match, sender, item and time. The time is copied from the
    // server's own reply, so the test need not know how it is written.
    Json::Value seen;
    seen["gameId"] = p.game;
    seen["stashFromId"] = p.a;
    seen["virtualItemId"] = "poke-cheap";
    seen["stashedTs"] = stashed[1]["stashedTs"];
    const Json::Value stash = h.post("/gameconsumestash", seen)["stash"];
    // Consuming moves the poke from one list to the other under its sender: of the two stashed,
    // one stays and one now counts as consumed, with its extra info intact.
    EXPECT_EQ(stash[p.a]["stashed"].size(), 1u);
    ASSERT_EQ(stash[p.a]["consumed"].size(), 1u);
    EXPECT_EQ(stash[p.a]["consumed"][0]["extraInfo"].asString(), firstInfo);

    // Errors come as a list of entries whose first element is the code, hence the double index. An
    // item the shop does not know gives 404.
    EXPECT_EQ(poke(h, p, "poke-unknown", "{}")["errors"][0][0].asInt(), 404);
    // A poke with a client time and token costs nothing if the token is right. The same body is
    // posted three times: with a wrong token, with the right one, and once more with that one
    // already used.
    Json::Value free;
    free["virtualItemId"] = "poke-cheap";
    free["senderId"] = p.a;
    free["gameId"] = p.game;
    free["extraInfo"] = firstInfo;
    free["clientTs"] = "1700000000";
    free["clientToken"] = "forged";
    EXPECT_EQ(h.post("/gamebuynstash", free)["errors"][0][0].asInt(), 800);
    // The token is a hash over sender, item, time and salt, with underscores between the first
    // three. Its time must be the same text as clientTs above, or the hashes differ and the answer
    // is 800 again.
    free["clientToken"] = crypto::sha512Hex(p.a + "_poke-cheap_1700000000" + kSalt);
    EXPECT_EQ(h.post("/gamebuynstash", free)["coinsUsed"].asInt(), 0);
    EXPECT_EQ(h.post("/gamebuynstash", free)["errors"][0][0].asInt(), 800);  // a token pays once
}

TEST(Social, GiftsFollowTheWindow) {
    Harness h;
    const Pair p = friendsWithAMatch(h);
    // The receivers are given as a JSON list inside a string and by social id, while the sender is
    // a player id. The acceptance below names the sender by player id too.
    Json::Value send;
    send["senderUserId"] = p.a;
    send["giftId"] = "01-COIN";
    send["receiverIdsJson"] = "[\"fb-2\"]";
    EXPECT_EQ(h.post("/sendGift", send)["updatedSentList"].size(), 1u);
    EXPECT_EQ(h.post("/sendGift", send)["updatedSentList"].size(), 1u);  // once per window

    Json::Value accept;
    accept["receiverUserId"] = p.b;
    // An object from gift id to a list, in which each entry maps a sender's player id to the new
    // status of that gift.
    accept["sendersJson"] = "{\"01-COIN\":[{\"" + p.a + "\":\"01-ACCEPTED\"}]}";
    // Bob did not start the match, so he still has his first 15 coins, and the one from Ann makes
    // 16.
    EXPECT_EQ(h.post("/updateGiftsStatus", accept)["coinCount"].asInt(), 16);
    EXPECT_EQ(h.post("/updateGiftsStatus", accept)["coinCount"].asInt(), 16);  // accepted once
    {
        // The received list shows an accepted coin with its tick, as it shows accepted hints.
        Json::Value received;
        // The same acceptance goes out a third time just to read the list in its reply. That list
        // is JSON text inside the JSON reply, so it is parsed a second time.
        std::istringstream(h.post("/updateGiftsStatus", accept)["receiverUpdatedGiftJson"].asString()) >> received;
        ASSERT_EQ(received["01-COIN"]["received"].size(), 1u);
        EXPECT_EQ(received["01-COIN"]["received"][0]["giftStatus"].asString(), "01-ACCEPTED");
    }

    // Now Bob asks Ann for a coin. The reply has a member for each friend asked, under the social
    // id.
    Json::Value ask;
    ask["userId"] = p.b;
    ask["fbIds"] = "[\"fb-1\"]";
    EXPECT_TRUE(h.post("/requestCoinGift", ask).isMember("fb-1"));
    Json::Value status;
    status["userId"] = p.a;
    status["fbIds"] = "[\"fb-2\"]";
    // Seen from Ann, Bob's entry has its status at index 1. It reads as sent because her coin to
    // him still lies in the window.
    EXPECT_EQ(h.post("/checkGiftStatusOfFbFriends", status)["01-COIN"]["fb-2"][1].asString(), "02-SENT");

    // 1440 minutes of 60 seconds are 86400 seconds, one day.
    h.now = h.now + 1440 * 60;  // the window has run out
    EXPECT_EQ(h.post("/checkGiftStatusOfFbFriends", status)["01-COIN"]["fb-2"][1].asString(), "03-CAN-SEND");
    Json::Value gifts;
    std::istringstream(h.sync(p.a)["userProfile"]["giftJson"].asString()) >> gifts;
    // Bob's request to Ann has run out along with her gift to him, so her profile lists it no
    // longer.
    EXPECT_TRUE(gifts["01-COIN"]["rcvdCoinRequests"].empty());
    // Parsing into `gifts` again replaces what was read from Ann's profile, so the check that
    // follows sees Bob's alone.
    std::istringstream(h.sync(p.b)["userProfile"]["giftJson"].asString()) >> gifts;
    EXPECT_TRUE(gifts["01-COIN"]["received"].empty());  // an accepted coin is listed for the window only
}

TEST(Social, ChatLinesReachTheOpponentOnce) {
    Harness h;
    const Pair p = friendsWithAMatch(h);
    Json::Value line;
    line["gameId"] = p.game;
    line["senderId"] = p.a;
    line["message"] = "hello";
    line["doNotify"] = 1;
    line["doSave"] = 1;
    ASSERT_FALSE(h.post("/message", line).isMember("errors"));
    // Each call makes a new sync for Bob, so calling it uses up what is waiting: the first call
    // gets the line, and the second finds no notifications for any match.
    auto notifications = [&] {
        Json::Value lists;
        std::istringstream(h.sync(p.b)["gameDataJson"].asString()) >> lists;
        return lists["notifications"];
    };
    EXPECT_EQ(notifications()[p.game].size(), 1u);
    EXPECT_TRUE(notifications().empty());
    Json::Value data;
    data["gameId"] = p.game;
    data["gameuserId"] = p.b;
    // Handing a line out does not remove it from the match. The saved copy is still among the
    // match's messages after both syncs.
    EXPECT_EQ(h.post("/gamedata", data)["gameData"]["userMessages"].size(), 1u);
}

TEST(Social, TheSocialNetworksFriendsAreTheOthersSignedInWithItHerePeopleFirst) {
    Harness h;
    friendsWithAMatch(h);                   // two people linked as fb-1 and fb-2
    h.registerPlayer("guest@example.org");  // never signed in with the network: nobody's friend
    // Returns each friend as "uid name". A failed request or a status other than 200 gives an
    // empty list, which the size checks below then report.
    const auto friendsOf = [&](const std::string& socialId) {
        const auto reply = h.http().Get("/social/friends?of=" + socialId);
        std::vector<std::string> ids;
        if (!reply || reply->status != 200) return ids;
        Json::Value body;
        std::istringstream(reply->body) >> body;
        for (const Json::Value& f : body["friends"])
            ids.push_back(f["uid"].asString() + " " + f["name"].asString());
        return ids;
    };
    const auto ofAnn = friendsOf("fb-1");
    // Ann herself and the guest, who has no social id, are left out: Bob and five computer players
    // make six.
    ASSERT_EQ(ofAnn.size(), 6u) << "the other person and the five computer players";
    EXPECT_EQ(ofAnn[0], "fb-2 bob");
    // Starts at 1 because the person comes first, and all who follow must be computer players,
    // known by the start of their uid.
    for (size_t i = 1; i < ofAnn.size(); ++i)
        EXPECT_TRUE(ofAnn[i].starts_with("90000000000000")) << ofAnn[i];
    const auto ofBob = friendsOf("fb-2");
    // Stops the test here if the list is empty, since reading element 0 of an empty vector is
    // undefined.
    ASSERT_FALSE(ofBob.empty());
    EXPECT_EQ(ofBob[0], "fb-1 ann");
    // With no one to leave out, both linked people and the five computer players are listed, seven
    // in all.
    EXPECT_EQ(friendsOf("fb-9").size(), 7u) << "an account nobody has here sees everyone";
}

TEST(Social, AResentSyncGetsItsChatLinesAgainAndAFreshOneNone) {
    Harness h;
    const Pair p = friendsWithAMatch(h);
    // ASSERT_FALSE returns from the function it stands in, so this lambda must return void, and a
    // failure ends the lambda and not the test.
    const auto say = [&](const char* text) {
        Json::Value line;
        line["gameId"] = p.game;
        line["senderId"] = p.a;
        line["message"] = text;
        line["doNotify"] = 0;
        line["doSave"] = 1;
        ASSERT_FALSE(h.post("/message", line).isMember("errors"));
    };
    // Counts the lines a sync reply brings for one match. A match with no entry reads as null,
    // whose size is 0.
    const auto lines = [](const Json::Value& sync, const std::string& game) {
        Json::Value lists;
        std::istringstream(sync["gameDataJson"].asString()) >> lists;
        return lists["notifications"][game].size();
    };
    say("hello");
    EXPECT_EQ(lines(h.sync(p.b), p.game), 1u);
    // Taken right after the sync, before say() posts a body of its own.
    const std::string lost = h.lastBody();  // as if its reply never arrived
    EXPECT_EQ(lines(h.postRaw("/serversync", lost), p.game), 1u);
    say("still there?");
    // The resent request gets its first line again and also the one said since, so it brings two.
    EXPECT_EQ(lines(h.postRaw("/serversync", lost), p.game), 2u);
    // Both lines were already given to the resent sync, so a sync with a new body finds none left.
    EXPECT_EQ(lines(h.sync(p.b), p.game), 0u);  // a new sync: nothing twice
    // Even after a newer sync, the old request still gets the same two lines.
    EXPECT_EQ(lines(h.postRaw("/serversync", lost), p.game), 2u);
}

TEST(Social, ChatLinesStillArriveFromADataFolderOfAnEarlierVersion) {
    // Declared before the harness, so it is destroyed after it and the folder outlasts the server
    // that uses it.
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "data");
    {
        // The inner block ends this database object before the harness starts on the same file.
        Db earlier;
        earlier.open((dir.path() / "data" / "server.sqlite").string());
        // Just this one table, with a `delivered` flag for each row, is there at the start. All
        // else that the match and the chat need has to come from the server.
        earlier.script(
            "CREATE TABLE notifications (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, game_id TEXT NOT "
            "NULL, payload TEXT NOT NULL, delivered INTEGER NOT NULL DEFAULT 0);");
    }
    Harness h{dir.path()};
    const Pair p = friendsWithAMatch(h);
    Json::Value line;
    line["gameId"] = p.game;
    line["senderId"] = p.a;
    line["message"] = "hello";
    line["doNotify"] = 1;
    line["doSave"] = 1;
    ASSERT_FALSE(h.post("/message", line).isMember("errors"));
    Json::Value lists;
    std::istringstream(h.sync(p.b)["gameDataJson"].asString()) >> lists;
    EXPECT_EQ(lists["notifications"][p.game].size(), 1u);
}

/// The JSON text of social ids, as the game writes it: count ids for each prefix.
std::string idList(std::initializer_list<std::pair<const char*, int>> groups) {
    // Made an array from the start, so that no groups at all would give [] and not null. Numbers
    // begin at 0: {"a", 2} gives ["a0","a1"], and a larger count for the same prefix contains the
    // smaller one.
    Json::Value ids{Json::arrayValue};
    for (const auto& [prefix, count] : groups)
        for (int i = 0; i < count; ++i)
            ids.append(prefix + std::to_string(i));
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, ids) + "\n";
}

TEST(Social, InvitedFriendsArePaidOnceAndNoMoreADayThanCanBeInvited) {
    Harness h;
    const std::string ann = h.registerPlayer("ann@example.org");
    const auto invite = [&](const std::string& ids) {
        Json::Value body;
        body["userId"] = ann;
        body["fbIds"] = ids;
        return h.post("/facebookMultipleInviteReward", body);
    };
    EXPECT_EQ(invite(idList({{"x", 201}}))["errors"][0][0].asInt(), 400);  // more than the friends list holds
    // A refused list pays nobody, not even the first 200 on it.
    EXPECT_EQ(h.coins(ann), 15);
    // Each new friend is worth 10 coins, so thirty bring 300.
    EXPECT_EQ(invite(idList({{"a", 30}}))["coinCount"].asInt(), 15 + 300);
    // Again with 20 new friends: only these are paid.
    const Json::Value again = invite(idList({{"a", 30}, {"b", 20}}));
    // a0 to a29 were paid before. The twenty new ones add 200 coins, which makes 500 and fills the
    // day's fifty.
    EXPECT_EQ(again["coinCount"].asInt(), 15 + 500) << again;
    EXPECT_EQ(again["updatedInvitedFbList"].size(), 50u);
    // Fifty paid today: the next ones, even a whole friends list at once, are remembered, not paid, until a day has
    // passed.
    const Json::Value unpaid = invite(idList({{"c", 10}, {"e", 190}}));
    EXPECT_EQ(unpaid["coinCount"].asInt(), 15 + 500) << unpaid;
    // The 200 ids just sent join the 50 already known. The limit of 200 is on one request, not on
    // the list that is kept.
    EXPECT_EQ(unpaid["updatedInvitedFbList"].size(), 250u);
    h.now = h.now + 86400;
    // These ten were remembered unpaid the day before, so they are no longer new and bring nothing
    // on the next day either.
    EXPECT_EQ(invite(idList({{"c", 10}}))["coinCount"].asInt(), 15 + 500);
    // Ten ids never sent before are paid again, 100 coins, since a new day has begun.
    EXPECT_EQ(invite(idList({{"d", 10}}))["coinCount"].asInt(), 15 + 600);
}

}  // namespace
}  // namespace gameserver::testing
