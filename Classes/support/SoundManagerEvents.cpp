/*
 * Turns game events into sound file names and plays them. Most methods build a name and hand it to
 * effect; the puzzle sounds share puzzleSound for the common part of the name, and playVO takes
 * its word from streakWord. Two paths go to the audio engine directly: the delayed sound, which
 * plays from a callback, and the freeze power-up, which uses the music channel. The names must
 * match the shipped files exactly, so a changed word or number format here needs the files renamed
 * too.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {
eng::AudioEngine& audio() { return eng::AudioEngine::shared(); }

// Range test for the numbers 1 to 9 of kSubCategoryType; 0 and anything else make puzzleSound use
// the shorter name.
bool isSubCategory(int subCategory) { return subCategory >= 1 && subCategory <= 9; }

/// "sfx_<category>_<what>" or, for a sub-category, "sfx_<category>_<sub-category>_<what>".
std::string puzzleSound(int category, int subCategory, std::string_view what) {
    // Category 3 with sub-category 0 and "selected" gives "sfx_math_selected". The caller adds any
    // variant number and the ".ogg".
    const std::string word = Utility::stringRepOfCategory(category);
    if (isSubCategory(subCategory))
        return fmt::format("sfx_{}_{}_{}", word, Utility::getStringRepOfSubCategory(subCategory), what);
    return fmt::format("sfx_{}_{}", word, what);
}
}  // namespace

void SoundManager::playPlayButtonSound() { effect("sfx_play_button.ogg"); }
// Shares the play button's file, so replacing that file changes both sounds.
void SoundManager::playBackButtonSound() { effect("sfx_play_button.ogg"); }
void SoundManager::playScreenSwipeSound() { effect("sfx_screen_swipe.ogg"); }

void SoundManager::playCorrectSound(int category, int n, int subCategory) {
    // These counts must match the numbered files of each category: raising one without adding
    // files makes the random choice name a file that does not exist.
    const int variants = category == 1 || category == 2 ? 5 : category == 3 ? 6 : 1;
    // The test for -1 has to come before the clamp, which would turn -1 into 1 and lose the random
    // choice. For category 3, n = 9 becomes 6 and n = 0 becomes 1, so with sub-category 0 the
    // first plays "sfx_math_correct_answer_6.ogg".
    n = n == -1 ? eng::random().below(variants) + 1 : std::clamp(n, 1, variants);
    effect(fmt::format("{}_{}.ogg", puzzleSound(category, subCategory, "correct_answer"), n));
}

void SoundManager::playWrongSound(int category, int subCategory) {
    effect(puzzleSound(category, subCategory, "incorrect_answer") + ".ogg");
}

void SoundManager::playSelectedSound(int category, int n, int subCategory) {
    // Unlike in playCorrectSound, n enters the name unclamped, so the caller must keep to numbers
    // that have a file.
    effect(fmt::format("{}_{}.ogg", puzzleSound(category, subCategory, "selected"), n));
}

void SoundManager::playCountDownSound(int n) {
    if (n >= 1) effect(fmt::format("sfx_countdown_timer_{}.ogg", n));
}

void SoundManager::playSelectCategoryWindowFlyInSound() { effect("sfx_select_category_slides_in.ogg"); }
void SoundManager::playSelectPowerUpWindowFlyInSound() { effect("sfx_powerup_picture_flies_in.ogg"); }

void SoundManager::playGameSelectSound(int category) {
    effect(fmt::format("sfx_{}_game_select.ogg", Utility::stringRepOfCategory(category)));
}

void SoundManager::playCoinDeductSound(int coins) { effect(fmt::format("sfx_use_{}_coin.ogg", coins)); }

void SoundManager::playDelayedSound(eng::Node* node, std::string_view name, float delay) {
    if (!node) return;
    // Each call adds a child of its own, so several delayed sounds on one node do not disturb each
    // other's actions.
    eng::Ref<eng::Node> holder = eng::Node::create();
    node->addChild(holder);
    // The name is copied into a string that the callback then captures by value, because the text
    // behind the view may be gone when the delay ends.
    const std::string fileName = std::string(name) + ".ogg";
    holder->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay),
        eng::CallFunc::create(eng::Handler<void()>([fileName] { audio().playEffect(fileName); }))));
}

// The power-up number is ignored: every power-up shares one sound for choosing and one for
// removing.
void SoundManager::playPowerUpSelectedSound(int) { effect("sfx_choose_powerup_button.ogg"); }
void SoundManager::playPowerUpRemovedSound(int) { effect("sfx_remove_powerups.ogg"); }
void SoundManager::playVSScreenSound() { effect("sfx_vs_page_slides_in.ogg"); }

// The order of the tests matters. Power-up 1 takes the music channel whatever the category; after
// it, category 0 plays the general hint sound for any other power-up; only then do category and
// sub-category shape the name. Power-up 2 in category 2 with sub-category 0 plays
// "sfx_use_hint_powerup_logic.ogg".
int SoundManager::playPowerUpUsedSound(int powerUp, int category, int subCategory) {
    if (powerUp == 1) {
        audio().playBackgroundMusic("sfx_use_freeze_powerup.ogg", false);
    } else if (category == 0) {
        effect("sfx_use_hint_powerup.ogg");
    } else if (subCategory != 0) {
        effect(fmt::format("sfx_use_{}_powerup_{}_{}.ogg", Utility::stringRepOfPowerUp(powerUp),
                           Utility::stringRepOfCategory(category), Utility::getStringRepOfSubCategory(subCategory)));
    } else {
        effect(fmt::format("sfx_use_{}_powerup_{}.ogg", Utility::stringRepOfPowerUp(powerUp),
                           Utility::stringRepOfCategory(category)));
    }
    return -1;
}

void SoundManager::playNewGameButtonPressed(std::string_view word) {
    effect(fmt::format("sfx_button_pressed_{}.ogg", word));
}

void SoundManager::playRandomButtonSound() { effect("sfx_random_player_button.ogg"); }
void SoundManager::playRoundSelectSound() { effect("sfx_select_round.ogg"); }
void SoundManager::playRoundVO(int round) { effect(fmt::format("vo_round{}_1.ogg", round)); }
void SoundManager::playRoundFadeVO() { effect("sfx_random_player_button.ogg"); }
void SoundManager::playScaleTiltSound() { effect("sfx_scale_tilts.ogg"); }
void SoundManager::playCard1RevealSound() { effect("sfx_memory_tap_turn_card1.ogg"); }
void SoundManager::playCard2RevealSound() { effect("sfx_memory_tap_turn_card2.ogg"); }
void SoundManager::playCardTurnBackSound() { effect("sfx_memory_cards_turn_back_over.ogg"); }
void SoundManager::playRevealAllCardsSound() { effect("sfx_memory_cards_reveal.ogg"); }
void SoundManager::playPopupSound() { effect("sfx_popup_effect.ogg"); }
void SoundManager::playPopupCloseSound() { effect("sfx_popup_effect.ogg"); }
void SoundManager::playHalfTimeSound() { effect("sfx_halftime.ogg"); }

// Matches exact lengths, so a voice marks the moment a run reaches a step and stays quiet in
// between: 4 right answers give "sweet", 5 give nothing. Runs of wrong answers have words at 3, 6
// and 10 only.
std::string SoundManager::streakWord(int streak, bool correct) {
    if (!correct) {
        switch (streak) {
            case 3:
                return "awcomeon";
            case 6:
                return "bummer";
            case 10:
                return "geeze";
            default:
                return {};
        }
    }
    switch (streak) {
        case kStreakAce:
            return "ace";
        case kStreakSweet:
            return "sweet";
        case kStreakOnARoll:
            return "onaroll";
        case kStreakLikeABoss:
            return "likeaboss";
        case kStreakDynamite:
            return "dynamite";
        case kStreakSensational:
            return "sensational";
        case kStreakUnreal:
            return "unreal";
        case kStreakLegendary:
            return "legendary";
        case kStreakPhenomenal:
            return "phenomenal";
        case kStreakSpectacular:
            return "spectacular";
        case kStreakMagnificent:
            return "magnificent";
        case kStreakRidonculous:
            return "ridonculous";
        default:
            // Past 50, every multiple of 3 repeats the top word: 51 and 54 give "ridonculous", 52
            // and 53 nothing.
            return streak > kStreakRidonculous && streak % 3 == 0 ? "ridonculous" : "";
    }
}

void SoundManager::playVO(int streak, bool correct) {
    const std::string word = streakWord(streak, correct);
    // Most lengths have no word; without this return they would ask for "vo_correct_streak_.ogg".
    // A run of 3 wrong answers plays "vo_incorrect_streak_awcomeon.ogg".
    if (word.empty()) return;
    effect(fmt::format("vo_{}_streak_{}.ogg", correct ? "correct" : "incorrect", word));
}

void SoundManager::playRefreshPullSound() { effect("sfx_refresh_pull.ogg"); }
void SoundManager::playRefreshDoneSound() { effect("sfx_refresh_done.ogg"); }
void SoundManager::playButtonsAppearSound() { effect("sfx_buttons_appear.ogg"); }
// The mask keeps the two lowest bits, 0 to 3, and adding 1 gives the file numbers 1 to 4.
void SoundManager::playRoundEndSound() { effect(fmt::format("sfx_round_end_{}.ogg", (eng::random().next() & 3u) + 1)); }
void SoundManager::playGameWinSound() { effect("sfx_game_win.ogg"); }
void SoundManager::playGameLoseSound() { effect("sfx_game_lose.ogg"); }

void SoundManager::playInAppSuccessSound() {
    // Both effects are requested at once; the voice does not wait for the first sound to end.
    effect("sfx_kaching.ogg");
    effect("vo_great_buy.ogg");
}

void SoundManager::playSoundFile(std::string_view name) { effect(std::string(name) + ".ogg"); }
// The number of pairs goes into the name as it is, so each count a caller can pass needs its own
// file.
void SoundManager::playCorrectCardSound(int pairs) { effect(fmt::format("sfx_memory_correct_answer_{}.ogg", pairs)); }
