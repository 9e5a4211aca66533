#pragma once
// Work handed to the main thread from other threads (HTTP replies, decoded pictures). The director runs what is queued
// at the start of each frame, so a reply always arrives on a later frame than its request.

#include <functional>

namespace eng {

void postToMainThread(std::function<void()> work);
/// Runs everything queued so far; work queued meanwhile waits for the next call. Answers how many ran.
size_t drainMainThreadQueue();
/// Whether anything waits.
bool mainThreadQueueEmpty();

}  // namespace eng
