#pragma once
// The game without a window, on a stepped clock. Each command line is answered by one line of JSON; the journeys use
// the same class as a library. Points are design points, origin bottom left.

#include <json/json.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace eng {
class DrawList;
class ManualClock;
class Node;
class Touch;
}  // namespace eng

namespace drive {

/// What the driver needs of the game and of the platform; each is optional.
struct Hooks {
    std::function<void()> launch;
    std::function<void()> background;
    std::function<void()> foreground;
    /// Blocks until no request is in flight and every reply is queued for the main thread.
    std::function<void()> waitForRequests;
    /// Writes the current frame as PNG; false on failure.
    std::function<bool(const std::string& path)> screenshot;
    std::function<void(const std::string& utf8)> typeText;
    std::function<void()> pressEnter;
    /// Nodes shown over the scene by the desktop (sheets), if any.
    std::function<eng::Node*()> sheet;
    /// Before each frame, once the clock has moved: work that follows the stepped clock (the local server's
    /// computer players).
    std::function<void()> tick;
};

/// What one frame cost, in milliseconds of real time: the game's work (timers, actions, replies) and drawing it into
/// a list; the observer may add what it spends on the list.
struct FrameCost {
    double updateMs = 0;
    double drawMs = 0;
};

class Driver {
public:
    static constexpr double kFrame = 1.0 / 60;
    using FrameObserver = std::function<void(const FrameCost& cost, const eng::DrawList& list)>;
    /// Whether a touch's frame hands over the held reply at this place among those held (0 is the oldest).
    using ReplyChoice = std::function<bool(size_t place)>;

    /// How transfers and picture decoding run. `Repeatable`: inside the call that starts them, so that a run is a
    /// function of its inputs. `AsTheGame`: on their own threads, as in the game, each frame first waiting for the
    /// transfers under way outside its timed work; for figures of what frames cost.
    enum class Work { Repeatable, AsTheGame };

    explicit Driver(Hooks hooks, Work work = Work::Repeatable);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Starts the game and runs its first frame.
    void start();
    /// Runs one command; the answer has "ok" and, on failure, "error".
    Json::Value run(std::string_view line);
    /// The same, as one line of compact JSON.
    std::string execute(std::string_view line);
    bool quitRequested() const { return m_quit; }
    /// Told after every frame, with the list it drew; none by default.
    void setFrameObserver(FrameObserver observer) { m_observer = std::move(observer); }
    /// Replies reach the game only on the driver's frames: a frame of `wait` hands over every one, a frame of `spin`
    /// none, and a touch's frame those this chooses (none by default), so that a run is a function of its inputs.
    void setReplyChoice(ReplyChoice choice) { m_replyChoice = std::move(choice); }

    // The commands, for journeys written in C++.
    void wait(double seconds, bool finishRequests = true);
    void tap(float x, float y);
    void down(float x, float y);
    void move(float x, float y);
    void up(float x, float y);
    void back();
    Json::Value tree() const;
    Json::Value events();

    /// What happened since the last events() call.
    void noteSound(const std::string& name);
    void noteJavaCall(const std::string& call);
    void noteMessageBox(const std::string& title, const std::string& message);
    void noteMissing(const std::string& kind, const std::string& name);

private:
    enum class Replies { All, None, Chosen };
    void frame(Replies replies);

    Hooks m_hooks;
    FrameObserver m_observer;
    ReplyChoice m_replyChoice;
    std::shared_ptr<eng::ManualClock> m_clock;
    eng::Ref<eng::Touch> m_touch;  // while a finger is down
    int m_nextTouchId = 1;
    bool m_quit = false;
    Json::Value m_sounds{Json::arrayValue}, m_javaCalls{Json::arrayValue}, m_messageBoxes{Json::arrayValue},
        m_missing{Json::arrayValue};
};

/// Splits a command line into its word and the rest.
std::pair<std::string, std::string> splitCommand(std::string_view line);

}  // namespace drive
