/*
 * Keeps texts' sizes and pictures in a list ordered by last use, with an index of string views
 * over the keys stored in its entries. Measuring and rendering both fetch or make the entry, fill
 * in what it lacks, then trim from the back.
 */
#include "engine/render/TextCache.h"

#include "engine/core/MainThread.h"

namespace eng {

namespace {
constexpr size_t kEntryOverhead = 128;  // bookkeeping, so that entries without a picture still count
}

TextCache& TextCache::shared() {
    static TextCache cache;
    return cache;
}

TextCache::Entry& TextCache::entryFor(const TextRequest& request) {
    ENG_MAIN_THREAD_ONLY();
    std::string key = request.key();
    if (auto found = m_index.find(key); found != m_index.end()) {
        // Splicing moves the node without copying it, so the iterator and the key view held by the
        // index stay valid.
        m_entries.splice(m_entries.begin(), m_entries, found->second);
        return *found->second;
    }
    m_entries.emplace_front();
    m_entries.front().key = std::move(key);
    Entry& entry = m_entries.front();
    entry.bytes = kEntryOverhead + entry.key.size();
    m_bytes += entry.bytes;
    m_index.emplace(entry.key, m_entries.begin());
    return entry;
}

Size TextCache::measure(const TextRequest& request) {
    Entry& entry = entryFor(request);
    if (!entry.size) entry.size = TextRasterizer::measure(request);
    const Size size = *entry.size;
    trim();
    return size;
}

RenderedText TextCache::render(const TextRequest& request) {
    Entry& entry = entryFor(request);
    if (!entry.rendered) {
        entry.rendered = TextRasterizer::render(request);
        entry.size = entry.rendered->contentSize;
        ++m_renders;
        if (const Texture* texture = entry.rendered->texture.get()) {
            const size_t pixels = texture->pixels().size();
            entry.bytes += pixels;
            m_bytes += pixels;
        }
    }
    RenderedText result = *entry.rendered;
    trim();
    return result;
}

void TextCache::trim() {
    // Stops at one entry, so the one in use, at the front, survives even a limit of 0.
    while (m_bytes > m_limit && m_entries.size() > 1) {
        Entry& oldest = m_entries.back();
        m_bytes -= oldest.bytes;
        // Erased before the pop, because the index's key is a view of the entry's string.
        m_index.erase(oldest.key);
        m_entries.pop_back();
    }
}

void TextCache::setByteLimit(size_t bytes) {
    m_limit = bytes;
    trim();
}

void TextCache::clear() {
    m_index.clear();
    m_entries.clear();
    m_bytes = 0;
}

}  // namespace eng
