#pragma once
// A walk through the real game under the driver, as a player would take it: find what the screen shows, tap it,
// wait, take a picture. Used by the gallery to reach each screen.

#include <json/json.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/LocalSetup.h"
#include "tools/driver/Driver.h"
#include "tools/driver/GameLaunch.h"

namespace gallery {

class Walk {
public:
    /// Launches the game on `dataDir` (kept between walks, so a second walk is a relaunch).
    Walk(const std::string& dataDir, const std::string& language, const std::string& serverUrl = {});
    ~Walk();
    bool ok() const { return m_ok; }

    void wait(double seconds) { m_driver->wait(seconds); }
    std::vector<Json::Value> find(const std::function<bool(const Json::Value&)>& match) const;
    /// The front-most visible node showing the language file's text for `key`.
    std::optional<Json::Value> findText(const std::string& key) const;
    /// The same for a text shown as it stands (a button of the desktop's, a fixed word of a scene file).
    std::optional<Json::Value> findShown(const std::string& text) const;
    std::vector<Json::Value> findClass(const std::string& className) const;
    bool tap(const std::optional<Json::Value>& node);
    bool tapText(const std::string& key) { return tap(findText(key)); }
    /// A tap on a point of the screen, in design points, whatever lies there.
    void tapAt(float x, float y) { m_driver->tap(x, y); }
    void type(const std::string& text);
    /// A new player's way in: "play now, sign later", then the intro and, unless `guide` is false, the menu's guide.
    void signInAsGuest(bool guide = true);
    /// A new player meets the intro once, between the log-in and the main menu: passes it when it shows, then the
    /// menu's guide unless `guide` is false.
    void passIntro(bool guide = true);
    /// The menu's guide for a new player leads to a first match against a random opponent: taps through it and
    /// comes back to the menu.
    void passMenuGuide();
    /// A new player's score screen explains the three rounds in a box first: taps its continue button when it shows.
    bool passTutorialBox();
    /// The first visible node showing `picture`.
    std::optional<Json::Value> findPicture(const std::string& picture) const;
    /// The visible node inside the first node of `className` that shows `picture`.
    std::optional<Json::Value> findPictureIn(const std::string& className, const std::string& picture) const;
    /// Runs game code on the main thread between frames, for the screens that nothing in the game opens.
    void open(const std::function<void()>& show);
    /// Writes the screen as PNG; false when it cannot.
    bool shot(const std::string& path);
    /// The driver's tree of the screen.
    Json::Value tree() const { return m_driver->tree(); }
    /// What breaks the layout rule on the screen as it stands.
    std::vector<std::string> checkLayout() const;
    /// What the game asked for and did not find since the last call: {"kind", "name"} objects.
    Json::Value takeMissing() { return m_driver->events()["missing"]; }

private:
    desktop::LocalSetup m_setup;
    std::unique_ptr<drive::GameLaunch> m_game;
    std::unique_ptr<drive::Driver> m_driver;
    bool m_ok = false;
};

/// Signs a new guest in on `dataDir` and closes the game again: the guest's id, empty when the walk failed. The
/// walks that store matches for a player start with it.
std::string signInNewGuest(const std::string& dataDir, const std::string& language);

/// One picture of the gallery: its file name (without ".png") and a caption.
struct Screen {
    std::string name;
    std::string caption;
};

/// What every part of the gallery writes into.
class Album {
public:
    Album(std::string language, std::string folder, std::string work)
        : m_language(std::move(language)), m_folder(std::move(folder)), m_work(std::move(work)) {}
    const std::string& language() const { return m_language; }
    /// A fresh data folder for a walk, named after it.
    std::string dataFolder(const std::string& name) const;
    /// Shoots the walk's screen; a screen that cannot be written is left out and logged.
    void take(Walk& walk, const std::string& name, const std::string& caption);
    const std::vector<Screen>& screens() const { return m_screens; }
    /// Everything the walks asked for and did not find, as "kind: name" lines, each once.
    const std::vector<std::string>& missing() const { return m_missing; }
    /// Every break of the layout rule, as "screen: what" lines.
    const std::vector<std::string>& layout() const { return m_layout; }

private:
    std::string m_language, m_folder, m_work;
    std::vector<Screen> m_screens;
    std::vector<std::string> m_missing;
    std::vector<std::string> m_layout;
};

// The parts of the gallery, one per area of the game, in the order they appear.
void shootLoginRoad(Album& album);
void shootBoards(Album& album);
void shootSearchAndChat(Album& album);
void shootUnopened(Album& album);
void shootMatch(Album& album);
void shootPokes(Album& album);

void shootPuzzlesA(Album& album);

void shootPuzzlesB(Album& album);

void shootReview(Album& album);

void shootRound(Album& album);

void shootAccount(Album& album);

void shootGifts(Album& album);
void shootHub(Album& album);

void shootPractice(Album& album);

}  // namespace gallery
