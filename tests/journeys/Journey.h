#pragma once
// One launch of the real game under the driver, in the test's own process, as a player sees it: a data folder that
// outlives the launch (so a second Journey on it is a relaunch), the local game server inside the process unless an
// address is given, and a log kept for inspection.

#include <gtest/gtest.h>
#include <json/json.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Screen.h"
#include "desktop/LocalSetup.h"
#include "tools/driver/Driver.h"
#include "tools/driver/GameLaunch.h"

namespace journey {

/// A fresh folder under the test's temporary folder.
std::string freshFolder(const std::string& name);

/// A new player's way in, up to the main menu: "play now, sign later", the intro and, unless `guide` is false, the
/// menu's guide.
void reachMenuAsGuest(Screen& game, bool guide = true);
/// The same for a launch that may already be signed in: the log-in screen is passed only when it shows.
void reachMenu(Screen& game);
/// On the connect popup: "connect", then "Log in" on the social network's sheet, then `settle` seconds.
void connectThroughPopup(Screen& game, double settle);
/// The signed-in player's id and nick in the game run by this process; empty when there is none.
std::string playerId();
std::string playerNick();

class Journey : public Screen {
public:
    explicit Journey(const std::string& dataDir, const std::string& serverUrl = {});
    ~Journey() override;

    drive::Driver& driver() { return *m_driver; }
    Json::Value tree() const override { return m_driver->tree(); }
    void wait(double seconds) override { m_driver->wait(seconds); }
    void tap(float x, float y) override { m_driver->tap(x, y); }
    void down(float x, float y) override { m_driver->down(x, y); }
    void move(float x, float y) override { m_driver->move(x, y); }
    void up(float x, float y) override { m_driver->up(x, y); }
    Json::Value command(const std::string& line) override { return m_driver->run(line); }

    /// Every line logged since the launch.
    const std::vector<std::string>& log() const { return *m_log; }

private:
    desktop::LocalSetup m_setup;
    std::unique_ptr<drive::GameLaunch> m_game;
    std::unique_ptr<drive::Driver> m_driver;
    std::shared_ptr<std::vector<std::string>> m_log = std::make_shared<std::vector<std::string>>();
};

}  // namespace journey
