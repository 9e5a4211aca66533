/*
 * Gives the phone's services their common ground: work put off to later frames, one sheet on
 * screen at a time, a small saved state, and checks on addresses and paths. install() loads the
 * state, lets the register methods fill the Java table with handlers, and sets the bridge last, so
 * that the game's calls meet a full table. Handlers answer through later() or steps(), which drop
 * their work once the shared m_alive flag is false. Sheets go through show() and closeSheet(),
 * which keep m_sheet in step with the layer.
 */
#include "desktop/Phone.h"

#include <fmt/format.h>

#include <filesystem>

#include "app/NativeEntries.h"
#include "desktop/Sheet.h"
#include "desktop/SystemOpener.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Json.h"

namespace desktop {

namespace fs = std::filesystem;

Phone::Phone(PhoneOptions options) : m_options(options), m_java(std::make_shared<DesktopJava>()) {
    m_opener = [system = options.systemOpener](const std::string& address) {
        if (!system) {
            eng::log("Phone: would open {}", address);
            return true;
        }
        return openWithSystem(address);
    };
}

Phone::~Phone() {
    *m_alive = false;
    // Another Phone may have been installed since; its bridge then stays in place.
    if (eng::java::bridge() == m_java) eng::java::setBridge(nullptr);
    if (m_sheet) m_sheet->removeFromParent();
}

void Phone::install() {
    loadState();
    registerDevice();
    registerFiles();
    registerPictures();
    registerSocial();
    registerBilling();
    registerAds();
    registerVideo();
    eng::java::setBridge(m_java);
}

void Phone::setFailing(Service service, bool failing) {
    if (failing) {
        m_failing.insert(service);
    } else {
        m_failing.erase(service);
    }
}

void Phone::setLifeCycle(std::function<void()> background, std::function<void()> foreground) {
    m_background = std::move(background);
    m_foreground = std::move(foreground);
}

void Phone::later(std::function<void()> work) {
    // Queued work runs at the start of the next frame, whatever the director's state.
    eng::postToMainThread([alive = m_alive, work = std::move(work)] {
        // Work often captures `this`. The shared flag outlives the Phone, so work still queued at
        // its destruction is skipped.
        if (*alive) work();
    });
}

void Phone::steps(std::vector<std::function<void()>> work) {
    if (work.empty()) return;
    later([this, work = std::move(work)]() mutable {
        // Takes one step off the front, runs it and queues the rest: of A, B and C, A runs on the
        // next frame, B on the one after and C on the third. The empty list ends the chain.
        std::function<void()> first = std::move(work.front());
        work.erase(work.begin());
        first();
        steps(std::move(work));
    });
}

void Phone::show(eng::Ref<Sheet> sheet) {
    // A sheet that gives way answers as its back button does, so that no call waits for ever.
    if (eng::Ref<Sheet> previous = m_sheet) {
        previous->keyBackClicked();
        // The back action may have closed the sheet already or, like the reward video's close,
        // only queued the closing for later frames; in that case the sheet is taken down here.
        if (m_sheet == previous) closeSheet();
    }
    m_sheet = std::move(sheet);
    m_sheet->layout();
    sheetLayer()->addChild(m_sheet, 1);
}

void Phone::closeSheet(const Sheet* which) {
    // A late callback passes its own sheet, so it cannot close one that has since taken its place.
    if (!m_sheet || (which && m_sheet.get() != which)) return;
    // The local reference keeps the sheet alive while it leaves the layer, even when its own
    // button asked for this.
    eng::Ref<Sheet> leaving = std::move(m_sheet);
    leaving->removeFromParent();
}

Sheet* Phone::sheet() const { return m_sheet.get(); }

eng::Node* Phone::sheetLayer() const { return eng::Director::shared().overlay(); }

void Phone::note(std::string line) {
    eng::log("Analytics (kept on this computer): {}", line);
    m_analytics.push_back(std::move(line));
}

bool Phone::open(const std::string& address) {
    // The check stands before the opener, so it also holds for one put in with setOpener().
    if (!isOpenableAddress(address)) {
        eng::log("Phone: only http, https and mailto addresses are opened; refused {}", address);
        return false;
    }
    return m_opener && m_opener(address);
}

// Joins without checking; a name that comes from the game is vetted first, as registerFiles()
// does.
std::string Phone::cachePath(std::string_view relative) const {
    return eng::FileUtils::shared().getWritablePath() + kCacheFolder + std::string(relative);
}

bool Phone::insideSandbox(const std::string& path) const {
    const std::string root = eng::FileUtils::shared().getWritablePath();
    if (root.empty() || path.empty()) return false;
    std::error_code ec;
    // weakly_canonical resolves links and dots and accepts a path whose end does not exist yet, so
    // a file about to be written can be tested too.
    const fs::path base = fs::weakly_canonical(root, ec);
    const fs::path target = fs::weakly_canonical(path, ec);
    if (ec) return false;
    const auto rel = target.lexically_relative(base);
    // With the root /data, /data/phone/a.png gives "phone/a.png" and is inside, while
    // /data/../etc/x gives "../etc/x" and is not. The root itself gives "." and counts as inside.
    return !rel.empty() && *rel.begin() != ".." && !rel.is_absolute();
}

void Phone::loadState() {
    const std::string path = eng::FileUtils::shared().getWritablePath() + kStateFile;
    const Json::Value state = eng::json::parseOrNull(eng::FileUtils::shared().readFile(path).value_or(""));
    m_state.deviceId = eng::json::asText(eng::json::member(state, "deviceId"));
    m_state.socialId = eng::json::asText(eng::json::member(state, "socialId"));
    m_state.loggedIn = eng::json::asBool(eng::json::member(state, "loggedIn"));
    m_state.pageLiked = eng::json::asBool(eng::json::member(state, "pageLiked"));
    m_state.score = eng::json::asInt(eng::json::member(state, "score"));
    m_state.posts = eng::json::asInt(eng::json::member(state, "posts"));
    m_state.purchases = eng::json::asInt(eng::json::member(state, "purchases"));
    const auto digits = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += static_cast<char>('0' + eng::random().below(10));
        return s;
    };
    // The file is written here only when an id had to be made; after that the ids stay the same
    // from one launch to the next.
    bool changed = false;
    if (m_state.deviceId.empty()) m_state.deviceId = "desktop-" + digits(12), changed = true;
    // The local network's ids start with 8; the computer players' with 9.
    if (m_state.socialId.empty()) m_state.socialId = "8" + digits(14), changed = true;
    if (changed) saveState();
}

void Phone::saveState() const {
    // The file is replaced as a whole, so a field must appear both here and in loadState() to
    // outlast the program.
    Json::Value state(Json::objectValue);
    state["deviceId"] = m_state.deviceId;
    state["socialId"] = m_state.socialId;
    state["loggedIn"] = m_state.loggedIn;
    state["pageLiked"] = m_state.pageLiked;
    state["score"] = m_state.score;
    state["posts"] = m_state.posts;
    state["purchases"] = m_state.purchases;
    const std::string path = eng::FileUtils::shared().getWritablePath() + kStateFile;
    eng::FileUtils::shared().createDirectories(fs::path(path).parent_path().string());
    if (!eng::FileUtils::shared().writeFileAtomically(path, eng::json::write(state)))
        eng::log("Phone: its state could not be saved");
}

void Phone::injectGamePush(const std::string& gameId) {
    // The id is copied, since the caller's string may be gone by the next frame. The first
    // argument is 1 for a game push and 0 for a nudge.
    later([gameId] { native::handlePushNotification(1, gameId); });
}

void Phone::injectNudgePush(const std::string& gameId) {
    later([gameId] { native::handlePushNotification(0, gameId); });
}

void Phone::injectGiftPush(const std::string& rewardType, const std::string& amount) {
    later([rewardType, amount] { native::handleGiftPushNotification(rewardType, amount); });
}

void Phone::injectPushToken(const std::string& token) {
    later([token] { native::updatePushHandler(token); });
}

}  // namespace desktop
