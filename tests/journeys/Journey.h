#pragma once
// One launch of the real game under the driver, as a player sees it: a data folder that outlives the launch (so a
// second Journey on it is a relaunch), the local game server inside the process unless an address is given, and a
// log kept for inspection. Taps go to the centres of nodes found in the driver's tree, never to fixed points.

#include <gtest/gtest.h>
#include <json/json.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/LocalSetup.h"
#include "tools/driver/Driver.h"
#include "tools/driver/GameLaunch.h"

namespace journey {

/// A fresh folder under the test's temporary folder.
std::string freshFolder(const std::string& name);

class Journey {
public:
    explicit Journey(const std::string& dataDir, const std::string& serverUrl = {});
    ~Journey();

    drive::Driver& driver() { return *m_driver; }
    void wait(double seconds) { m_driver->wait(seconds); }
    Json::Value tree() const { return m_driver->tree(); }

    /// Every visible node of the tree, depth first, that `match` accepts.
    std::vector<Json::Value> find(const std::function<bool(const Json::Value&)>& match) const;
    /// The first visible node showing the text of the language file for `key`; null when none.
    std::optional<Json::Value> findText(const std::string& key) const;
    /// The same for a text shown as it stands (a button of the desktop's, a fixed word of a scene file).
    std::optional<Json::Value> findShown(const std::string& text) const;
    std::vector<Json::Value> findClass(const std::string& className) const;
    bool showsClass(const std::string& className) const { return !findClass(className).empty(); }
    bool showsText(const std::string& key) const { return findText(key).has_value(); }

    /// Taps the centre of the node's box; false when there is none.
    bool tapNode(const std::optional<Json::Value>& node);
    bool tapText(const std::string& key) { return tapNode(findText(key)); }
    /// A new player meets the intro once, between the log-in and the main menu: taps its button when it shows and
    /// waits for the menu, then passes the menu's guide (below) when it shows. False when no intro showed.
    /// `guide` false leaves the guide on screen.
    bool passIntro(bool guide = true);
    /// The menu's guide for a new player leads to a first match against a random opponent: taps through it and
    /// comes back to the menu. False when no guide showed or it did not end on the menu.
    bool passMenuGuide();
    /// A new player's first-game tutorial puts a box over the score screen: taps its continue button when one shows.
    /// False when none showed.
    bool passTutorialBox();
    /// Taps the skip button of the tutorial's arrow overlay (it leads to the main menu). False when none shows.
    bool skipTutorialArrow();
    /// Taps a box and types into it.
    void typeInto(const Json::Value& box, const std::string& text);
    void shot(const std::string& name);

    /// Every line logged since the launch.
    const std::vector<std::string>& log() const { return *m_log; }
    /// The shown text for a key, as the language file has it.
    static std::string text(const std::string& key);

private:
    desktop::LocalSetup m_setup;
    std::unique_ptr<drive::GameLaunch> m_game;
    std::unique_ptr<drive::Driver> m_driver;
    std::shared_ptr<std::vector<std::string>> m_log = std::make_shared<std::vector<std::string>>();
};

}  // namespace journey
