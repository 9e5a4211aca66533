// The profile screen as a player uses it: a guest gives themself a nick, an e-mail address and a password, and logs
// in with them on another device; an avatar bought there shows to the opponent.

#include <algorithm>
#include <cctype>

#include "Journey.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/storage/Json.h"
#include "engine/ui/TextInput.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "net/Server.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "server/Settings.h"

using journey::Journey;

namespace {

/// One game server shared by the devices of a test.
std::unique_ptr<gameserver::GameServer> startServer(const std::string& folder) {
    // The server gets its own data folder but the real content and settings, both located from the
    // program's folder. Null comes back if the settings cannot be read or the server does not
    // start, so callers assert on the result before using it.
    gameserver::GameServer::Options options;
    options.dataDir = folder;
    options.contentDir = desktop::programFolder() + "/../res/content";
    std::string error;
    const auto settings =
        gameserver::readSettings(desktop::programFolder() + "/../../../resources/settings.json", &error);
    if (!settings) return nullptr;
    options.signingConstant = settings->signingConstant;
    options.tokenSalt = settings->tokenSalt;
    options.logRequests = false;
    options.botTickSeconds = 0;
    auto server = std::make_unique<gameserver::GameServer>(options);
    // On failure the local pointer still owns the server and destroys it on the way out.
    return server->start() ? std::move(server) : nullptr;
}

// The wait covers the slide transition; a tap during it could miss its target. A failed assertion
// in here ends only this helper, and the calling test goes on.
void openProfile(Journey& game) {
    WindowManager::sharedWindowManager()->showAccountSettingsWindow(kTransitionSlideFromRight);
    game.wait(0.5);
    ASSERT_TRUE(game.showsClass("AccountSettings"));
}

/// The edit boxes in front, top to bottom.
std::vector<Json::Value> boxes(const Journey& game) {
    auto found = game.findClass("EditBox");
    // The second entry of a box is its vertical position, counted upwards, so the larger value
    // comes first: boxes at 700, 300 and 500 are returned as 700, 500, 300. The tests pick fields
    // by this index: on the profile nick, e-mail, password, confirmation and age.
    std::sort(found.begin(), found.end(),
              [](const Json::Value& a, const Json::Value& b) { return a["box"][1].asFloat() > b["box"][1].asFloat(); });
    return found;
}

std::optional<Json::Value> image(const Journey& game, const std::string& picture) {
    // Takes the first node with exactly this picture name. Nodes without a picture count as an
    // empty name, and no match gives an empty optional, which tapNode accepts.
    auto found = game.find([&](const Json::Value& n) { return n.get("image", "").asString() == picture; });
    if (found.empty()) return std::nullopt;
    return found.front();
}

/// Taps a box, empties it with the keyboard's delete key and types into it.
void replaceText(Journey& game, const Json::Value& box, const std::string& text) {
    // The tap gives the box the focus, and without it the delete calls below would have no
    // receiver.
    game.tapNode(box);
    // Forty deletes empty any text up to that length, and the surplus ones find nothing to remove.
    // A longer text would keep its beginning, so raise the number if a field may hold more.
    for (int i = 0; i < 40; ++i)
        eng::TextInput::shared().deleteBackward();
    game.driver().run("type " + text);
}

// Compares the whole text of a node: "  NovaStar  " would not count as "NovaStar". That is what
// lets a test see that blanks were trimmed.
bool shows(const Journey& game, const std::string& text) {
    return !game.find([&](const Json::Value& n) { return n.get("text", "").asString() == text; }).empty();
}

/// The player's first round against the opponent, as the round controller uploads it.
void startMatchOnServer(Journey& game, const std::string& me, const std::string& opponent) {
    // Hands the server a finished first turn without playing it. The opponent's id must already be
    // known to the server, so that player has to have registered first.
    eng::Ref<eng::Dictionary> turn = eng::Dictionary::create();
    turn->setText(opponent, "invitedID");
    turn->setText(R"({"1":120})", "invitedScore");
    turn->setText("1", "turnCount");
    turn->setText("0", "isRandom");
    // Both JSON texts use the player's own id as their key, which is why they are put together
    // here and are not constants.
    const std::string round = R"({")" + me +
                              R"(": [{"question": {"type": "Memory", "subtype": "CardPair", "cards": ["3", "17"],)"
                              R"( "cardswapcount": "0"}, "ans": {"correct": "1"}}]})";
    const std::string other = R"({")" + me + R"(": {"catPlayed": ["1"], "powerUpsUsed": [["0", "0", "0"]]}})";
    // No receiver is passed for the answer, so a refusal goes unnoticed here and would show up
    // only when the opponent looks for the match. The wait gives the request time to finish before
    // the caller closes the game.
    Server::sharedServer()->startGame(false, turn.get(), round + "\n", other + "\n", nullptr);
    game.wait(1);
}

/// Buys the first avatar of the male group that a new player's coins reach; its id, or empty.
std::string buyAvatar(Journey& game) {
    // The group button is recognised by class and tag together, since its picture is not unique to
    // it as far as this search is concerned.
    auto maleGroup = game.find(
        [](const Json::Value& n) { return n["class"].asString() == "MenuItemImage" && n["tag"].asInt() == 1; });
    if (maleGroup.empty() || !game.tapNode(maleGroup.front())) return {};
    game.wait(1);
    for (const auto& cell : game.findClass("ProfilePicCell")) {
        // The price is matched to its cell by position. A box is x, y, width and height, so a cell
        // at 10, 100 sized 50 by 60 owns labels whose corner lies within 10 to 60 across and 100
        // to 160 up.
        auto labels = game.find([&](const Json::Value& n) {
            return n["class"].asString() == "LabelBMFont" && n["box"][1].asFloat() >= cell["box"][1].asFloat() &&
                   n["box"][1].asFloat() <= cell["box"][1].asFloat() + cell["box"][3].asFloat() &&
                   n["box"][0].asFloat() >= cell["box"][0].asFloat() &&
                   n["box"][0].asFloat() <= cell["box"][0].asFloat() + cell["box"][2].asFloat();
        });
        if (labels.empty()) continue;
        // Only the first label found inside the cell is read as its price.
        const std::string price = labels.front().get("text", "").asString();
        // "FREE" and "15" pass, while "50", an empty text and other words are skipped. The digit
        // test must come before std::stoi, which throws on text that does not start with a number.
        if (price != "FREE" &&
            (price.empty() || !std::isdigit(static_cast<unsigned char>(price[0])) || std::stoi(price) > 20))
            continue;
        game.tapNode(cell);
        game.wait(1);
        // The id is read from the player's model after the purchase has had its second to finish.
        // A missing user or avatar gives an empty text, the same answer as finding nothing to buy.
        const User* user = GameManager::sharedManager()->getUser();
        return user && user->getCurrentAvatarID() ? user->getCurrentAvatarID()->value() : std::string{};
    }
    return {};
}

// Turns the text into the value type that the query's parameter list takes.
gameserver::DbValue dbValueText(const std::string& text) { return text; }

/// The player's balance as the game server keeps it; -1 when it cannot be read.
long long serverCoins(const std::string& dataDir, const std::string& userId) {
    // Reads the balance from the server's own database file, so the check does not depend on what
    // the game believes. An unknown player gives -1, which no real balance should equal.
    gameserver::Db db;
    db.open(dataDir + "/server/server.sqlite");
    const auto row = db.one("SELECT coins FROM users WHERE id = ?", {dbValueText(userId)});
    return row ? row->integer(0) : -1;
}

// The game's own figure, with -1 while there is no game state. Comparing it with serverCoins shows
// whether the two sides agree.
long long shownCoins() {
    GameState* state = GameManager::sharedManager()->getGameState();
    return state ? static_cast<long long>(state->getCoins()) : -1;
}

/// Opens the coin store with the coin bar's button and taps the first pack's price; the billing sheet comes up.
void buyFirstPack(Journey& game) {
    // Stops with the billing sheet open and leaves the choice between Buy and Cancel to the test.
    // It must start from the main menu, where the coin bar's button is.
    ASSERT_TRUE(game.tapNode(image(game, "zx-mainmenu-coinbar-plus.png")));
    game.wait(1);
    ASSERT_TRUE(game.showsClass("InAppWindowPopup"));
    const auto prices = game.find([](const Json::Value& n) { return n.get("text", "").asString() == "USD 0.99"; });
    ASSERT_FALSE(prices.empty()) << "the packs carry the billing service's prices, the catalogue's";
    game.shot("coin-store");
    ASSERT_TRUE(game.tapNode(prices.front()));
    game.wait(0.5);
    ASSERT_TRUE(game.findShown("Buy")) << "the billing sheet";
    // Looks for part of the text and wants exactly one node, so a missing notice and a doubled one
    // both fail.
    EXPECT_TRUE(game.find([](const Json::Value& n) {
                        return n.get("text", "").asString().find("Nothing is charged") != std::string::npos;
                    })
                    .size() == 1)
        << "it says that nothing is charged";
}

}  // namespace

TEST(AccountJourneyTest, AGuestSetsNickEmailAndPasswordAndLogsInWithThemElsewhere) {
    // The server is created before either game and outlives both, so the account set up by the
    // first can be found by the second.
    const std::string folder = journey::freshFolder("account-server");
    auto server = startServer(folder);
    ASSERT_TRUE(server);
    const std::string email = "nova@example.com", password = "stardust-42", nick = "NovaStar";
    {
        Journey game(journey::freshFolder("account-first"), server->baseUrl());
        game.driver().events();
        reachMenuAsGuest(game);
        openProfile(game);
        game.shot("profile");
        auto fields = boxes(game);
        ASSERT_EQ(fields.size(), 5u);
        // The blanks around the nick are typed on purpose; the second device later has to show it
        // without them.
        replaceText(game, fields[0], "  " + nick + "  ");
        game.typeInto(fields[1], email);
        // One filled password field is no match for an empty one.
        game.typeInto(fields[2], password);
        ASSERT_TRUE(game.tapNode(image(game, "zx-profile-save.png")));
        game.wait(0.5);
        EXPECT_TRUE(game.showsText("provided_password_not_match"));
        ASSERT_TRUE(game.tapText("ok"));
        game.wait(0.5);
        // The boxes are looked up afresh after the alert. Index 3 is the confirmation, and the
        // first password typed before the alert is still in place, so the two now match.
        game.typeInto(boxes(game)[3], password);
        EXPECT_FALSE(shows(game, password)) << "a password is never shown as typed";
        ASSERT_TRUE(game.tapNode(image(game, "zx-profile-save.png")));
        game.wait(1);
        EXPECT_TRUE(game.showsText("profile_updated_successfully"));
        game.shot("profile-saved");
        ASSERT_TRUE(game.tapText("ok"));
        game.wait(1);
        EXPECT_TRUE(game.showsClass("MainMenuLayer"));
        const Json::Value events = game.driver().events();
        EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
        // Goes through the whole log of this session, since the password was typed and sent during
        // it.
        for (const auto& line : game.log())
            EXPECT_EQ(line.find(password), std::string::npos) << line;
    }
    // A new folder acts as another device with nothing stored on it, so whatever it shows after
    // the login must have come from the shared server.
    Journey other(journey::freshFolder("account-second"), server->baseUrl());
    other.wait(1.0);
    ASSERT_TRUE(other.tapText("login_email"));
    other.wait(0.3);
    auto fields = boxes(other);
    // The login form has just the address and the password, unlike the five boxes of the profile.
    ASSERT_EQ(fields.size(), 2u);
    other.typeInto(fields[0], email);
    other.typeInto(fields[1], password);
    ASSERT_TRUE(other.tapNode(other.findShown("Sign In")));
    other.wait(2);
    other.passIntro();
    ASSERT_TRUE(other.showsClass("MainMenuLayer"));
    openProfile(other);
    // The nick was saved without its blanks, and the e-mail of an e-mail account is no longer editable.
    EXPECT_TRUE(shows(other, nick));
    EXPECT_TRUE(shows(other, email));
}

TEST(AccountJourneyTest, LeavingAsksToSaveOnlyWhenSomethingChanged) {
    Journey game(journey::freshFolder("account-leave"));
    reachMenuAsGuest(game);
    openProfile(game);
    game.driver().back();
    game.wait(0.6);
    EXPECT_TRUE(game.showsClass("MainMenuLayer")) << "nothing changed: straight back";
    openProfile(game);
    // A new player counts as male: the female box is the one that takes a tap.
    auto box = game.find([](const Json::Value& n) {
        // Both conditions are needed: the tag picks the box, and the enabled flag confirms that it
        // is the one not yet selected.
        return n["class"].asString() == "MenuItemImage" && n["tag"].asInt() == 5 && n.get("enabled", false).asBool();
    });
    ASSERT_FALSE(box.empty());
    ASSERT_TRUE(game.tapNode(box.front()));
    game.wait(0.2);
    game.driver().back();
    game.wait(0.5);
    EXPECT_TRUE(game.showsText("do_you_want_to_save_changes"));
    game.shot("profile-save-question");
    // Cancel answers the question about saving, not the wish to leave, so the game returns to the
    // menu.
    ASSERT_TRUE(game.tapText("cancel"));
    game.wait(0.6);
    EXPECT_TRUE(game.showsClass("MainMenuLayer"));
}

TEST(AccountJourneyTest, AnAvatarBoughtBecomesTheCurrentOneAndIsShownOnTheProfile) {
    Journey game(journey::freshFolder("account-avatar"));
    game.driver().events();
    reachMenuAsGuest(game);
    openProfile(game);
    auto maleGroup = game.find(
        [](const Json::Value& n) { return n["class"].asString() == "MenuItemImage" && n["tag"].asInt() == 1; });
    ASSERT_FALSE(maleGroup.empty());
    ASSERT_TRUE(game.tapNode(maleGroup.front()));
    game.wait(1);
    ASSERT_TRUE(game.showsClass("ProfilePicSelectionPopup"));
    game.shot("avatar-choice");
    const auto cells = game.findClass("ProfilePicCell");
    // Ensures the grid was really filled, so that a later lack of an affordable avatar is not just
    // an empty list.
    ASSERT_GE(cells.size(), 3u);
    // The first avatar that the player's coins reach, or a free one.
    std::optional<Json::Value> chosen;
    for (const auto& cell : cells) {
        // Uses the same position test as buyAvatar to tie a price label to its cell.
        auto labels = game.find([&](const Json::Value& n) {
            return n["class"].asString() == "LabelBMFont" && n["box"][1].asFloat() >= cell["box"][1].asFloat() &&
                   n["box"][1].asFloat() <= cell["box"][1].asFloat() + cell["box"][3].asFloat() &&
                   n["box"][0].asFloat() >= cell["box"][0].asFloat() &&
                   n["box"][0].asFloat() <= cell["box"][0].asFloat() + cell["box"][2].asFloat();
        });
        if (labels.empty()) continue;
        const std::string price = labels.front().get("text", "").asString();
        // The condition of buyAvatar turned round: this one selects a cell, that one skips it. A
        // change to the limit of 20 has to be made in both places.
        if (price == "FREE" ||
            (!price.empty() && std::isdigit(static_cast<unsigned char>(price[0])) && std::stoi(price) <= 20)) {
            chosen = cell;
            break;
        }
    }
    ASSERT_TRUE(chosen) << "no avatar within a new player's coins";
    ASSERT_TRUE(game.tapNode(chosen));
    game.wait(1);
    EXPECT_FALSE(game.showsClass("ProfilePicSelectionPopup")) << "a bought avatar closes the choice";
    EXPECT_FALSE(game.showsText("server_unreachable_try_again_later"));
    // Opened again, the grid marks it as the current one.
    ASSERT_TRUE(game.tapNode(maleGroup.front()));
    game.wait(1);
    // The tick is absent from the optional only if no visible node carries that picture.
    EXPECT_FALSE(image(game, "zx-profile-green-check.png") == std::nullopt);
    game.shot("avatar-choice-current");
    const Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
}

TEST(AccountJourneyTest, SaveRefusesWhatTheServerWouldNotTakeWithTheRightAlert) {
    // Each row breaks one rule. "Ann" has three characters between its blanks; "seven77" is given
    // twice, so only its length of seven is wrong; "eight888" and "eight889" are both long enough
    // and differ in the last character. A new address alone asks for a password. No row fills in
    // the age.
    struct Case {
        const char* nick;
        const char* email;
        const char* password;
        const char* confirmation;
        const char* age;
        const char* alert;
    };
    // Empty texts leave a field as the screen filled it in.
    const Case cases[] = {
        {"  Ann  ", "", "", "", "", "username_min_characters"},
        {"", "not-an-address", "", "", "", "provided_email_not_valid"},
        {"", "ann@example.com", "", "", "", "provide_valid_password"},
        {"", "", "seven77", "seven77", "", "password_length_8"},
        {"", "", "eight888", "eight889", "", "provided_password_not_match"},
    };
    Journey game(journey::freshFolder("account-refusals"));
    reachMenuAsGuest(game);
    for (const Case& c : cases) {
        // Adds the expected alert to any failure message, so the failing row can be told from the
        // others.
        SCOPED_TRACE(c.alert);
        openProfile(game);
        auto fields = boxes(game);
        ASSERT_EQ(fields.size(), 5u);
        // The order must match the boxes from top to bottom, as the loop pairs them by index.
        const char* values[] = {c.nick, c.email, c.password, c.confirmation, c.age};
        for (size_t i = 0; i < 5; ++i)
            if (*values[i]) replaceText(game, fields[i], values[i]);
        ASSERT_TRUE(game.tapNode(image(game, "zx-profile-save.png")));
        game.wait(0.5);
        EXPECT_TRUE(game.showsText(c.alert));
        ASSERT_TRUE(game.tapText("ok"));
        game.wait(0.5);
        // The entries survive the alert; leaving throws them away.
        EXPECT_TRUE(game.showsClass("AccountSettings"));
        // Going back with changed entries brings up the question about saving, and cancel drops
        // them. The next row therefore starts from a profile filled in by the screen, not from
        // this row's leftovers.
        game.driver().back();
        game.wait(0.5);
        ASSERT_TRUE(game.tapText("cancel"));
        game.wait(0.6);
        ASSERT_TRUE(game.showsClass("MainMenuLayer"));
    }
}

TEST(AccountJourneyTest, AnAvatarBoughtShowsOnTheOpponentsScreen) {
    const std::string folder = journey::freshFolder("account-avatar-server");
    auto server = startServer(folder);
    ASSERT_TRUE(server);
    const std::string ann = journey::freshFolder("account-avatar-ann"),
                      bea = journey::freshFolder("account-avatar-bea");
    std::string beaId, avatar;
    {
        // The opponent has to exist before a match can name her, so her game runs first and only
        // briefly. Its block closes it before the next game starts, and her id is taken while it
        // is still running.
        Journey game(bea, server->baseUrl());
        reachMenuAsGuest(game);
        beaId = journey::playerId();
    }
    ASSERT_FALSE(beaId.empty());
    {
        Journey game(ann, server->baseUrl());
        reachMenuAsGuest(game);
        openProfile(game);
        avatar = buyAvatar(game);
        ASSERT_FALSE(avatar.empty()) << "no avatar within a new player's coins";
        // Happens after the purchase and in the same session, so the match starts with the new
        // avatar already set.
        startMatchOnServer(game, journey::playerId(), beaId);
    }
    // Opens the same folder as the first game, so this is the same guest coming back. That is why
    // it passes the intro and does not register again.
    Journey game(bea, server->baseUrl());
    game.wait(1.0);
    game.passIntro();
    game.wait(2);
    ASSERT_TRUE(game.showsClass("MainMenuLayer"));
    // Searches for the avatar's id anywhere in a picture name, as the full file name is not known
    // here. All pictures on the screen are collected for the message, so a failure tells what was
    // shown in their place.
    const auto showsAvatar = [&](const char* where) {
        const auto pictures = game.find(
            [&](const Json::Value& n) { return n.get("image", "").asString().find(avatar) != std::string::npos; });
        std::string seen;
        for (const auto& n : game.find([](const Json::Value& n) { return n.isMember("image"); }))
            seen += n["image"].asString() + " ";
        EXPECT_FALSE(pictures.empty()) << where << " shows " << seen;
    };
    // The menu's your-turn row shows the opponent's picture, and so does the match's score screen.
    showsAvatar("the opponent's menu");
    game.shot("avatar-on-menu-row");
    // Tapping the row opens the match. The longer wait leaves time for its data and pictures to
    // arrive.
    ASSERT_TRUE(game.tapNode(game.findText("your_turn_to_finish")));
    game.wait(3);
    showsAvatar("the opponent's score screen");
    game.shot("avatar-seen-by-opponent");
}

TEST(AccountJourneyTest, ACoinPackIsCreditedOnceThroughAFailedRequestAndARetryAndNotAtAllWhenCancelled) {
    const std::string folder = journey::freshFolder("coin-store");
    // No server address is given, and the balance is read from a database under this same folder.
    Journey game(folder);
    game.driver().events();
    reachMenuAsGuest(game);
    const std::string me = journey::playerId();
    const long long before = serverCoins(folder, me);
    // Rules out the -1 of an unreadable balance, which would make the sums below meaningless.
    ASSERT_GE(before, 0);
    constexpr int kFirstPack = 20;  // the first pack's reward

    buyFirstPack(game);
    // The credit reaches the server, but its answer is lost on the way back, twice.
    eng::HttpClient::shared().injectFault(eng::HttpClient::Fault::LostAfterSending, 2, "/updatecoins");
    ASSERT_TRUE(game.tapNode(game.findShown("Buy")));
    game.wait(1);
    ASSERT_TRUE(game.showsText("server_unreachable_try_again"));
    game.shot("coin-store-retry");
    // A paid pack is not given up: the back key only sends the credit again, and its failure asks once more.
    game.driver().back();
    game.wait(1);
    EXPECT_TRUE(game.showsClass("InAppWindowPopup"));
    EXPECT_EQ(game.findClass("AlertMessagePopup").size(), 1u) << "one retry alert at a time";
    ASSERT_TRUE(game.tapText("retry"));
    game.wait(1);
    EXPECT_FALSE(game.showsText("server_unreachable_try_again")) << "one retry alert, gone with its tap";
    ASSERT_TRUE(game.showsText("purchase_successfull"));
    game.shot("coin-store-credited");
    ASSERT_TRUE(game.tapText("ok"));
    game.wait(2);
    EXPECT_FALSE(game.showsClass("InAppWindowPopup"));
    // With 50 coins before, the balance must be 70. Crediting each of the three requests would
    // give 110, so the server has to recognise a repeated one.
    EXPECT_EQ(serverCoins(folder, me), before + kFirstPack) << "credited once for three requests";
    EXPECT_EQ(shownCoins(), before + kFirstPack);

    // Cancelled in the billing sheet: no alert, the store closes, and the balance stays.
    buyFirstPack(game);
    ASSERT_TRUE(game.tapNode(game.findShown("Cancel")));
    game.wait(1);
    EXPECT_FALSE(game.showsClass("InAppWindowPopup"));
    EXPECT_FALSE(game.showsClass("AlertMessagePopup"));
    EXPECT_TRUE(game.showsClass("MainMenuLayer"));
    // Still one pack above the start: the first purchase stays and the cancelled one adds nothing,
    // on the server as well as on the screen.
    EXPECT_EQ(serverCoins(folder, me), before + kFirstPack);
    EXPECT_EQ(shownCoins(), before + kFirstPack);
    const Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
}
