#pragma once
// The engine's log: one line a message, to standard error, and to an optional sink (the driver keeps its own).

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace eng {

void logLine(std::string_view line);
/// Receives every line in addition to standard error; empty restores the default.
void setLogSink(std::function<void(std::string_view)> sink);
/// Silences standard error (the sink still sees everything).
void setLogQuiet(bool quiet);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace eng
