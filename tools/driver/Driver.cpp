/*
 * Plays the game from text commands and answers each with JSON. A line goes through execute() to
 * run(), which turns it into touches, keys, hook calls or frames. The manual clock moves only in
 * frame(), which first settles the network replies, then updates the director and draws. The
 * constructor sets listeners on the engine's shared objects; they collect sounds, Java calls,
 * message boxes and missing files until events() takes them. The destructor removes those
 * listeners, so two drivers must not be alive at once.
 */
#include "Driver.h"

#include <cxxabi.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <sstream>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/MessageBox.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/java/JavaBridge.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/TextInput.h"

namespace drive {

namespace {

// Gives the node's real class, as typeid looks through the reference. The demangled name comes
// from malloc, so it is released with free. If demangling fails, the raw name is used.
// "eng::Layer" becomes "Layer", while other namespaces stay.
std::string className(const eng::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string result = status == 0 && name ? name.get() : mangled;
    if (result.rfind("eng::", 0) == 0) result.erase(0, 5);
    return result;
}

double round2(double v) { return std::round(v * 100) / 100; }

Json::Value describeTree(const eng::Node& node) {
    Json::Value out(Json::objectValue);
    out["class"] = className(node);
    out["tag"] = node.getTag();
    out["visible"] = node.isVisible();
    const eng::Size size = node.getContentSize();
    // The content rectangle starts at the node's own 0,0. After the transform it is in world
    // coordinates, the ones that touches use.
    const eng::Rect box = node.nodeToWorldTransform().apply(eng::Rect{0, 0, size.width, size.height});
    Json::Value b(Json::arrayValue);
    for (double v : {box.minX(), box.minY(), box.size.width, box.size.height})
        b.append(round2(v));
    out["box"] = b;
    // The node fills in what applies to it. Text, image and enabled are left out of the answer
    // when the node has none, so a missing key differs from an empty text.
    eng::NodeFacts facts;
    node.describe(facts);
    if (facts.hasText) out["text"] = facts.text;
    if (facts.hasImage) out["image"] = facts.image;
    if (facts.isButton) out["enabled"] = facts.enabled;
    Json::Value children(Json::arrayValue);
    // Hidden nodes are included as well, with `visible` false, and it is left to the reader of the
    // tree to skip them.
    for (const auto& child : node.getChildren())
        children.append(describeTree(*child));
    out["children"] = children;
    return out;
}

// Needs two numbers in a row. Whatever follows them is ignored.
bool parseNumbers(const std::string& text, float& x, float& y) {
    std::istringstream in(text);
    return static_cast<bool>(in >> x >> y);
}

Json::Value failure(const std::string& error) {
    Json::Value out(Json::objectValue);
    out["ok"] = false;
    out["error"] = error;
    return out;
}

Json::Value success() {
    Json::Value out(Json::objectValue);
    out["ok"] = true;
    return out;
}

}  // namespace

// Drops the line ending and leading spaces, then splits at the first space. "type a b\r\n" gives
// "type" and "a b". Later spaces stay, as they may be part of typed text or a file name.
std::pair<std::string, std::string> splitCommand(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    while (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);
    const size_t space = line.find(' ');
    if (space == std::string_view::npos) return {std::string(line), {}};
    return {std::string(line.substr(0, space)), std::string(line.substr(space + 1))};
}

Driver::Driver(Hooks hooks, Work work) : m_hooks(std::move(hooks)), m_clock(std::make_shared<eng::ManualClock>()) {
    // Set first, so that all that follows already runs on the driver's time.
    eng::setClock(m_clock);
    // Replies wait for the frame chosen below. Repeatable transfers run inside the send, in the order sent.
    const bool repeatable = work == Work::Repeatable;
    eng::HttpClient::shared().setSynchronous(repeatable);
    eng::HttpClient::shared().setHoldingReplies(true);
    eng::TextureCache::shared().setSynchronous(repeatable);
    // Hooks the caller has set are kept, and the empty ones get the engine's own. launch, tick,
    // background and foreground may stay empty and are checked where they are used.
    if (!m_hooks.waitForRequests) m_hooks.waitForRequests = [] { eng::HttpClient::shared().waitForIdle(); };
    if (!m_hooks.sheet) m_hooks.sheet = [] { return eng::Director::shared().overlay(); };
    // This listener and the ones below hold `this`, which is why the destructor has to clear them.
    eng::java::setCallListener([this](std::string_view classPath, std::string_view method, const auto&) {
        noteJavaCall(std::string(classPath) + "." + std::string(method));
    });
    if (!m_hooks.typeText)
        m_hooks.typeText = [](const std::string& text) { eng::TextInput::shared().insertText(text); };
    if (!m_hooks.pressEnter) m_hooks.pressEnter = [] { eng::TextInput::shared().enter(); };
    if (!m_hooks.screenshot) m_hooks.screenshot = [](const std::string& path) { return eng::saveScreenshot(path); };
    // No sound device is opened, but the names of played sounds still reach the listener.
    eng::AudioEngine::setDeviceAllowed(false);
    eng::AudioEngine::shared().setPlayListener([this](std::string_view name) { noteSound(std::string(name)); });
    eng::MessageBox::setPresenter([this](std::string_view title, std::string_view message) {
        noteMessageBox(std::string(title), std::string(message));
    });
    eng::FileUtils::shared().setMissingListener(
        [this](std::string_view kind, std::string_view name) { noteMissing(std::string(kind), std::string(name)); });
}

// The order matters. Transfers are shut down first, then work already queued for the main thread
// runs while the director still exists. The listeners go before the director, so nothing is noted
// in a driver that is being destroyed, and the clock goes last.
Driver::~Driver() {
    m_touch.reset();
    eng::HttpClient::shared().shutdown();
    eng::HttpClient::shared().setHoldingReplies(false);
    eng::HttpClient::shared().setSynchronous(false);
    eng::TextureCache::shared().setSynchronous(false);
    eng::drainMainThreadQueue();
    eng::AudioEngine::shared().setPlayListener(nullptr);
    eng::MessageBox::setPresenter(nullptr);
    eng::java::setCallListener(nullptr);
    eng::FileUtils::shared().setMissingListener(nullptr);
    eng::Director::shutdown();
    eng::setClock(nullptr);
}

// Launches the game and runs one frame, so there is a scene to look at before the first command.
void Driver::start() {
    if (m_hooks.launch) m_hooks.launch();
    frame(Replies::All);
}

// Runs one frame. With All it waits for open requests and hands over every reply; with Chosen it
// hands over those the reply choice picks, if one is set; with None the replies stay held.
void Driver::frame(Replies replies) {
    eng::HttpClient& http = eng::HttpClient::shared();
    if (replies == Replies::All && m_hooks.waitForRequests) m_hooks.waitForRequests();
    if (replies == Replies::All) http.releaseReplies();
    if (replies == Replies::Chosen && m_replyChoice && http.heldReplies() > 0) http.releaseReplies(m_replyChoice);
    // The clock moves before the update, so code that reads the time sees this frame's.
    m_clock->advance(kFrame);
    if (m_hooks.tick) m_hooks.tick();
    eng::Director& director = eng::Director::shared();
    using Ms = std::chrono::duration<double, std::milli>;
    const auto start = std::chrono::steady_clock::now();
    director.mainLoop(static_cast<float>(kFrame));
    const auto updated = std::chrono::steady_clock::now();
    // Drawing into a list costs what a frame costs, and keeps culling and lazy work honest.
    eng::DrawList list;
    director.drawScene(list);
    // The observer gets two times in milliseconds, for updating and for drawing, and the list that
    // was drawn.
    if (m_observer)
        m_observer({Ms(updated - start).count(), Ms(std::chrono::steady_clock::now() - updated).count()}, list);
    // When the game itself ends the director, that counts as a quit, and wait() stops early.
    if (director.isEnding()) m_quit = true;
}

void Driver::wait(double seconds, bool finishRequests) {
    // Rounds to the nearest whole frame and runs at least one, so "wait 0" still moves the game
    // on.
    const long frames = std::max(1L, std::lround(seconds / kFrame));
    for (long i = 0; i < frames && !m_quit; ++i)
        frame(finishRequests ? Replies::All : Replies::None);
}

void Driver::down(float x, float y) {
    // There is one finger. If it is still down, it is lifted where it last was before the new
    // touch begins.
    if (m_touch) up(m_touch->getLocation().x, m_touch->getLocation().y);
    m_touch = eng::make<eng::Touch>(m_nextTouchId++, eng::Vec2{x, y});
    eng::Director::shared().touchDispatcher().touchBegan(m_touch.get());
}

void Driver::move(float x, float y) {
    if (!m_touch) return;
    if (m_touch->getLocation() == eng::Vec2{x, y}) return;  // a still finger sends no move
    m_touch->moveTo({x, y});
    eng::Director::shared().touchDispatcher().touchMoved(m_touch.get());
}

void Driver::up(float x, float y) {
    if (!m_touch) return;
    // Moves to the last place first, so the game sees the finger arrive there before it is lifted.
    move(x, y);
    // Takes the touch out of the driver before the dispatch, so no finger counts as down while the
    // game reacts, and the local reference keeps the touch alive until then.
    const eng::Ref<eng::Touch> touch = std::move(m_touch);
    eng::Director::shared().touchDispatcher().touchEnded(touch.get());
}

void Driver::tap(float x, float y) {
    down(x, y);
    // A frame between down and up lets the game show and handle the pressed state.
    frame(Replies::Chosen);
    up(x, y);
    frame(Replies::Chosen);
}

void Driver::back() { eng::Director::shared().keypadDispatcher().dispatchBack(); }

Json::Value Driver::tree() const {
    Json::Value root(Json::objectValue);
    eng::Director& director = eng::Director::shared();
    if (eng::Scene* scene = director.getRunningSceneRoot()) root = describeTree(*scene);
    if (m_hooks.sheet) {
        // The sheet is listed as a last child of the root, and only when it has something on it.
        // With no running scene the root is an empty object that gets just this child.
        if (eng::Node* sheet = m_hooks.sheet(); sheet && sheet->getChildrenCount() > 0) {
            root["children"].append(describeTree(*sheet));
        }
    }
    return root;
}

// Hands over what has gathered and leaves empty lists behind, so each event is reported once.
Json::Value Driver::events() {
    Json::Value out(Json::objectValue);
    out["sounds"] = std::exchange(m_sounds, Json::Value(Json::arrayValue));
    out["javaCalls"] = std::exchange(m_javaCalls, Json::Value(Json::arrayValue));
    out["messageBoxes"] = std::exchange(m_messageBoxes, Json::Value(Json::arrayValue));
    out["missing"] = std::exchange(m_missing, Json::Value(Json::arrayValue));
    return out;
}

void Driver::noteSound(const std::string& name) { m_sounds.append(name); }
void Driver::noteJavaCall(const std::string& call) { m_javaCalls.append(call); }
void Driver::noteMessageBox(const std::string& title, const std::string& message) {
    Json::Value box(Json::objectValue);
    box["title"] = title;
    box["message"] = message;
    m_messageBoxes.append(std::move(box));
}
void Driver::noteMissing(const std::string& kind, const std::string& name) {
    Json::Value item(Json::objectValue);
    item["kind"] = kind;
    item["name"] = name;
    m_missing.append(std::move(item));
}

Json::Value Driver::run(std::string_view line) {
    const auto [command, rest] = splitCommand(line);
    float x = 0, y = 0;
    // Both run frames for the given time. "wait" lets all requests finish, while "spin" leaves
    // their replies held, which shows the game as it waits for the network.
    if (command == "wait" || command == "spin") {
        double seconds = 0;
        std::istringstream in(rest);
        // Refuses a missing or unreadable number as well as one out of range, before any frame has
        // run.
        if (!(in >> seconds) || seconds < 0 || seconds > 3600) return failure("wait takes seconds, 0 to 3600");
        wait(seconds, command == "wait");
        return success();
    }
    if (command == "tap" || command == "down" || command == "move" || command == "up") {
        // The numbers are checked before the finger is touched, so a bad line changes nothing.
        if (!parseNumbers(rest, x, y)) return failure(command + " takes X Y");
        if (command == "tap") tap(x, y);
        if (command == "down") down(x, y);
        if (command == "move") move(x, y);
        if (command == "up") up(x, y);
        return success();
    }
    if (command == "type") {
        if (!m_hooks.typeText) return failure("no text input");
        m_hooks.typeText(rest);
        return success();
    }
    if (command == "enter") {
        if (!m_hooks.pressEnter) return failure("no text input");
        m_hooks.pressEnter();
        return success();
    }
    if (command == "back") {
        back();
        return success();
    }
    if (command == "background" || command == "foreground") {
        const auto& hook = command == "background" ? m_hooks.background : m_hooks.foreground;
        // A missing hook is no error: the command still answers ok.
        if (hook) hook();
        return success();
    }
    if (command == "tree") {
        Json::Value out = success();
        out["root"] = tree();
        return out;
    }
    if (command == "events") {
        Json::Value out = success();
        const Json::Value happened = events();
        // Puts the four lists beside "ok", at the top level of the answer.
        for (const auto& key : happened.getMemberNames())
            out[key] = happened[key];
        return out;
    }
    if (command == "shot") {
        // The rest of the line is the file name, spaces included.
        if (rest.empty()) return failure("shot takes FILE");
        if (!m_hooks.screenshot) return failure("no renderer");
        if (!m_hooks.screenshot(rest)) return failure("cannot write " + rest);
        return success();
    }
    if (command == "quit") {
        // Sets a flag and nothing more. Whoever feeds in the lines has to ask quitRequested() and
        // stop.
        m_quit = true;
        return success();
    }
    // An empty line ends up here too, with an empty command name.
    return failure("unknown command: " + command);
}

std::string Driver::execute(std::string_view line) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, run(line));
}

}  // namespace drive
