/*
 * Writes each line whole under one mutex, so that lines from several threads don't mix.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace eng {

namespace {
std::mutex g_mutex;
std::function<void(std::string_view)> g_sink;
bool g_quiet = false;
}  // namespace

void logLine(std::string_view line) {
    std::lock_guard lock(g_mutex);
    if (!g_quiet) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        if (line.empty() || line.back() != '\n') std::fputc('\n', stderr);
    }
    // Called with g_mutex held, so the sink must not log or call the setters: the mutex isn't
    // recursive.
    if (g_sink) g_sink(line);
}

void setLogSink(std::function<void(std::string_view)> sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

void setLogQuiet(bool quiet) {
    std::lock_guard lock(g_mutex);
    g_quiet = quiet;
}

}  // namespace eng
