#pragma once
// The one place that maps the game's font names to installed faces, and bitmap-font files to the face, size and
// style that stand in for their pictures.

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace eng {

struct FontFace {
    std::string family;  // an installed family, or the asked-for name when the table does not know it
    int weight = 400;    // 400 regular, 700 bold, 800 extra bold
    bool operator==(const FontFace&) const = default;
};

/// How a bitmap font is drawn with a face: its size and its fill and outline colours.
struct BitmapFontStyle {
    std::string fontName;  // a name that faceFor() knows
    float fontSize = 32;   // design points
    Color4B fill;
    Color4B strokeColor;
    float strokeWidth = 0;  // 0: fill only
};

class FontTable {
public:
    /// Tried for letters that the face lacks, Arabic script above all. Emoji are left to the system's fallback,
    /// which picks the colour emoji face: naming it here would make it take digits and spaces too.
    static constexpr const char* kFallbackFamilies = "Lemonada";
    /// Used in place of a family that is not installed.
    static constexpr const char* kDefaultFamily = "Liberation Sans";

    /// Case-insensitive; a directory and an extension (".ttf", ".otf", ".fnt") are ignored.
    static FontFace faceFor(std::string_view fontName);
    static BitmapFontStyle bitmapFont(std::string_view fntFile);
    static bool isBitmapFontName(std::string_view fontName);
};

}  // namespace eng
