// The two fixed panels of the main menu's scroll content: the shortcut buttons and the panel that starts new games.
#include <algorithm>

#include "hub/MainMenuLayer.h"
#include "hub/MainMenuLayout.h"
#include "kit/FitText.h"
#include "model/GameManager.h"
#include "model/GameState.h"

using eng::Ref;
using namespace main_menu_layout;

namespace {
constexpr float kShortcutHeight = 300;
constexpr float kStartPanelHeight = 210;
// The first two numbers are the borders that keep their size. Vertically 40 + 66 + 40 makes up the
// picture's 146 pixels, so the middle 66 take the stretching.
const eng::Rect kShortcutPanelCentre{40, 40, 520, 66};
const eng::Rect kStartPanelCentre{30, 30, 30, 30};
constexpr float kCaptionGap = 8;
constexpr float kShortcutCaptionWidth = 0.173f * kW - kCaptionGap;  // the shortcuts stand 0.173 w apart
// Narrower than the smallest step between choices, 0.158 w. If kW were 640, a caption could be 88
// wide on a step of 101, which leaves about 13 between neighbours.
constexpr float kChoiceCaptionWidth = 0.15f * kW - kCaptionGap;     // the start panel's choices 0.16 w apart
constexpr eng::Color3B kChoiceCaptionOutline{223, 241, 252};
const eng::Color3B kShortcutCaption{111, 85, 41};
const eng::Color3B kBigCaption{126, 66, 21};
constexpr float kBigCaptionHeight = 100;  // the leaderboard caption's box: two lines of its size
}  // namespace

// Builds a tagged button wired to menuCallback and adds it to no parent; the caller keeps the
// reference until the button joins the menu.
Ref<eng::MenuItemImage> MainMenuLayer::addImageButton(std::string_view picture, int tag, eng::Vec2 position) {
    std::string pressed{picture};
    // Swaps the last four characters, so "zx-mainmenu-mail.png" gives "zx-mainmenu-mail-p.png".
    // The name must end in a four-character extension, and a name shorter than that would make
    // replace throw.
    pressed.replace(pressed.size() - 4, 4, "-p.png");
    Ref<eng::MenuItemImage> button =
        eng::MenuItemImage::create(picture, pressed, eng::MenuItem::Callback{this, &MainMenuLayer::menuCallback});
    button->setTag(tag);
    button->setPosition(position);
    return button;
}

// Takes y as the panel's lower edge and hands it back as the upper one: 20 on entry becomes 320.
// It has to run before addStartPanel, which puts the buttons collected here into the menu.
void MainMenuLayer::addShortcutPanel(eng::Node* container, float& y) {
    // The panel keeps its picture's width and stretches to the panel's height.
    const float width = picture("zx-mainmenu-list-cell-single.png")->getContentSize().width;
    // Whole-pixel borders: borders of a third of the 146-pixel picture leave hairlines across the stretched panel.
    Ref<eng::Node> panel = frame("zx-mainmenu-list-cell-single.png", {width > 0 ? width : kW - 40, kShortcutHeight},
                                 {0, y}, kShortcutPanelCentre);
    // Centred only now, from the width the finished panel reports, because the picture's width is
    // not known beforehand.
    panel->setPosition({kW / 2 - panel->getContentSize().width / 2, y});
    container->addChild(panel, 5);
    // A copy of the panel's place, so the positions below do not shift when y moves on.
    const eng::Rect p{panel->getPosition(), panel->getContentSize()};

    Ref<eng::Sprite> vertical = picture("zx-devider-vertical.png");
    vertical->setPosition({kW / 2, p.origin.y + p.size.height / 1.6f});
    container->addChild(vertical, 5);
    Ref<eng::Sprite> horizontal = picture("zx-devider-horizental.png");
    placeBottomLeft(horizontal, {kW / 2 - horizontal->getContentSize().width / 2, p.origin.y + p.size.height / 2});
    container->addChild(horizontal, 5);
    // Stands out 12 units below and above the panel: a panel from 20 to 320 gets a frame from 8 to
    // 332. It uses y before the step below and lies under the panel, at order 1 against 5.
    container->addChild(frame("zx-startgame-players-popup.png", {kW - 20, 24 + p.size.height}, {10, y - 12}), 1,
                        kTagShortcutFrame);
    y += kShortcutHeight;

    // About 88 units up in a panel 300 high, which puts this row in the lower half, beneath the
    // divider at 150.
    const float rowY = p.origin.y + p.size.height / 3.4f;
    auto like = addImageButton("zx-mainmenu-like.png", kTagLikeButton, {0.151f * kW, rowY});
    m_giftsButton = addImageButton("zx-mainmenu-more-gifts.png", kTagGiftsButton, {0.325f * kW, rowY});
    m_mailButton = addImageButton("zx-mainmenu-mail.png", kTagMailButton, {0.5f * kW, rowY});
    auto settings = addImageButton("zx-mainmenu-more-settings.png", kTagSettingsButton, {0.673f * kW, rowY});
    auto profile = addImageButton("zx-mainmenu-my-profile.png", kTagProfileButton, {0.846f * kW, rowY});
    // Created without a position, since its place is worked out from its own height.
    auto pokeShop = addImageButton("zx-mainmenu-pokeshop.png", kTagPokeShopButton, {});
    const float pokeH = pokeShop->getContentSize().height;
    pokeShop->setAnchorPoint({0, 0.5f});
    // The anchor is the left edge's middle, and the height stands in for the width, so a square
    // picture is centred on 0.15 w. With a height of 100 its middle lies at 300 / 1.65 + 40, about
    // 222 above the panel's lower edge.
    pokeShop->setPosition({0.15f * kW - pokeH / 2, p.origin.y + p.size.height / 1.65f + pokeH / 2.5f});
    auto board = addImageButton("zx-mainmenu-more-leaderboard.png", kTagLeaderboardButton, {});
    const float boardH = board->getContentSize().height;
    board->setAnchorPoint({0, 0.5f});
    board->setPosition({0.601f * kW - boardH / 2, p.origin.y + p.size.height / 1.65f + boardH / 2.683f});

    // The two big captions keep one size: where a language's words are longer than the room up to the divider (or
    // the board's box) they take a second line before either gets smaller.
    auto shopCaption = label(localized("burns_store"), "Calibri-Bold.ttf", 30, kBigCaption);
    // The room from the caption's left edge to the divider, less the gap. If kW were 640 and the
    // picture 100 high, the caption would start at 162 and be 320 - 162 - 8 = 150 wide. The height
    // of 0 sets no limit; the next fit brings in kBigCaptionHeight.
    shopCaption->setDimensions({kW / 2 - (pokeShop->getPosition().x + pokeH + 16) - kCaptionGap, 0});
    shopCaption->setHorizontalAlignment(eng::TextAlignment::Left);
    kit_text::fitToHeight(shopCaption, kBigCaptionHeight);
    auto boardCaption = label(localized("leaderboard"), "Calibri-Bold.ttf", 30, kBigCaption);
    boardCaption->setDimensions({0.25f * kW, kBigCaptionHeight});
    boardCaption->setHorizontalAlignment(eng::TextAlignment::Left);
    boardCaption->setVerticalAlignment(eng::VerticalTextAlignment::Center);
    kit_text::fitToBox(boardCaption);
    // Each caption was fitted on its own, so the smaller result goes to both: 30 and 26 become 26
    // twice. Both are placed after this, because the size change alters the content heights used
    // there.
    const float bigCaptionSize = std::min(shopCaption->getFontSize(), boardCaption->getFontSize());
    shopCaption->setFontSize(bigCaptionSize);
    boardCaption->setFontSize(bigCaptionSize);
    placeBottomLeft(shopCaption, {pokeShop->getPosition().x + pokeH + 16,
                                  pokeShop->getPosition().y - shopCaption->getContentSize().height / 2.5f});
    container->addChild(shopCaption, 5);
    placeBottomLeft(boardCaption, {board->getPosition().x + boardH + 8,
                                   board->getPosition().y - boardCaption->getContentSize().height / 2.2f});
    container->addChild(boardCaption, 5);

    float likeCaptionY = 0;
    // The like button must stay first. Its caption sets the height that gifts, settings and
    // profile copy, and an entry of theirs placed before it would land at 0. The mailbox keeps a
    // height of its own.
    const std::pair<eng::MenuItem*, const char*> captions[] = {{like, "like"},
                                                               {m_mailButton, "mailbox"},
                                                               {m_giftsButton, "gifts"},
                                                               {settings, "settings"},
                                                               {profile, "my_profile"}};
    // Holds the references; the row below carries bare pointers to the same labels for the fitting
    // call, so this array must outlive it.
    Ref<eng::LabelTTF> labels[std::size(captions)];
    eng::LabelTTF* row[std::size(captions)] = {};
    for (size_t i = 0; i < std::size(captions); ++i) {
        labels[i] = label(localized(captions[i].second), "Dimbo.ttf", 20, kShortcutCaption);
        row[i] = labels[i].get();
    }
    // Runs between the two loops: every label must exist before the row is fitted, and the second
    // loop centres by the fitted sizes.
    kit_text::fitRowToWidth(row, kShortcutCaptionWidth);
    for (size_t i = 0; i < std::size(captions); ++i) {
        auto [button, key] = captions[i];
        const Ref<eng::LabelTTF>& caption = labels[i];
        const eng::Size size = caption->getContentSize();
        const eng::Vec2 at = button->getPosition();
        // The caption's lower edge goes half its own height plus 8 below the button's lower edge.
        float captionY = at.y - button->getContentSize().height / 2 - size.height / 2 - 8;
        if (button == like.get()) likeCaptionY = captionY;
        if (button != like.get() && button != m_mailButton.get()) captionY = likeCaptionY;
        placeBottomLeft(caption, {at.x - size.width / 2, captionY});
        // Mail and gifts captions get tags so they can be found in the container again; the others
        // are not looked up that way.
        const int tag = button == m_mailButton.get()    ? kTagMailCaption
                        : button == m_giftsButton.get() ? kTagGiftsCaption
                                                        : eng::kInvalidTag;
        container->addChild(caption, 5, tag);
    }
    // The start panel adds its own six first; these follow in the menu's order.
    m_startMenuItems.insert(m_startMenuItems.end(),
                            {m_mailButton, m_giftsButton, like, settings, profile, pokeShop, board});
}

// Hangs a tilted coin and the price on the button as its children, so they scale with it: on a
// choice still at scale 0 the badge is hidden too. Without a game state the price reads 0.
void MainMenuLayer::addCostBadge(eng::MenuItem* button, int coinTag, int labelTag) {
    Ref<eng::Sprite> coin = picture("zx-mainmenu-coinbar-coins-b.png");
    coin->setScale(0.8f);
    coin->setRotation(-20);
    button->addChild(coin, 0, coinTag);
    GameState* state = GameManager::sharedManager()->getGameState();
    Ref<eng::LabelBMFont> cost = eng::LabelBMFont::create(std::to_string(state ? state->getMoreRandomGamesCost() : 0),
                                                          "zx-mainmenu-coin-font.fnt");
    if (cost) button->addChild(cost, 0, labelTag);
}

// Works on y as addShortcutPanel does: entering at 320, the panel spans 320 to 530, its row is
// centred on 425 and y leaves as 530. The row has to be computed before y moves.
void MainMenuLayer::addStartPanel(eng::Node* container, float& y) {
    Ref<eng::Node> panel = frame("zx-startgame-popup.png", {kW - 10, kStartPanelHeight}, {5, y}, kStartPanelCentre);
    container->addChild(panel, 5);
    const float rowY = y + kStartPanelHeight / 2;
    y += kStartPanelHeight;

    auto startText = label(localized("start_game"), "Grobold.ttf", 50, {187, 187, 187});
    // The light grey reads as a live title on the dark panel with the title face's outline and a drop below it.
    startText->enableStroke({6, 36, 60}, 3);
    startText->enableShadow({0, -4}, 0.45f);
    // One callback serves the title, the round button and the four choices.
    auto newGame = eng::MenuItem::Callback{this, &MainMenuLayer::newGameCallback};
    m_startLabel = eng::MenuItemLabel::create(startText, newGame);
    m_startLabel->setPosition({388, rowY});
    // The title and the round button carry the same tag, so by tag they count as one item, while
    // each choice has its own.
    m_startLabel->setTag(kTagStartItem);
    m_startButton = eng::MenuItemImage::create("zx-startgame-button.png", "zx-startgame-button-p.png",
                                               "zx-startgame-button-disable.png", newGame);
    m_startButton->setPosition({0.159f * kW, rowY});
    m_startButton->setScale(0.756f);
    m_startButton->setTag(kTagStartItem);

    struct Choice {
        // A reference to the menu's own member, so the loop below fills m_friendButton and the
        // others through this table. The const on the array does not prevent that, as it covers
        // the reference and not what it refers to.
        Ref<eng::MenuItemImage>& button;
        const char* picture;
        // A fraction of the layout's width, multiplied by kW when the button and its caption are
        // placed.
        float x;
        int tag;
        const char* caption;
        eng::Color3B colour;
    };
    const Choice choices[] = {
        {m_friendButton, "zx-mainmenu-fbook-b.png", 0.364f, kTagFriendButton, "friends", {35, 60, 133}},
        {m_randomButton, "zx-mainmenu-random-b.png", 0.523f, kTagRandomButton, "random", {70, 54, 133}},
        {m_nameButton, "zx-mainmenu-username-b.png", 0.681f, kTagNameButton, "username", {118, 19, 131}},
        {m_computerButton, "zx-mainmenu-practice-b.png", 0.843f, kTagComputerButton, "single_player", {72, 118, 0}},
    };
    Ref<eng::LabelTTF> labels[std::size(choices)];
    eng::LabelTTF* row[std::size(choices)] = {};
    for (size_t i = 0; i < std::size(choices); ++i) {
        labels[i] = label(localized(choices[i].caption), "Dimbo.ttf", 24, choices[i].colour);
        labels[i]->enableStroke(kChoiceCaptionOutline, 3);  // the dark captions read on the dark panel
        row[i] = labels[i].get();
    }
    kit_text::fitRowToWidth(row, kChoiceCaptionWidth);
    for (size_t i = 0; i < std::size(choices); ++i) {
        const Choice& choice = choices[i];
        choice.button = addImageButton(choice.picture, choice.tag, {choice.x * kW, rowY});
        // Replaces the menuCallback that addImageButton wired in.
        choice.button->setCallback(newGame);
        // The choices start at scale 0, so the panel opens with only the title and the round
        // button showing.
        choice.button->setScale(0);
        const Ref<eng::LabelTTF>& caption = labels[i];
        caption->setScale(0);
        const eng::Size size = caption->getContentSize();
        placeBottomLeft(caption, {choice.x * kW - size.width / 2,
                                  rowY - choice.button->getContentSize().height / 2 - size.height / 2});
        container->addChild(caption, 5);
        // The caption is a child of the container and not of the button, so it does not follow the
        // button's scale. This link lets code that holds the button reach the caption and scale it
        // as well.
        choice.button->setUserObject(caption);
    }
    GameState* state = GameManager::sharedManager()->getGameState();
    // At the limit itself another game already costs coins: 10 running games with a limit of 10
    // show the badges, 9 do not. Only the random and username choices carry a price.
    if (state && state->getCurrentRandomGamesBeingPlayedCount() >= state->getMaxAutoAccept()) {
        addCostBadge(m_randomButton, kTagRandomCostCoin, kTagRandomCostLabel);
        addCostBadge(m_nameButton, kTagNameCostCoin, kTagNameCostLabel);
    }

    // The order here is the order in which the items join the menu.
    std::vector<eng::MenuItem*> items{m_startButton,  m_startLabel, m_friendButton,
                                      m_randomButton, m_nameButton, m_computerButton};
    for (auto& item : m_startMenuItems)
        items.push_back(item);
    m_startMenu = eng::Menu::create();
    for (eng::MenuItem* item : items)
        m_startMenu->addChild(item);
    m_startMenu->setPosition({0, 0});
    // The menu starts with its own touch handling off, so its buttons react only once touch is
    // turned on or a tap is passed to them.
    m_startMenu->setTouchEnabled(false);
    container->addChild(m_startMenu, 5);
}
