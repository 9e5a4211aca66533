/*
 * Redirects the process-wide file utilities and user defaults to a temporary tree for each test,
 * and puts the old paths back afterwards. Order matters in SetUp: the old paths are saved first,
 * then replaced, and only then are the singletons cleared, so that what they load next comes from
 * the new tree.
 */
#pragma once
// A fresh resource root and writable folder for one test, the user defaults read from it, the missing-resource
// reports collected, and the localisation table forgotten before and after.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "support/LocalizationManager.h"

class LanguageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id keeps parallel test runs apart and the counter keeps tests of one process
        // apart, so no test finds another's files.
        m_root = std::filesystem::temp_directory_path() /
                 ("language-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(m_root / "res" / "languages");
        std::filesystem::create_directories(m_root / "res" / "sounds");
        std::filesystem::create_directories(m_root / "player");
        auto& files = eng::FileUtils::shared();
        m_savedPaths = files.getSearchPaths();
        m_savedRoot = files.resourceRoot();
        files.setResourceRoot((m_root / "res").string());
        files.setWritablePath((m_root / "player").string());
        // The listener holds this fixture's pointer, so TearDown has to clear it before the
        // fixture dies.
        files.setMissingListener([this](std::string_view kind, std::string_view name) {
            missing.push_back(std::string(kind) + ": " + std::string(name));
        });
        eng::setLogQuiet(true);
        eng::UserDefault::purgeShared();
        LocalizationManager::getInstance()->cleanUp();
    }

    void TearDown() override {
        LocalizationManager::getInstance()->cleanUp();
        eng::UserDefault::purgeShared();
        auto& files = eng::FileUtils::shared();
        files.setMissingListener({});
        files.setResourceRoot(m_savedRoot);
        files.setSearchPaths(m_savedPaths);
        eng::setLogQuiet(false);
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::filesystem::remove_all(m_root, ec);
    }

    /// Writes a file under the resource root and answers its full path.
    std::string write(const std::string& relative, const std::string& text) {
        const auto path = m_root / "res" / relative;
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the path is returned.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path.string();
    }

    LocalizationManager& texts() { return *LocalizationManager::getInstance(); }

    std::vector<std::string> missing;
    std::filesystem::path m_root;

private:
    std::vector<std::string> m_savedPaths;
    std::string m_savedRoot;
};
