#include "engine/render/TextRequest.h"

#include <fmt/format.h>

namespace eng {

namespace {
uint32_t packed(Color4B c) {
    return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 | static_cast<uint32_t>(c.b) << 8 | c.a;
}
}  // namespace

std::string TextRequest::key() const {
    // Texts carry their length, so no character of theirs can pass for a separator.
    return fmt::format("{}:{}{}:{}|{}|{},{}|{}{}|{:08x}|{}{:08x},{}|{}{:08x},{},{},{}", text.size(), text,
                       fontName.size(), fontName, fontSize, box.width, box.height, static_cast<int>(hAlignment),
                       static_cast<int>(vAlignment), packed(fill), stroke ? 1 : 0, packed(strokeColor), strokeWidth,
                       shadow ? 1 : 0, packed(shadowColor), shadowOffset.x, shadowOffset.y, shadowBlur);
}

}  // namespace eng
