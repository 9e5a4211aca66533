#pragma once
// A question with two answers: a description and two buttons, the red confirmation on the left and the green
// cancellation on the right. The buttons call their handlers with the button as sender and leave the closing to
// them. The back key only closes the popup: it counts as neither answer.

#include <array>
#include <string_view>

#include "engine/ui/MenuItemImage.h"
#include "kit/ZXPopup.h"

class BinaryOptionPopup : public ZXPopup {
public:
    enum Option { kConfirmation = 0, kCancellation = 1 };
    static constexpr int kLabelTagBase = 5000;
    static constexpr float kLabelMargin = 14;  // points between a button's label and its edges

    static eng::Ref<BinaryOptionPopup> createWithHeading(std::string_view heading, const eng::Size& size,
                                                         Callback confirm, Callback cancel,
                                                         std::string_view framePicture = kDefaultFrame,
                                                         bool ninePatch = true);
    template <class T, class M, class U, class N>
    static eng::Ref<BinaryOptionPopup> createWithHeading(std::string_view heading, const eng::Size& size,
                                                         T* confirmTarget, void (M::*confirmSelector)(eng::Object*),
                                                         U* cancelTarget, void (N::*cancelSelector)(eng::Object*),
                                                         std::string_view framePicture = kDefaultFrame,
                                                         bool ninePatch = true) {
        return createWithHeading(heading, size, Callback(confirmTarget, confirmSelector),
                                 Callback(cancelTarget, cancelSelector), framePicture, ninePatch);
    }
    using ZXPopup::initWithHeading;
    virtual bool initWithHeading(std::string_view heading, const eng::Size& size, Callback confirm, Callback cancel,
                                 std::string_view framePicture, bool ninePatch);

    /// Re-targets the button of that index (0 confirmation, 1 cancellation); other indexes are ignored.
    void setSelector(int index, Callback callback);
    void setConfirmationSelector(Callback callback) { setSelector(kConfirmation, std::move(callback)); }
    void setCancellationSelector(Callback callback) { setSelector(kCancellation, std::move(callback)); }
    /// Replaces the button's pictures; an empty name keeps that state's picture as it is.
    void setImage(int index, std::string_view normal, std::string_view selected, std::string_view disabled = {});
    void setConfirmationImage(std::string_view normal, std::string_view selected, std::string_view disabled = {}) {
        setImage(kConfirmation, normal, selected, disabled);
    }
    void setCancellationImage(std::string_view normal, std::string_view selected, std::string_view disabled = {}) {
        setImage(kCancellation, normal, selected, disabled);
    }
    /// The button's label; empty text empties it.
    void setText(int index, std::string_view text);
    void setConfirmationText(std::string_view text) { setText(kConfirmation, text); }
    void setCancellationText(std::string_view text) { setText(kCancellation, text); }
    void setDescriptionText(std::string_view text);

    eng::MenuItemImage* getButton(int index) const;
    eng::LabelTTF* getButtonLabel(int index) const;
    eng::LabelTTF* getDescriptionLabel() const { return m_description.get(); }

protected:
    BinaryOptionPopup() = default;
    void addElements();

private:
    void buttonPressed(int index, eng::Object* sender);
    /// Shrinks the button's label, when need be, to stay inside the button: long words of some languages would not.
    void fitButtonLabel(int index);

    eng::Ref<eng::Menu> m_buttonMenu;
    std::array<Callback, 2> m_callbacks;
    eng::Ref<eng::LabelTTF> m_description;
};
