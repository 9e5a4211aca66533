/*
 * Keeps one process-wide bridge and one call listener behind a mutex and forwards static calls to
 * them. The listener is told first, so a call made with no bridge installed is still heard. The
 * reporting functions name the caller's source file in shortened form.
 */
#include "engine/java/JavaBridge.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/MessageBox.h"

namespace eng::java {

namespace {
std::mutex g_mutex;
std::shared_ptr<Bridge> g_bridge;
CallListener g_listener;

}  // namespace

std::string_view sourceName(std::string_view file) {
    // The outermost room, so that a test's source keeps its "tests/" in front of the room it mirrors.
    size_t first = std::string_view::npos;
    for (std::string_view room : {"Classes/", "engine/", "desktop/", "tests/"}) {
        const size_t at = file.rfind(room);
        // Only a whole folder name counts: "/src/engine/java/A.cpp" gives "engine/java/A.cpp",
        // while "/src/myengine/A.cpp" falls back to "A.cpp".
        if (at != std::string_view::npos && (at == 0 || file[at - 1] == '/')) first = std::min(first, at);
    }
    if (first != std::string_view::npos) return file.substr(first);
    const size_t slash = file.rfind('/');
    return slash == std::string_view::npos ? file : file.substr(slash + 1);
}

void setBridge(std::shared_ptr<Bridge> bridge) {
    std::lock_guard lock(g_mutex);
    g_bridge = std::move(bridge);
}

std::shared_ptr<Bridge> bridge() {
    std::lock_guard lock(g_mutex);
    return g_bridge;
}

void setCallListener(CallListener listener) {
    std::lock_guard lock(g_mutex);
    g_listener = std::move(listener);
}

std::optional<Value> callStatic(std::string_view classPath, std::string_view method, std::string_view signature,
                                const std::vector<Value>& args) {
    // Both are copied under the lock and used after its release: the mutex is not recursive, so a
    // listener or bridge calling back into these functions would otherwise deadlock. The copied
    // pointer also keeps the bridge alive if setBridge replaces it meanwhile.
    std::shared_ptr<Bridge> target;
    CallListener listener;
    {
        std::lock_guard lock(g_mutex);
        target = g_bridge;
        listener = g_listener;
    }
    if (listener) listener(classPath, method, args);
    if (!target) return std::nullopt;
    return target->callStatic(classPath, method, signature, args);
}

void logMissingMethod(eng::SourceLocation where) {
    log("{} {}: error to get methodInfo", sourceName(where.file_name()), where.line());
}

void assertMissingMethod(std::string_view function, eng::SourceLocation where) {
    MessageBox::show("Assert error",
                     fmt::format("{} function:{} line:{}", sourceName(where.file_name()), function, where.line()));
}

}  // namespace eng::java
