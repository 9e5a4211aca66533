/*
 * Exercises the key-value store against real files in a temporary directory made anew for each
 * test. Setters change the values in memory, and the file is written either by flush or when the
 * main thread queue is drained, which stands for the next frame. Persistence is checked by opening
 * another UserDefault on the same path and reading from that. FileUtils is shared by the whole
 * process, so the fixture resets its simulated failure after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/MainThread.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {
class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "userdefault-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs the writable buffer of the
        // string and not a constant.
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        dir = pattern;
        path = (dir / UserDefault::kFileName).string();
    }
    void TearDown() override {
        // Work still queued by a test runs now, while its directory exists, and cannot spill into
        // the next test.
        drainMainThreadQueue();
        FileUtils::shared().failWriteNumber(0);
        fs::remove_all(dir);
    }
    std::string read(const std::string& file) { return FileUtils::shared().readFile(file).value_or("<none>"); }
    void write(const std::string& text) { ASSERT_TRUE(FileUtils::shared().writeFileAtomically(path, text)); }

    fs::path dir;
    std::string path;
};
}  // namespace

TEST_F(UserDefaultTest, ValuesSurviveARestartAfterOneFrameWithoutFlush) {
    UserDefault first(path);
    first.setBoolForKey("flag", true);
    first.setIntegerForKey("count", -42);
    first.setFloatForKey("KEY_VOLUME_LEVEL", 0.3f);
    first.setDoubleForKey("localSavedID", 1234567.125);
    first.setStringForKey("nick", "\xd9\x84\xd8\xa7\xd8\xb9\xd8\xa8 caf\xc3\xa9");
    // The lengths are given because a view built from the literal alone would stop at the zero
    // byte: four letters, the zero and three letters make 8.
    first.setStringForKey(std::string_view("with\0nul", 8), std::string_view("a\0b", 3));
    EXPECT_FALSE(fs::exists(path)) << "changes of one frame are written together";
    drainMainThreadQueue();  // the next frame

    UserDefault second(path);  // the first never flushed nor closed
    EXPECT_TRUE(second.getBoolForKey("flag"));
    EXPECT_EQ(second.getIntegerForKey("count"), -42);
    // The default is 1, so 0.3f can only come from the file, and the exact comparison demands that
    // the float lose nothing on its way through text.
    EXPECT_EQ(second.getFloatForKey("KEY_VOLUME_LEVEL", 1), 0.3f);
    EXPECT_EQ(second.getDoubleForKey("localSavedID"), 1234567.125);
    EXPECT_EQ(second.getStringForKey("nick"), "\xd9\x84\xd8\xa7\xd8\xb9\xd8\xa8 caf\xc3\xa9");
    EXPECT_EQ(second.getStringForKey(std::string_view("with\0nul", 8)), std::string("a\0b", 3));
    EXPECT_EQ(second.getIntegerForKey("absent", 7), 7);
    EXPECT_EQ(second.getStringForKey("absent", "none"), "none");
    EXPECT_NE(read(path).find("caf\xc3\xa9"), std::string::npos) << "text is stored as raw UTF-8";

    second.deleteValueForKey("count");
    ASSERT_TRUE(second.flush());
    EXPECT_FALSE(UserDefault(path).hasKey("count"));
}

TEST_F(UserDefaultTest, ADamagedStoreStartsEmptyAndIsKeptAside) {
    // The cases are an object cut short, valid JSON whose root is not an object, an empty file and
    // binary bytes. The last needs its length of 10 because it begins with a zero byte.
    for (const std::string& damaged : {std::string("{\"nick\":\"half"), std::string("[1,2]"), std::string(),
                                       std::string("\x00\xff\x13garbage", 10)}) {
        SCOPED_TRACE(damaged);
        write(damaged);
        UserDefault store(path);
        EXPECT_EQ(store.getStringForKey("nick", "fresh"), "fresh");
        // The damaged bytes are kept unchanged, and a later pass replaces the copy set aside by
        // the one before it.
        EXPECT_EQ(read(path + UserDefault::kDamagedSuffix), damaged);
        // Opening moves the damaged file away but writes no new one; the path exists again only
        // after the flush below.
        EXPECT_FALSE(fs::exists(path));
        store.setStringForKey("nick", "again");
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(UserDefault(path).getStringForKey("nick"), "again");
    }
}

TEST_F(UserDefaultTest, AFailedWriteIsTriedAgain) {
    UserDefault store(path);
    store.setIntegerForKey("n", 1);
    // The next write is made to fail and the one after it succeeds.
    FileUtils::shared().failWriteNumber(1);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(fs::exists(path));
    // Nothing was set since the failure, so the store must have remembered that its values were
    // still unsaved.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(UserDefault(path).getIntegerForKey("n"), 1);
}

TEST_F(UserDefaultTest, ValuesOfAnotherKindConvertAndContainersGiveTheDefault) {
    write(R"({"s":"12abc","yes":"Yes","zero":"0","real":2.7,"big":1e30,"t":true,"list":[1],"obj":{"a":1}})");
    UserDefault store(path);
    EXPECT_EQ(store.getIntegerForKey("s"), 12);
    EXPECT_TRUE(store.getBoolForKey("yes"));
    // The default is true so that a false answer must come from the stored "0".
    EXPECT_FALSE(store.getBoolForKey("zero", true));
    EXPECT_EQ(store.getIntegerForKey("real"), 2);
    // 1e30 does not fit an integer, so the caller's default is returned, not a clamped value.
    EXPECT_EQ(store.getIntegerForKey("big", -1), -1);
    EXPECT_EQ(store.getIntegerForKey("t"), 1);
    // Conversion does not run toward text: a stored number asked for as a string gives the
    // default.
    EXPECT_EQ(store.getStringForKey("real", "x"), "x");
    EXPECT_EQ(store.getIntegerForKey("list", 5), 5);
    EXPECT_TRUE(store.getBoolForKey("obj", true));
    EXPECT_EQ(store.getDoubleForKey("obj", 0.5), 0.5);

    // JSON has no infinity: storing one must not make the file unreadable.
    store.setDoubleForKey("real", INFINITY);
    store.setFloatForKey("nan", NAN);
    ASSERT_TRUE(store.flush());
    UserDefault reopened(path);
    EXPECT_FALSE(fs::exists(path + UserDefault::kDamagedSuffix));
    // The refused infinity leaves the earlier 2.7 in place, while the refused NaN below never
    // creates its key.
    EXPECT_EQ(reopened.getDoubleForKey("real"), 2.7);
    EXPECT_FALSE(reopened.hasKey("nan"));
}
