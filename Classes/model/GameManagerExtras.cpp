// Hand-over between screens, counts for menus and tutorials, the gift push, hints spent in paused rounds, the
// finished-games counter and the ads policy: only videos that the player asks for are played.

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/storage/UserDefault.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/ModelLinks.h"
#include "model/User.h"
#include "support/Utility.h"

namespace {
constexpr int kPopupZOrder = 100;

// Answers null for a null value, for one that is not a dictionary and for an entry without a
// match, so callers need a single check.
Game* savedGame(const eng::Object* value) {
    const auto* entry = dynamic_cast<const eng::Dictionary*>(value);
    return entry ? entry->get<Game>("gameData") : nullptr;
}
}  // namespace

void GameManager::setTempData(eng::Ref<eng::Dictionary> data, int tag) {
    if (!data) return;
    // The tag is written into the caller's own dictionary, not into a copy. There is one slot, so
    // a second hand-over replaces one that was not yet read.
    data->setText(std::to_string(tag), "data-Tag");
    m_tempData = std::move(data);
}

eng::Ref<eng::Dictionary> GameManager::getTempData(int tag) {
    // A wrong tag leaves the data in place for its reader: after setTempData(data, 3), asking for
    // 2 gives null, asking for 3 gives the data, and asking for 3 again gives null.
    if (!m_tempData || m_tempData->intValue("data-Tag") != tag) return nullptr;
    return std::exchange(m_tempData, nullptr);
}

int GameManager::getPlayedGamesCount() const { return static_cast<int>(m_playedGames->count()); }

// Counts just the current matches that wait for the opponent; the player's own turns are left out.
// isTutorialAlreadyPlayed() rests on this number.
int GameManager::getActiveGamesCount() const {
    int count = 0;
    for (const auto& item : *m_currentGames) {
        const auto* game = eng::cast<Game>(item.get());
        if (!game || game->getGameStatus() == kGameStatusCompleted || game->getGameStatus() == kGameStatusResigned)
            continue;
        if (game->isOpponentTurn()) ++count;
    }
    return count;
}

int GameManager::getTotalActiveGamesCount() const {
    // Plain list sizes, so an ended match still in the current list counts, and paused local
    // matches do not.
    return static_cast<int>(m_currentGames->count() + m_singleActive->count());
}

int GameManager::getSinglePlayerGamesCount() const {
    int count = static_cast<int>(m_singleActive->count());
    // Only local saves are added, because a save of a match the server lists is already counted
    // through m_singleActive.
    for (const auto& [id, value] : *m_localSaves)
        if (const Game* game = savedGame(value.get()); game && game->getIsLocal() && game->isSinglePlayerGame())
            ++count;
    return count;
}

bool GameManager::isLocalSavedGameLimitExceed() const {
    if (!m_gameState) return false;
    // True as soon as the limit is reached: with a maximum of 3, the third save makes it true.
    // Before the first sync there is no limit to compare with.
    return static_cast<int>(m_localSaves->count()) >= m_gameState->getMaxPauseGamesCount();
}

int GameManager::getLocallySavedGamesCost() const {
    int cost = 0;
    for (const auto& [id, value] : *m_localSaves) {
        const auto* entry = eng::cast<eng::Dictionary>(value.get());
        const auto* state = entry ? entry->dictForKey("otherData") : nullptr;
        // Adds up the coins noted in each paused round's state; saves without a state cost
        // nothing.
        if (state) cost += state->intValue("roundCoinUsed");
    }
    return cost;
}

void GameManager::receivedNewGift(const eng::Dictionary* gift) {
    if (!gift) {
        m_receivedNewGift = false;
        Utility::GLog("Gift not received in dictionary");
        return;
    }
    Utility::GLog("Gift received in dictionary");
    // Set for a gift of any type, before the coin check below, so other gifts raise the flag
    // without an animation.
    m_receivedNewGift = true;
    // Only coins (reward type 0) are shown; the balance itself comes with the next server reply.
    if (!gift->contains("rewardType") || gift->intValue("rewardType") != 0) return;
    const int amount = gift->intValue("amount");
    Utility::GLog("Starting to create the coin animation. coin value = %d", amount);
    auto animation = links().makeCoinsReceivedAnimation(amount);
    // Without a director or a running scene the animation is dropped, and the flag stays set.
    eng::Scene* scene = eng::Director::exists() ? eng::Director::shared().getRunningScene() : nullptr;
    if (animation && scene) scene->addChild(animation, kPopupZOrder);
}

// Hints spent in a paused round are taken off the received gifts, since a newly built user may
// still list them as accepted. It needs the user and the saves loaded, and changes the user's list
// in memory.
void GameManager::removeLocallSavedGamesGifts() {
    if (!m_user) return;
    for (const auto& [id, value] : *m_localSaves) {
        const auto* entry = eng::cast<eng::Dictionary>(value.get());
        const auto* state = entry ? entry->dictForKey("otherData") : nullptr;
        const auto* spent = state ? state->arrayForKey("freeHintsConsumed") : nullptr;
        if (!spent) continue;
        for (const auto& item : *spent) {
            const auto* record = eng::cast<eng::Dictionary>(item.get());
            eng::Array* received = m_user->getAllReceivedHintGifts();
            if (!record || !received) continue;
            for (const auto& candidate : *received) {
                const auto* gift = eng::cast<eng::Dictionary>(candidate.get());
                if (gift && gift->text("giftStatus") == "01-ACCEPTED" &&
                    gift->text("senderId") == record->text("senderId") &&
                    gift->text("receivedTime") == record->text("receivedTime")) {
                    // Leaving the loop at once is required, as the array being walked has just
                    // changed. It also means that one spent record takes away at most one gift.
                    received->removeObject(gift);
                    break;
                }
            }
        }
    }
}

void GameManager::postTapJoyGameEndPlacement() {
    auto& defaults = eng::UserDefault::shared();
    // The count is read before this match is added: 5 here means five earlier matches, so this is
    // the sixth, and 10 means the eleventh.
    const int finished = defaults.getIntegerForKey("NumberOfGamesPlayedByUser", 0);
    if (finished == 5) links().postTapjoyCompletionPlacement(m_gameEndPlacements[0]);
    if (finished == 10) links().postTapjoyCompletionPlacement(m_gameEndPlacements[1]);
    defaults.setIntegerForKey("NumberOfGamesPlayedByUser", finished + 1);
    defaults.flush();
}

void GameManager::showAds(kShowAddType kind) {
    ModelLinks& ads = links();
    switch (kind) {
        case 1:
        case 2:
        case 9:
            return ads.showBannerAd(false, false);
        case 3:
        case 4:
        case 5:
        case 7:
            return;
        case 6:
            return ads.showRewardedVideoAds();
        case 8:
            return ads.showVideoAdsForFreePowerUps();
        // Negative kinds end up here too, along with 0 and those above 9.
        default:
            return ads.removeAds();
    }
}
