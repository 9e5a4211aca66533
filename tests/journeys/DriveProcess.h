#pragma once
// Programs of the build run as children of the test: the game server, and the game under the driver in a process of
// its own, spoken to over its standard input and output one line at a time, as any outside tool would.

#include <sys/types.h>

#include <string>
#include <vector>

#include "Screen.h"

namespace journey {

/// One child program with a pipe to its standard input and one from its standard output; its standard error goes to
/// a file. Stopped, and waited for, when destroyed.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments, const std::string& errorFile);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool running() const { return m_pid > 0; }
    bool writeLine(const std::string& line);
    /// The next line of its output, without the line break; empty when none comes within the time or it has ended.
    std::string readLine(double timeoutSeconds);
    /// Closes its input and waits for it to end, ending it after the grace time; its exit status, -1 when killed.
    int finish(double graceSeconds);

private:
    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    std::string m_buffer;
};

/// The program of that name beside the running test program; empty when it is not there.
std::string builtProgram(const std::string& name);

/// The game under the driver in its own process, with its own data folder and the given server.
class DriveProcess : public Screen {
public:
    DriveProcess(const std::string& dataDir, const std::string& serverUrl, unsigned seed);
    ~DriveProcess() override;

    bool ok() const { return m_process.running(); }
    Json::Value tree() const override;
    void wait(double seconds) override;
    void tap(float x, float y) override;
    void down(float x, float y) override;
    void move(float x, float y) override;
    void up(float x, float y) override;
    /// One command line; the answer, or {"ok": false} when the process gave none.
    Json::Value command(const std::string& line) override;

private:
    void touch(const char* kind, float x, float y);
    /// Asking for the tree changes nothing in the game, so the pipe is used from const members too.
    Json::Value ask(const std::string& line) const;

    mutable ChildProcess m_process;
};

}  // namespace journey
