/*
 * Finds pictures by full path, decodes them through SDL_image into RGBA bytes, and keeps them
 * until they are removed or trimmed. A synchronous request reads and decodes in place; an
 * asynchronous one hands a job to the loader's thread, which posts the result back to the main
 * thread. The map is touched on the main thread only and so has no lock; the loader's mutex guards
 * its job queue and stop flag. Each entry carries a file stamp, which tells a stale picture, and a
 * use count, which gives the order for trimming.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/storage/FileUtils.h"

namespace eng {

// One decoding thread, started on first use. Jobs run in the order given.
class TextureCache::Loader {
public:
    // The lock is released before the join, because the worker needs the mutex to see m_stopping.
    // A job already running is waited for.
    ~Loader() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            m_jobs.clear();
        }
        m_wake.notify_all();
        if (m_thread.joinable()) m_thread.join();
    }

    void add(std::function<void()> job) {
        // Synchronous jobs run before the lock is taken and never start the thread.
        if (synchronous) return job();
        std::lock_guard lock(m_mutex);
        if (m_stopping) return;
        // The new thread blocks on the mutex held here, so it first looks at the queue once the
        // job is in it.
        if (!m_thread.joinable()) m_thread = std::thread([this] { run(); });
        m_jobs.push_back(std::move(job));
        m_wake.notify_one();
    }

    bool synchronous = false;  // main thread only

private:
    void run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_mutex);
                // The condition is tested before sleeping too, so a job added while the worker was
                // busy is not missed.
                m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
                if (m_stopping) return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            // Runs without the lock, so add() does not wait for a picture to decode.
            job();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
};

TextureCache& TextureCache::shared() {
    // The file helpers are made first so that they outlive the cache and its worker at exit.
    FileUtils::shared();
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() : m_loader(std::make_unique<Loader>()), m_self(std::make_shared<TextureCache*>(this)) {}

TextureCache::~TextureCache() {
    // Joining comes first: after it no job can post another reply, and those already posted find
    // the null set next.
    m_loader.reset();
    *m_self = nullptr;
}

bool TextureCache::decode(std::string_view bytes, int& width, int& height, std::vector<uint8_t>& pixels) {
    if (bytes.empty()) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);  // the format comes from the content
    if (!loaded) return false;
    // This format is packed into 32-bit values; on a little-endian machine its bytes lie in memory
    // as R, G, B, A.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    width = rgba->w;
    height = rgba->h;
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    SDL_LockSurface(rgba);
    // Rows are copied one by one because SDL may pad them: the pitch can be larger than width * 4,
    // while the result has no gaps.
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
// The surface borrows the texture's pixels, so the texture must not be updated or freed before the
// surface is.
SDL_Surface* surfaceOf(const Texture& texture) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(texture.pixels().data()), texture.pixelWidth(),
                                              texture.pixelHeight(), 32, texture.pixelWidth() * 4,
                                              SDL_PIXELFORMAT_ABGR8888);
}
}  // namespace

bool TextureCache::encodePng(const Texture& texture, std::string& out) {
    SDL_Surface* surface = surfaceOf(texture);
    if (!surface) return false;
    // Five bytes a pixel plus 1024 leave room for PNG's overhead on pixels that do not compress:
    // 100 x 50 gets 26024 bytes.
    std::vector<char> buffer(static_cast<size_t>(texture.pixelWidth()) * texture.pixelHeight() * 5 + 1024);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 keeps the stream open after saving, so that its position can be read as the encoded
    // length.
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
    // When encoding fails the file is not touched.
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
    // An entry with another stamp is not a hit; it is replaced below, while holders of the old
    // texture keep the old picture.
    if (auto it = m_textures.find(path); it != m_textures.end() && it->second.stamp == stamp) {
        touch(it->second);
        return it->second.texture;
    }
    const auto bytes = files.readFile(path);
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;
    if (!bytes || !decode(*bytes, w, h, pixels)) {
        log("Picture cannot be read: {}", path);
        files.reportMissing("picture", name);
        return nullptr;
    }
    auto texture = Texture::create(w, h, std::move(pixels), std::string(name));
    touch(m_textures[path] = {texture, stamp});
    return texture;
}

void TextureCache::addImageAsync(std::string_view name, Handler<void(Texture*)> done) {
    FileUtils& files = FileUtils::shared();
    const std::string path = files.fullPathForFilename(name);
    // A name that resolves to no path goes on to the loader, where it fails like an unreadable
    // file and answers null.
    if (auto it = m_textures.find(path);
        !path.empty() && it != m_textures.end() && it->second.stamp == files.fileStamp(path)) {
        touch(it->second);
        Ref<Texture> texture = it->second.texture;
        // Even a hit is posted, so callers see one order of events. The captured Ref keeps the
        // texture alive if its entry is removed before the reply runs.
        postToMainThread([done, texture] { done(texture.get()); });
        return;
    }
    // The name is copied because the view may not outlive this call, and m_self is shared because
    // the reply may outlive the cache.
    m_loader->add([path, key = std::string(name), done, self = m_self] {
        // The stamp is read first: a file rewritten meanwhile is read again next time.
        const uint64_t stamp = path.empty() ? 0 : FileUtils::shared().fileStamp(path);
        auto bytes = path.empty() ? std::nullopt : FileUtils::shared().readFile(path);
        // Held by pointer so that copying the reply does not copy the pixels.
        auto decoded = std::make_shared<std::vector<uint8_t>>();
        int w = 0, h = 0;
        const bool ok = bytes && decode(*bytes, w, h, *decoded);
        postToMainThread([=] {
            if (!ok) {
                FileUtils::shared().reportMissing("picture", key);
                return done(nullptr);
            }
            auto texture = Texture::create(w, h, std::move(*decoded), key);
            // Two requests for one path made before either reply both decode; the later reply
            // replaces the entry, and each handler gets its own texture. With the cache gone,
            // nothing is stored but the handler is still called.
            if (*self) (*self)->touch((*self)->m_textures[path] = {texture, stamp});
            done(texture.get());
        });
    });
}

void TextureCache::setSynchronous(bool synchronous) { m_loader->synchronous = synchronous; }

// Only looks: it neither loads, compares stamps nor counts as a use. The pointer is borrowed, so a
// caller that keeps it needs a Ref.
Texture* TextureCache::textureForKey(std::string_view name) const {
    const std::string path = FileUtils::shared().fullPathForFilename(name);
    auto it = m_textures.find(path);
    return it == m_textures.end() ? nullptr : it->second.texture.get();
}

void TextureCache::removeTextureForKey(std::string_view name) {
    m_textures.erase(FileUtils::shared().fullPathForFilename(name));
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the cache's own reference.
    std::erase_if(m_textures, [](const auto& e) { return e.second.texture->referenceCount() == 1; });
}

size_t TextureCache::bytes() const {
    size_t total = 0;
    for (const auto& [path, entry] : m_textures)
        total += entry.texture->pixels().size();
    return total;
}

size_t TextureCache::unusedBytes() const {
    size_t total = 0;
    for (const auto& [path, entry] : m_textures)
        if (entry.texture->referenceCount() == 1) total += entry.texture->pixels().size();
    return total;
}

void TextureCache::trimUnusedTextures() {
    std::vector<decltype(m_textures)::iterator> unused;
    size_t bytes = 0;
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second.texture->referenceCount() != 1) continue;
        unused.push_back(it);
        bytes += it->second.texture->pixels().size();
    }
    if (bytes <= m_unusedLimit) return;
    // Oldest use first. Erasing from an unordered_map leaves iterators to its other elements
    // valid, so the collected ones can be used in turn.
    std::sort(unused.begin(), unused.end(), [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
    // With the default limit of 25165824 bytes, nine unused 640 x 1136 pictures take 26173440;
    // dropping the oldest leaves 23265280 and the loop stops.
    for (auto it : unused) {
        if (bytes <= m_unusedLimit) break;
        bytes -= it->second.texture->pixels().size();
        m_textures.erase(it);
    }
    // Pictures are large: hand the freed pages back, or the heap keeps them for the next ones and grows ragged.
    malloc_trim(0);
}

}  // namespace eng
