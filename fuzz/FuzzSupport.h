#pragma once
// What every fuzz target shares: a quiet, fixed world (a data folder of its own, a manual clock, no sound, no
// network) set up once, and the bytes of an input as text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

/// Sets up the world on the first call; later calls do nothing.
void setUpOnce();
/// The folder the game writes into.
const std::string& dataFolder();

inline std::string_view textOf(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzz
