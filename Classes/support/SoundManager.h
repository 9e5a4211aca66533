#pragma once
// Every sound the game makes, by event. Each operation names an OGG file from fixed words and numbers and plays it as
// an effect, except the freeze power-up, which plays on the music channel so that the round can pause and stop it.
// The volume (the user default "KEY_VOLUME_LEVEL", 1 when never stored) applies to both channels, so muting
// silences the freeze sound too. Main thread only.

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace eng {
class Node;
}

/// The lengths of a run of right answers that a voice praises.
enum CorrectSoundStreak : int {
    kStreakAce = 3,
    kStreakSweet = 4,
    kStreakOnARoll = 6,
    kStreakLikeABoss = 10,
    kStreakDynamite = 12,
    kStreakSensational = 15,
    kStreakUnreal = 20,
    kStreakLegendary = 22,
    kStreakPhenomenal = 25,
    kStreakSpectacular = 30,
    kStreakMagnificent = 35,
    kStreakRidonculous = 50,
};

class SoundManager : public eng::Object {
public:
    static constexpr const char* kVolumeKey = "KEY_VOLUME_LEVEL";

    /// Created on first use and kept.
    static SoundManager* sharedSoundManager();
    /// A manager of its own, reading the stored volume (the shared one is made this way).
    static eng::Ref<SoundManager> create();

    // Volume, 0 to 1; stored without a flush.
    void setVolume(float volume);
    float getVolume() const { return m_volume; }
    void mute() { setVolume(0); }
    void unMute() { setVolume(1); }
    void setMute(bool muted) { muted ? mute() : unMute(); }
    bool isMute() const { return m_volume <= 0; }

    // Pass-throughs to the audio engine.
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void pauseEffect(int id);
    void resumeEffect(int id);
    void stopEffect(int id);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    /// Sounds load on first play.
    void preLoadCommonEffects() {}

    // Events.
    void playPlayButtonSound();
    void playBackButtonSound();
    void playScreenSwipeSound();
    /// n: the variant, clamped to the category's run (5 memory and logic, 6 maths, 1 otherwise); -1 a random one.
    void playCorrectSound(int category, int n, int subCategory);
    void playWrongSound(int category, int subCategory);
    /// n: the number of items picked so far.
    void playSelectedSound(int category, int n, int subCategory);
    /// Nothing below 1.
    void playCountDownSound(int n);
    void playSelectCategoryWindowFlyInSound();
    void playSelectPowerUpWindowFlyInSound();
    void playGameSelectSound(int category);
    void playCoinDeductSound(int coins);
    /// Plays `name` + ".ogg" after `delay` seconds, through an empty child of `node`, so that it is forgotten
    /// with the node.
    void playDelayedSound(eng::Node* node, std::string_view name, float delay);
    void playPowerUpSelectedSound(int powerUp);
    void playPowerUpRemovedSound(int powerUp);
    void playVSScreenSound();
    /// Always -1: there is no effect to stop later (the freeze sound ends with stopBackgroundMusic).
    int playPowerUpUsedSound(int powerUp, int category, int subCategory);
    /// word: "facebook", "random", "username", "poke" or "review".
    void playNewGameButtonPressed(std::string_view word);
    void playRandomButtonSound();
    void playRoundSelectSound();
    void playRoundVO(int round);
    void playRoundFadeVO();
    void playScaleTiltSound();
    void playCard1RevealSound();
    void playCard2RevealSound();
    void playCardTurnBackSound();
    void playRevealAllCardsSound();
    void playPopupSound();
    void playPopupCloseSound();
    void playHalfTimeSound();
    /// The streak's voice-over, when the streak has one.
    void playVO(int streak, bool correct);
    void playRefreshPullSound();
    void playRefreshDoneSound();
    void playButtonsAppearSound();
    void playRoundEndSound();
    void playGameWinSound();
    void playGameLoseSound();
    void playInAppSuccessSound();
    void playSoundFile(std::string_view name);
    void playCorrectCardSound(int pairs);

    /// The voice-over word of a streak; empty when it has none.
    static std::string streakWord(int streak, bool correct);

private:
    SoundManager() = default;
    void effect(const std::string& fileName);

    float m_volume = 1;
};
