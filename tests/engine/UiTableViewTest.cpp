#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/TableView.h"

using namespace eng;
using eng::testing::UiTest;

namespace {
// Rows of 100 points; a log of what the table asks and tells.
struct Rows : Object, TableViewDataSource, TableViewDelegate {
    Size cellSizeForTable(TableView*) override { return {300, 100}; }
    Ref<TableViewCell> tableCellAtIndex(TableView* table, int index) override {
        ++asked;
        // Odd and even rows are of two kinds.
        const std::string kind = index % 2 ? "odd" : "even";
        Ref<TableViewCell> cell = table->dequeueCell(kind);
        if (cell) {
            ++reused;
        } else {
            cell = TableViewCell::create();
            cell->setReuseIdentifier(kind);
        }
        cell->setName("row " + std::to_string(names.at(static_cast<size_t>(index))));
        return cell;
    }
    int numberOfCellsInTableView(TableView*) override { return static_cast<int>(names.size()); }
    void tableCellTouched(TableView*, TableViewCell* cell) override { log.push_back("touched " + cell->getName()); }
    void tableCellTouchBegan(TableView*, TableViewCell* cell) override { log.push_back("began " + cell->getName()); }
    void tableCellTouchEnded(TableView*, TableViewCell* cell) override { log.push_back("ended " + cell->getName()); }
    void tableCellWillRecycle(TableView*, TableViewCell*) override { ++recycled; }

    std::vector<int> names;
    std::vector<std::string> log;
    int reused = 0, recycled = 0, asked = 0;
};

class TableViewTest : public UiTest {
protected:
    // A 300 x 250 table at (100, 100) with 20 rows, filled from the top.
    void SetUp() override {
        UiTest::SetUp();
        for (int i = 0; i < 20; ++i)
            rows->names.push_back(i);
        table = TableView::create(rows.get(), {300, 250});
        table->setDelegate(rows.get());
        table->setVerticalFillOrder(TableFillOrder::TopDown);
        table->setPosition(100, 100);
        scene->addChild(table);
        table->reloadData();
        rows->reused = rows->recycled = 0;
    }
    std::vector<int> indexesInSight() const { return indexesOf(*table); }
    static std::vector<int> indexesOf(const TableView& view) {
        std::vector<int> out;
        for (const auto& cell : view.cellsInSight())
            out.push_back(cell->getIdx());
        return out;
    }
    Ref<Rows> rows = make<Rows>();
    Ref<TableView> table;
};
}  // namespace

TEST_F(TableViewTest, BuildsOnlyTheCellsInSightFromTheTopAndReusesThem) {
    EXPECT_EQ(indexesInSight(), (std::vector<int>{0, 1, 2}));
    ASSERT_NE(table->cellAtIndex(0), nullptr);
    // Index 0 at the top of 2000 points of content.
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), (Vec2{0, 1900}));
    EXPECT_EQ(table->getContentOffset(), (Vec2{0, -1750}));

    table->setContentOffset({0, -1750 + 450});  // down by four and a half rows
    EXPECT_EQ(indexesInSight(), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    EXPECT_EQ(rows->recycled, 3);
    EXPECT_EQ(rows->reused, 3);
    // Each reused cell shows its own row and is of its row's kind.
    for (const auto& cell : table->cellsInSight()) {
        EXPECT_EQ(cell->getName(), "row " + std::to_string(cell->getIdx()));
        EXPECT_EQ(cell->getReuseIdentifier(), cell->getIdx() % 2 ? "odd" : "even");
    }
    table->setContentOffset({0, -1750 + 550});
    EXPECT_EQ(indexesInSight(), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(table->cellAtIndex(7)->getReuseIdentifier(), "odd");

    // A taller view shows more rows.
    table->setViewSize({300, 350});
    EXPECT_EQ(indexesInSight(), (std::vector<int>{4, 5, 6, 7}));  // the top edge rises
    table->setViewSize({300, 250});

    // A cell that its owner took out is built again.
    table->cellAtIndex(5)->removeFromParentAndCleanup(true);
    table->setContentOffset({0, -1750 + 451});
    ASSERT_NE(table->cellAtIndex(5), nullptr);
    EXPECT_EQ(table->cellAtIndex(5)->getParent(), table->getContainer());

    // A table of rows filled from the bottom puts index 0 there.
    table->setVerticalFillOrder(TableFillOrder::BottomUp);
    table->setContentOffset({0, 0});
    EXPECT_EQ(indexesInSight(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(table->cellAtIndex(1)->getPosition(), (Vec2{0, 100}));
}

TEST_F(TableViewTest, EachRowInSightIsAskedForOnceHoweverTheTableIsSetUp) {
    // A screen's row may download a picture: a row asked for twice downloads twice.
    const auto askedFor = [&](const std::function<void(TableView&)>& setUp) {
        auto source = make<Rows>();
        source->names = rows->names;
        Ref<TableView> listed = TableView::create(source.get(), {300, 250});
        setUp(*listed);
        frames(0.1f);
        EXPECT_EQ(indexesOf(*listed), (std::vector<int>{0, 1, 2}));
        const int asked = source->asked;
        listed->removeFromParentAndCleanup(true);
        return asked;
    };
    EXPECT_EQ(askedFor([&](TableView& t) {
                  t.setVerticalFillOrder(TableFillOrder::TopDown);
                  scene->addChild(&t);
                  t.reloadData();
              }),
              3);
    EXPECT_EQ(askedFor([&](TableView& t) {
                  t.setVerticalFillOrder(TableFillOrder::TopDown);
                  t.reloadData();
                  scene->addChild(&t);
              }),
              3);
    EXPECT_EQ(askedFor([&](TableView& t) {
                  t.setVerticalFillOrder(TableFillOrder::TopDown);
                  scene->addChild(&t);
              }),
              3)
        << "a table never reloaded builds its rows before the next frame";
}

TEST_F(TableViewTest, ASightBandLimitsTheCellsBuiltToThePartShownOutside) {
    // The view holds rows 0 to 2 (view y 250 down to 0); the band is in view units, bottom to top.
    struct Case {
        std::optional<std::pair<float, float>> band;
        std::vector<int> rows;
    };
    for (const Case& c : {Case{std::pair{0.0f, 0.0f}, {}}, Case{std::pair{140.0f, 240.0f}, {0, 1}},
                          Case{std::pair{-500.0f, 60.0f}, {1, 2}}, Case{std::pair{300.0f, 900.0f}, {}},
                          Case{std::nullopt, {0, 1, 2}}}) {
        table->setSightBand(c.band);
        EXPECT_EQ(indexesInSight(), c.rows) << (c.band ? c.band->first : -1);
    }
    // The band moves with the view's own scrolling.
    table->setSightBand(std::pair{0.0f, 90.0f});
    table->setContentOffset({0, -1750 + 450});
    EXPECT_EQ(indexesInSight(), (std::vector<int>{6}));
}

TEST_F(TableViewTest, TapReportsBeganEndedThenTouchedOnTheSameCell) {
    tap({200, 300});  // 50 points below the view's top: row 0
    EXPECT_EQ(rows->log, (std::vector<std::string>{"began row 0", "ended row 0", "touched row 0"}));

    // A drag is no tap.
    rows->log.clear();
    auto touch = down({200, 300});
    drag(touch, {200, 200});
    up(touch);
    EXPECT_EQ(rows->log, (std::vector<std::string>{"began row 0", "ended row 0"}));

    // Cancelled: ended, not touched.
    frames(1);
    rows->log.clear();
    touch = down({200, 300});
    dispatcher().touchCancelled(touch);
    ASSERT_EQ(rows->log.size(), 2u);
    EXPECT_EQ(rows->log[1].substr(0, 5), "ended");
}

TEST_F(TableViewTest, CellsOutOfViewTakeNoTaps) {
    // Row 2 reaches below the view: its part outside is neither drawn nor tappable.
    tap({200, 90});
    EXPECT_TRUE(rows->log.empty());
    // A cell that goes out of sight during a touch is let go.
    auto touch = down({200, 300});
    table->setContentOffset({0, 0});
    up(touch);
    EXPECT_EQ(rows->log, (std::vector<std::string>{"began row 0", "ended row 0"}));
    rows->log.clear();
    table->setContentOffset({0, -1750});

    // Inside a clipping scroll view that shows only the table's top 100 points (row 0).
    auto outer = ScrollView::create({300, 100});
    outer->setContentSize({300, 250});
    table->removeFromParentAndCleanup(false);
    outer->addChild(table);
    table->setPosition(0, 0);
    outer->setPosition(100, 100);
    outer->setContentOffset({0, -150});
    scene->addChild(outer);
    tap({200, 50});  // row 1 lies there, in the table's view but not in the outer one
    EXPECT_TRUE(rows->log.empty());
    tap({200, 150});
    EXPECT_EQ(rows->log.back(), "touched row 0");
}

TEST_F(TableViewTest, ZeroRowsAndReloads) {
    rows->names.clear();
    table->reloadData();
    EXPECT_TRUE(table->cellsInSight().empty());
    EXPECT_EQ(table->getContentSize(), (Size{300, 0}));
    tap({200, 300});
    EXPECT_TRUE(rows->log.empty());
    auto touch = down({200, 300});
    drag(touch, {200, 100});
    up(touch);
    frames(1);

    // Fewer rows than before: the offset comes back within range.
    for (int i = 0; i < 5; ++i)
        rows->names.push_back(i);
    table->reloadData();
    EXPECT_EQ(table->getContentOffset(), (Vec2{0, -250}));
    EXPECT_EQ(indexesInSight(), (std::vector<int>{0, 1, 2}));
}

TEST_F(TableViewTest, InsertAndRemoveShiftTheCellsInSight) {
    rows->names.insert(rows->names.begin() + 1, 100);
    table->insertCellAtIndex(1);
    EXPECT_EQ(table->cellAtIndex(1)->getName(), "row 100");
    EXPECT_EQ(table->cellAtIndex(2)->getName(), "row 1");
    EXPECT_EQ(table->cellAtIndex(2)->getPosition(), (Vec2{0, 2100 - 300}));
    EXPECT_EQ(table->getContentSize().height, 2100);

    rows->names.erase(rows->names.begin());
    table->removeCellAtIndex(0);
    EXPECT_EQ(table->cellAtIndex(0)->getName(), "row 100");
    EXPECT_EQ(table->cellAtIndex(1)->getName(), "row 1");
    EXPECT_EQ(indexesInSight().size(), 3u);
    table->insertCellAtIndex(99);  // out of range: nothing
    table->removeCellAtIndex(-1);
    EXPECT_EQ(table->getContentSize().height, 2000);
}
