#pragma once
// The one way into the platform's Java part: a static method named by class path, method name and signature. Two
// implementations serve it: JNI on the phone (JniBridge) and the desktop's own services. Calls are made from the main
// thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SourceLocation.h"
#include "engine/java/JavaValue.h"

namespace eng::java {

class Bridge {
public:
    virtual ~Bridge() = default;
    /// The method's result (null for void); none when the class or method cannot be found, or the arguments do not
    /// fit the signature, in which case no call is made.
    virtual std::optional<Value> callStatic(std::string_view classPath, std::string_view method,
                                            std::string_view signature, const std::vector<Value>& args) = 0;
};

/// Installs the bridge (null removes it). Without one, every call finds no method.
void setBridge(std::shared_ptr<Bridge> bridge);
std::shared_ptr<Bridge> bridge();

/// Calls through the installed bridge and tells the listener.
std::optional<Value> callStatic(std::string_view classPath, std::string_view method, std::string_view signature,
                                const std::vector<Value>& args = {});

/// Hears every call made, found or not (the driver lists them).
using CallListener =
    std::function<void(std::string_view classPath, std::string_view method, const std::vector<Value>& args)>;
void setCallListener(CallListener listener);

/// The log line of a method that could not be found: "<source> <line>: error to get methodInfo", the source named
/// from its room down ("Classes/bridges/AdsHandler.cpp").
void logMissingMethod(eng::SourceLocation where = eng::SourceLocation::current());
/// The engine's message box "Assert error" with "<source> function:<function> line:<line>", for calls whose absence
/// the player should not miss.
void assertMissingMethod(std::string_view function, eng::SourceLocation where = eng::SourceLocation::current());
/// A source file named from its room down.
std::string_view sourceName(std::string_view file);

}  // namespace eng::java
