#pragma once
// The confirmation after a poke (type 1) or a message without a video (type 2) went. Its OK button, or the end of its
// "button-Timeline", removes it; leaving, it posts "noti-burn-sent-popup-closed" with the poke id and message.
// Built from "poke-sent-popup".

#include "engine/core/Values.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"

class PokeSentPopup : public eng::Layer,
                      public eng::MemberAssigner,
                      public eng::SelectorResolver,
                      public eng::AnimationManagerDelegate {
public:
    enum Type : short { kPokeSent = 1, kMessageSent = 2 };

    static eng::Ref<PokeSentPopup> create();
    static eng::Ref<PokeSentPopup> getPokeSentPopupFromUIFile(short type);
    void setWindowData(short type);
    /// Either may be null.
    void setPokeIdAndMsg(eng::String* pokeId, eng::String* message);
    void menuAction(eng::Object* sender);
    void completedAnimationSequenceNamed(std::string_view name) override;

    bool touchBegan(eng::Touch* touch) override { return isVisible(); }
    void registerWithTouchDispatcher() override;
    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onExit() override;

protected:
    PokeSentPopup() = default;

private:
    eng::Ref<eng::String> m_pokeId, m_message;
    eng::Ref<eng::Sprite> m_animatedSprite, m_title;
    eng::Ref<eng::LabelTTF> m_msg, okayUIFile;
};
