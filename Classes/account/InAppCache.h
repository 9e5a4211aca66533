#pragma once
// The coin store's copy of the last good "/inapp" reply: the file "inApp.tec" in the writable folder holds
// {"dataList": the reply's whole body, "hash": md5 of that body followed by the cache constant}, and the user default
// "inapp-v" the pack-list version it was written for. The constant (the setting "inAppCacheConstant") proves that
// the program wrote the file.

#include <optional>
#include <string>
#include <string_view>

class InAppCache {
public:
    static constexpr const char* kFileName = "inApp.tec";
    static constexpr const char* kVersionKey = "inapp-v";

    /// The cached body when the file is current for `version` and its hash holds; none otherwise.
    static std::optional<std::string> read(float version);
    /// Replaces the file whole, then records the version; false (and no version) when the file is not safe.
    static bool write(std::string_view body, float version);

    static std::string hashOf(std::string_view body);
    static std::string path();
};

/// RFC 4648 standard alphabet, padded.
std::string base64Encode(std::string_view bytes);
