#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/storage/FileUtils.h"

namespace eng {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

bool TextureCache::decode(std::string_view bytes, int& width, int& height, std::vector<uint8_t>& pixels) {
    if (bytes.empty()) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);  // the format comes from the content
    if (!loaded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    width = rgba->w;
    height = rgba->h;
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < height; ++y)
        std::memcpy(
            pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4,
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
            static_cast<size_t>(width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

namespace {
SDL_Surface* surfaceOf(const Texture& texture) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(texture.pixels().data()), texture.pixelWidth(),
                                              texture.pixelHeight(), 32, texture.pixelWidth() * 4,
                                              SDL_PIXELFORMAT_ABGR8888);
}
}  // namespace

bool TextureCache::encodePng(const Texture& texture, std::string& out) {
    SDL_Surface* surface = surfaceOf(texture);
    if (!surface) return false;
    std::vector<char> buffer(static_cast<size_t>(texture.pixelWidth()) * texture.pixelHeight() * 5 + 1024);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    const bool ok = rw && IMG_SavePNG_RW(surface, rw, 0) == 0;
    const Sint64 size = rw ? SDL_RWtell(rw) : 0;
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    if (!ok || size <= 0) return false;
    out.assign(buffer.data(), static_cast<size_t>(size));
    return true;
}

bool TextureCache::savePng(const Texture& texture, const std::string& path) {
    std::string png;
    return encodePng(texture, png) && FileUtils::shared().writeFileAtomically(path, png);
}

Ref<Texture> TextureCache::addImage(std::string_view name) {
    FileUtils& files = FileUtils::shared();
    const std::string path = files.fullPathForFilename(name);
    if (path.empty()) {
        files.reportMissing("picture", name);
        return nullptr;
    }
    const uint64_t stamp = files.fileStamp(path);
    if (auto it = m_textures.find(path); it != m_textures.end() && it->second.stamp == stamp) return it->second.texture;
    const auto bytes = files.readFile(path);
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;
    if (!bytes || !decode(*bytes, w, h, pixels)) {
        log("Picture cannot be read: {}", path);
        files.reportMissing("picture", name);
        return nullptr;
    }
    auto texture = Texture::create(w, h, std::move(pixels), std::string(name));
    m_textures[path] = {texture, stamp};
    return texture;
}

void TextureCache::addImageAsync(std::string_view name, Handler<void(Texture*)> done) {
    FileUtils& files = FileUtils::shared();
    const std::string path = files.fullPathForFilename(name);
    if (auto it = m_textures.find(path); !path.empty() && it != m_textures.end()) {
        Ref<Texture> texture = it->second.texture;
        postToMainThread([done, texture] { done(texture.get()); });
        return;
    }
    std::string key(name);
    std::thread([path, key, done] {
        auto bytes = path.empty() ? std::nullopt : FileUtils::shared().readFile(path);
        auto decoded = std::make_shared<std::vector<uint8_t>>();
        int w = 0, h = 0;
        const bool ok = bytes && decode(*bytes, w, h, *decoded);
        postToMainThread([=] {
            if (!ok) {
                FileUtils::shared().reportMissing("picture", key);
                return done(nullptr);
            }
            auto texture = Texture::create(w, h, std::move(*decoded), key);
            shared().m_textures[path] = {texture, FileUtils::shared().fileStamp(path)};
            done(texture.get());
        });
    }).detach();
}

Texture* TextureCache::textureForKey(std::string_view name) const {
    const std::string path = FileUtils::shared().fullPathForFilename(name);
    auto it = m_textures.find(path);
    return it == m_textures.end() ? nullptr : it->second.texture.get();
}

void TextureCache::removeTextureForKey(std::string_view name) {
    m_textures.erase(FileUtils::shared().fullPathForFilename(name));
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(m_textures, [](const auto& e) { return e.second.texture->referenceCount() == 1; });
}

}  // namespace eng
