/*
 * Gives a test its own temporary resource folder and points the engine's shared file lookup, log
 * sink and missing-file listener at the fixture. A test writes its JSON and pictures first, has
 * the engine read them, then compares nodes, `logs` and `missing`. File lookup, log, scene cache
 * and director are shared by the whole process, so the teardown undoes the setup before the next
 * test runs.
 */
#pragma once
// Scene files written into a fresh resource folder for one test, with the log lines and missing-file reports that
// the reading produced.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scenefile/SceneFileCache.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/storage/FileUtils.h"

class SceneFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id keeps test programs that run side by side apart, the counter the tests
        // within one program.
        m_root = std::filesystem::temp_directory_path() /
                 ("scenefile-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(m_root / "scenes");
        std::filesystem::create_directories(m_root / "images");
        m_savedPaths = eng::FileUtils::shared().getSearchPaths();
        eng::FileUtils::shared().setResourceRoot(m_root.string());
        // This listener and the sink below capture `this`, so both must be replaced before the
        // fixture is destroyed.
        eng::FileUtils::shared().setMissingListener([this](std::string_view kind, std::string_view name) {
            missing.push_back(std::string(kind) + ": " + std::string(name));
        });
        eng::setLogSink([this](std::string_view line) { logs.emplace_back(line); });
        eng::setLogQuiet(true);
        // Tests reuse file names, so nothing parsed for an earlier one may remain.
        eng::SceneFileCache::shared().clear();
    }

    void TearDown() override {
        // The scene and the director go first, while the sink and the listener still have a living
        // fixture to write to.
        m_scene.reset();
        eng::Director::shutdown();
        eng::setLogQuiet(false);
        eng::setLogSink({});
        eng::FileUtils::shared().setMissingListener({});
        eng::FileUtils::shared().setSearchPaths(m_savedPaths);
        eng::SceneFileCache::shared().clear();
        // With an error code the removal does not throw, so a folder that cannot be deleted fails
        // no test.
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }

    /// Writes `scenes/<name>.json`.
    void write(const std::string& name, const std::string& json) {
        // The stream is a temporary: it closes, and so flushes, at the end of the statement,
        // before a reader can open the file. A second write under the same name replaces the
        // first.
        std::ofstream(m_root / "scenes" / (name + ".json"), std::ios::binary | std::ios::trunc) << json;
    }

    /// Writes `images/<name>`, a plain picture of the given size.
    void picture(const std::string& name, int width, int height) {
        // Four bytes a pixel, all 255, make it opaque white; 90 by 60 takes 21600 bytes.
        auto texture = eng::Texture::create(width, height, std::vector<uint8_t>(size_t(width * height * 4), 255));
        ASSERT_TRUE(eng::TextureCache::savePng(*texture, (m_root / "images" / name).string()));
    }

    /// A running scene, a frame in, so that nodes added to it enter at once.
    eng::Scene* runningScene() {
        // Later calls return the same scene. The frame of length 0 brings it in without moving any
        // time on.
        if (!m_scene) {
            m_scene = eng::Scene::create();
            eng::Director::shared().runWithScene(m_scene);
            frame(0);
        }
        return m_scene.get();
    }
    void frame(float dt) { eng::Director::shared().mainLoop(dt); }

    std::vector<std::string> logs;
    std::vector<std::string> missing;

private:
    std::filesystem::path m_root;
    std::vector<std::string> m_savedPaths;
    eng::Ref<eng::Scene> m_scene;
};
