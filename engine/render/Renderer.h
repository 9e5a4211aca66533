#pragma once
// Plays a draw list back on an SDL renderer, through SDL_RenderGeometry alone. Design points map to the letterboxed
// viewport and the bars stay black. Pictures are uploaded when first drawn and again when their pixels change; each
// renderer keeps its own copy on the picture, so a picture may be drawn by several renderers.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace eng {

class Texture;

/// How a window is drawn into.
enum class Drawing {
    /// With the graphics card where there is one; in software where there is none, or where OpenGL would itself run
    /// on the CPU (as slowly as software, at several times the start-up time and memory).
    Automatic,
    Software,
    /// SDL's accelerated renderer (OpenGL) whatever it runs on; software only when there is none.
    Accelerated,
};

/// Whether an OpenGL renderer string names a rasteriser that runs on the CPU rather than a graphics card.
bool isSoftwareRasteriser(std::string_view glRenderer);
/// Whether the folder of device files (/dev) holds a graphics card's (DRM, NVIDIA or WSL's); true where the system
/// has no such folder to look in, so that the card is asked instead.
bool hasGraphicsDevice(const std::string& deviceFolder = "/dev");

class Renderer {
public:
    /// Draws into the window as `drawing` says. Null when SDL has no renderer for it.
    static std::unique_ptr<Renderer> forWindow(SDL_Window* window, Drawing drawing = Drawing::Automatic);
    /// Draws into pixels of its own with the software renderer; needs no display. Null for an empty or huge size.
    static std::unique_ptr<Renderer> offscreen(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Pixels of the target.
    Size outputSize() const;
    /// The SDL renderer's own name ("software", "opengl", ...).
    const char* name() const;

    /// Clears the whole target to `clear` and draws the list, whose space is `design` points, into `viewport`.
    void render(const DrawList& list, const Rect& viewport, Size design, Color4B clear = {0, 0, 0, 255});
    /// Draws the list letterboxed unless it equals the last frame drawn this way at the same sizes. When it draws,
    /// `list` and the kept frame swap places, so the caller resets `list` before filling it again. Answers whether
    /// it drew (and so whether to present).
    bool renderIfChanged(DrawList& list, Size design);
    /// Forgets the last frame, so that the next renderIfChanged draws (the window was exposed or resized).
    void invalidate() { m_haveLast = false; }
    void present();

    /// What has been drawn, RGBA rows top first (straight from the target; before present for a window).
    std::vector<uint8_t> readPixels() const;

private:
    struct Context {};
    explicit Renderer(SDL_Renderer* renderer, SDL_Surface* surface);
    /// The renderer's copy of the picture, uploaded if needed; null when it cannot be drawn.
    SDL_Texture* textureFor(const Texture& texture, bool& opaque);

    SDL_Renderer* m_renderer;
    SDL_Surface* m_surface;  // owned by offscreen renderers only
    bool m_software = false;
    std::shared_ptr<Context> m_context;  // identifies this renderer's uploads; they end with it
    std::vector<SDL_Vertex> m_scratch;   // the list's vertices in pixels, reused across frames
    std::vector<uint8_t> m_converted;    // a picture's pixels in the upload format
    DrawList m_last;
    bool m_haveLast = false;
    Size m_lastOutput, m_lastDesign;
};

}  // namespace eng
