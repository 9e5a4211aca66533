#pragma once
// One frame's drawing, as plain data: textured triangles in window pixels, grouped by texture, blend and clip.
// Nodes append to it while the scene is visited; a renderer plays it back. Two equal lists draw the same frame, so the
// window skips presenting a frame that equals the last one.

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {

class Texture;

enum class BlendMode : uint8_t { Alpha, Additive, Opaque };

struct Vertex {
    Vec2 position;  // design points; the renderer maps them to pixels
    float u = 0, v = 0;
    Color4B color;
    bool operator==(const Vertex&) const = default;
};

class DrawList {
public:
    struct Command {
        const Texture* texture;  // null: plain colour
        uint64_t textureVersion;
        BlendMode blend;
        int clip;  // index into clips(), -1 for none
        uint32_t firstIndex, indexCount;
        bool operator==(const Command&) const = default;
    };

    void reset(const Rect& view);

    /// Corners in the order bottom left, bottom right, top left, top right. Skipped when wholly outside the view or
    /// the clip.
    void addQuad(const Texture* texture, const Vertex (&quad)[4], BlendMode blend = BlendMode::Alpha);
    void addTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount, const uint32_t* indices,
                      size_t indexCount, BlendMode blend = BlendMode::Alpha);

    /// Clips everything until the matching pop to the rectangle (design points), within any outer clip.
    void pushClip(const Rect& rect);
    void popClip();
    const Rect& currentClipRect() const;

    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<uint32_t>& indices() const { return m_indices; }
    const std::vector<Command>& commands() const { return m_commands; }
    const std::vector<Rect>& clips() const { return m_clips; }
    const Rect& view() const { return m_view; }
    size_t culledCount() const { return m_culled; }

    bool operator==(const DrawList& other) const;

private:
    Command& commandFor(const Texture* texture, BlendMode blend);
    bool visible(const Vertex* vertices, size_t count) const;

    Rect m_view;
    std::vector<Vertex> m_vertices;
    std::vector<uint32_t> m_indices;
    std::vector<Command> m_commands;
    std::vector<Rect> m_clips;
    std::vector<int> m_clipStack;
    size_t m_culled = 0;
};

}  // namespace eng
