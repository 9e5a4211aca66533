// dexamora-speed: the game's speed figures for this build, drawn with the software renderer. It drives the real game
// (a stored account on the local server, on a stepped clock, so that only work is timed, never waiting; transfers and
// pictures on their own threads as in the game) and a real window for what only a window shows. Each figure is taken
// in a fresh process. "launch" times the desktop program itself from its start to its window, by default and in
// software. Run it through tools/speed, which gives it a display.
#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/GameApplication.h"
#include "desktop/LocalSetup.h"
#include "desktop/Phone.h"
#include "desktop/Window.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "round/Category.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "server/Service.h"
#include "support/LocalizationManager.h"
#include "tools/driver/Driver.h"
#include "tools/driver/GameLaunch.h"
#include "tools/driver/MatchRunner.h"
#include "tools/driver/TreeSearch.h"
#include "tools/speedometer/WindowWatch.h"

namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

/// One launch of the game under the driver, with every frame's cost recorded and drawn by the software renderer.
class Run {
public:
    /// With no `serverUrl`, the game's own local server, started inside the process as the desktop program does.
    explicit Run(const std::string& dataDir, const std::string& serverUrl = {}) {
        desktop::LaunchOptions options;
        options.dataDir = dataDir;
        options.serverUrl = serverUrl;
        options.seed = 7;
        m_setup = std::make_unique<desktop::LocalSetup>(options);
        m_ok = m_setup->prepare();
        if (!m_ok) return;
        m_game = std::make_unique<drive::GameLaunch>(*m_setup);
        m_ok = m_game->ok();
        m_driver = std::make_unique<drive::Driver>(m_game->hooks(), drive::Driver::Work::AsTheGame);
        m_renderer = eng::Renderer::offscreen(640, 1136);
        m_driver->setFrameObserver([this](const drive::FrameCost& cost, const eng::DrawList& list) {
            const auto start = Clock::now();
            if (!m_timed) return;
            if (m_renderer) m_renderer->render(list, {0, 0, 640, 1136}, {640, 1136});
            update.push_back(cost.updateMs);
            whole.push_back(cost.updateMs + cost.drawMs + msSince(start));
        });
    }
    ~Run() {
        if (m_game) m_game->shutdown();
        m_driver.reset();
        m_game.reset();
        eng::UserDefault::purgeShared();
    }
    bool ok() const { return m_ok; }
    drive::Driver& driver() { return *m_driver; }
    void start() { m_driver->start(); }
    /// Whether frames are drawn and recorded; a run that only prepares the account skips both.
    void setTimed(bool timed) { m_timed = timed; }

    bool shows(const std::string& className) const {
        return !find([&](const Json::Value& n) { return n["class"].asString() == className; }).empty();
    }
    std::vector<Json::Value> find(const std::function<bool(const Json::Value&)>& match) const {
        return drive::findVisible(m_driver->tree(), match);
    }
    bool tap(const std::function<bool(const Json::Value&)>& match) {
        const auto found = find(match);
        if (found.empty()) return false;
        const Json::Value& box = found.back()["box"];
        m_driver->tap(box[0].asFloat() + box[2].asFloat() / 2, box[1].asFloat() + box[3].asFloat() / 2);
        return true;
    }
    bool tapText(const std::string& key) {
        const std::string text = LocalizationManager::getInstance()->getLocalizedString(key);
        return tap([&](const Json::Value& n) { return n["text"].asString() == text; });
    }
    bool tapPicture(const std::string& picture) {
        return tap([&](const Json::Value& n) { return n["image"].asString() == picture; });
    }
    /// Frames until the class shows, at most `seconds` of game time; false when it never does. The windows that a
    /// new player meets first are passed: the intro by its start button, a puzzle's how-to by its play button.
    bool waitFor(const std::string& className, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (shows(className)) return true;
            if (shows("IntroWindow")) tapText("lets_start");
            if (shows("TutorialWindow")) tap([](const Json::Value& n) { return n["text"].asString() == "Play"; });
            m_driver->wait(1 / 60.0);
        }
        return shows(className);
    }

    std::vector<double> update, whole;  // per frame, ms

private:
    std::unique_ptr<desktop::LocalSetup> m_setup;
    std::unique_ptr<drive::GameLaunch> m_game;
    std::unique_ptr<drive::Driver> m_driver;
    std::unique_ptr<eng::Renderer> m_renderer;
    bool m_ok = false;
    bool m_timed = true;
};

/// The game in a real window, as the desktop program runs it, on the stored account: the share of a core that the
/// main menu takes while nothing moves, once it has settled; negative when there is no window.
double stillScreenLoad(const std::string& dataDir) {
    desktop::LaunchOptions launch;
    launch.dataDir = dataDir;
    desktop::LocalSetup setup(launch);
    if (!setup.prepare()) return -1;
    GameApplication& game = GameApplication::shared();
    desktop::PhoneOptions phoneOptions;
    phoneOptions.socialServer = setup.serverUrl();
    desktop::Phone phone(phoneOptions);
    phone.install();
    phone.setLifeCycle([&game] { game.didEnterBackground(); }, [&game] { game.willEnterForeground(); });
    GameApplication::Config config;
    config.settingsFile = setup.settingsFile();
    config.serverUrl = setup.serverUrl();
    if (!game.configure(config)) return -1;
    desktop::WindowOptions options;
    options.drawing = eng::Drawing::Software;
    auto window = desktop::DesktopWindow::open(options);
    if (!window) return -1;
    window->setLifecycle(&game);
    game.applicationDidFinishLaunching();
    // Settle for 3 s, then measure 5 s; the window's loop ends on the quit event that a timer thread sends.
    double cpuAtStart = 0;
    Clock::time_point wallAtStart;
    std::thread timer([&] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        cpuAtStart = cpuSeconds();
        wallAtStart = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(5));
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    window->run();
    timer.join();
    const double share = (cpuSeconds() - cpuAtStart) / (msSince(wallAtStart) / 1000);
    game.shutdown();
    window.reset();
    eng::Director::shutdown();
    eng::UserDefault::purgeShared();
    return share;
}

/// The local game server on the player's data folder, as the game starts it, but with computer players that move
/// at once when told to and never invite, and coins that grow back in a second; null when it cannot start.
std::unique_ptr<gameserver::GameServer> steppedServer(const std::string& dataDir) {
    namespace fs = std::filesystem;
    const fs::path bin = desktop::programFolder();
    std::string error;
    auto options = desktop::localServerOptions(dataDir, (bin / "../res").string(),
                                               (bin / "../../../resources/settings.json").string(), &error);
    if (!options) return nullptr;
    options->botTickSeconds = 0;
    options->seed = 5;
    options->config.coinPeriodSeconds = 1;
    auto server = std::make_unique<gameserver::GameServer>(std::move(*options));
    if (!server->start()) return nullptr;
    return server;
}

struct LongSession {
    double afterFive = -1, afterFifty = -1;  // resident MiB
    double slowestFrame = 0;                 // ms of game work and draw list, matches 6 to 50
};

/// Resident memory after 5 and after 50 whole matches against the computer players, each started from the main
/// menu, on a server of its own whose computer players move at once and whose coins grow back in a second; and the
/// slowest frame after the first five, when the pictures that went since have to be read again.
LongSession memoryOverMatches(const std::string& dataDir) {
    namespace fs = std::filesystem;
    const auto server = steppedServer(dataDir);
    if (!server) return {};
    desktop::LaunchOptions launch;
    launch.dataDir = dataDir;
    launch.serverUrl = server->baseUrl();
    launch.language = "en";
    launch.seed = 7;
    desktop::LocalSetup setup(launch);
    if (!setup.prepare()) return {};
    auto game = std::make_unique<drive::GameLaunch>(setup);
    drive::Driver driver(game->hooks(), drive::Driver::Work::AsTheGame);
    driver.start();
    double slowest = 0;
    int played = 0;
    driver.setFrameObserver([&](const drive::FrameCost& cost, const eng::DrawList&) {
        if (played >= 5) slowest = std::max(slowest, cost.updateMs + cost.drawMs);
    });
    double afterFive = -1, afterFifty = -1;
    for (int match = 1; match <= 50; ++match) {
        drive::MatchRunner runner(
            driver, [&server] { server->service().tickBots(0); }, true);
        if (!runner.finish(600)) {
            std::printf("match %d stopped after: %s\n", match, runner.lastAction().c_str());
            break;
        }
        // The finished match leaves the server's lists, so that the menu's lists stay short and the start buttons
        // in view; the menu refreshes on a pull.
        {
            gameserver::Db db;
            db.open((fs::path(dataDir) / "server" / "server.sqlite").string());
            db.exec("DELETE FROM games WHERE status <> '00-INPROGRESS'");
        }
        driver.events();  // what the driver noted for its caller
        driver.back();
        driver.wait(2);
        driver.down(320, 500);
        for (int y = 520; y <= 800; y += 20) {
            driver.move(320, static_cast<float>(y));
            driver.wait(drive::Driver::kFrame);
        }
        driver.up(320, 800);
        driver.wait(2);
        played = match;
        if (match == 5) afterFive = residentMiB();
        if (match == 50) afterFifty = residentMiB();
    }
    game->shutdown();
    game.reset();
    eng::UserDefault::purgeShared();
    server->stop();
    return {afterFive, afterFifty, slowest};
}

void line(const char* what, double value, const char* unit, const char* target) {
    std::printf("%-58s %9.2f %-4s (target %s)\n", what, value, unit, target);
}

/// Runs `phase` in a child process, so that each figure starts from a fresh process as a launch does and no phase's
/// memory or caches reach the next; the phase's exit code, or 1 when it died.
int inOwnProcess(const std::function<int()>& phase) {
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child < 0) return phase();
    if (child == 0) {
        const int code = phase();
        std::fflush(stdout);
        std::_Exit(code);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 1;
    return WEXITSTATUS(status);
}

int windowOpen() {
    const auto start = Clock::now();
    std::string error;
    desktop::WindowOptions options;
    options.drawing = eng::Drawing::Software;
    auto window = desktop::DesktopWindow::open(options, &error);
    if (window)
        line("window open", msSince(start), "ms", "200 ms");
    else
        std::printf("window open: no window (%s)\n", error.c_str());
    return 0;
}

/// The stored account: a guest logs in once and plays a first match. A new player's menu guides to that match with a
/// moving arrow until one is finished; the menus measured after it are the ones a player sees from then on.
int storedAccount(const std::string& dataDir) {
    const auto server = steppedServer(dataDir);
    if (!server) return 1;
    Run first(dataDir, server->baseUrl());
    if (!first.ok()) return 1;
    first.setTimed(false);
    first.start();
    first.driver().wait(1);
    first.tapText("play_now_sign_later");
    if (!first.waitFor("MainMenuLayer", 10)) {
        std::printf("the guest log-in did not reach the main menu\n");
        return 1;
    }
    drive::MatchRunner runner(first.driver(), [&server] { server->service().tickBots(0); });
    if (!runner.finish(600)) {
        std::printf("the first match stopped after: %s\n", runner.lastAction().c_str());
        return 1;
    }
    return 0;
}

int stillScreen(const std::string& dataDir) {
    const double still = stillScreenLoad(dataDir);
    if (still >= 0) line("a still screen (the main menu), share of one core", 100 * still, "%", "1 %");
    return 0;
}

/// One start of the desktop program on the stored account, as a player starts it.
struct LaunchFigures {
    double windowMs = 0;      // from the start to its window being mapped (for the last time)
    double memoryMiB = 0;     // resident, 5 s after the start
    double stillPercent = 0;  // of one core, from 5 s to 8 s after the start (the main menu standing still)
};

std::string statusField(pid_t pid, std::string_view field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string text; std::getline(status, text);)
        if (text.starts_with(field) && text.size() > field.size() && text[field.size()] == ':')
            return text.substr(field.size() + 1);
    return {};
}

/// Seconds of processor time the process has used.
double cpuSecondsOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t end = text.rfind(')');
    if (end == std::string::npos) return 0;
    std::istringstream rest(text.substr(end + 2));
    std::string skip;
    for (int field = 3; field < 14; ++field)
        rest >> skip;
    double user = 0, system = 0;
    rest >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Starts the program with `arguments` and watches the display for its window; none when no window showed.
std::optional<LaunchFigures> launchOnce(const std::string& program, const std::vector<std::string>& arguments,
                                        bool keepRendererVariable) {
    speed::WindowWatch watch;
    if (!watch.open()) return std::nullopt;
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::fflush(stdout);
    const auto start = Clock::now();
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        if (!keepRendererVariable) ::unsetenv("DEXAMORA_RENDERER");
        ::execv(program.c_str(), argv.data());
        std::_Exit(127);
    }
    std::optional<LaunchFigures> figures;
    if (const double ms = watch.msToWindow("Dexamora", start, 10000, 2000); ms >= 0) figures = LaunchFigures{ms};
    watch.close();
    const auto at = [&](double seconds) {
        const auto wait = std::chrono::duration<double>(seconds) - (Clock::now() - start);
        if (wait.count() > 0) std::this_thread::sleep_for(wait);
    };
    if (figures) {
        at(5);
        figures->memoryMiB = std::atof(statusField(child, "VmRSS").c_str()) / 1024;
        const double cpuBefore = cpuSecondsOf(child);
        const auto stillStart = Clock::now();
        at(8);
        figures->stillPercent = 100 * (cpuSecondsOf(child) - cpuBefore) / (msSince(stillStart) / 1000);
    }
    // Asked to quit as a desktop asks; it saves and ends within a few seconds.
    ::kill(child, SIGTERM);
    int status = 0;
    for (int i = 0; i < 100 && ::waitpid(child, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (::waitpid(child, &status, WNOHANG) == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    return figures;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

/// The desktop program started five times each as it starts by default, in software and with OpenGL, in turns: the
/// medians of its time to the window, its memory and its load on a still screen, as a table.
int launchTable(const std::string& dataDir) {
    namespace fs = std::filesystem;
    const std::string program = (fs::path(desktop::programFolder()) / "dexamora").string();
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        bool keepRendererVariable;
        std::vector<double> window, memory, still;
    };
    const std::vector<std::string> common{"--data-dir", dataDir, "--language", "en"};
    std::vector<Row> rows{{"`dexamora` as it starts by default", common, false, {}, {}, {}},
                          {"`dexamora --software`", common, true, {}, {}, {}},
                          {"`dexamora --opengl`", common, true, {}, {}, {}}};
    rows[1].arguments.emplace_back("--software");
    rows[2].arguments.emplace_back("--opengl");
    constexpr int kLaunches = 5;
    for (int launch = 0; launch < kLaunches; ++launch) {
        // Each round starts with another row, so that no row always follows the same one (a launch with OpenGL
        // leaves the display server more to tidy up).
        for (size_t k = 0; k < rows.size(); ++k) {
            Row& row = rows[(k + static_cast<size_t>(launch)) % rows.size()];
            const auto figures = launchOnce(program, row.arguments, row.keepRendererVariable);
            if (!figures) {
                std::printf("launch: %s showed no window\n", row.name);
                return 1;
            }
            row.window.push_back(figures->windowMs);
            row.memory.push_back(figures->memoryMiB);
            row.still.push_back(figures->stillPercent);
        }
    }
    std::printf(
        "\nThe desktop program, median of %d launches: start to the window mapped, memory 5 s later, share of "
        "a core from 5 s to 8 s (targets: at most 80 ms and 60 MiB; the default within 10 %% of software)\n\n",
        kLaunches);
    std::printf("| Program | Window, ms | Memory, MiB | Still, %% of a core |\n|---|---|---|---|\n");
    for (const Row& row : rows)
        std::printf("| %s | %.0f | %.1f | %.1f |\n", row.name, median(row.window), median(row.memory),
                    median(row.still));
    return 0;
}

/// Launch to the main menu on the stored account, the memory there, screen changes and the busiest puzzle's round.
int launchAndPlay(const std::string& dataDir) {
    const auto launchStart = Clock::now();
    Run run(dataDir);
    if (!run.ok()) return 1;
    run.start();
    const bool menu = run.waitFor("MainMenuLayer", 10);
    run.driver().wait(1 / 60.0);  // drawn once
    line("launch to the main menu drawn (stored account, local server)", msSince(launchStart), "ms", "300 ms");
    if (!menu) return 1;
    run.driver().wait(2);
    line("memory at the main menu", residentMiB(), "MiB", "85 MiB");

    // Screen changes: the frames from each tap to two seconds after it.
    std::vector<double> changes;
    const auto change = [&](const std::function<bool()>& tap) {
        const size_t before = run.whole.size();
        tap();
        run.driver().wait(2);
        changes.insert(changes.end(), run.whole.begin() + static_cast<long>(before), run.whole.end());
    };
    change([&] { return run.tapText("start_game"); });
    change([&] { return run.tapPicture("zx-mainmenu-random-b.png"); });
    change([&] { return run.tapPicture("zx-button-play.png"); });
    // The busiest puzzle: the bubbles, which drift all round long.
    eng::random().seed(2);
    change([&] { return run.tapPicture("zx-category-logic.png"); });
    if (!run.waitFor("NumberOrder", 10)) {
        std::printf("the bubbles round did not start\n");
        return 1;
    }
    run.driver().wait(3);  // past the round's start overlay
    // The round until its time is up; what follows is a screen change.
    const size_t roundStart = run.whole.size();
    const auto timeIsUp = [&run] {
        return !run.find([](const Json::Value& n) { return n["tag"].asInt() == Category::kTimeUpTag; }).empty();
    };
    for (int second = 0; second < 90 && !timeIsUp(); ++second) {
        // A tap somewhere on the field each second, on a bubble or beside one.
        run.driver().tap(static_cast<float>(100 + (second * 97) % 440), static_cast<float>(300 + (second * 53) % 600));
        for (int frame = 0; frame < 58 && !timeIsUp(); ++frame)
            run.driver().wait(drive::Driver::kFrame);
    }
    const size_t roundEnd = run.whole.size();
    run.driver().wait(3);  // the round's end, then the next screen
    changes.insert(changes.end(), run.whole.begin() + static_cast<long>(roundEnd), run.whole.end());
    const std::vector<double> roundUpdate(run.update.begin() + static_cast<long>(roundStart),
                                          run.update.begin() + static_cast<long>(roundEnd));
    const std::vector<double> roundWhole(run.whole.begin() + static_cast<long>(roundStart),
                                         run.whole.begin() + static_cast<long>(roundEnd));
    line("game work per frame, busiest puzzle, 99th percentile", percentile(roundUpdate, 0.99), "ms", "1 ms");
    line("the same with drawing, 99th percentile", percentile(roundWhole, 0.99), "ms", "8 ms");
    line("slowest frame of the round", percentile(roundWhole, 1.0), "ms", "16 ms");
    line("slowest frame of a screen change", percentile(changes, 1.0), "ms", "50 ms");
    return 0;
}

int longSession(const std::string& dataDir) {
    const LongSession session = memoryOverMatches(dataDir);
    if (session.afterFive < 0 || session.afterFifty < 0) {
        std::printf("the 50 matches did not all finish\n");
        return 1;
    }
    line("memory after 5 matches", session.afterFive, "MiB", "-");
    line("memory after 50 matches, change against after 5",
         100 * (session.afterFifty - session.afterFive) / session.afterFive, "%", "within 5 %");
    line("slowest frame of matches 6 to 50, before drawing", session.slowestFrame, "ms", "50 ms");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    eng::setLogQuiet(true);
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / ("dexamora-speed-" + std::to_string(::getpid()));
    fs::remove_all(data);
    int code = 0;
    if (argc > 1 && std::string_view(argv[1]) == "matches") {
        code = inOwnProcess([&] { return longSession(data.string()); });
    } else if (argc > 1 && std::string_view(argv[1]) == "launch") {
        code = inOwnProcess([&] { return storedAccount(data.string()); });
        if (code == 0) code = launchTable(data.string());
    } else {
        std::printf("Dexamora speed, release build, software renderer\n");
        code = inOwnProcess(windowOpen);
        if (code == 0) code = inOwnProcess([&] { return storedAccount(data.string()); });
        if (code == 0) code = inOwnProcess([&] { return stillScreen(data.string()); });
        if (code == 0) code = inOwnProcess([&] { return launchAndPlay(data.string()); });
    }
    fs::remove_all(data);
    return code;
}
