/*
 * Checks chat bubbles first by themselves and then laid out in a table. The first test measures a
 * bubble's text against an unwrapped label of the same font, so the expected sizes come from the
 * renderer and not from fixed numbers. The later tests feed a table through an in-memory data
 * source, call reloadData and compare the boxes of rows, bubbles and texts in world space. The
 * data source has to be set before reloadData, and a frame has to run before the built cells are
 * measured.
 */
#include "social/BubbleTableView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/kit/KitFixture.h"
#include "engine/render/LabelTTF.h"
#include "social/BubbleTableViewCell.h"

using namespace eng;

namespace {
// The vector's Refs keep the bubbles alive, so the raw pointer handed to the table stays valid
// while the source lives and its list is unchanged. The row is not range-checked: it must lie from
// 0 to size() - 1.
class Rows : public Object, public BubbleTableViewDataSource {
public:
    int rowsForBubbleTable(BubbleTableView*) override { return static_cast<int>(bubbles.size()); }
    BubbleData* bubbleTableView(BubbleTableView*, int row) override { return bubbles[static_cast<size_t>(row)].get(); }
    std::vector<Ref<BubbleData>> bubbles;
};

std::string longMessage() {
    std::string text;
    // The phrase is 40 characters long, so fifteen rounds give exactly 600. Its spaces leave
    // places to break a line.
    while (text.size() < 600)
        text += "a very long message that goes on and on ";
    return text;
}

// Both corners are converted, not just the origin, so the width and height include any scaling by
// the node or its parents. That makes boxes of nodes at different depths comparable.
Rect worldBox(const Node* node) {
    const Size s = node->getContentSize();
    const Vec2 a = node->convertToWorldSpace({0, 0});
    const Vec2 b = node->convertToWorldSpace({s.width, s.height});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// Half a unit of slack on each edge absorbs float rounding from the world transforms; touching
// edges count as inside.
bool inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.origin.x >= outer.origin.x - kSlack && inner.origin.y >= outer.origin.y - kSlack &&
           inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width + kSlack &&
           inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height + kSlack;
}
}  // namespace

class BubbleTableViewTest : public KitTest {};

TEST_F(BubbleTableViewTest, TextsWrapAtTheWidestABubbleMayBe) {
    const float maxWidth = Director::shared().getWinSize().width - BubbleData::kSideRoom;
    const auto oneLine = LabelTTF::create("hi", BubbleData::kFont, BubbleData::kFontSize)->getContentSize();

    auto shortOne = BubbleData::createWithText("hi", 1700000000, BubbleTypeMine);
    ASSERT_TRUE(shortOne);
    EXPECT_FLOAT_EQ(shortOne->getView()->getContentSize().height, oneLine.height);
    EXPECT_LT(shortOne->getView()->getContentSize().width, maxWidth);
    EXPECT_EQ(shortOne->getDate(), 1700000000);
    EXPECT_EQ(shortOne->getInsets().right, bubble_insets::forText(0).right);

    // The three texts wrap differently: words with spaces, one run of 40 letters with nowhere to
    // break, and leading spaces before a single letter.
    for (const std::string& text : {longMessage(), std::string(40, 'W'), std::string(30, ' ') + "x"}) {
        auto bubble = BubbleData::createWithText(text, 0, BubbleTypeSomeoneElse);
        ASSERT_TRUE(bubble);
        const Size size = bubble->getView()->getContentSize();
        const auto single = LabelTTF::create(text, BubbleData::kFont, BubbleData::kFontSize)->getContentSize();
        // A text that fits on one line has nothing to wrap, and its bubble need not be maxWidth
        // wide, so the checks below would not apply.
        if (single.width <= maxWidth) continue;
        EXPECT_FLOAT_EQ(size.width, maxWidth) << text;
        // Every wrapped line fits: at least as many lines as the single line's width asks for.
        EXPECT_GE(size.height + 0.5f, (static_cast<int>(single.width / maxWidth) + 1) * single.height) << text;
        auto* label = dynamic_cast<LabelTTF*>(bubble->getView());
        ASSERT_TRUE(label);
        EXPECT_EQ(label->getDimensions().width, maxWidth);
    }
}

TEST_F(BubbleTableViewTest, ArabicEmojiAndLongMessagesKeepToTheirRows) {
    auto rows = make<Rows>();
    auto dummy = BubbleData::createWithText("Dummy", 1360050048, BubbleTypeMine);
    dummy->setDummy(true);
    rows->bubbles = {dummy, BubbleData::createWithText("مرحبا، كيف حالك اليوم؟", 1, BubbleTypeSomeoneElse),
                     BubbleData::createWithText("\U0001F389\U0001F389 well played \U0001F44D", 2, BubbleTypeMine),
                     BubbleData::createWithText(longMessage(), 3, BubbleTypeSomeoneElse),
                     BubbleData::createWithText(longMessage() + "أهلا \U0001F600", 4, BubbleTypeMine)};
    auto table = BubbleTableView::create({0, 0, 640, 6000});  // tall enough to hold every row in sight
    ASSERT_TRUE(table);
    table->setVerticalFillOrder(TableFillOrder::TopDown);
    table->setBubbleDataSource(rows.get());
    table->setShowAvatars(true);
    scene->addChild(table);
    table->reloadData();
    frame();

    ASSERT_EQ(table->numberOfCellsInTableView(table), 5);
    ASSERT_EQ(table->cellsInSight().size(), 5u);
    std::vector<Rect> rowBoxes;
    for (const Ref<TableViewCell>& built : table->cellsInSight()) {
        auto* cell = dynamic_cast<BubbleTableViewCell*>(built.get());
        ASSERT_TRUE(cell);
        const Rect row = worldBox(cell);
        rowBoxes.push_back(row);
        // A dummy row only takes up space: it has no children to measure, so it leaves the loop
        // before the image checks. Its box is already in rowBoxes and still counts in the overlap
        // check.
        if (cell->getData()->isDummy()) {
            EXPECT_EQ(cell->getChildrenCount(), 0u);
            EXPECT_FLOAT_EQ(row.size.height, BubbleTableView::kRowHeight);
            continue;
        }
        ASSERT_TRUE(cell->getBubbleImage() && cell->getCustomView());
        ASSERT_TRUE(cell->getAvatarImage());
        NodeFacts avatar;
        cell->getAvatarImage()->describe(avatar);
        EXPECT_EQ(avatar.image, "zx-mainmenu-cell-arrow.png") << "a bubble without its sender's picture";
        EXPECT_FLOAT_EQ(cell->getAvatarImage()->getScale(), 0.1f);
        const Rect bubble = worldBox(cell->getBubbleImage());
        const Rect text = worldBox(cell->getCustomView());
        EXPECT_TRUE(inside(bubble, row)) << "row " << cell->getIdx();
        EXPECT_TRUE(inside(text, bubble)) << "row " << cell->getIdx();
        const bool mine = cell->getData()->getType() == BubbleTypeMine;
        const float centre = text.origin.x + text.size.width / 2;
        // Only narrow texts show their side clearly. In the 640 wide table the middle is 320: a
        // text 100 wide starting at x = 500 has its centre at 550 and must be mine.
        if (text.size.width < 400) {
            EXPECT_EQ(centre > 320, mine) << "row " << cell->getIdx();
        }
    }
    // World y grows upwards, so each row's top must not rise above the bottom of the row before
    // it. With row 0 starting at y = 5900, a row 1 of height 100 may start at 5800 at the highest,
    // give or take the slack.
    for (size_t i = 1; i < rowBoxes.size(); ++i)
        EXPECT_LE(rowBoxes[i].origin.y + rowBoxes[i].size.height, rowBoxes[i - 1].origin.y + 0.5f);
    // Index 3 is the first long message, which must stretch its row beyond the standard height.
    EXPECT_GT(rowBoxes[3].size.height, BubbleTableView::kRowHeight);
}

TEST_F(BubbleTableViewTest, ASourceWithoutRowsGivesAnEmptyTable) {
    auto rows = make<Rows>();
    auto table = BubbleTableView::create({0, 0, 640, 900});
    table->setBubbleDataSource(rows.get());
    table->reloadData();
    EXPECT_EQ(table->getBubbleSection()->count(), 0u);
    EXPECT_EQ(table->numberOfCellsInTableView(table), 0);
}
