/*
 * Writes small scene files to a temporary directory, reads them back through the scene reader and
 * checks how tagged labels and buttons pick up string-table entries. The fixture redirects the
 * shared file utilities and loads its own table into the shared localization manager, so the
 * teardown has to undo both. Each test passes a class name and a list of tags to the helper, which
 * returns the children built from the file. A tag inside the table replaces the designed text, a
 * tag outside it leaves that text alone, and the tag reads -1 afterwards either way.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scenefile/SceneFileCache.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/storage/FileUtils.h"
#include "kit/LocalizedControlButton.h"
#include "kit/LocalizedLabelBMFont.h"
#include "kit/LocalizedLabelTTF.h"
#include "support/LocalizationManager.h"

namespace {

class LocalizedNodesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two test runs on one machine from writing into the same directory.
        m_root = std::filesystem::temp_directory_path() / ("localized-nodes-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_root / "scenes");
        // Both values are read before the root changes, because they are what the teardown puts
        // back.
        m_savedRoot = eng::FileUtils::shared().resourceRoot();
        m_savedPaths = eng::FileUtils::shared().getSearchPaths();
        eng::FileUtils::shared().setResourceRoot(m_root.string());
        eng::SceneFileCache::shared().clear();
        eng::setLogQuiet(true);
        // Entries 0 to 4 of the numbered table: "", "one", "", "three", "".
        std::ofstream(m_root / "strings.txt") << "a\t\nb\tone\nc\t\nd\tthree\n";
        // The temporary stream above is closed at the end of its statement, so the table is
        // complete on disk when it is loaded here.
        LocalizationManager::getInstance()->loadLocalizationStrings((m_root / "strings.txt").string());
    }
    void TearDown() override {
        // Truncating the file and loading it again replaces the table in the shared manager with
        // an empty file's, so later tests do not see these entries. This must precede the removal
        // of the directory.
        std::ofstream(m_root / "strings.txt", std::ios::trunc);
        LocalizationManager::getInstance()->loadLocalizationStrings((m_root / "strings.txt").string());
        eng::Director::shutdown();
        eng::SceneFileCache::shared().clear();
        eng::FileUtils::shared().setResourceRoot(m_savedRoot);
        eng::FileUtils::shared().setSearchPaths(m_savedPaths);
        eng::setLogQuiet(false);
        std::filesystem::remove_all(m_root);
    }

    /// The root's children of a file whose root holds one node of `className` per tag, each designed with "Designed".
    std::vector<eng::Ref<eng::Node>> read(const std::string& className, const std::vector<int>& tags) {
        std::string children;
        for (int tag : tags) {
            if (!children.empty()) children += ",";
            // Buttons name their designed text "title" and labels name it "text".
            const std::string text =
                className == "LocalizedControlButton" ? R"(, "title": "Designed")" : R"(, "text": "Designed")";
            children += R"({"class": ")" + className + R"(", "tag": )" + std::to_string(tag) + text + "}";
        }
        std::ofstream(m_root / "scenes" / "localized.json", std::ios::trunc)
            << R"({"root": {"class": "Node", "children": [)" << children << "]}}";
        // Each call rewrites the same file name, so a cached earlier result would hand back the
        // previous call's nodes.
        eng::SceneFileCache::shared().clear();
        auto reader = eng::SceneReader::create();
        // The file on disk is scenes/localized.json, but it is asked for by its .ccbi name; the
        // reader has to map one to the other.
        auto root = reader->readNodeGraphFromFile("localized.ccbi");
        EXPECT_TRUE(root) << reader->getError();
        // EXPECT does not stop the function, hence the empty list for a failed read. The returned
        // references keep the children alive after the root is released.
        return root ? root->getChildren() : std::vector<eng::Ref<eng::Node>>{};
    }

    std::filesystem::path m_root;
    std::string m_savedRoot;
    std::vector<std::string> m_savedPaths;
};

TEST_F(LocalizedNodesTest, LabelsTakeTheirTagsEntryAndKeepNoTag) {
    for (const char* kind : {"LocalizedLabelTTF", "LocalizedLabelBMFont"}) {
        // Tags 1 and 2 lie in the table of entries 0 to 4; -1 and 481 fall below and above it.
        const auto nodes = read(kind, {1, 2, -1, 481});
        ASSERT_EQ(nodes.size(), 4u) << kind;
        const auto text = [](eng::Node* node) { return dynamic_cast<eng::Label*>(node)->getString(); };
        EXPECT_EQ(text(nodes[0]), "one") << kind;
        EXPECT_EQ(text(nodes[1]), "") << kind;  // an empty entry empties the designed text
        EXPECT_EQ(text(nodes[2]), "Designed") << kind;
        EXPECT_EQ(text(nodes[3]), "Designed") << kind;
        for (const auto& node : nodes)
            EXPECT_EQ(node->getTag(), -1) << kind;
    }
    // The casts prove that the class name in the file yields the kit's own type; the text checks
    // above would pass with any label.
    EXPECT_TRUE(dynamic_cast<LocalizedLabelTTF*>(read("LocalizedLabelTTF", {0})[0].get()));
    EXPECT_TRUE(dynamic_cast<LocalizedLabelBMFont*>(read("LocalizedLabelBMFont", {0})[0].get()));
}

TEST_F(LocalizedNodesTest, ButtonsTakeTheEntryForEveryState) {
    const auto nodes = read("LocalizedControlButton", {3, 700});
    ASSERT_EQ(nodes.size(), 2u);
    auto* button = dynamic_cast<LocalizedControlButton*>(nodes[0].get());
    ASSERT_TRUE(button);
    // The file designs a single title, while the entry must reach all four states.
    for (auto state : {eng::ControlState::Normal, eng::ControlState::Highlighted, eng::ControlState::Selected,
                       eng::ControlState::Disabled})
        EXPECT_EQ(button->getTitleForState(state), "three");
    EXPECT_EQ(button->getTag(), -1);
    auto* plain = dynamic_cast<LocalizedControlButton*>(nodes[1].get());
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->getTitleForState(eng::ControlState::Normal), "Designed");
    EXPECT_EQ(plain->getTag(), -1);
}

}  // namespace
