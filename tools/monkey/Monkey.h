#pragma once
// A seeded random player: it launches the real game under the driver and gives it random inputs of every kind a
// person can give (taps on what the screen shows and anywhere, double taps, drags, typing, the back key, leaving the
// app and coming back) while the network now and then fails or answers late. After every round of inputs it checks
// that the way back to the main menu is open. The same seed gives the same run.

#include <json/json.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

namespace desktop {
class LocalSetup;
}
namespace drive {
class Driver;
class GameLaunch;
}  // namespace drive

namespace monkey {

struct Options {
    uint32_t seed = 1;
    long inputs = 1000;
    long inputsPerRound = 250;  // between two checks of the way back
    std::string dataDir;        // a fresh folder of its own when empty
    bool verbose = false;
    bool trace = false;  // each input and the screens after it, on standard error
};

/// What went wrong, if anything; empty on success.
struct Finding {
    long input = 0;
    std::string what;
};

class Monkey {
public:
    explicit Monkey(Options options);
    ~Monkey();
    /// Runs every input; the first finding ends the run.
    std::optional<Finding> run();
    long inputsGiven() const { return m_given; }
    long launches() const { return m_launches; }
    /// The screens (the scene's children) that the run reached.
    const std::set<std::string>& screensSeen() const { return m_screens; }
    /// A digest of what was on screen after each input: the same seed gives the same digest.
    uint64_t digest() const { return m_digest; }

private:
    bool launch();
    void stop();
    void step();
    /// Back keys, and the first button of any alert, until the main menu shows; false when it never does.
    bool findTheWayBack();
    std::optional<Finding> checkEvents();
    /// The classes on screen, two levels down, for a report.
    std::string screenNames();
    static std::string screenNames(const Json::Value& tree);

    Json::Value pickNode(bool buttonsOnly);
    void tapNode(const Json::Value& node);
    int below(int n) { return static_cast<int>(m_random() % static_cast<uint32_t>(n)); }
    float between(float low, float high);

    Options m_options;
    std::mt19937 m_random;
    std::string m_dataDir;
    std::unique_ptr<desktop::LocalSetup> m_setup;
    std::unique_ptr<drive::GameLaunch> m_game;
    std::unique_ptr<drive::Driver> m_driver;
    long m_given = 0;
    long m_launches = 0;
    std::set<std::string> m_screens;
    uint64_t m_digest = 14695981039346656037u;  // FNV-1a
    double m_nextServerTick = 0;                // on the driver's clock
};

}  // namespace monkey
