#pragma once
// A row of the their-turn list: the round being played and a Nudge button that reminds the opponent, hidden until
// the server's nudge interval has passed since the match's last nudge.
#include "engine/render/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "hub/GameListCell.h"

class TheirTurnCell : public GameListCell, public eng::SelectorResolver {
public:
    static constexpr const char* kSceneFile = "their-turn-cell";
    static constexpr int kNudgeTouchPriority = -129;  // ahead of the main menu, which forwards the row's touches

    static eng::Ref<TheirTurnCell> create();
    static eng::Ref<TheirTurnCell> getTheirTurnCellFromUIFile();

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void setCellContent(Game* game, int position, eng::TableView* table);

    /// The Nudge button pressed.
    void menuAction(eng::Object* sender);
    void showNudgeBtn(float dt);
    void runNudgeAnimation();
    void nudgeButtonMoveAnimationFinished();
    bool getNudgePressed() const { return m_nudgePressed; }
    void setNudgePressed(bool pressed) { m_nudgePressed = pressed; }
    eng::Menu* getNudgeMenu() const { return m_nudgeMenu.get(); }

    void cellTouchBegin() override;

protected:
    TheirTurnCell() = default;
    /// The picture shakes with its frame when a nudge goes out.
    eng::Node* pictureParent() override {
        return m_dpFrameSp && m_dpFrameSp->getParent() ? m_dpFrameSp->getParent() : this;
    }

private:
    /// The finger that pressed the button has dragged the list.
    bool listWasDragged() const;

    eng::Ref<eng::Menu> m_nudgeMenu;
    eng::Ref<eng::LabelBMFont> m_nudgeText;
    eng::Ref<eng::LabelTTF> m_theirTurnLabel;
    bool m_nudgePressed = false;
    int m_nudgeItemX = 0, m_nudgeTextX = 0;  // whole points, kept while the button flies off
};
