/*
 * Drives a horizontal, endlessly wrapping row of category names with simulated touches and checks
 * the visible order, the selected name and the font size. The fixture creates the carousel from
 * five items, and the listener records each selection it is told about. Swipes go through the
 * touch helpers, frames then let the row come to rest, and row() turns the cells in sight into a
 * short string to compare. A swipe made before the row rests is dropped, so the waits between
 * swipes matter.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "KitFixture.h"
#include "kit/MenuCategoryScroller.h"

using namespace eng;

namespace {
struct Listener : Object, MenuCategoryScrollerDelegate {
    // The view is copied into an owned string, so the record does not depend on the caller's
    // buffer.
    void menuItemDidSelect(std::string_view text) override { selected.emplace_back(text); }
    std::vector<std::string> selected;
};

class CarouselTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        items = Array::create();
        for (const char* name : {"A", "B", "C", "D", "E"})
            items->addObject(String::create(name));
        listener = make<Listener>();
        // The carousel gets a bare pointer to the listener; the fixture's reference keeps that
        // object alive. The call also extends the items array it is given, from 5 entries to 15.
        carousel = MenuCategoryScroller::create(items, Size{640, 43}, listener.get());
        carousel->setPosition(0, 500);
        scene->addChild(carousel);
        frame();
    }
    // The movement is centred on the middle of the row: swipe(-40) goes down at x 340 and moves to
    // x 300. Height 520 lies inside the row, which covers 500 to 543.
    void swipe(float dx) {
        auto touch = down({320 - dx / 2, 520});
        move(touch, {320 + dx / 2, 520});
        up(touch);
    }
    /// The texts in sight from left to right, the green one in brackets.
    std::string row() const {
        std::string shown;
        for (const Ref<TableViewCell>& cell : carousel->cellsInSight()) {
            const Vec2 at = cell->convertToWorldSpace({0, 0});
            // Cells are 128 wide, so the five in sight start at 0, 128, 256, 384 and 512. The
            // limits drop neighbours at -128 and 640, with one point of tolerance for rounding.
            if (at.x < -1 || at.x > 639) continue;
            auto* label = cell->getChildByTag<LabelTTF>(MenuCategoryScroller::kLabelTag);
            const bool green = label->getColor() == Color3B{0, 214, 29};
            shown += green ? "[" + label->getString() + "]" : label->getString();
        }
        return shown;
    }
    Ref<Array> items;
    Ref<Listener> listener;
    Ref<MenuCategoryScroller> carousel;
};
}  // namespace

// Three copies of five names make 15. The first A of the middle copy has index 5, so D and E to
// its left come from the first copy. The first selection is reported without a touch.
TEST_F(CarouselTest, StartsOnTheFirstItemOfTheMiddleCopy) {
    EXPECT_EQ(items->count(), 15u);
    EXPECT_EQ(row(), "DE[A]BC");
    EXPECT_EQ(listener->selected, (std::vector<std::string>{"A"}));
}

TEST_F(CarouselTest, SwipesMoveOneCellAndWrapBothWays) {
    for (int i = 0; i < 5; ++i) {
        swipe(-40);  // finger to the left: the next item comes to the middle
        // The wait lets the row come to rest; a swipe before that would be ignored.
        frames(0.3f);
    }
    EXPECT_EQ(listener->selected, (std::vector<std::string>{"A", "B", "C", "D", "E", "A"}));
    EXPECT_EQ(row(), "DE[A]BC");
    // Six selections but five sounds: the one made at the start is silent.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sfx_play_button.ogg"), 5);
    // Seven steps back from A pass E, D, C, B, A, E and end on D, which crosses the seam between
    // copies twice.
    for (int i = 0; i < 7; ++i) {
        swipe(40);
        frames(0.3f);
    }
    EXPECT_EQ(listener->selected.back(), "D");
    EXPECT_EQ(row(), "BC[D]EA");
}

TEST_F(CarouselTest, SmallSwipesAndSwipesWhileMovingAreIgnored) {
    // Ten points are too few to turn the row and the eleven below are enough, which pins the
    // threshold.
    swipe(-10);
    frames(0.3f);
    EXPECT_EQ(listener->selected.size(), 1u);
    swipe(-11);
    swipe(-40);  // starts while the row still moves
    frames(0.3f);
    EXPECT_EQ(listener->selected, (std::vector<std::string>{"A", "B"}));
    tap({320, 200});  // outside the row
    frames(0.3f);
    EXPECT_EQ(listener->selected.size(), 2u);
}

TEST_F(CarouselTest, EveryNameTakesTheSizeAtWhichTheLongestFitsItsCell) {
    const float cell = 640.0f / 5;
    const auto sizes = [&](Ref<MenuCategoryScroller> carousel) {
        std::vector<float> found;
        // Cells are requested straight from the data source method, so these carousels need not be
        // in the scene or scrolled.
        for (int index = 5; index < 10; ++index) {  // the middle copy
            Ref<TableViewCell> row = carousel->tableCellAtIndex(carousel.get(), index);
            auto* label = row->getChildByTag<LabelTTF>(MenuCategoryScroller::kLabelTag);
            EXPECT_LE(label->getContentSize().width, cell) << label->getString();
            found.push_back(label->getFontSize());
        }
        return found;
    };
    Ref<Array> names = Array::create();
    for (const char* name : {"Ged\u00e4chtnistraining", "Mathe", "Gesamt", "Visuell", "Logik"})
        names->addObject(String::create(name));
    const std::vector<float> german = sizes(MenuCategoryScroller::create(names, Size{640, 43}, nullptr));
    EXPECT_LT(german.front(), 30) << "the long name is made smaller";
    // An exact match of all five sizes is intended: one shared size is set by the longest name,
    // not one size per name.
    EXPECT_EQ(std::ranges::count(german, german.front()), 5) << "and the short ones with it: the row reads as one";
    const std::vector<float> english = sizes(carousel);
    EXPECT_EQ(std::ranges::count(english, 30.0f), 5) << "names that fit keep the full size";
}
