#pragma once
// Pictures by name, decoded once and shared. A picture is recognised by its content, not its name's ending; a file
// rewritten since it was cached is read again. A missing or broken picture is reported and answers null.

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
    Texture* textureForKey(std::string_view name) const;
    void removeTextureForKey(std::string_view name);
    /// Drops the pictures that only the cache holds.
    void removeUnusedTextures();
    void removeAllTextures() { m_textures.clear(); }
    size_t count() const { return m_textures.size(); }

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
    };
    std::unordered_map<std::string, Entry> m_textures;  // by full path
    std::unique_ptr<Loader> m_loader;
    // Replies from the worker find the cache through this; it is cleared when the cache goes.
    std::shared_ptr<TextureCache*> m_self;
};

}  // namespace eng
