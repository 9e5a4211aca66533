/*
 * Exercises the counts of watched videos that pay for free pokes and boosts. The counts live in
 * the user defaults, so a test can set one directly and then act through the shared manager. A
 * poke is paid in a fixed order: spend, remember the cost, then either restore it after a failure
 * or flush it.
 */
#include "bridges/FreeVideoManager.h"

#include "BridgeFixture.h"

namespace {
using FreeVideoManagerTest = BridgeTest;

void setCount(int n) { eng::UserDefault::shared().setIntegerForKey(FreeVideoManager::kPokeVideoCountKey, n); }
}  // namespace

TEST_F(FreeVideoManagerTest, SpendingNeverGoesBelowZeroAndLeavesZeroAlone) {
    struct Case {
        int count, spend, left, spent;
    };
    // The return value is what was really taken. With 3 videos and a price of 5, it is 3 and the
    // count ends at 0.
    for (const Case c : {Case{7, 4, 3, 4}, Case{3, 5, 0, 3}, Case{5, 5, 0, 5}, Case{0, 2, 0, 0}, Case{2, 0, 2, 0}}) {
        setCount(c.count);
        FreeVideoManager* videos = FreeVideoManager::sharedManager();
        EXPECT_EQ(videos->deccrementFreeBurnVideoWatchCount(c.spend), c.spent) << c.count << " - " << c.spend;
        EXPECT_EQ(videos->getFreeBurnVideoWatchCount(), c.left) << c.count << " - " << c.spend;
    }
    // With the key deleted, even writing back an unchanged 0 would show, because the key would
    // exist again.
    eng::UserDefault::shared().deleteValueForKey(FreeVideoManager::kPokeVideoCountKey);
    FreeVideoManager::sharedManager()->deccrementFreeBurnVideoWatchCount(3);
    EXPECT_FALSE(eng::UserDefault::shared().hasKey(FreeVideoManager::kPokeVideoCountKey))
        << "a count of 0 is untouched";
}

TEST_F(FreeVideoManagerTest, AFailedFreePokeGivesBackWhatItSpent) {
    FreeVideoManager* videos = FreeVideoManager::sharedManager();
    setCount(7);
    ASSERT_TRUE(videos->isPokeFree(4));
    videos->deccrementFreeBurnVideoWatchCount(4);
    videos->cachedFreeBurnVideoCost(4);
    EXPECT_EQ(videos->getFreeBurnVideoWatchCount(), 3);
    videos->restoreFreeBurnVideoCost();
    EXPECT_EQ(videos->getFreeBurnVideoWatchCount(), 7);

    // Only three videos were there to spend on a price of five: the refund is three, not five.
    setCount(3);
    // Spending has to come before caching: the price passed to both is 5, but the cached cost is
    // the 3 that the spending really took.
    videos->deccrementFreeBurnVideoWatchCount(5);
    videos->cachedFreeBurnVideoCost(5);
    EXPECT_EQ(videos->getCachedFreeBurnVideoCost(), 3);
    videos->restoreFreeBurnVideoCost();
    EXPECT_EQ(videos->getFreeBurnVideoWatchCount(), 3);

    videos->flushFreeBurnVideoCost();
    EXPECT_EQ(videos->getCachedFreeBurnVideoCost(), 0);
    EXPECT_TRUE(videos->isPokeFree(0)) << "a free price needs no video";
}

TEST_F(FreeVideoManagerTest, CountersAreFlushedAtOnce) {
    FreeVideoManager* videos = FreeVideoManager::sharedManager();
    videos->incrementFreeBurnVideoWatchCount();
    videos->incrementFreeBoostVideoCount();
    videos->incrementFreeBoostVideoCount();
    const std::string path = eng::UserDefault::shared().path();
    // A second store on the same path sees what is in the file, not what the shared store holds in
    // memory.
    eng::UserDefault reopened(path);  // no frame has passed
    EXPECT_EQ(reopened.getIntegerForKey(FreeVideoManager::kPokeVideoCountKey), 1);
    EXPECT_EQ(reopened.getIntegerForKey(FreeVideoManager::kBoostVideoCountKey), 2);
    videos->resetFreeBoostVideoCount();
    EXPECT_EQ(videos->getFreeBoostVideoCount(), 0);
}
