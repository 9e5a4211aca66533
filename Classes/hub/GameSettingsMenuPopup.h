#pragma once
// The main menu's settings popup: the sound switch and the ways to the profile, the help and the credits. Every
// button calls the opener's handler with itself; the sound switch is toggled by the opener through toggleSound.

#include "kit/ZXPopup.h"

class GameSettingsMenuPopup : public ZXPopup {
public:
    enum ButtonTag { kSoundTag = 0, kProfileTag = 1, kHelpTag = 2, kCreditsTag = 3 };
    static constexpr int kSoundLabelTag = 512;
    static constexpr int kSoundHolderTag = 2048;
    static constexpr int kSoundOnTag = 2048;
    static constexpr int kSoundOffTag = 1024;

    static eng::Ref<GameSettingsMenuPopup> create(Callback callback);
    using ZXPopup::init;
    virtual bool init(Callback callback);
    void setWindowData(Callback callback);
    /// Mutes or unmutes the game and shows which it now is.
    void toggleSound(eng::Object* sender);
    bool showsSoundOff() const;

protected:
    GameSettingsMenuPopup() = default;

private:
    void showSoundState();
};
