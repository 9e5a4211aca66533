/*
 * Lets bridge tests run without a Java machine. A test calls the code under test, which goes
 * through the installed bridge into RecordingJava. There the call is checked, stored and answered,
 * and the test then reads the stored calls and the captured log. The bridge, log sink, writable
 * path and user defaults are process-wide, so SetUp replaces them and TearDown undoes the bridge,
 * sink and defaults.
 */
#pragma once
// A recording stand-in for the Java side, a fresh user-default store in a temporary folder, and the log.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/java/JavaBridge.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"

struct RecordingJava : eng::java::Bridge {
    struct Call {
        std::string classPath, method, signature;
        std::vector<eng::java::Value> args;
    };
    std::vector<Call> calls;
    /// Answers by method name; a method listed in `missing` is not found.
    std::map<std::string, eng::java::Value> answers;
    std::vector<std::string> missing;

    std::optional<eng::java::Value> callStatic(std::string_view classPath, std::string_view method,
                                               std::string_view signature,
                                               const std::vector<eng::java::Value>& args) override {
        // Missing methods return before anything is recorded, so they never show up in `calls`.
        for (const std::string& m : missing)
            if (m == method) return std::nullopt;
        // Catches a signature that does not fit its arguments, which a real Java call could not
        // survive: "(ZZ)V" needs exactly two booleans.
        EXPECT_TRUE(eng::java::Signature::parse(signature).accepts(args)) << method << " " << signature;
        calls.push_back({std::string(classPath), std::string(method), std::string(signature), args});
        const auto it = answers.find(std::string(method));
        // A method without a prepared answer still counts as found and gives an empty Value,
        // unlike the nullopt above.
        return it == answers.end() ? eng::java::Value{} : it->second;
    }
    std::vector<std::string> methods() const {
        std::vector<std::string> out;
        for (const Call& c : calls)
            out.push_back(c.method);
        return out;
    }
};

class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "bridges-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so `pattern` holds the real folder
        // afterwards.
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        m_dir = pattern;
        eng::FileUtils::shared().setWritablePath(pattern + "/");
        eng::UserDefault::purgeShared();
        java = std::make_shared<RecordingJava>();
        eng::java::setBridge(java);
        eng::setLogSink([this](std::string_view line) {
            std::lock_guard lock(m_logMutex);
            m_log.emplace_back(line);
        });
    }
    void TearDown() override {
        // Drained first, so that queued work still meets the recording bridge and the log. The
        // sink must be removed before the fixture dies, because it captures `this`.
        eng::drainMainThreadQueue();
        eng::setLogSink(nullptr);
        eng::java::setBridge(nullptr);
        eng::UserDefault::purgeShared();
        std::filesystem::remove_all(m_dir);
    }
    bool logged(std::string_view part) {
        std::lock_guard lock(m_logMutex);
        for (const std::string& line : m_log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<RecordingJava> java;

private:
    std::filesystem::path m_dir;
    std::mutex m_logMutex;
    std::vector<std::string> m_log;
};
