/*
 * Turns a font name into a family and weight, and a bitmap-font file name into a drawing style.
 * Both lookups strip directory and extension and ignore case. faceFor() then matches known
 * prefixes and leaves other names to splitWeight(), while bitmapFont() needs the exact name. The
 * styles ask for "Grobold", which faceFor() maps to Dosis at 800.
 */
#include "engine/render/FontTable.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace eng {

namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char. The
    // length does not change, so suffix sizes matched on the lowered copy also fit the original
    // text.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

/// The file's own name: no directory, no font extension.
std::string_view baseName(std::string_view name) {
    if (const size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    const std::string low = lowered(name);
    // Matches on the lowered copy but cuts the original, so case survives: "fonts/Dosis-Bold.ttf"
    // gives "Dosis-Bold". The result is a view into the caller's text and must not outlive it.
    for (std::string_view ext : {".ttf", ".otf", ".ttc", ".fnt"})
        if (endsWith(low, ext)) return name.substr(0, name.size() - ext.size());
    return name;
}

/// Splits a trailing weight word ("Foo-Bold", "Dosis ExtraBold") off a family name.
FontFace splitWeight(std::string_view name) {
    struct Suffix {
        std::string_view word;
        int weight;
    };
    // Longest first, so that "extrabold" is not read as "bold".
    static constexpr std::array<Suffix, 6> kSuffixes{
        {{"extrabold", 800}, {"semibold", 600}, {"regular", 400}, {"medium", 500}, {"light", 300}, {"bold", 700}}};
    const std::string low = lowered(name);
    for (const Suffix& suffix : kSuffixes) {
        if (!endsWith(low, suffix.word)) continue;
        // "Dosis ExtraBold" loses 9 characters and then the space, giving "Dosis" at 800.
        std::string_view family = name.substr(0, name.size() - suffix.word.size());
        while (!family.empty() && (family.back() == ' ' || family.back() == '-' || family.back() == '_'))
            family.remove_suffix(1);
        // A name that is just "Bold" would leave no family, so it is kept whole at weight 400.
        if (!family.empty()) return {std::string(family), suffix.weight};
    }
    return {std::string(name), 400};
}

}  // namespace

bool FontTable::isBitmapFontName(std::string_view fontName) { return endsWith(lowered(fontName), ".fnt"); }

FontFace FontTable::faceFor(std::string_view fontName) {
    const std::string base = lowered(baseName(fontName));
    const bool bold = base.find("bold") != std::string::npos;
    // The .fnt test needs the full name, since the base has already lost its extension.
    if (isBitmapFontName(fontName) || base.starts_with("grobold")) return {"Dosis", 800};
    if (base.starts_with("dimbo")) return {"Comic Neue", 700};
    if (base.starts_with("calibri")) return {"Carlito", bold ? 700 : 400};
    if (base.starts_with("helvetica") || base.starts_with("arial")) return {"Liberation Sans", bold ? 700 : 400};
    if (base.empty()) return {kDefaultFamily, 400};
    // Starts again from the unlowered name, so that the family keeps its case.
    return splitWeight(baseName(fontName));
}

BitmapFontStyle FontTable::bitmapFont(std::string_view fntFile) {
    constexpr Color4B white{255, 255, 255, 255};
    constexpr Color4B navy{6, 36, 60, 255};      // the bars' lip colour
    constexpr Color4B softNavy{6, 36, 60, 170};  // reads on every button colour
    constexpr Color4B deepBlue{10, 53, 87, 255};
    constexpr Color4B coinBrown{120, 70, 0, 255};
    constexpr Color4B gold{255, 226, 122, 255};
    const std::string base = lowered(baseName(fntFile));
    const std::string face = "Grobold";
    if (base == "zx-button-font") return {face, 40, white, softNavy, 2};
    if (base == "zx-mainmenu-coin-font") return {face, 28, white, coinBrown, 2};
    if (base == "zx-ingame-timer-font") return {face, 48, gold, navy, 3};
    if (base == "zx-review-scroll-font-regular") return {face, 34, white, deepBlue, 2};
    if (base == "zx-review-scroll-font-bold") return {face, 42, white, deepBlue, 3};
    if (base == "topbar-heading") return {face, 44, white, navy, 3};
    // Any other name gets this style, including the empty one that a bare LabelBMFont starts with.
    return {face, 32, white, softNavy, 2};
}

}  // namespace eng
