#pragma once
// Rasterised texts, keyed by everything that decides their look and bounded in memory: the least recently used
// go first. Equal requests get the same picture object while it stays in the cache. Main thread only.

#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/TextRasterizer.h"

namespace eng {

class TextCache {
public:
    static TextCache& shared();

    Size measure(const TextRequest& request);
    RenderedText render(const TextRequest& request);

    /// Bytes of pixels kept; the newest entry stays even when it alone is larger.
    void setByteLimit(size_t bytes);
    size_t byteLimit() const { return m_limit; }
    size_t bytes() const { return m_bytes; }
    size_t count() const { return m_entries.size(); }
    /// How many pictures have been drawn since start: changing a label's text draws one, redrawing it none.
    size_t renderCount() const { return m_renders; }
    void clear();

    static constexpr size_t kDefaultByteLimit = 8u << 20;

private:
    struct Entry {
        std::string key;
        std::optional<Size> size;
        std::optional<RenderedText> rendered;
        size_t bytes = 0;
    };
    Entry& entryFor(const TextRequest& request);
    void trim();

    std::list<Entry> m_entries;                                                // most recently used first
    std::unordered_map<std::string_view, std::list<Entry>::iterator> m_index;  // views of the entries' keys
    size_t m_limit = kDefaultByteLimit;
    size_t m_bytes = 0;
    size_t m_renders = 0;
};

}  // namespace eng
