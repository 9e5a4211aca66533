#pragma once
// What a journey sees of one running game and what it can do to it: the driver's tree, its clock and touches. The
// game may run in the test's own process (Journey) or in a driver process of its own (DriveProcess); the finding
// and tapping below are the same for both. Taps go to the centres of nodes found in the tree, never to fixed points.

#include <json/json.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace journey {

class Screen {
public:
    virtual ~Screen() = default;

    /// The driver's "root": the running scene and any desktop sheet over it.
    virtual Json::Value tree() const = 0;
    /// Runs that many seconds of frames; requests in flight finish before each frame.
    virtual void wait(double seconds) = 0;
    virtual void tap(float x, float y) = 0;
    virtual void down(float x, float y) = 0;
    virtual void move(float x, float y) = 0;
    virtual void up(float x, float y) = 0;
    /// Any other command of the driver, as one line; its answer.
    virtual Json::Value command(const std::string& line) = 0;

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
    /// After a new player's first round the score screen teaches pokes: passes its box, then tries the first
    /// suggested poke under the highlight (a preview) and closes it. False when no box showed.
    bool passPokeStep();
    /// Taps the skip button of the tutorial's arrow overlay (it leads to the main menu). False when none shows.
    bool skipTutorialArrow();
    /// Taps a box and types into it.
    void typeInto(const Json::Value& box, const std::string& text);
    /// Writes the screen as DEXAMORA_JOURNEY_SHOTS/NAME.png when that folder is named.
    void shot(const std::string& name);

    /// The shown text for a key, as the English language file has it.
    static std::string text(const std::string& key);
};

}  // namespace journey
