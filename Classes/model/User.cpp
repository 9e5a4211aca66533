/*
 * Holds the player's profile and answers questions about avatars, gifts, coin requests and invited
 * friends. create() fills it through read(), which gives absent flags their defaults. Gifts sit in
 * two dictionaries, hints and coins, whose inner lists the override methods replace by key.
 * Queries on pending gifts and requests build a new result on each call and measure it against the
 * GameState clock, so answers change with time while the stored lists do not.
 */
#include "model/User.h"

#include <cmath>

#include "model/GameManager.h"
#include "model/GameState.h"
#include "net/GameParser.h"
#include "support/Utility.h"

namespace {
// The fallback serves only when the key has no text; a text that is there decides, even against a
// true fallback.
bool flag(const eng::Dictionary& dict, std::string_view key, bool fallback) {
    const auto* text = dict.stringForKey(key);
    return text ? text->boolValue() : fallback;
}

/// A JSON object given as text, or already as a dictionary; null for anything else.
eng::Ref<eng::Dictionary> embeddedObject(const eng::Dictionary& dict, std::string_view key) {
    if (auto* object = dict.dictForKey(key)) return eng::Ref<eng::Dictionary>(object);
    if (const auto* text = dict.stringForKey(key))
        return eng::cast<eng::Dictionary>(GameParser::getCCObjectFromJSON(text->value()));
    return nullptr;
}

/// Now and the gift window, in whole seconds of the server clock.
struct GiftWindow {
    long long now = 0;
    long long window = 0;
    // The end is exclusive: with now 10000 and a window of 3600, time 6401 still holds and 6400
    // does not. A time ahead of now gives a negative difference and holds as well.
    bool holds(long long time) const { return now - time < window; }
};

// Without a game state both numbers are 0, and holds() is then true for every time above 0.
GiftWindow giftWindow() {
    const auto* state = GameManager::sharedManager()->getGameState();
    if (!state) return {};
    return {static_cast<long long>(std::floor(state->getCurrentTime())), state->getTimeTillNextGift()};
}
}  // namespace

eng::Ref<User> User::create(const eng::Dictionary* profile) {
    eng::Ref<User> user{new User};
    // read() takes a reference, so an empty dictionary stands in for a null profile and the fields
    // get their defaults.
    const auto empty = eng::Dictionary::create();
    user->read(profile ? *profile : *empty);
    return user;
}

void User::read(const eng::Dictionary& p) {
    // The log line is made from a copy that leaves out the password; the profile itself is not
    // changed.
    auto logged = eng::Dictionary::create();
    for (const auto& [key, value] : p)
        if (key != "password") logged->setObject(value, key);
    Utility::GLog("User Dict: %s", GameParser::dictionaryToJsonText(logged.get()).c_str());
    m_id = p.stringForKey("id");
    m_nick = p.stringForKey("nick");
    m_socialId = p.stringForKey("facebookId");
    m_email = p.stringForKey("email");
    m_phone = p.stringForKey("phone");
    m_twitterId = p.stringForKey("twitterId");
    m_gameCentreId = p.stringForKey("gamecenterId");
    m_country = p.stringForKey("country");

    m_customProperties = embeddedObject(p, "customProperties");
    // Kept non-null, because the avatar flag below is read straight from it.
    if (!m_customProperties) m_customProperties = eng::Dictionary::create();
    m_useSocialPicture = flag(p, "useFacebookProfilePicFlag", true);
    m_shareOnSocial = flag(p, "shareOnFBFlag", true);
    m_maleAvatar = flag(*m_customProperties, "isMaleAvatar", true);

    m_currentAvatarId = p.stringForKey("currentAvatarId");
    m_purchasedAvatars = p.arrayForKey("purchasedAvatarList");
    m_age = p.intValue("age");
    m_gender = p.stringForKey("gender");
    m_showCountry = flag(p, "countryDisplayFlag", true);
    // A profile that lacks the key counts as done, and GameTutorialManager then finds no step due.
    m_tutorialCompleted = flag(p, "isTutorialDone", true);
    m_invitedFriends = p.arrayForKey("invitedFbFriendsList");
    m_socialLogin = flag(p, "isFacebookLogin", true);
    m_roundReview = flag(p, "enableRoundReview", true);

    // Without gift data both dictionaries stay null; the queries allow for that, and giftKind()
    // creates one on the first override.
    if (auto gifts = embeddedObject(p, "giftJson")) {
        m_hintGifts = gifts->dictForKey("00-HINT");
        m_coinGifts = gifts->dictForKey("01-COIN");
    }
    // The end time counts only while the booster flag is set. It is raised to at least 0 before
    // the cast, since -5 would otherwise wrap to a huge unsigned time and the boost would seem
    // endless.
    m_boostEnd =
        flag(p, "booster", false) ? static_cast<unsigned long long>(std::max(0LL, p.longValue("boosterEndTs"))) : 0;
}

// Reads the profile's gender, not the avatar flag; a missing gender counts as male.
bool User::isUserMale() const { return !m_gender || m_gender->value() == "00-MALE"; }

bool User::isAvatarPurchased(std::string_view avatarId) const {
    if (!m_purchasedAvatars) return false;
    for (const auto& item : *m_purchasedAvatars)
        if (const auto* id = eng::cast<eng::String>(item.get()); id && id->value() == avatarId) return true;
    return false;
}

// An empty list is reported as null, so callers need only one test.
eng::Array* User::giftList(const eng::Dictionary* gifts, std::string_view key) {
    if (!gifts || gifts->empty()) return nullptr;
    auto* list = gifts->arrayForKey(key);
    return list && !list->empty() ? list : nullptr;
}

// Null, never an empty array, when nothing matches. The clock matters for pending gifts alone;
// other statuses are matched by status only.
eng::Ref<eng::Array> User::giftsOfStatus(const eng::Dictionary* gifts, std::string_view status) const {
    const auto* received = giftList(gifts, "received");
    if (!received) return nullptr;
    const bool pending = status == "00-PENDING";
    const GiftWindow window = pending ? giftWindow() : GiftWindow{};
    auto result = eng::Array::create();
    for (const auto& item : *received) {
        const auto* gift = eng::cast<eng::Dictionary>(item.get());
        if (!gift || gift->text("giftStatus") != status) continue;
        // An expired gift is left out of the result but stays in the stored list with its pending
        // status.
        if (pending && !window.holds(gift->longValue("receivedTime"))) continue;
        result->addObject(item);
    }
    return result->empty() ? nullptr : result;
}

eng::Ref<eng::Array> User::getAllHintGiftsOfStatus(std::string_view status) const {
    return giftsOfStatus(m_hintGifts.get(), status);
}

eng::Ref<eng::Array> User::getAllCoinGiftsOfStatus(std::string_view status) const {
    return giftsOfStatus(m_coinGifts.get(), status);
}

// Turns the null that stands for "none" into 0, so the two kinds can be added up.
int User::pendingCount(const eng::Dictionary* gifts) const {
    const auto pending = giftsOfStatus(gifts, "00-PENDING");
    return pending ? static_cast<int>(pending->count()) : 0;
}

int User::getPendingGiftsCount() const { return pendingCount(m_coinGifts.get()) + pendingCount(m_hintGifts.get()); }

// Takes the member itself by reference, so that a dictionary created here stays in the user and
// the override's change is not lost.
eng::Dictionary& User::giftKind(eng::Ref<eng::Dictionary>& kind) {
    if (!kind) kind = eng::Dictionary::create();
    return *kind;
}

// Replaces the whole received list and leaves the other keys, such as "sent", as they are.
void User::overrideReceivedHintGiftWithNewList(eng::Ref<eng::Array> list) {
    giftKind(m_hintGifts).setObject(std::move(list), "received");
}
void User::overrideReceivedCoinGiftWithNewList(eng::Ref<eng::Array> list) {
    giftKind(m_coinGifts).setObject(std::move(list), "received");
}
void User::overrideSentHintGiftWithNewList(eng::Ref<eng::Array> list) {
    giftKind(m_hintGifts).setObject(std::move(list), "sent");
}
void User::overrideSentCoinGiftWithNewList(eng::Ref<eng::Array> list) {
    giftKind(m_coinGifts).setObject(std::move(list), "sent");
}
// Coin requests share the coin gifts' dictionary under keys of their own, so replacing them does
// not touch the gift lists.
void User::overrideRequestReceiveList(eng::Ref<eng::Dictionary> requests) {
    giftKind(m_coinGifts).setObject(std::move(requests), "rcvdCoinRequests");
}
void User::overrideRequestSentList(eng::Ref<eng::Dictionary> requests) {
    giftKind(m_coinGifts).setObject(std::move(requests), "sentCoinRequests");
}

// Friends asked for coins too recently to be asked again, each with the seconds left. Null means
// there is no request list; an empty dictionary means every wait is over.
eng::Ref<eng::Dictionary> User::getNonRequestableFriends() const {
    const auto* sent = m_coinGifts ? m_coinGifts->dictForKey("sentCoinRequests") : nullptr;
    if (!sent) return nullptr;
    const GiftWindow window = giftWindow();
    auto result = eng::Dictionary::create();
    for (const auto& [friendId, value] : *sent) {
        const auto* time = eng::cast<eng::String>(value.get());
        if (!time || !window.holds(time->longValue())) continue;
        // Sent at 9000 with a window of 3600 and now 10000, this gives 3600 + 9000 - 10000 = 2600
        // seconds. The holds() test above keeps the result over 0.
        result->setText(std::to_string(window.window + time->longValue() - window.now), friendId);
    }
    return result;
}

// Friends whose request to this player is still within the window. The "1" is a mere marker: the
// key's presence is what counts.
eng::Ref<eng::Dictionary> User::getGiftRequestedFriends() const {
    const auto* received = m_coinGifts ? m_coinGifts->dictForKey("rcvdCoinRequests") : nullptr;
    if (!received) return nullptr;
    const GiftWindow window = giftWindow();
    auto result = eng::Dictionary::create();
    for (const auto& [friendId, value] : *received) {
        const auto* time = eng::cast<eng::String>(value.get());
        if (time && window.holds(time->longValue())) result->setText("1", friendId);
    }
    return result;
}

int User::getRequestedGiftsCount() const {
    const auto requested = getGiftRequestedFriends();
    return requested ? static_cast<int>(requested->count()) : 0;
}

bool User::isFacebookFriendAlreadyInvited(std::string_view socialId) const {
    if (!m_invitedFriends) return false;
    const auto& items = m_invitedFriends->items();
    // Searched from the back because new ids are appended, so a recent invitation is found
    // soonest; the direction does not alter the answer.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (const auto* id = eng::cast<eng::String>(it->get()); id && id->value() == socialId) return true;
    return false;
}

// Appends without looking for the id first, so it can be listed twice; the lookup stops at the
// first match and is not affected.
void User::addFbIdInInvitedList(std::string_view socialId) {
    if (!m_invitedFriends) m_invitedFriends = eng::Array::create();
    m_invitedFriends->addObject(eng::String::create(std::string(socialId)));
}

void User::addFbIdsInInvitedList(const eng::Array* socialIds) {
    // Null returns before the list is created, so a user with no invitations keeps a null list.
    if (!socialIds) return;
    if (!m_invitedFriends) m_invitedFriends = eng::Array::create();
    for (const auto& id : *socialIds)
        m_invitedFriends->addObject(id);
}
