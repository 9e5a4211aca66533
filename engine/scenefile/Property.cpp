#include "engine/scenefile/Property.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {
std::optional<float> finite(const Json::Value& v) {
    if (!v.isNumeric()) return std::nullopt;
    const double d = v.asDouble();
    if (!std::isfinite(d) || std::fabs(d) > 1e9) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<uint8_t> byte(const Json::Value& v) {
    if (!v.isInt()) return std::nullopt;
    const int i = v.asInt();
    if (i < 0 || i > 255) return std::nullopt;
    return static_cast<uint8_t>(i);
}

std::optional<uint8_t> hexByte(std::string_view two) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(two.data(), two.data() + two.size(), value, 16);
    if (ec != std::errc() || end != two.data() + two.size()) return std::nullopt;
    return static_cast<uint8_t>(value);
}

bool isPair(const Json::Value& v) { return v.isArray() && v.size() == 2; }
}  // namespace

std::optional<float> readLength(const Json::Value& value, float whole) {
    if (value.isNumeric()) return finite(value);
    if (!value.isString()) return std::nullopt;
    const std::string text = value.asString();
    if (text.size() < 2 || text.back() != '%') return std::nullopt;
    float percent = 0;
    const char* first = text.data();
    if (*first == '+') ++first;
    auto [end, ec] = std::from_chars(first, text.data() + text.size() - 1, percent);
    if (ec != std::errc() || end != text.data() + text.size() - 1 || !std::isfinite(percent)) return std::nullopt;
    return whole * percent / 100.0f;
}

std::nullopt_t Property::wrongType(std::string_view wanted) const {
    m_build.fail(fmt::format("property \"{}\" wants {}", m_name, wanted));
    return std::nullopt;
}

Size Property::parentSize() const { return m_parent ? m_parent->getContentSize() : Director::shared().getWinSize(); }

std::optional<int> Property::integer() const {
    if (m_value.isInt()) return m_value.asInt();
    return wrongType("a whole number");
}

std::optional<float> Property::number() const {
    if (auto f = finite(m_value)) return f;
    return wrongType("a number");
}

std::optional<bool> Property::flag() const {
    if (m_value.isBool()) return m_value.asBool();
    return wrongType("true or false");
}

std::optional<std::string> Property::text() const {
    if (m_value.isString()) return m_value.asString();
    return wrongType("a text");
}

std::optional<Vec2> Property::point() const {
    if (isPair(m_value)) {
        auto x = finite(m_value[0u]), y = finite(m_value[1u]);
        if (x && y) return Vec2{*x, *y};
    }
    return wrongType("[x, y]");
}

std::optional<Vec2> Property::position() const {
    if (isPair(m_value)) {
        const Size whole = parentSize();
        auto x = readLength(m_value[0u], whole.width), y = readLength(m_value[1u], whole.height);
        if (x && y) return Vec2{*x, *y};
    }
    return wrongType("[x, y] in points or \"N%\"");
}

std::optional<Size> Property::size() const {
    if (isPair(m_value)) {
        const Size whole = parentSize();
        auto w = readLength(m_value[0u], whole.width), h = readLength(m_value[1u], whole.height);
        if (w && h && *w >= 0 && *h >= 0) return Size{*w, *h};
    }
    return wrongType("[width, height] in points or \"N%\", not negative");
}

std::optional<Vec2> Property::scale() const {
    if (auto s = finite(m_value)) return Vec2{*s, *s};
    if (isPair(m_value)) {
        auto x = finite(m_value[0u]), y = finite(m_value[1u]);
        if (x && y) return Vec2{*x, *y};
    }
    return wrongType("a number or [x, y]");
}

std::optional<Color3B> Property::color() const {
    if (m_value.isArray() && m_value.size() == 3) {
        auto r = byte(m_value[0u]), g = byte(m_value[1u]), b = byte(m_value[2u]);
        if (r && g && b) return Color3B{*r, *g, *b};
    }
    if (m_value.isString()) {
        const std::string text = m_value.asString();
        if (text.size() == 7 && text[0] == '#') {
            const std::string_view hex(text);
            auto r = hexByte(hex.substr(1, 2)), g = hexByte(hex.substr(3, 2)), b = hexByte(hex.substr(5, 2));
            if (r && g && b) return Color3B{*r, *g, *b};
        }
    }
    return wrongType("[r, g, b] from 0 to 255 or \"#rrggbb\"");
}

std::optional<uint8_t> Property::opacity() const {
    if (auto b = byte(m_value)) return b;
    return wrongType("a whole number from 0 to 255");
}

std::optional<Rect> Property::rect() const {
    if (m_value.isArray() && m_value.size() == 4) {
        auto x = finite(m_value[0u]), y = finite(m_value[1u]), w = finite(m_value[2u]), h = finite(m_value[3u]);
        if (x && y && w && h && *w >= 0 && *h >= 0) return Rect{*x, *y, *w, *h};
    }
    return wrongType("[x, y, width, height]");
}

std::optional<size_t> Property::choice(std::initializer_list<std::string_view> choices) const {
    if (m_value.isString()) {
        const std::string text = m_value.asString();
        size_t i = 0;
        for (auto c : choices) {
            if (c == text) return i;
            ++i;
        }
    }
    std::string wanted = "one of";
    for (auto c : choices)
        wanted += fmt::format(" \"{}\"", c);
    return wrongType(wanted);
}

Handler<void(Object*)> Property::menuSelector() const {
    auto name = text();
    if (!name || name->empty()) return {};
    return m_build.resolveMenuSelector(*name);
}

ControlHandler Property::controlSelector() const {
    auto name = text();
    if (!name || name->empty()) return {};
    return m_build.resolveControlSelector(*name);
}

}  // namespace eng
