#pragma once
// The small popup that asks for a user name: one text field on a slot and a "search" button, which hands the field
// to the search target. The screen that opens it sends the request (PlayerSearch).

#include "engine/ui/EditBox.h"
#include "kit/ZXPopup.h"

class FindPlayerPopup : public ZXPopup, public eng::EditBoxDelegate {
public:
    using SearchTarget = eng::Handler<void(eng::EditBox*)>;
    static constexpr eng::Size kSize{560, 370};
    static constexpr float kRaise = 153;  // brings the field onto its slot: 370 / 2.41

    static eng::Ref<FindPlayerPopup> createWithHeading(std::string_view heading, const eng::Size& size,
                                                       SearchTarget search);
    void focusNameTextField();
    void setPopupPosition(const eng::Vec2& position) override;
    void closePopup(eng::Object* sender) override;
    eng::EditBox* getEditBox() const { return m_editBox.get(); }
    /// The search button: hands the field to the search target.
    void searchPressed(eng::Object* sender);

    void editBoxReturn(eng::EditBox* editBox) override;
    void onExit() override;

private:
    FindPlayerPopup() = default;
    void addElements(SearchTarget search);

    eng::Ref<eng::EditBox> m_editBox;
    eng::Ref<eng::LabelTTF> m_buttonLabel;
    eng::Ref<eng::Menu> m_buttonMenu;
    eng::Ref<UILayerColour> m_strip;
    SearchTarget m_search;
};
