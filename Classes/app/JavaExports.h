#pragma once
// Shared by the exported functions that the app's Java part calls: each converts its arguments, tells the listener
// (tests hear every call with its converted arguments), and runs its entry, on the main thread when the entry
// changes the game.

#include <jni.h>

#include <functional>
#include <string_view>
#include <vector>

#include "engine/java/JavaValue.h"

namespace javaexports {

using Listener = std::function<void(std::string_view name, const std::vector<eng::java::Value>& args)>;
/// Hears every export on Java's thread, before its entry runs. Empty removes it.
void setListener(Listener listener);
void heard(std::string_view name, const std::vector<eng::java::Value>& args = {});

/// Queues the work for the main thread, so that it runs at the start of the next frame.
void onMainThread(std::function<void()> work);

}  // namespace javaexports

#define ZX_EXPORT extern "C" JNIEXPORT
