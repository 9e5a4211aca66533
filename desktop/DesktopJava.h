#pragma once
// The desktop's stand-in for the phone's Java part: a registry of handlers by class path, method and signature. A
// call that names no registered method finds nothing, as a missing Java method would.

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "engine/java/JavaBridge.h"

namespace desktop {

class DesktopJava : public eng::java::Bridge {
public:
    using Args = std::vector<eng::java::Value>;
    using Handler = std::function<eng::java::Value(const Args& args)>;

    /// Registers (or replaces) the method; its arguments always fit the signature when it runs.
    void add(std::string classPath, std::string method, std::string signature, Handler handler);
    bool has(std::string_view classPath, std::string_view method, std::string_view signature) const;
    void remove(std::string_view classPath, std::string_view method, std::string_view signature);

    std::optional<eng::java::Value> callStatic(std::string_view classPath, std::string_view method,
                                               std::string_view signature, const Args& args) override;

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, Handler, std::less<>> m_methods;
};

// Readers of a handler's arguments, which the registry has already checked against the signature.
inline const std::string& textArg(const DesktopJava::Args& args, size_t i) {
    static const std::string empty;
    const auto* text = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
    return text ? *text : empty;
}
inline bool boolArg(const DesktopJava::Args& args, size_t i) {
    const auto* b = i < args.size() ? std::get_if<bool>(&args[i]) : nullptr;
    return b && *b;
}
inline int intArg(const DesktopJava::Args& args, size_t i) {
    const auto* n = i < args.size() ? std::get_if<int>(&args[i]) : nullptr;
    return n ? *n : 0;
}

}  // namespace desktop
