/*
 * Stores handlers in a map and runs the one whose class path, method and signature texts all equal
 * those of the call. Signatures are checked for being usable when added, arguments at each call,
 * so handlers need no checks of their own.
 */
#include "desktop/DesktopJava.h"

#include "engine/core/Log.h"

namespace desktop {

void DesktopJava::add(std::string classPath, std::string method, std::string signature, Handler handler) {
    if (!eng::java::Signature::parse(signature).usable) {
        eng::log("Desktop Java: {}.{} has an unusable signature {}", classPath, method, signature);
        return;
    }
    // Methods that differ only in signature are separate entries, so overloads can stand side by
    // side.
    m_methods[Key{std::move(classPath), std::move(method), std::move(signature)}] = std::move(handler);
}

bool DesktopJava::has(std::string_view classPath, std::string_view method, std::string_view signature) const {
    return m_methods.contains(Key{std::string(classPath), std::string(method), std::string(signature)});
}

void DesktopJava::remove(std::string_view classPath, std::string_view method, std::string_view signature) {
    m_methods.erase(Key{std::string(classPath), std::string(method), std::string(signature)});
}

std::optional<eng::java::Value> DesktopJava::callStatic(std::string_view classPath, std::string_view method,
                                                        std::string_view signature, const Args& args) {
    const auto it = m_methods.find(Key{std::string(classPath), std::string(method), std::string(signature)});
    // An unknown method and unfitting arguments both give no value; only the second is logged.
    if (it == m_methods.end()) return std::nullopt;
    if (!eng::java::Signature::parse(signature).accepts(args)) {
        eng::log("Desktop Java: {}.{} called with arguments that do not fit {}", classPath, method, signature);
        return std::nullopt;
    }
    // A copy: a handler may replace itself.
    const Handler handler = it->second;
    return handler(args);
}

}  // namespace desktop
