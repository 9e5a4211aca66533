#pragma once
// Parsed scene files by full path. A file is parsed once and its tree kept; a file rewritten since (another stamp)
// is parsed again. Nodes are built fresh from the kept tree at every reading.

#include <json/value.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

class SceneFileCache {
public:
    static SceneFileCache& shared();

    /// The parsed document of the file at `path`; null with `error` set when it cannot be read or parsed.
    std::shared_ptr<const Json::Value> document(const std::string& path, std::string& error);

    /// How many times a file was read and parsed (for tests of the cache).
    size_t parseCount() const { return m_parses; }
    void clear() { m_documents.clear(); }

    /// Scene files above this size are refused.
    static constexpr size_t kMaxFileBytes = 4 << 20;

private:
    struct Entry {
        uint64_t stamp;
        std::shared_ptr<const Json::Value> document;
    };
    std::unordered_map<std::string, Entry> m_documents;
    size_t m_parses = 0;
};

}  // namespace eng
