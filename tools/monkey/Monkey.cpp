#include "Monkey.h"

#include <filesystem>
#include <functional>
#include <vector>

#include "desktop/LocalSetup.h"
#include "engine/core/Clock.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/UserDefault.h"
#include "support/LocalizationManager.h"
#include "tools/driver/Driver.h"
#include "tools/driver/GameLaunch.h"

namespace monkey {

namespace {
constexpr float kWidth = 640, kHeight = 1136;

// What the player types: plain words, e-mail addresses, numbers, Arabic, emoji and long runs.
const char* const kTexts[] = {"Ann",
                              "player@example.com",
                              "12345678",
                              "مرحبا بك",
                              "\U0001f600\U0001f44d",
                              "x",
                              "a long message that goes on and on and on and on and on and on and on",
                              "' OR 1=1 --",
                              "../../etc/passwd",
                              "%s%s%n"};

void collect(const Json::Value& node, bool buttonsOnly, std::vector<Json::Value>& out) {
    if (!node["visible"].asBool()) return;
    const Json::Value& box = node["box"];
    const bool onScreen = box.size() == 4 && box[2].asFloat() > 4 && box[3].asFloat() > 4 &&
                          box[0].asFloat() + box[2].asFloat() > 0 && box[0].asFloat() < kWidth &&
                          box[1].asFloat() + box[3].asFloat() > 0 && box[1].asFloat() < kHeight;
    const bool button = node.isMember("enabled") && node["enabled"].asBool();
    if (onScreen && (button || (!buttonsOnly && node.isMember("text")))) out.push_back(node);
    for (const auto& child : node["children"])
        collect(child, buttonsOnly, out);
}

bool shows(const Json::Value& node, const std::string& className) {
    if (!node["visible"].asBool()) return false;
    if (node["class"].asString() == className) return true;
    for (const auto& child : node["children"])
        if (shows(child, className)) return true;
    return false;
}

/// The front-most visible node of one of the classes.
std::optional<Json::Value> frontMost(const Json::Value& node, const std::vector<std::string>& classes) {
    if (!node["visible"].asBool()) return std::nullopt;
    std::optional<Json::Value> found;
    for (const auto& name : classes)
        if (node["class"].asString() == name) found = node;
    for (const auto& child : node["children"])
        if (auto deeper = frontMost(child, classes)) found = deeper;
    return found;
}

/// The buttons of the front-most shown layer of the scene that has any: where a screen lies over another, the ones
/// a player can reach.
std::vector<Json::Value> frontLayerButtons(const Json::Value& tree) {
    const Json::Value& layers = tree["children"];
    for (Json::ArrayIndex i = layers.size(); i-- > 0;) {
        std::vector<Json::Value> buttons;
        collect(layers[i], true, buttons);
        if (!buttons.empty()) return buttons;
    }
    return {};
}

/// The first button of the front-most visible node of one of the classes; null when it has none.
Json::Value firstButton(const Json::Value& tree, const std::vector<std::string>& classes) {
    const auto node = frontMost(tree, classes);
    if (!node) return Json::Value();
    std::vector<Json::Value> buttons;
    collect(*node, true, buttons);
    return buttons.empty() ? Json::Value() : buttons.front();
}
}  // namespace

Monkey::Monkey(Options options) : m_options(std::move(options)), m_random(m_options.seed) {
    m_dataDir = m_options.dataDir;
    if (m_dataDir.empty()) {
        m_dataDir = (std::filesystem::temp_directory_path() /
                     ("dexamora-monkey-" + std::to_string(m_options.seed) + "-" + std::to_string(::getpid())))
                        .string();
        std::filesystem::remove_all(m_dataDir);
    }
}

Monkey::~Monkey() {
    stop();
    if (m_options.dataDir.empty()) std::filesystem::remove_all(m_dataDir);
}

float Monkey::between(float low, float high) {
    return low + (high - low) * static_cast<float>(m_random() % 10001) / 10000.0f;
}

bool Monkey::launch() {
    stop();
    desktop::LaunchOptions options;
    options.dataDir = m_dataDir;
    options.seed = m_random();
    options.steppedServer = true;  // the computer players keep the driver's time, not the machine's
    m_setup = std::make_unique<desktop::LocalSetup>(options);
    if (!m_setup->prepare()) return false;
    m_game = std::make_unique<drive::GameLaunch>(*m_setup);
    if (!m_game->ok()) return false;
    drive::Hooks hooks = m_game->hooks();
    m_nextServerTick = 0;
    hooks.tick = [this] {
        if (eng::clock().monotonic() < m_nextServerTick) return;
        m_nextServerTick = eng::clock().monotonic() + 1;
        m_setup->tickServer();
    };
    m_driver = std::make_unique<drive::Driver>(std::move(hooks));
    // A reply may land between the touches of a tap or a double tap, as one that comes quickly does.
    m_driver->setReplyChoice([this](size_t) { return below(4) == 0; });
    m_driver->start();
    m_driver->events();
    ++m_launches;
    return true;
}

void Monkey::stop() {
    eng::HttpClient::shared().clearFaults();
    if (m_game) m_game->shutdown();
    m_driver.reset();
    m_game.reset();
    m_setup.reset();
    eng::UserDefault::purgeShared();
}

Json::Value Monkey::pickNode(bool buttonsOnly) {
    std::vector<Json::Value> nodes;
    collect(m_driver->tree(), buttonsOnly, nodes);
    if (nodes.empty()) return Json::Value();
    return nodes[static_cast<size_t>(below(static_cast<int>(nodes.size())))];
}

void Monkey::tapNode(const Json::Value& node) {
    const Json::Value& box = node["box"];
    if (m_options.trace)
        std::fprintf(stderr, "tap %s \"%s\" at %.0f %.0f\n", node["class"].asString().c_str(),
                     node["text"].asString().c_str(), box[0].asFloat() + box[2].asFloat() / 2,
                     box[1].asFloat() + box[3].asFloat() / 2);
    m_driver->tap(box[0].asFloat() + box[2].asFloat() / 2, box[1].asFloat() + box[3].asFloat() / 2);
}

void Monkey::step() {
    drive::Driver& d = *m_driver;
    const int roll = below(100);
    if (m_options.trace) std::fprintf(stderr, "input %ld: roll %d\n", m_given, roll);
    if (roll < 45) {  // what a player mostly does: tap something that looks tappable
        const Json::Value node = pickNode(roll < 35);
        if (node.isObject()) tapNode(node);
    } else if (roll < 53) {
        d.tap(between(0, kWidth), between(0, kHeight));
    } else if (roll < 58) {  // a double tap
        const Json::Value node = pickNode(true);
        if (node.isObject()) {
            tapNode(node);
            tapNode(node);
        }
    } else if (roll < 68) {  // a drag, in small steps
        float x = between(0, kWidth), y = between(0, kHeight);
        const float dx = between(-40, 40), dy = between(-60, 60);
        d.down(x, y);
        for (int i = 0, n = 2 + below(10); i < n; ++i) {
            x += dx;
            y += dy;
            d.move(x, y);
            d.wait(1 / 60.0);
        }
        d.up(x, y);
    } else if (roll < 73) {
        d.run(std::string("type ") + kTexts[below(static_cast<int>(std::size(kTexts)))]);
        if (below(2) == 0) d.run("enter");
    } else if (roll < 79) {
        d.back();
    } else if (roll < 82) {  // the phone takes the app away for a while
        d.run("background");
        d.wait(between(0.1f, 5));
        d.run("foreground");
    } else if (roll < 86) {  // the network fails, in one of its ways, for the next few requests
        const auto fault = static_cast<eng::HttpClient::Fault>(below(5));
        eng::HttpClient::shared().injectFault(fault, 1 + below(3));
    } else if (roll < 90) {  // replies that come late: time passes without them
        d.run("spin " + std::to_string(between(0.1f, 2)));
    } else {
        d.wait(between(0.05f, 3));
    }
    d.wait(1 / 60.0);
}

std::optional<Finding> Monkey::checkEvents() {
    const Json::Value tree = m_driver->tree();
    for (const auto& child : tree["children"])
        if (child["visible"].asBool()) m_screens.insert(child["class"].asString());
    const std::string shown = screenNames(tree);
    for (const char c : shown + "\n")
        m_digest = (m_digest ^ static_cast<unsigned char>(c)) * 1099511628211u;
    if (m_options.trace) std::fprintf(stderr, "%ld: %s\n", m_given, shown.c_str());
    const Json::Value events = m_driver->events();
    for (const auto& missing : events["missing"]) {
        // A text key the game looks up and lacks is a fault like a missing picture.
        return Finding{m_given, "missing " + missing["kind"].asString() + ": " + missing["name"].asString()};
    }
    return std::nullopt;
}

std::string Monkey::screenNames() { return screenNames(m_driver->tree()); }

std::string Monkey::screenNames(const Json::Value& tree) {
    std::string names;
    std::function<void(const Json::Value&, int)> visit = [&](const Json::Value& node, int depth) {
        if (!node["visible"].asBool() || depth > 2) return;
        if (depth > 0) names += (names.empty() ? "" : " ") + node["class"].asString();
        for (const auto& child : node["children"])
            visit(child, depth + 1);
    };
    visit(tree, 0);
    // The texts in view tell which alert or screen it is.
    std::vector<Json::Value> texts;
    collect(tree, false, texts);
    std::string shown;
    for (const auto& node : texts)
        if (node.isMember("text") && !node["text"].asString().empty()) shown += " \"" + node["text"].asString() + "\"";
    return names + (shown.empty() ? "" : "; texts:" + shown);
}

bool Monkey::findTheWayBack() {
    eng::HttpClient::shared().clearFaults();
    // A round that takes no more pauses ends by itself within its minute; the pause menu offers the main menu; a
    // prompt waits for its button.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (m_driver->quitRequested()) return true;  // the back key ended the app, as it may on the main menu
        const Json::Value tree = m_driver->tree();
        if (m_options.trace) std::fprintf(stderr, "way back %d: %s\n", attempt, screenNames(tree).c_str());
        if (shows(tree, "MainMenuLayer") && !shows(tree, "AlertMessagePopup") && !shows(tree, "BinaryOptionPopup"))
            return true;
        if (shows(tree, "LoginLayer")) {
            std::vector<Json::Value> texts;
            collect(tree, false, texts);
            const std::string guest = LocalizationManager::getInstance()->getLocalizedString("play_now_sign_later");
            for (const auto& node : texts)
                if (node["text"].asString() == guest) tapNode(node);
        }
        // A desktop sheet stands over the whole game, as the phone's own would, and is closed by the back key (or,
        // should that do nothing, its last button). An alert in front is answered with its first button, even one
        // over the pause menu; anything else is left by the back key.
        if (auto sheet = frontMost(tree, {"desktop::Sheet"})) {
            std::vector<Json::Value> buttons;
            collect(*sheet, true, buttons);
            if (attempt % 3 != 2 || buttons.empty()) {
                m_driver->back();
            } else {
                tapNode(buttons.back());
            }
        } else if (auto alert = frontMost(tree, {"AlertMessagePopup", "BinaryOptionPopup"})) {
            std::vector<Json::Value> buttons;
            collect(*alert, true, buttons);
            if (!buttons.empty()) tapNode(buttons.front());
        } else if (auto pause = frontMost(tree, {"GamePauseMenuPopup"})) {
            std::vector<Json::Value> items;
            collect(*pause, false, items);
            for (const auto& node : items)
                if (node["text"].asString() == "Main Menu") tapNode(node);
        } else if (const Json::Value lessonButton =
                       firstButton(tree, {"GameTutorialPopup", "CategorySelectionTutorial"});
                   lessonButton.isObject() && attempt % 3 != 2) {
            // A new player's tutorial keeps the score screen's back waiting: its box has one button, and its arrow
            // overlay a skip that leads to the main menu (or, early in the tutorial, does nothing).
            tapNode(lessonButton);
        } else if (attempt % 3 != 2) {
            m_driver->back();
        } else if (const auto front = frontLayerButtons(tree); !front.empty() && attempt % 6 == 2) {
            // What a player tries when the back key does nothing: a button of the screen in front, or any on screen.
            tapNode(front[static_cast<size_t>(below(static_cast<int>(front.size())))]);
        } else if (const Json::Value button = pickNode(true); button.isObject()) {
            tapNode(button);
        }
        m_driver->wait(1.0);
    }
    if (m_options.trace) {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        std::fprintf(stderr, "tree: %s\n", Json::writeString(builder, m_driver->tree()).c_str());
    }
    return false;
}

std::optional<Finding> Monkey::run() {
    if (!launch()) return Finding{0, "the game did not start"};
    while (m_given < m_options.inputs) {
        for (long i = 0; i < m_options.inputsPerRound && m_given < m_options.inputs; ++i) {
            step();
            ++m_given;
            if (auto finding = checkEvents()) return finding;
            if (m_driver->quitRequested() && !launch()) return Finding{m_given, "the game did not start again"};
        }
        if (!findTheWayBack()) return Finding{m_given, "no way back to the main menu from " + screenNames()};
        if (auto finding = checkEvents()) return finding;
        if (m_driver->quitRequested() && !launch()) return Finding{m_given, "the game did not start again"};
        if (m_options.verbose)
            std::fprintf(stderr, "monkey: %ld inputs, %ld launches, digest %016llx\n", m_given, m_launches,
                         static_cast<unsigned long long>(m_digest));
    }
    return std::nullopt;
}

}  // namespace monkey
