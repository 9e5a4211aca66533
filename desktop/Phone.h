#pragma once
// The phone's services as a desktop has them, behind the same Java calls the game makes on a phone: device facts,
// a file cache, picture downloads, SHA-512 with the salt, links and mail through the system opener, an analytics log
// that stays on this machine, pushes injected by hand, a social network that lives on this computer, a billing
// sheet that takes no money, a reward-video sheet and a poke player that plays the downloaded file.
//
// Every asynchronous call is answered on the main thread on a later frame. Each service can be made to fail.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "desktop/DesktopJava.h"
#include "desktop/Sheet.h"
#include "engine/core/Object.h"

namespace eng {
class Node;
}

namespace desktop {

class Sheet;

enum class Service { Device, Files, Pictures, Social, Billing, Ads, Video };

struct PhoneOptions {
    /// Hand links and mail to the system's opener; otherwise they are only logged (the driver, tests).
    bool systemOpener = false;
    /// Length of a reward video, in seconds of the game's clock.
    double videoSeconds = 3;
    /// The game version the device reports.
    double gameVersion = 1.01;
    /// The game server whose players are the local social network's members: everyone there who has signed in with
    /// it is a friend of everyone else. Empty: there are no friends to be had.
    std::string socialServer;
};

class Phone {
public:
    static constexpr const char* kStateFile = "phone/phone.json";
    static constexpr const char* kCacheFolder = "phone/cache/";

    explicit Phone(PhoneOptions options = {});
    ~Phone();
    Phone(const Phone&) = delete;
    Phone& operator=(const Phone&) = delete;

    /// Becomes the game's Java part; the files live in the engine's writable folder.
    void install();
    DesktopJava& java() { return *m_java; }

    // Tests make a service fail: its queries answer no and its requests come back as failures.
    void setFailing(Service service, bool failing);
    bool isFailing(Service service) const { return m_failing.contains(service); }

    /// The app's background and foreground, which videos and the social page send around themselves.
    void setLifeCycle(std::function<void()> background, std::function<void()> foreground);
    /// Replaces the system opener (the default only logs unless the options ask for the system's).
    void setOpener(std::function<bool(const std::string& address)> opener) { m_opener = std::move(opener); }

    // Pushes, as the phone would deliver them.
    void injectGamePush(const std::string& gameId);
    void injectNudgePush(const std::string& gameId);
    void injectGiftPush(const std::string& rewardType, const std::string& amount);
    void injectPushToken(const std::string& token);

    /// The analytics events sent so far, one line each.
    const std::vector<std::string>& analytics() const { return m_analytics; }
    /// The sheet on screen, if any.
    Sheet* sheet() const;
    /// Where the sheets are shown.
    eng::Node* sheetLayer() const;

    // The local social network's state, for tests.
    bool isLoggedIn() const { return m_state.loggedIn; }
    bool isPageLiked() const { return m_state.pageLiked; }
    int postCount() const { return m_state.posts; }

private:
    struct State {
        std::string deviceId;
        std::string socialId;
        bool loggedIn = false;
        bool pageLiked = false;
        int score = 0;
        int posts = 0;
        int purchases = 0;
    };
    struct Product {
        std::string id, title;
    };

    void registerDevice();
    void registerFiles();
    void registerPictures();
    void registerSocial();
    void registerBilling();
    void registerAds();
    void registerVideo();

    void loadState();
    void saveState() const;
    /// Runs on the main thread at the start of a later frame.
    void later(std::function<void()> work);
    /// Runs the steps one frame apart, in order.
    void steps(std::vector<std::function<void()>> work);
    void show(eng::Ref<Sheet> sheet);
    /// Closes the sheet on screen; with `which`, only when that one is.
    void closeSheet(const Sheet* which = nullptr);
    void note(std::string line);
    bool open(const std::string& address);
    std::string cachePath(std::string_view relative) const;
    /// Whether the path lies inside the writable folder (the desktop's stand-in for the app's sandbox).
    bool insideSandbox(const std::string& path) const;

    // Social.
    struct Friend {
        std::string id, name;
    };
    /// Asks the social server for the player's friends; `done` hears on a later frame whether they came (into
    /// m_friends).
    void fetchFriends(std::function<void(bool)> done);
    std::string friendsJson() const;
    void showLogin();
    void showFriendPicker(const std::vector<std::string>& ids, const std::vector<std::string>& notes, bool reached);
    void pickFriend(const std::string& id, const std::string& name);
    void inviteFriends();
    void showPage();
    // Billing.
    void showBilling(const std::string& productId);
    // Ads and video.
    void playRewardVideo();
    void playPoke(const std::string& path, const std::string& title, bool canSend, int handle, bool poke);

    PhoneOptions m_options;
    std::shared_ptr<DesktopJava> m_java;
    std::set<Service> m_failing;
    std::function<void()> m_background, m_foreground;
    std::function<bool(const std::string&)> m_opener;
    std::vector<std::string> m_analytics;
    State m_state;
    std::vector<Product> m_products;
    eng::Ref<Sheet> m_sheet;
    // The friend picker waits for the server's answer about one friend at a time.
    std::string m_pendingFriend, m_pendingName;
    eng::Weak<Sheet> m_pickerSheet;
    std::vector<Friend> m_friends;  // as the social server last gave them
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace desktop
