#pragma once
// A picture in memory: RGBA pixels (straight alpha, rows top first) and, once drawn, the renderer's copy.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace eng {

class Texture : public Object {
public:
    /// Takes `pixels` of width x height RGBA bytes.
    static Ref<Texture> create(int width, int height, std::vector<uint8_t> pixels, std::string name = {});

    int pixelWidth() const { return m_width; }
    int pixelHeight() const { return m_height; }
    /// Size in design points: one picture pixel is one point.
    Size contentSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    const std::string& name() const { return m_name; }
    const std::vector<uint8_t>& pixels() const { return m_pixels; }

    /// Replaces the pixels; the renderer uploads them again before the next draw.
    void update(int width, int height, std::vector<uint8_t> pixels);
    /// Changes whenever the pixels do; draw lists compare it.
    uint64_t version() const { return m_version; }

    /// The renderer's own copy; it keeps the version it uploaded.
    struct BackendData {
        virtual ~BackendData() = default;
        uint64_t uploadedVersion = 0;
    };
    BackendData* backend() const { return m_backend.get(); }
    void setBackend(std::unique_ptr<BackendData> data) const { m_backend = std::move(data); }

private:
    int m_width = 0, m_height = 0;
    std::vector<uint8_t> m_pixels;
    std::string m_name;
    uint64_t m_version = 0;
    mutable std::unique_ptr<BackendData> m_backend;
};

}  // namespace eng
