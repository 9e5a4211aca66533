// The coin store's list: one price button per pack shown, its coin amount climbing with the stacks of the picture,
// and the reward-video button.

#include "account/InAppWindowPopup.h"

#include <cstdlib>

#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/BadgeWord.h"
#include "kit/FitText.h"
#include "support/Utility.h"

using eng::Ref;
using eng::Size;

namespace {
constexpr eng::Color3B kDarkText{19, 19, 19};
constexpr eng::Color3B kRewardText{136, 60, 25};
constexpr eng::Color3B kSaleText{255, 0, 0};
constexpr eng::Color3B kLackText{222, 0, 0};
constexpr float kButtonGap = 8;
constexpr float kStackStep = 40;  // points each pack's amount climbs above the one before, below the heading and notice

Ref<eng::LabelTTF> label(std::string_view text, std::string_view font, float size, Size box, eng::Color3B colour) {
    Ref<eng::LabelTTF> l =
        eng::LabelTTF::create(text, font, size, box, eng::TextAlignment::Center, eng::VerticalTextAlignment::Center);
    l->setColor(colour);
    return l;
}

// A missing picture gives null, which is passed on for the caller to deal with.
Ref<eng::Sprite> tinted(std::string_view picture, eng::Color3B colour) {
    Ref<eng::Sprite> sprite = eng::Sprite::create(picture);
    if (sprite) sprite->setColor(colour);
    return sprite;
}
}  // namespace

eng::Color3B InAppWindowPopup::getColourForIndex(int k) {
    static constexpr eng::Color3B kTints[] = {{0, 178, 223}, {0, 203, 205}, {0, 203, 169}, {0, 201, 95}, {36, 196, 0}};
    // Indexes outside the table use its ends: -1 gets the first tint, and 7 gets the last.
    return kTints[k < 0 ? 0 : (k > 4 ? 4 : k)];
}

void InAppWindowPopup::showNotice(const std::string& text, float height) {
    eng::Node* box = getPopupNode();
    const Size size = box->getContentSize();
    // The height also picks the width: in a box 563 wide, a notice of height 800 gets all 563
    // points, and one of height 400 gets nine tenths, about 507. Setting m_notice also keeps
    // populateList from adding a list.
    m_notice = label(text, "Calibri.ttf", 30, Size{size.width * (height > 400 ? 1.0f : 0.9f), height}, kDarkText);
    m_notice->setPosition(size.width / 2, size.height / 2);
    box->addChild(m_notice, 1);
}

// Lays out the store from m_packList and m_prices, or shows the "no data" notice if either is
// missing or empty. The order matters: buttons are created, then aligned, then the amounts are
// moved to them, and the video button joins last.
void InAppWindowPopup::populateList() {
    if (m_packMenu || m_notice) return;  // laid out once
    if (!m_packList || m_packList->count() == 0 || !m_prices || m_prices->count() == 0)
        return showNotice(kNoDataText, 400);

    eng::Node* box = getPopupNode();
    const Size size = box->getContentSize();
    const eng::Vec2 centre{size.width / 2, size.height / 2};
    if (m_openedForLackOfCoins) {
        const char* keys[] = {"sorry_not_enough_coins_purchase_package_below1",
                              "sorry_not_enough_coins_purchase_package_below2"};
        // Heights above the box's centre: in a box 820 high the lines sit at 670 and 645.
        const float rise[] = {260, 235};
        for (int i = 0; i < 2; ++i) {
            Ref<eng::LabelTTF> line = label(loc(keys[i]), "Calibri-Bold.ttf", 28, Size{450, 65}, kLackText);
            line->setPosition(centre.x, centre.y + rise[i]);
            box->addChild(line, 1);
        }
    }
    if (Ref<eng::Sprite> coins = eng::Sprite::create("zx-getcoins-coins.png")) {
        coins->setPosition(centre.x + 15, centre.y + 1);
        box->addChild(coins, 1);
    }

    m_packMenu = eng::Menu::create();
    // Counts only the packs shown, whereas i counts all of them. If the second of three packs is
    // disabled, the third gets tag 2 but k 1, and so the second tint and the second height with no
    // gap.
    int k = 0;
    for (size_t i = 0; i < m_packList->count(); ++i) {
        auto* pack = m_packList->at<eng::Dictionary>(i);
        if (!pack || pack->intValue("isEnabled") == 0 || pack->text("reuseableType") != kConsumable) continue;
        addPackButton(static_cast<int>(i), k++, pack, size);
    }
    m_packMenu->alignItemsHorizontallyWithPadding(kButtonGap);
    // Gives 164 for a box 760 high and 173 for one of 820.
    const float menuY = 0.15f * size.height + 50;  // the box's centre moved down by 0.35 H, then up by 50
    // The menu sits on the popup, which hands it its touches, over the same place in the box.
    const eng::Vec2 boxOrigin{box->getPositionX() - size.width * box->getAnchorPoint().x,
                              box->getPositionY() - size.height * box->getAnchorPoint().y};
    // The menu is a child of the popup and the amounts are children of the box, so the box's lower
    // left corner is added here. The menu's origin falls on the box's middle, which is why the
    // loop below adds half the width: in a box 563 wide, a button at -100 has its amounts at
    // 181.5.
    m_packMenu->setPosition(boxOrigin.x + size.width / 2, boxOrigin.y + menuY);
    // The amounts were placed before the buttons were aligned; they follow their buttons now, each over its own
    // button, so that the last pack's stays inside the frame.
    for (const Ref<eng::Node>& item : m_packMenu->getChildren())
        if (auto* amounts = eng::cast<eng::Node>(item->getUserObject()))
            amounts->setPositionX(size.width / 2 + item->getPositionX());
    // Added after the alignment, so it takes no place in the row of price buttons and keeps its
    // own position.
    if (Ref<eng::MenuItemSprite> video = getEarnCoinToWatchVideoButton()) {
        video->setPosition(-100, -100);
        m_packMenu->addChild(video, 200);
    }
    addChild(m_packMenu, 100);
}

// Builds one price button and, apart from it, the node with the pack's coin amounts. The index
// leads back to the pack, while k sets tint and height. Both parts get their final horizontal
// place only in populateList.
void InAppWindowPopup::addPackButton(int index, int k, eng::Dictionary* pack, const Size&) {
    const eng::Color3B tint = getColourForIndex(k);
    Ref<eng::MenuItemSprite> button = eng::MenuItemSprite::create(
        tinted("zx-getcoins-pricebtns.png", tint).get(), tinted("zx-getcoins-pricebtns-p.png", tint).get(),
        eng::MenuItem::Callback(this, &InAppWindowPopup::purchase));
    if (!button) return;
    // purchase reads this tag to find the pack through packAt.
    button->setTag(index);
    const Size buttonSize = button->getContentSize();

    // A pack without a price shows none rather than a lone blank.
    std::string price;
    // Prices are looked up by product id. A currency "USD" and a price "4.99" give "USD 4.99"; an
    // id the billing service did not return leaves the label empty, though the button remains.
    if (const eng::Dictionary* details = m_prices->dictForKey(pack->text("productId")))
        if (!details->text("price").empty()) price = details->text("currency") + " " + details->text("price");
    // Below the top edge, where a sale's badge sits.
    constexpr float kBadgeOverlap = 16;
    // The box is shortened at the top, and the label is centred in what remains: on a button 80
    // high the box is 64 high and the text is centred at 32 instead of 40.
    const Size priceBox{buttonSize.width - 8, buttonSize.height - kBadgeOverlap};
    Ref<eng::LabelTTF> priceLabel = label(price, "Grobold.ttf", 24, priceBox, {255, 255, 255});
    kit_text::fitToBox(priceLabel.get());
    priceLabel->setPosition(buttonSize.width / 2, priceBox.height / 2);
    button->addChild(priceLabel, 1);

    if (Ref<eng::Sprite> shadow = eng::Sprite::create("zx-getcoins-pricebtnshadow.png")) {
        shadow->setPosition(buttonSize.width / 2 + 1, buttonSize.height / 2 - 1);
        button->addChild(shadow, -1);
    }

    // The amounts hang on one node per pack, in the box's space, so they climb with the coin stacks.
    Ref<eng::Node> amounts = eng::Node::create();
    // The first pack's amount stands at 400 and the fourth at 520, or at 532 when the popup was
    // opened for lack of coins.
    const float rewardY = 400 + kStackStep * static_cast<float>(k) + (m_openedForLackOfCoins ? 12.0f : 0.0f);
    const std::string& reward = pack->text("reward");
    Ref<eng::LabelTTF> rewardLabel = label(reward, "Calibri-Bold.ttf", 28, Size{88, 45}, kRewardText);
    // Horizontally 0, because the parent node is what populateList moves over the button.
    rewardLabel->setPosition(0, rewardY);
    amounts->addChild(rewardLabel);
    if (const int sale = pack->intValue("salePercentage"); sale > 0) {
        // The reward text has to start with plain digits: atoi stops at the first other character,
        // so "1,000" would count as 1.
        const int base = std::atoi(reward.c_str());
        // The fraction is dropped: 1000 with a sale of 25 gives 1250, and 999 with 10 gives 1098.
        // Working in double keeps the product from overflowing an int.
        const int enlarged = static_cast<int>(base + base * static_cast<double>(sale) / 100.0);
        Ref<eng::LabelTTF> saleLabel = label(std::to_string(enlarged), "Calibri-Bold.ttf", 28, Size{88, 45}, kSaleText);
        saleLabel->setPosition(0, rewardY + 30);
        amounts->addChild(saleLabel);
        // The cross lies over the ordinary amount, while the enlarged one stands 30 points above
        // it.
        if (Ref<eng::Sprite> cross = eng::Sprite::create("zx-inapp-sale-cross.png")) {
            cross->setPosition(0, rewardY);
            amounts->addChild(cross, 1);
        }
        if (Ref<eng::Sprite> badge = eng::Sprite::create("zx-inapp-sale.png")) {
            badge->setPosition(buttonSize.width / 2, buttonSize.height);
            kit_text::addBadgeWord(badge.get(), "badge_sale");
            button->addChild(badge, 2);
        }
    }
    // The link by which populateList finds the amounts belonging to a button once the row is
    // aligned.
    button->setUserObject(amounts);
    getPopupNode()->addChild(amounts, 101);
    m_packMenu->addChild(button);
}

Ref<eng::MenuItemSprite> InAppWindowPopup::getEarnCoinToWatchVideoButton() {
    Ref<eng::MenuItemSprite> button =
        eng::MenuItemSprite::create(eng::Sprite::create("zx-button-paleorangebtn.png").get(),
                                    eng::Sprite::create("zx-button-paleorangebtn-p.png").get(),
                                    eng::MenuItem::Callback(this, &InAppWindowPopup::earnCoinByWatchingVideoPressed));
    // The caller then leaves the video button out, and the price buttons work without it.
    if (!button) return nullptr;
    button->setScale(0.82f);
    // The children are placed in the button's own unscaled space and shrink along with it.
    const Size size = button->getContentSize();
    const char* lines[] = {"Watch for", "Coins"};
    const float dy[] = {15, -15};
    for (int i = 0; i < 2; ++i) {
        Ref<eng::LabelTTF> line = eng::LabelTTF::create(lines[i], "Grobold.ttf", 25);
        line->setPosition(size.width / 2 + 10, size.height / 2 + dy[i]);
        button->addChild(line, 1);
    }
    if (Ref<eng::Sprite> video = eng::Sprite::create("video.png")) {
        video->setScale(0.25f);
        video->setPosition(5, size.height / 2);
        button->addChild(video, 1);
    }
    return button;
}
