#pragma once
// Work handed to the main thread from other threads (HTTP replies, decoded pictures). The director runs what is queued
// at the start of each frame, so a reply always arrives on a later frame than its request.

#include <functional>

namespace eng {

/// Whether the calling thread is the main one. The first thread to ask claims the part: the director's, as it
/// starts its first frame, or a test's.
bool isMainThread();
/// Stops the program with a message naming `where` when called off the main thread.
void requireMainThread(const char* where);

void postToMainThread(std::function<void()> work);
/// Runs everything queued so far; work queued meanwhile waits for the next call. Answers how many ran.
size_t drainMainThreadQueue();
/// Whether anything waits.
bool mainThreadQueueEmpty();

}  // namespace eng

// Marks a function that only the main thread may call. Debug builds check it, and so does any build that defines
// DEXAMORA_THREAD_CHECKS (the ThreadSanitizer one); elsewhere it costs nothing.
#if !defined(NDEBUG) || defined(DEXAMORA_THREAD_CHECKS)
#define ENG_MAIN_THREAD_ONLY() ::eng::requireMainThread(__func__)
#else
#define ENG_MAIN_THREAD_ONLY() ((void)0)
#endif
