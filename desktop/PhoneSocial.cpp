// The social network that lives on this computer (QXFBManager): log in or cancel, the player's profile, the friends
// (everyone on the game server who has signed in with it: the other people there and its computer players), scores,
// wall posts, the game's page and the friend picker.

#include "app/NativeEntries.h"
#include "desktop/Phone.h"
#include "desktop/Sheet.h"
#include "desktop/Words.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Json.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "support/SafePath.h"

namespace desktop {

using eng::java::Value;

namespace {
// registerSocial files its handlers under this Java class name together with a method name and a
// JNI signature, so a changed letter in any of the three makes a different key.
constexpr const char* kSocial = "com/ombrelune/internal/facebook/QXFBManager";
constexpr const char* kPlayerName = "Local Player";

/// The network's member is the player at this computer: it goes by the nick that the player already has in the
/// game, so that linking the account and the friends' board keep calling the player as every other screen does.
std::string playerName() {
    // There may be no user yet, or a user without a nick; either way the fixed name above stands
    // in, so callers get a printable name.
    const User* user = GameManager::sharedManager()->getUser();
    const eng::String* nick = user ? user->getUserNick() : nullptr;
    return nick && !nick->empty() ? nick->value() : kPlayerName;
}

// Without a space, find gives npos and substr keeps the whole name: "Ada Lovelace" becomes "Ada",
// "Ada" stays "Ada".
std::string firstName(std::string_view name) { return std::string(name.substr(0, name.find(' '))); }
}  // namespace

// Refills m_friends from the game server, then tells done whether that worked. On failure
// m_friends keeps its earlier content, so callers must go by the flag and not by the list.
void Phone::fetchFriends(std::function<void(bool)> done) {
    if (isFailing(Service::Social) || !m_state.loggedIn || m_options.socialServer.empty()) {
        // The refusal goes through later, so that done isn't run from inside the caller, just as a
        // server's reply would not be.
        later([done] { done(false); });
        return;
    }
    eng::Ref<eng::HttpRequest> request = eng::HttpRequest::create();
    request->setUrl(m_options.socialServer + "/social/friends?of=" + SafePath::encodeSegment(m_state.socialId));
    request->setRequestType(eng::HttpRequest::Type::Get);
    // The reply can arrive after this Phone is gone. The shared flag is copied into the callback
    // and tested before any member is touched; in that case done isn't called at all.
    request->setResponseCallback([this, alive = m_alive, done](eng::HttpClient*, eng::HttpResponse* response) {
        if (!*alive) return;
        // A missing or failed response turns into a null value, so transport errors and malformed
        // replies leave by the same path: no array under "friends", hence done(false).
        const Json::Value reply =
            response && response->isSucceed() ? eng::json::parseOrNull(response->getResponseData()) : Json::Value{};
        const Json::Value list = eng::json::member(reply, "friends");
        if (!list.isArray()) return done(false);
        // Cleared only once a list has arrived, so a bad reply can't wipe the friends already
        // known. An empty array is a success and leaves no friends.
        m_friends.clear();
        for (const Json::Value& entry : list) {
            // Entries without a uid are dropped, and so is the player's own. A friend without a
            // name is shown by id: uid "42" with no name becomes {"42", "42"}.
            const std::string id = eng::json::asText(eng::json::member(entry, "uid"));
            const std::string name = eng::json::asText(eng::json::member(entry, "name"));
            if (!id.empty() && id != m_state.socialId) m_friends.push_back({id, name.empty() ? id : name});
        }
        // Called last, because the callbacks passed in read m_friends.
        done(true);
    });
    eng::HttpClient::shared().send(request);
}

std::string Phone::friendsJson() const {
    // Typed as an array from the start, so that no friends are written as [] and not as null. A
    // friend comes out as uid "42", name "Ada Lovelace", first_name "Ada".
    Json::Value friends(Json::arrayValue);
    for (const Friend& f : m_friends) {
        Json::Value entry(Json::objectValue);
        entry["uid"] = f.id;
        entry["name"] = f.name;
        entry["first_name"] = firstName(f.name);
        friends.append(entry);
    }
    return eng::json::write(friends);
}

// Binds the game's Java calls to this Phone. Calls that ask for a value are answered on the spot
// from m_state; requests return an empty Value at once and get their result later through a native
// function.
void Phone::registerSocial() {
    DesktopJava& j = *m_java;
    // Makes a getter for a fixed text. The text is captured at registration, but the login is
    // tested on each call, so logging out takes effect at once.
    const auto profile = [this](std::string value) {
        return [this, value](const auto&) { return m_state.loggedIn ? Value{value} : Value{}; };
    };
    j.add(kSocial, "isLoggedIn", "()Z", [this](const auto&) { return Value{m_state.loggedIn}; });
    j.add(kSocial, "login", "()V", [this](const auto&) {
        // Tested before the login state: while the service is failing, even a player who is logged
        // in gets fbLoginFail.
        if (isFailing(Service::Social)) {
            later(native::fbLoginFail);
        } else if (m_state.loggedIn) {
            // As a phone's network does for an app it already knows: the answer comes without asking again.
            later(native::fbLoginSuccess);
        } else {
            // No answer is given here; it comes from whichever button of the login sheet is
            // pressed.
            later([this] { showLogin(); });
        }
        return Value{};
    });
    // Only the login flag is dropped. The id, score, post count and page like stay in the state
    // for the next login.
    j.add(kSocial, "logout", "()V", [this](const auto&) {
        m_state.loggedIn = false;
        saveState();
        return Value{};
    });
    j.add(kSocial, "getUserFbID", "()Ljava/lang/String;",
          [this](const auto&) { return m_state.loggedIn ? Value{m_state.socialId} : Value{}; });
    j.add(kSocial, "getUserAge", "()Ljava/lang/String;", profile(""));
    j.add(kSocial, "getUserGender", "()Ljava/lang/String;", profile(""));
    // Not made with profile, which would freeze the nick as it was at registration.
    j.add(kSocial, "getUserFullName", "()Ljava/lang/String;",
          [this](const auto&) { return m_state.loggedIn ? Value{playerName()} : Value{}; });
    j.add(kSocial, "getUserName", "()Ljava/lang/String;", profile("local.player"));
    j.add(kSocial, "getUserEmail", "()Ljava/lang/String;", profile(""));
    j.add(kSocial, "requestAppFriends", "()V", [this](const auto&) {
        fetchFriends([this](bool reached) {
            if (reached) {
                native::fbFriendsFetched(friendsJson());
            } else {
                native::fbFriendRequestFailed();
            }
        });
        return Value{};
    });
    // Always reports through fbFriendsScoresFetched, even when the server can't be reached; the
    // list is then just shorter. With a score of 120 and one friend Ada it holds the player with
    // "120", then Ada with "0".
    j.add(kSocial, "getAllFriendsScore", "()V", [this](const auto&) {
        fetchFriends([this](bool reached) {
            // The local network knows no scores but the ones submitted on this computer.
            std::vector<native::FriendScore> scores;
            // Asked again here, since the login or the service may have changed while the request
            // was under way. It doesn't depend on reached: the player's own score needs no server.
            if (!isFailing(Service::Social) && m_state.loggedIn)
                scores.push_back({m_state.socialId, firstName(playerName()), std::to_string(m_state.score)});
            // Without this test a failed fetch would list friends left from an earlier one.
            if (reached)
                for (const Friend& f : m_friends)
                    scores.push_back({f.id, firstName(f.name), "0"});
            native::fbFriendsScoresFetched(scores);
        });
        return Value{};
    });
    // The score submitted last replaces the one before, with no comparison between them.
    j.add(kSocial, "submitScoreOnFb", "(I)V", [this](const auto& a) {
        m_state.score = intArg(a, 0);
        saveState();
        return Value{};
    });
    // Builds the handler for the three upload calls. With needsFile, the first argument must name
    // an existing file; otherwise the arguments aren't looked at.
    const auto post = [this](bool needsFile) {
        return [this, needsFile](const auto& a) {
            const bool ok = !isFailing(Service::Social) && m_state.loggedIn &&
                            (!needsFile || eng::FileUtils::shared().isFileExist(textArg(a, 0)));
            if (ok) {
                ++m_state.posts;
                saveState();
                eng::log("Phone: posted on the local wall ({} posts so far)", m_state.posts);
            }
            // Success and failure are both reported by later, after the new post count has been
            // saved.
            later(ok ? native::fbPhotoUploadSuccess : native::fbPhotoUploadFailed);
            return Value{};
        };
    };
    j.add(kSocial, "uploadPhotoOnWall", "(Ljava/lang/String;)V", post(true));
    j.add(kSocial, "uploadVideoOnWallWithMessageAndTagFriends",
          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", post(false));
    j.add(kSocial, "uploadPhotoOnWallWithMessageAndTagFriends",
          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", post(false));
    // Shared by the two publish calls. Unlike post, it reports nothing back to the game, whether
    // or not the story was counted.
    const auto story = [this](const auto& a) {
        if (!isFailing(Service::Social) && m_state.loggedIn) {
            ++m_state.posts;
            saveState();
            eng::log("Phone: a story for {} on the local wall: {}", textArg(a, 0), textArg(a, 1));
        }
        return Value{};
    };
    j.add(kSocial, "publishWinFromFriend", "(Ljava/lang/String;Ljava/lang/String;)V", story);
    j.add(kSocial, "publishBurnSentToFriend", "(Ljava/lang/String;Ljava/lang/String;)V", story);
    j.add(kSocial, "likeGamePage", "(Ljava/lang/String;Ljava/lang/String;)V", [this](const auto&) {
        later([this] { showPage(); });
        return Value{};
    });
    j.add(kSocial, "requestPageLike", "(Ljava/lang/String;)V", [this](const auto&) {
        if (isFailing(Service::Social)) {
            later(native::fbPageFailed);
        } else {
            // The like is copied when the question is asked, so a change made before the answer
            // runs isn't part of it.
            later([liked = m_state.pageLiked] { native::fbPageLiked(liked); });
        }
        return Value{};
    });
    j.add(kSocial, "justShowFbView", "()V", [this](const auto&) {
        fetchFriends([this](bool reached) { showFriendPicker({}, {}, reached); });
        return Value{};
    });
    j.add(kSocial, "loadFbFriends", "([Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;Z)V",
          [this](const auto& a) {
              // These are references into the call's arguments. The lambda below captures them by
              // value, because the friends arrive after this call has returned.
              const auto& ids = std::get<eng::java::TextList>(a[0]);
              const auto& words = std::get<eng::java::TextList>(a[1]);
              fetchFriends([this, ids, words](bool reached) { showFriendPicker(ids, words, reached); });
              return Value{};
          });
    // The answers of the game to the friend picker's questions.
    j.add(kSocial, "friendLimitValid", "(Z)V", [this](const auto& a) {
        // Completes what pickFriend began: a yes closes the picker and starts the game, a no
        // leaves the picker open with the limit shown, ready for another choice.
        const bool valid = boolArg(a, 0);
        // Both are emptied before anything else, which lets pickFriend accept a new choice. An
        // empty id means that nothing is awaited, for instance because the picker was closed
        // meanwhile, and the answer is ignored.
        const std::string id = std::exchange(m_pendingFriend, {}), name = std::exchange(m_pendingName, {});
        if (id.empty()) return Value{};
        if (valid) {
            if (Sheet* picker = m_pickerSheet.get()) closeSheet(picker);
            later([id, name] { native::startGameWithPlayer(id, name); });
        } else if (Sheet* picker = m_pickerSheet.get()) {
            picker->setMessage(words("sheet_friend_limit", {std::to_string(native::maxFriendLimitCount())}));
        }
        return Value{};
    });
    j.add(kSocial, "friendLimitValidityFailed", "()V", [this](const auto&) {
        // The id alone marks a question as open, so clearing it is enough; the next pick
        // overwrites the name.
        m_pendingFriend.clear();
        if (Sheet* picker = m_pickerSheet.get()) picker->setMessage(words("sheet_server_unreachable"));
        return Value{};
    });
    j.add(kSocial, "fbFriendRewarded", "(Ljava/lang/String;Z)V", [this](const auto& a) {
        if (Sheet* picker = m_pickerSheet.get()) picker->setMessage(textArg(a, 0));
        return Value{};
    });
}

// Asks the player to log in. Each button closes the sheet and reports one result, so a login
// request that leads here ends in fbLoginSuccess or fbLoginFail.
void Phone::showLogin() {
    eng::Ref<Sheet> sheet = Sheet::create(words("sheet_social_network"));
    sheet->setMessage(words("sheet_log_in_text", {playerName()}));
    // The closing true makes this the back button, so the back key counts as cancelling and the
    // game still gets its answer.
    sheet->addButton(
        words("sheet_cancel"), palette::stop,
        [this] {
            closeSheet();
            later(native::fbLoginFail);
        },
        true);
    sheet->addButton(words("sheet_log_in"), palette::go, [this] {
        closeSheet();
        // Set and saved before success is reported, since the game may ask for the id or the name
        // as soon as it hears.
        m_state.loggedIn = true;
        saveState();
        later(native::fbLoginSuccess);
    });
    show(sheet);
}

// ids and notes run in parallel: notes[i] belongs to the friend ids[i]. Friends without a note are
// still listed.
void Phone::showFriendPicker(const std::vector<std::string>& ids, const std::vector<std::string>& notes, bool reached) {
    eng::Ref<Sheet> sheet = Sheet::create(words("sheet_friends"));
    sheet->setMessage(words(!m_state.loggedIn ? "sheet_friends_log_in"
                            : reached         ? "sheet_friends_text"
                                              : "sheet_server_unreachable"));
    // Otherwise the sheet has only its message and the close button, and m_friends, perhaps out of
    // date, isn't shown.
    if (m_state.loggedIn && reached) {
        for (const Friend& f : m_friends) {
            std::string title = f.name;
            // Stops at the shorter list. With ids {"7", "9"} and notes {"Ready", ""}, friend 7
            // called Ada is titled "Ada - Ready" and friend 9 keeps the bare name.
            for (size_t i = 0; i < ids.size() && i < notes.size(); ++i)
                if (ids[i] == f.id && !notes[i].empty()) title += " - " + notes[i];
            // Copied for the row's action, because a later fetch can rebuild m_friends while the
            // sheet is still up.
            const std::string id = f.id, name = f.name;
            sheet->addRow(title, [this, id, name] { pickFriend(id, name); });
        }
        sheet->addButton(words("sheet_invite"), palette::coins, [this] { inviteFriends(); });
    }
    sheet->addButton(
        words("sheet_close"), palette::stop,
        [this] {
            // Withdraws an open question, so that a late yes from the game can't start a match
            // after the player has left.
            m_pendingFriend.clear();
            closeSheet();
            later(native::constructMainMenu);
        },
        true);
    show(sheet);
    // Remembered apart from m_sheet, so that the game's answers reach the picker and not whatever
    // sheet is up by then.
    m_pickerSheet = sheet.get();
}

// Checks the coins, then asks the game whether this friend may be played. The answer comes back
// through friendLimitValid or friendLimitValidityFailed.
void Phone::pickFriend(const std::string& id, const std::string& name) {
    if (!m_pendingFriend.empty()) return;  // one question at a time
    // Having exactly the price is enough. No coins are taken here; a player who is short is sent
    // to the in-app purchases and no question is left open.
    if (native::gameCoins() < native::coinsToStartGame()) {
        closeSheet();
        later([] {
            native::logNotEnoughCoins();
            native::showInAppUI();
        });
        return;
    }
    // Noted before the question goes out, because friendLimitValid ignores an answer when no id is
    // pending.
    m_pendingFriend = id;
    m_pendingName = name;
    m_sheet->setMessage(words("sheet_asking_server"));
    later([id] { native::checkFBFriendLimitForFriend(id); });
}

void Phone::inviteFriends() {
    std::vector<std::string> ids;
    for (const Friend& f : m_friends)
        if (!native::isFacebookFriendAlreadyInvited(f.id)) ids.emplace_back(f.id);
    // Also true when there are no friends at all, which gives the same message.
    if (ids.empty()) {
        m_sheet->setMessage(words("sheet_all_invited"));
        return;
    }
    m_sheet->setMessage(words("sheet_inviting"));
    later([ids] { native::fbInviteFriendReward(ids); });
}

void Phone::showPage() {
    // As the phone opens the page in another app: the game goes to the background until the page is closed.
    if (m_background) m_background();
    eng::Ref<Sheet> sheet = Sheet::create(words("sheet_page"));
    // Finds the like button by the title it had before the change. After a like, the button is
    // still called "sheet_like", is found by that and renamed to "sheet_unlike". On the first call
    // the title is already right, nothing is found and only the message is set.
    const auto refresh = [this] {
        if (!m_sheet) return;
        m_sheet->setMessage(words(m_state.pageLiked ? "sheet_page_liked" : "sheet_page_like"));
        if (SheetButton* like = m_sheet->button(words(m_state.pageLiked ? "sheet_like" : "sheet_unlike")))
            like->setTitle(words(m_state.pageLiked ? "sheet_unlike" : "sheet_like"));
    };
    sheet->addButton(
        words("sheet_back"), palette::bar,
        [this] {
            closeSheet();
            // The game is brought back to the foreground only after the page's sheet has been
            // closed.
            later([this] {
                if (m_foreground) m_foreground();
            });
        },
        true);
    sheet->addButton(words(m_state.pageLiked ? "sheet_unlike" : "sheet_like"), palette::go, [this, refresh] {
        if (isFailing(Service::Social) || !m_state.loggedIn) {
            m_sheet->setMessage(words("sheet_page_unreachable"));
            return;
        }
        // Flipped before refresh, which chooses its words from the new state.
        m_state.pageLiked = !m_state.pageLiked;
        saveState();
        refresh();
    });
    // Must precede refresh, which writes to m_sheet and not to the local sheet.
    show(sheet);
    refresh();
}

}  // namespace desktop
