/*
 * Makes textures and replaces their pixels; create() goes through update(), so both leave a buffer
 * of exactly width x height x 4 bytes and a new version number.
 */
#include "engine/render/Texture.h"

#include <atomic>

namespace eng {

namespace {
uint64_t nextVersion() {
    // Shared by all textures and counted from 1, so 0 can stand for "not uploaded yet".
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}
}  // namespace

Ref<Texture> Texture::create(int width, int height, std::vector<uint8_t> pixels, std::string name) {
    Ref<Texture> texture{new Texture};
    texture->m_name = std::move(name);
    texture->update(width, height, std::move(pixels));
    return texture;
}

void Texture::update(int width, int height, std::vector<uint8_t> pixels) {
    const size_t needed = static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * 4;
    // A 2 x 3 picture needs 24 bytes: 20 given are padded with zeros, 30 are cut.
    if (pixels.size() != needed) pixels.resize(needed, 0);
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_pixels = std::move(pixels);
    m_version = nextVersion();
}

}  // namespace eng
