/*
 * Tests the texture cache's background loading and its trimming, using small PNG files in a folder
 * of their own. addImageAsync reads files on a worker and hands answers to the main-thread queue,
 * so a test sees them only while it drains that queue. Pictures get different widths so that an
 * answer tells which file it came from.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

using namespace eng;

namespace {
// Writes a picture one pixel high and returns its full path. Its decoded size is width * 4 bytes,
// which the trimming test counts on.
std::string writePicture(const std::filesystem::path& dir, const std::string& name, int width) {
    auto texture = Texture::create(width, 1, std::vector<uint8_t>(static_cast<size_t>(width) * 4, 200));
    const std::string path = (dir / name).string();
    EXPECT_TRUE(TextureCache::savePng(*texture, path));
    return path;
}

/// Runs the main-thread queue until `done` holds or the time is up.
template <class F>
bool drainUntil(F done, std::chrono::milliseconds limit = std::chrono::seconds(2)) {
    // The steady clock is unaffected by changes of the system time. The short sleep gives the
    // worker time to run, and done() is asked once more at the end so that an answer from the last
    // drain still counts.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        drainMainThreadQueue();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

class TextureCacheLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("texture-cache-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        // Runs answers still queued, so that they do not turn up in the next test.
        drainMainThreadQueue();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};
}  // namespace

TEST_F(TextureCacheLoaderTest, OneWorkerAnswersInOrderOnTheMainThreadAndCachesWhatItRead) {
    const std::string a = writePicture(dir, "a.png", 3), b = writePicture(dir, "b.png", 5);
    TextureCache cache;
    std::vector<int> widths;
    const auto mainThread = std::this_thread::get_id();
    bool offMainThread = false;
    // A failed load is recorded as 0, so it keeps its place in the order. The |= remembers a
    // single call on a wrong thread.
    auto record = [&](Texture* t) {
        offMainThread |= std::this_thread::get_id() != mainThread;
        widths.push_back(t ? t->pixelWidth() : 0);
    };
    cache.addImageAsync(a, record);
    cache.addImageAsync((dir / "missing.png").string(), record);
    cache.addImageAsync(b, record);
    EXPECT_TRUE(widths.empty());  // never within the call
    ASSERT_TRUE(drainUntil([&] { return widths.size() == 3; }));
    EXPECT_EQ(widths, (std::vector<int>{3, 0, 5}));
    EXPECT_FALSE(offMainThread);
    // Two, not three: the missing file is answered with null but leaves no entry.
    EXPECT_EQ(cache.count(), 2u);
    ASSERT_NE(cache.textureForKey(a), nullptr);

    // A rewritten file is read again rather than served from the cache.
    std::filesystem::remove(a);
    writePicture(dir, "a.png", 7);
    // Rewriting can happen within the file system's time resolution; moving the time 5 s ahead
    // makes the change certain to show.
    std::filesystem::last_write_time(a, std::filesystem::last_write_time(a) + std::chrono::seconds(5));
    cache.addImageAsync(a, record);
    ASSERT_TRUE(drainUntil([&] { return widths.size() == 4; }));
    EXPECT_EQ(widths.back(), 7);
}

TEST_F(TextureCacheLoaderTest, ACacheGoingAwayWithWorkQueuedStopsCleanly) {
    const std::string a = writePicture(dir, "a.png", 2);
    int answers = 0;
    {
        TextureCache cache;
        for (int i = 0; i < 50; ++i)
            cache.addImageAsync(a, [&](Texture*) { ++answers; });
    }
    // What was decoded before the stop still answers, on the main thread, without reaching the cache that went.
    drainUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_LE(answers, 50);
}

TEST_F(TextureCacheLoaderTest, TrimmingDropsTheOldestUnusedPicturesBeyondTheLimitAndKeepsHeldOnes) {
    TextureCache cache;
    FileUtils::shared().setSearchPaths({dir.string()});
    // Four pictures of 4 KiB of pixels each; the first is held by a node, the others only by the cache.
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) {
        names.push_back("picture" + std::to_string(i) + ".png");
        writePicture(dir, names.back(), 1024);
    }
    Ref<Texture> held = cache.addImage(names[0]);
    for (int i = 1; i < 4; ++i)
        ASSERT_TRUE(cache.addImage(names[static_cast<size_t>(i)]));
    // The unused pictures, oldest first, are now 2, 3, 1. Together they take 3 * 4096 = 12288
    // bytes against a limit of 8192, so dropping picture 2 is just enough; the held picture does
    // not count.
    ASSERT_TRUE(cache.addImage(names[1]));  // asked for again: now the most recent

    cache.setUnusedByteLimit(2 * 4096);
    cache.trimUnusedTextures();
    EXPECT_EQ(cache.count(), 3u);
    EXPECT_TRUE(cache.textureForKey(names[0])) << "held by a node";
    EXPECT_TRUE(cache.textureForKey(names[1])) << "the most recently asked for";
    EXPECT_FALSE(cache.textureForKey(names[2])) << "the oldest unused";
    EXPECT_TRUE(cache.textureForKey(names[3]));

    cache.setUnusedByteLimit(0);
    // With the last outside reference gone, picture 0 is unused as well, and a limit of 0 keeps
    // nothing.
    held.reset();
    cache.trimUnusedTextures();
    EXPECT_EQ(cache.count(), 0u);
    // The search paths belong to a shared object and would otherwise still point at the deleted
    // folder in later tests.
    FileUtils::shared().setSearchPaths({});
}
