#pragma once
// The practice power-up choice: three slots to fill with the two power-ups, at most two slots each, before a practice
// round of one puzzle kind starts or its tutorial shows. Nothing in the game opens it. Built from the scene file
// "practice-power-up-win", over the coin bar.

#include <array>

#include "engine/render/LabelTTF.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "practice/CoinBar.h"
#include "store/IconLoader.h"
#include "support/ScreenNumbers.h"

class Game;

class PracticePowerUpSelectionWin : public CoinBar,
                                    public eng::MemberAssigner,
                                    public eng::SelectorResolver,
                                    public eng::NodeLoadedListener,
                                    public eng::AnimationManagerDelegate {
public:
    static constexpr int kNodeTag = kScreenPractice, kBackTag = 101, kPlayTag = 9;
    static constexpr int kSlots = 3, kMostSlotsPerKind = 2;
    static constexpr float kSlideSeconds = 0.5f;

    static eng::Ref<PracticePowerUpSelectionWin> getPracticePowerUpSelectionWinFromUIFile();
    static eng::Ref<PracticePowerUpSelectionWin> create();
    bool init() override;

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(std::string_view) override {}
    void keyBackClicked() override { goBack(); }
    void tickCompleted() override;

    void setWindowForData(Game* game, int subCategory);
    void powerUpSelected(eng::Object*) {}
    /// A power-up item tapped: it takes the first empty slot.
    void powerUpPicked(eng::Object* sender);
    /// A filled slot tapped: it empties and the later slots move one place left.
    void powerUpslotSelected(eng::Object* sender);
    void menuCallback(eng::Object* sender);
    void goBack();
    void play();

    /// The power-up kind in each slot, 0 for an empty one.
    const std::array<short, kSlots>& slots() const { return m_slotKinds; }

private:
    PracticePowerUpSelectionWin() = default;
    int slotsHolding(int kind) const;
    /// Each power-up item is enabled while fewer than two slots hold it.
    void applySlotRule();
    void showSlot(int index, bool slide);
    eng::Ref<eng::Array> chosenPowerUps() const;

    std::array<eng::Ref<eng::MenuItem>, kSlots> m_slot;
    std::array<eng::Ref<eng::Sprite>, kSlots> m_slotPicture;
    eng::Ref<eng::Menu> m_powerUpMenu;
    eng::Ref<eng::LabelTTF> m_initiaterName;
    eng::Ref<IconLoader> m_initiaterAvatar;
    eng::Ref<eng::LabelTTF> m_catName;
    eng::Ref<eng::Menu> m_topMenu;
    eng::Ref<eng::MenuItem> m_playButton;

    eng::Ref<Game> m_game;
    int m_subCategory = 0;
    std::array<short, kSlots> m_slotKinds{};
};

class PracticePowerUpSelectionWinLoader : public eng::ClassLoader<PracticePowerUpSelectionWin, eng::LayerLoader> {};
