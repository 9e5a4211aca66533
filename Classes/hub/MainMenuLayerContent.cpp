// The scroll content of the main menu, stacked from the bottom up: finished matches, matches waiting for the
// opponent, the shortcut panel, matches waiting for the player and the start panel, with the pull label above.
#include "hub/MainMenuLayer.h"
#include "hub/MainMenuLayout.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "support/LocalizationManager.h"
#include "support/Utility.h"

using eng::Ref;

using namespace main_menu_layout;

// Creates the scroll view once and rebuilds its content on each call. The cursor y goes by
// reference through the add methods, each of which builds at y and moves it up, so the order of
// these calls is the order on screen from the bottom.
void MainMenuLayer::setScroller(int theirTurnCount, int finishedCount) {
    if (!m_scrollView) {
        m_scrollView = eng::ScrollView::create({kW, kH / 1.5f});
        m_scrollView->setDirection(eng::ScrollDirection::Vertical);
        m_scrollView->setDelegate(this);
        m_scrollView->setPosition({0, 0});
        addChild(m_scrollView, 1);
    }
    eng::Node* container = m_scrollView->getContainer();
    container->removeAllChildren();
    // The tables have just left the container, and a section without matches creates no new one.
    // Left set, these would let updateListSight go on working on a table that is no longer shown.
    m_yourTurn = nullptr;
    m_theirTurn = nullptr;
    m_finished = nullptr;
    m_startMenuItems.clear();

    GameManager* manager = GameManager::sharedManager();
    float y = kContentStartY;
    addListSection(container, y, manager->getPlayedGames(finishedCount).get(), false);
    addListSection(container, y, manager->getTheirTurnGames(theirTurnCount).get(), true);
    addShortcutPanel(container, y);
    addYourTurnSection(container, y, manager->getMyTurnGames().get());
    addStartPanel(container, y);
    updateGiftNotificationLabel();

    // Taken before the pull label is placed, so the label lies above the content's upper edge and
    // comes into view only when the list is pulled down past its top.
    const float top = y;
    m_pullLabel = label(localized("pull_to_refresh"), "HelveticaNeue-Bold.ttf", 28, {186, 126, 8});
    placeBottomLeft(m_pullLabel, {kW / 2 - m_pullLabel->getContentSize().width / 2, top + kPullLabelGap});
    container->addChild(m_pullLabel);

    m_scrollView->setContentSize({kW, top});
    scrollToTop();
}

// The offset is negative when the content is taller than the view: content of 1000 in a view of
// 600 gives -400, which lines up the upper edges. The jump is not animated, and the lists are told
// at once what is in sight.
void MainMenuLayer::scrollToTop() {
    if (!m_scrollView) return;
    m_scrollView->setContentOffset({0, -(m_scrollView->getContentSize().height - m_scrollView->getViewSize().height)},
                                   false);
    updateListSight();
}

// A section without matches has no table, hence the null check.
void MainMenuLayer::updateListSight() {
    for (GameListTable* list :
         {static_cast<GameListTable*>(m_yourTurn.get()), static_cast<GameListTable*>(m_theirTurn.get()),
          static_cast<GameListTable*>(m_finished.get())})
        if (list) list->updateSight();
}

// Draws one shadow below and a flipped one above a block of rows, both reaching 12 beyond it. A
// single row gets none. Callers have already left when there are no rows.
void MainMenuLayer::addShadows(eng::Node* container, float y, int rows) {
    if (rows == 1) return;
    Ref<eng::Sprite> below = picture("zx-mainmenu-cell-bottom-shadow.png");
    const eng::Size size = below->getContentSize();
    placeBottomLeft(below, {kW / 2 - size.width / 2, y - 12});
    container->addChild(below, 1);
    Ref<eng::Sprite> above = picture("zx-mainmenu-cell-bottom-shadow.png");
    above->setFlipY(true);
    placeBottomLeft(above, {kW / 2 - size.width / 2, y + rows * kRowHeight - size.height + 12});
    container->addChild(above, 1);
}

// Centres a header on y, with x moved by half its width because sprites are placed by their
// centre. The cursor is left on that centre line, and the caller adds the space above it.
void MainMenuLayer::addSectionHeader(eng::Node* container, float x, float& y, std::string_view key, float fontSize) {
    Ref<eng::Sprite> header = picture("zx-startgame-yourturn-bg.png");
    const eng::Size size = header->getContentSize();
    header->setPosition({x + 39 + size.width / 2, y});
    container->addChild(header, 1);
    // A dark copy beneath the title gives it its lip.
    Ref<eng::LabelTTF> lip = label(localized(key), "Grobold.ttf", fontSize, {6, 66, 104});
    lip->setPosition({size.width / 2, size.height / 2 + 10});
    header->addChild(lip);
    Ref<eng::LabelTTF> title = label(localized(key), "Grobold.ttf", fontSize, {255, 255, 255});
    title->setPosition({size.width / 2, lip->getPosition().y + 2});
    header->addChild(title);
    y = header->getPosition().y;
}

// Builds the section of finished matches or of those waiting for the opponent, with y as the lower
// edge of its rows. Without matches it adds nothing and leaves y alone, so the next section closes
// the gap.
void MainMenuLayer::addListSection(eng::Node* container, float& y, eng::Array* games, bool theirTurn) {
    const int n = games ? static_cast<int>(games->count()) : 0;
    if (n == 0) return;
    // The frame is 48 taller than the rows and starts 24 below them, which leaves a rim of 24 at
    // both ends.
    container->addChild(frame("zx-startgame-players-popup.png", {kW - 20, n * kRowHeight + 48}, {10, y - 24}), 1);
    addShadows(container, y, n);
    const eng::Rect rect{{0, y}, {kW, n * kRowHeight}};
    if (theirTurn) {
        m_theirTurn = TheirTurnTableView::create(rect, games, false, this);
        if (m_theirTurn) {
            m_theirTurn->setDelegate(this);
            container->addChild(m_theirTurn, 1);
        }
    } else {
        m_finished = GameOverTableView::create(rect, games, false, this);
        if (m_finished) container->addChild(m_finished, 1);
    }
    y += n * kRowHeight + (theirTurn ? 25 : 24);
    Ref<eng::Sprite> header = picture("zx-startgame-yourturn-bg.png");
    const float headerHeight = header->getContentSize().height;
    // Puts the header's upper edge at the cursor. With a header 40 high, its centre goes 20 below,
    // and the 60 added afterwards leave the cursor 40 above where it was.
    y -= headerHeight / 2;
    addSectionHeader(container, 0, y, theirTurn ? "their_turn" : "game_over", theirTurn ? 28 : 26);
    y += 1.5f * headerHeight;
}

void MainMenuLayer::addYourTurnSection(eng::Node* container, float& y, eng::Array* games) {
    const int n = games ? static_cast<int>(games->count()) : 0;
    // Set before the early return, so that a count of 0 reaches the application badge too.
    Utility::setApplicationBadgeNumber(true, n);
    if (n == 0) {
        y += 25;
        return;
    }
    // These rows have no frame of their own: the shortcut panel's frame below is stretched to
    // cover them. A frame 200 high with 3 rows becomes 3 row heights plus 212. The frame must
    // therefore be in the container before this section is added.
    if (eng::Node* shared = container->getChildByTag(kTagShortcutFrame)) {
        const eng::Size size = shared->getContentSize();
        shared->setContentSize({kW - 20, n * kRowHeight + size.height + 12});
    }
    addShadows(container, y, n);
    m_yourTurn = YourTurnTableView::create({{0, y}, {kW, n * kRowHeight}}, games);
    if (m_yourTurn) {
        m_yourTurn->setDelegate(this);
        container->addChild(m_yourTurn, 1);
    }
    y += n * kRowHeight + 25;
    // This sprite is made just to measure the header; addSectionHeader creates the one that is
    // shown.
    const float headerHeight = picture("zx-startgame-yourturn-bg.png")->getContentSize().height;
    y -= headerHeight / 2;
    addSectionHeader(container, 0, y, "your_turn", 28);
    y += headerHeight;
}
