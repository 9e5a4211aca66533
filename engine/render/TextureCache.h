#pragma once
// Pictures by name, decoded once and shared. A picture is recognised by its content, not its name's ending; a file
// rewritten since it was cached is read again. A missing or broken picture is reported and answers null.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Handler.h"
#include "engine/render/Texture.h"

namespace eng {

class TextureCache {
public:
    static TextureCache& shared();
    TextureCache();
    /// Stops the decoding thread: the picture it is decoding is finished and dropped, the rest are dropped unread.
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    Ref<Texture> addImage(std::string_view name);
    /// Decodes on the cache's one worker thread, in the order asked; the handler gets the texture (or null) on the
    /// main thread on a later frame.
    void addImageAsync(std::string_view name, Handler<void(Texture*)> done);
    /// Decodes inside addImageAsync() on the calling thread (the handler still runs on a later frame), so that a
    /// stepped clock repeats exactly.
    void setSynchronous(bool synchronous);
    Texture* textureForKey(std::string_view name) const;
    void removeTextureForKey(std::string_view name);
    /// Drops the pictures that only the cache holds.
    void removeUnusedTextures();
    /// Drops the least recently asked-for pictures that only the cache holds, until those left take at most the
    /// limit in pixel bytes. Called whenever the running scene changes, so that memory stays flat over a long
    /// session while the pictures that most screens share stay decoded.
    void trimUnusedTextures();
    void setUnusedByteLimit(size_t bytes) { m_unusedLimit = bytes; }
    size_t unusedByteLimit() const { return m_unusedLimit; }
    static constexpr size_t kDefaultUnusedByteLimit = 24u << 20;
    void removeAllTextures() { m_textures.clear(); }
    size_t count() const { return m_textures.size(); }
    /// Pixel bytes of the cached pictures, and of those that only the cache holds.
    size_t bytes() const;
    size_t unusedBytes() const;

    /// RGBA pixels of an encoded picture; false when the bytes are no picture.
    static bool decode(std::string_view bytes, int& width, int& height, std::vector<uint8_t>& pixels);
    /// Encodes RGBA pixels (rows top first) as PNG.
    static bool encodePng(const Texture& texture, std::string& out);
    static bool savePng(const Texture& texture, const std::string& path);

private:
    class Loader;
    struct Entry {
        Ref<Texture> texture;
        uint64_t stamp;
        uint64_t lastUse = 0;  // of m_uses
    };
    void touch(Entry& entry) { entry.lastUse = ++m_uses; }
    std::unordered_map<std::string, Entry> m_textures;  // by full path
    uint64_t m_uses = 0;
    size_t m_unusedLimit = kDefaultUnusedByteLimit;
    std::unique_ptr<Loader> m_loader;
    // Replies from the worker find the cache through this; it is cleared when the cache goes.
    std::shared_ptr<TextureCache*> m_self;
};

}  // namespace eng
