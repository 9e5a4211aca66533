#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {
constexpr int kMaxOffscreenSide = 8192;
constexpr float kSoftwareNudge = 1e-3f;  // pixels
// Pictures and offscreen targets share the window surfaces' channel order, so that SDL's software blits take their
// fast paths instead of converting every pixel.
constexpr size_t kKeptConversionBytes = 1u << 20;  // a larger conversion buffer is freed after use
constexpr Uint32 kUploadFormat = SDL_PIXELFORMAT_ARGB8888;

// One renderer's copy of a picture. The renderer frees its textures when it goes, so an upload whose renderer has
// gone is only forgotten.
struct Upload {
    std::weak_ptr<void> owner;
    const void* ownerId = nullptr;
    SDL_Texture* texture = nullptr;  // null when the renderer refused the picture
    uint64_t version = 0;
    int width = 0, height = 0;
    bool opaque = false;  // every pixel fully opaque, so that blending it changes nothing
};

bool allOpaque(const std::vector<uint8_t>& rgba) {
    for (size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

struct SdlBackend final : Texture::BackendData {
    std::vector<Upload> uploads;
    ~SdlBackend() override {
        for (Upload& upload : uploads)
            if (upload.texture && !upload.owner.expired()) SDL_DestroyTexture(upload.texture);
    }
};

SDL_BlendMode sdlBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Opaque:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Alpha:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_Rect pixelRect(const Rect& r) {
    const int x0 = static_cast<int>(std::lround(r.minX())), y0 = static_cast<int>(std::lround(r.minY()));
    const int x1 = static_cast<int>(std::lround(r.maxX())), y1 = static_cast<int>(std::lround(r.maxY()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
}  // namespace

bool isSoftwareRasteriser(std::string_view glRenderer) {
    std::string text(glRenderer);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    // Mesa's llvmpipe, softpipe and swrast, Apple's and Microsoft's fallbacks ("Apple Software Renderer", "GDI
    // Generic", "Microsoft Basic Render Driver").
    for (const std::string_view word : {"llvmpipe", "softpipe", "swrast", "software", "gdi generic", "basic render"})
        if (text.find(word) != std::string::npos) return true;
    return false;
}

bool hasGraphicsDevice(const std::string& deviceFolder) {
#ifdef __linux__
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(deviceFolder, ec)) return true;
    const fs::path folder(deviceFolder);
    if (fs::exists(folder / "dxg", ec)) return true;
    // A card that draws has a render node; a display alone (a virtual machine's, the firmware's) has only cardN.
    for (fs::directory_iterator it(folder / "dri", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with("renderD")) return true;
    ec.clear();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > 6 && name.starts_with("nvidia") && std::isdigit(static_cast<unsigned char>(name[6])))
            return true;
    }
    return false;
#else
    (void)deviceFolder;
    return true;
#endif
}

namespace {
/// The OpenGL renderer string of an SDL renderer that draws with OpenGL; empty for any other.
std::string glRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || !std::string_view(info.name).starts_with("opengl"))
        return {};
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}
}  // namespace

std::unique_ptr<Renderer> Renderer::forWindow(SDL_Window* window, Drawing drawing) {
    if (!window) return nullptr;
    if (drawing == Drawing::Automatic && !hasGraphicsDevice()) {
        // OpenGL could only run on the CPU here; starting it would cost more than it gives.
        log("No graphics card: drawing in software");
        drawing = Drawing::Software;
    }
    SDL_Renderer* renderer =
        drawing == Drawing::Software ? nullptr : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer && drawing == Drawing::Automatic) {
        if (const std::string gl = glRendererOf(renderer); isSoftwareRasteriser(gl)) {
            log("OpenGL runs on the CPU here ({}): drawing in software", gl);
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
    }
    if (!renderer) {
        // Software drawing shows its frames through the window system directly: SDL would otherwise start a
        // graphics driver just to copy each frame, which costs start-up time and memory.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        log("No renderer for the window: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(renderer, nullptr));
}

std::unique_ptr<Renderer> Renderer::offscreen(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxOffscreenSide || height > kMaxOffscreenSide) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kUploadFormat);
    if (!surface) return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(renderer, surface));
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : m_renderer(renderer), m_surface(surface), m_context(std::make_shared<Context>()) {
    SDL_RendererInfo info{};
    m_software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() {
    m_context.reset();  // uploads see that their textures went with the renderer
    SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
}

Size Renderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

const char* Renderer::name() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(m_renderer, &info) == 0 && info.name ? info.name : "unknown";
}

SDL_Texture* Renderer::textureFor(const Texture& texture, bool& opaque) {
    opaque = false;
    const int w = texture.pixelWidth(), h = texture.pixelHeight();
    if (w <= 0 || h <= 0) return nullptr;
    auto* backend = dynamic_cast<SdlBackend*>(texture.backend());
    if (!backend) {
        texture.setBackend(std::make_unique<SdlBackend>());
        backend = static_cast<SdlBackend*>(texture.backend());
    }
    std::erase_if(backend->uploads, [](const Upload& u) { return u.owner.expired(); });
    auto it = std::find_if(backend->uploads.begin(), backend->uploads.end(),
                           [&](const Upload& u) { return u.ownerId == m_context.get(); });
    if (it == backend->uploads.end()) {
        backend->uploads.push_back({m_context, m_context.get()});
        it = backend->uploads.end() - 1;
    }
    Upload& upload = *it;
    if (upload.version == texture.version()) {
        opaque = upload.opaque;
        return upload.texture;
    }
    if (upload.texture && (upload.width != w || upload.height != h)) {
        SDL_DestroyTexture(upload.texture);
        upload.texture = nullptr;
    }
    if (!upload.texture) {
        upload.texture = SDL_CreateTexture(m_renderer, kUploadFormat, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!upload.texture)
            log("Picture {} ({} x {}) cannot be drawn: {}", texture.name(), w, h, SDL_GetError());
        else
            SDL_SetTextureScaleMode(upload.texture, SDL_ScaleModeLinear);
    }
    if (upload.texture) {
        m_converted.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        if (SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, texture.pixels().data(), w * 4, kUploadFormat,
                              m_converted.data(), w * 4) == 0)
            SDL_UpdateTexture(upload.texture, nullptr, m_converted.data(), w * 4);
        if (m_converted.capacity() > kKeptConversionBytes) std::vector<uint8_t>().swap(m_converted);
    }
    upload.version = texture.version();  // a refused picture is not tried again until it changes
    upload.width = w, upload.height = h;
    upload.opaque = opaque = allOpaque(texture.pixels());
    backend->uploadedVersion = upload.version;
    return upload.texture;
}

void Renderer::render(const DrawList& list, const Rect& viewport, Size design, Color4B clear) {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(m_renderer);
    if (design.width <= 0 || design.height <= 0 || viewport.size.width <= 0 || viewport.size.height <= 0) return;

    const float sx = viewport.size.width / design.width, sy = viewport.size.height / design.height;
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    m_scratch.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        m_scratch[i] = {{viewport.minX() + v.position.x * sx, viewport.minY() + (design.height - v.position.y) * sy},
                        {v.color.r, v.color.g, v.color.b, v.color.a},
                        {v.u, v.v}};
    }
    if (m_software) {
        // SDL's software renderer fills an exactly upright quad of plain colour as a rectangle, always alpha
        // blended. A thousandth of a pixel on every third vertex leaves no quad upright, so that its triangles
        // honour the other blend modes. Each vertex belongs to one command.
        for (const DrawList::Command& command : list.commands()) {
            if (command.texture || command.blend == BlendMode::Alpha) continue;
            for (uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount && i < indices.size();
                 ++i) {
                const uint32_t j = indices[i];
                if (j % 3 == 0 && j < m_scratch.size())
                    m_scratch[j].position.x = viewport.minX() + vertices[j].position.x * sx + kSoftwareNudge;
            }
        }
    }
    // Clips are design rectangles (origin bottom left); every one also stays inside the viewport.
    const SDL_Rect whole = pixelRect(viewport);
    auto clipFor = [&](int index) {
        if (index < 0 || static_cast<size_t>(index) >= list.clips().size()) return whole;
        const Rect& c = list.clips()[static_cast<size_t>(index)];
        const SDL_Rect r =
            pixelRect({viewport.minX() + c.minX() * sx, viewport.minY() + (design.height - c.maxY()) * sy,
                       c.size.width * sx, c.size.height * sy});
        SDL_Rect out{};
        return SDL_IntersectRect(&r, &whole, &out) ? out : SDL_Rect{0, 0, 0, 0};
    };

    auto opaqueVertices = [&](const DrawList::Command& command) {
        for (uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i)
            if (indices[i] >= m_scratch.size() || m_scratch[indices[i]].color.a != 255) return false;
        return true;
    };

    for (const DrawList::Command& command : list.commands()) {
        if (command.indexCount == 0 || command.firstIndex + command.indexCount > indices.size()) continue;
        const SDL_Rect clip = clipFor(command.clip);
        if (clip.w <= 0 || clip.h <= 0) continue;
        SDL_Texture* texture = nullptr;
        if (command.texture) {
            bool opaque = false;
            texture = textureFor(*command.texture, opaque);
            if (!texture) continue;
            // An opaque picture at full opacity is copied, which looks the same as blending it and costs far less.
            const bool copy = opaque && command.blend == BlendMode::Alpha && opaqueVertices(command);
            SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : sdlBlend(command.blend));
        } else {
            SDL_SetRenderDrawBlendMode(m_renderer, sdlBlend(command.blend));
        }
        SDL_RenderSetClipRect(m_renderer, &clip);
        const SDL_Vertex* v = m_scratch.data();
        SDL_RenderGeometryRaw(m_renderer, texture, &v->position.x, sizeof(SDL_Vertex), &v->color, sizeof(SDL_Vertex),
                              &v->tex_coord.x, sizeof(SDL_Vertex), static_cast<int>(m_scratch.size()),
                              indices.data() + command.firstIndex, static_cast<int>(command.indexCount), 4);
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

bool Renderer::renderIfChanged(DrawList& list, Size design) {
    const Size output = outputSize();
    if (m_haveLast && output == m_lastOutput && design == m_lastDesign && list == m_last) return false;
    render(list, letterbox(output, design), design);
    std::swap(list, m_last);
    m_haveLast = true;
    m_lastOutput = output;
    m_lastDesign = design;
    return true;
}

void Renderer::present() { SDL_RenderPresent(m_renderer); }

std::vector<uint8_t> Renderer::readPixels() const {
    const Size size = outputSize();
    const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    if (pixels.empty() || SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0)
        return {};
    return pixels;
}

}  // namespace eng
