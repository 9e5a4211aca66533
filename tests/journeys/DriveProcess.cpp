/*
 * Starts a program with its input and output on pipes and builds a remote-controlled game on top
 * of it. Taps, touches and waits become text lines that go through command to ask, which writes
 * one line and blocks until an answer line, a timeout or the end of the output. Failures are
 * reported by value, not thrown: a missing process id, false, an empty string or an empty object.
 * Shutting down closes the input, asks the child to end, and kills it if the grace time runs out.
 */
#include "DriveProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/storage/Json.h"

// POSIX leaves this declaration to the program; the child is given the same environment as the
// test.
extern char** environ;

namespace journey {

namespace fs = std::filesystem;

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& errorFile) {
    int input[2], output[2];
    // Close-on-exec keeps the parent's pipe ends out of the child, which would otherwise hold its
    // own input open and miss its end. The dup2 copies lose the flag and survive.
    if (::pipe2(input, O_CLOEXEC) != 0) return;
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]), ::close(input[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The pointers lead into the strings of words, so words must stay alive and unchanged until
    // the spawn. The list needs its closing null.
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) m_pid = pid;
    // The parent gives up the child's ends: while it held the output's write end, reading would
    // not see the end when the child exits.
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    m_input = input[1];
    m_output = output[0];
    ::signal(SIGPIPE, SIG_IGN);  // a child that has ended fails the write instead of ending the test
}

// Harmless after an earlier finish, which resets the process id and both pipes to -1.
ChildProcess::~ChildProcess() { finish(10); }

bool ChildProcess::writeLine(const std::string& line) {
    if (m_input < 0) return false;
    const std::string text = line + "\n";
    size_t written = 0;
    // A pipe may take just part of a long line, so the rest is offered again.
    while (written < text.size()) {
        const ssize_t n = ::write(m_input, text.data() + written, text.size() - written);
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

std::string ChildProcess::readLine(double timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (m_output >= 0) {
        // Text already buffered is served before any waiting. If one read brings "a\nb\n", this
        // call returns "a" and the next returns "b" without polling.
        if (const size_t end = m_buffer.find('\n'); end != std::string::npos) {
            std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // The deadline covers the whole line, not each chunk; a partial line stays buffered for
        // the next call.
        if (left.count() <= 0) return {};
        pollfd wanted{m_output, POLLIN, 0};
        if (::poll(&wanted, 1, static_cast<int>(left.count())) <= 0) continue;
        char chunk[65536];
        const ssize_t n = ::read(m_output, chunk, sizeof chunk);
        if (n <= 0) return {};
        m_buffer.append(chunk, static_cast<size_t>(n));
    }
    return {};
}

int ChildProcess::finish(double graceSeconds) {
    if (m_input >= 0) ::close(m_input), m_input = -1;
    int result = -1;
    // The guard matters: kill with -1 would signal every process the test may signal.
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(graceSeconds);
        int status = 0;
        pid_t done = 0;
        while ((done = ::waitpid(m_pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Still running at the deadline. The second, blocking waitpid collects the killed child so
        // that no zombie remains.
        if (done == 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &status, 0);
        } else if (done == m_pid && WIFEXITED(status)) {
            result = WEXITSTATUS(status);
        }
        m_pid = -1;
    }
    if (m_output >= 0) ::close(m_output), m_output = -1;
    return result;
}

std::string builtProgram(const std::string& name) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const fs::path program = self.parent_path() / name;
    return fs::exists(program) ? program.string() : std::string{};
}

namespace {
constexpr double kAnswerSeconds = 120;  // the longest wait of a journey runs far below this
}

DriveProcess::DriveProcess(const std::string& dataDir, const std::string& serverUrl, unsigned seed)
    : m_process(builtProgram("dexamora-drive"),
                {"--data-dir", dataDir, "--server", serverUrl, "--language", "en", "--seed", std::to_string(seed)},
                (fs::path(dataDir) / "drive.log").string()) {}

// The game gets up to 10 seconds to answer before the member's destructor, which runs after this
// body, sends SIGTERM.
DriveProcess::~DriveProcess() {
    if (m_process.writeLine("quit")) m_process.readLine(10);
}

Json::Value DriveProcess::ask(const std::string& line) const {
    if (!m_process.writeLine(line)) return Json::Value{Json::objectValue};
    const Json::Value answer = eng::json::parseOrNull(m_process.readLine(kAnswerSeconds));
    // Anything but an object becomes an empty one, so looking up a key gives null instead of
    // throwing.
    return answer.isObject() ? answer : Json::Value{Json::objectValue};
}

Json::Value DriveProcess::command(const std::string& line) { return ask(line); }

Json::Value DriveProcess::tree() const { return ask("tree")["root"]; }

void DriveProcess::wait(double seconds) { command("wait " + std::to_string(seconds)); }

void DriveProcess::touch(const char* kind, float x, float y) {
    // A tap at 320, 100 is sent as "tap 320.000000 100.000000".
    command(std::string(kind) + " " + std::to_string(x) + " " + std::to_string(y));
}

void DriveProcess::tap(float x, float y) { touch("tap", x, y); }
void DriveProcess::down(float x, float y) { touch("down", x, y); }
void DriveProcess::move(float x, float y) { touch("move", x, y); }
void DriveProcess::up(float x, float y) { touch("up", x, y); }

}  // namespace journey
