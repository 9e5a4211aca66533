#include <gtest/gtest.h>

#include <thread>

#include "engine/core/MainThread.h"

using namespace eng;

// The first thread to ask is the main one; in the builds that check "main thread only" (debug, ThreadSanitizer),
// another thread that calls such a function stops the program.
TEST(MainThreadDeathTest, AnotherThreadIsNotTheMainOneAndIsStoppedWhereOnlyTheMainOneMayCall) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // the sanitizers run threads of their own
    EXPECT_TRUE(isMainThread());
    bool main = true;
    std::thread([&] { main = isMainThread(); }).join();
    EXPECT_FALSE(main);
    EXPECT_TRUE(isMainThread());
    EXPECT_DEATH(std::thread([] { requireMainThread("here"); }).join(), "here: called off the main thread");
#if !defined(NDEBUG) || defined(DEXAMORA_THREAD_CHECKS)
    EXPECT_DEATH(std::thread([] { drainMainThreadQueue(); }).join(), "called off the main thread");
#endif
}
