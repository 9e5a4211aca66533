/*
 * Collects a frame's triangles in shared vertex and index arrays, cut into commands that agree in
 * texture, version, blend and clip. After reset(), addQuad() goes through addTriangles(), which
 * drops shapes outside the current clip before commandFor() picks the command to extend. Clips
 * nest through a stack of indices into m_clips.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace eng {

void DrawList::reset(const Rect& view) {
    m_view = view;
    m_vertices.clear();
    m_indices.clear();
    m_commands.clear();
    m_clips.clear();
    m_clipStack.clear();
    m_culled = 0;
}

const Rect& DrawList::currentClipRect() const { return m_clipStack.empty() ? m_view : m_clips[m_clipStack.back()]; }

bool DrawList::visible(const Vertex* v, size_t count) const {
    if (count == 0) return false;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (size_t i = 1; i < count; ++i) {
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    const Rect& clip = currentClipRect();
    // Tests the bounding box, so a slanted shape near a corner may pass without showing. Touching
    // the clip's edge counts as visible.
    return !(x1 < clip.minX() || x0 > clip.maxX() || y1 < clip.minY() || y0 > clip.maxY());
}

DrawList::Command& DrawList::commandFor(const Texture* texture, BlendMode blend) {
    const int clip = m_clipStack.empty() ? -1 : m_clipStack.back();
    const uint64_t version = texture ? texture->version() : 0;
    if (!m_commands.empty()) {
        // Only the last command may grow: joining an earlier one would change the drawing order.
        Command& last = m_commands.back();
        if (last.texture == texture && last.textureVersion == version && last.blend == blend && last.clip == clip)
            return last;
    }
    m_commands.push_back({texture, version, blend, clip, static_cast<uint32_t>(m_indices.size()), 0});
    return m_commands.back();
}

void DrawList::addQuad(const Texture* texture, const Vertex (&quad)[4], BlendMode blend) {
    static constexpr uint32_t kQuad[6] = {0, 1, 2, 2, 1, 3};
    addTriangles(texture, quad, 4, kQuad, 6, blend);
}

void DrawList::addTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount, const uint32_t* indices,
                            size_t indexCount, BlendMode blend) {
    if (!visible(vertices, vertexCount)) {
        ++m_culled;
        return;
    }
    Command& command = commandFor(texture, blend);
    // Indices arrive relative to their own shape. With 4 vertices already stored, a quad's 0, 1,
    // 2, 2, 1, 3 become 4, 5, 6, 6, 5, 7.
    const auto base = static_cast<uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices, vertices + vertexCount);
    for (size_t i = 0; i < indexCount; ++i)
        if (indices[i] < vertexCount) m_indices.push_back(base + indices[i]);
    command.indexCount = static_cast<uint32_t>(m_indices.size()) - command.firstIndex;
}

void DrawList::pushClip(const Rect& rect) {
    const Rect& outer = currentClipRect();
    const float x0 = std::max(rect.minX(), outer.minX()), y0 = std::max(rect.minY(), outer.minY());
    const float x1 = std::min(rect.maxX(), outer.maxX()), y1 = std::min(rect.maxY(), outer.maxY());
    // An outer span of 0 to 100 and a rect from 80 to 150 leave x 80, width 20; disjoint
    // rectangles get size 0, not a negative one.
    m_clips.push_back({x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
    m_clipStack.push_back(static_cast<int>(m_clips.size()) - 1);
}

void DrawList::popClip() {
    // The rectangle stays in m_clips, because recorded commands refer to it by index.
    if (!m_clipStack.empty()) m_clipStack.pop_back();
}

bool DrawList::operator==(const DrawList& other) const {
    return m_view == other.m_view && m_commands == other.m_commands && m_clips == other.m_clips &&
           m_indices == other.m_indices && m_vertices == other.m_vertices;
}

}  // namespace eng
