#pragma once
// A popup that explains the two power-ups, each with its picture, name and description.

#include <string_view>

#include "kit/ZXPopup.h"

class AboutPowerUpsPopup : public ZXPopup {
public:
    struct PowerUp {
        const char* picture;
        const char* nameKey;
        const char* description;
        eng::Color3B nameColour;
        float heightRatio;  // of the window's height
    };
    static const PowerUp kPowerUps[2];

    static eng::Ref<AboutPowerUpsPopup> createWithHeading(std::string_view heading, const eng::Size& size);

protected:
    AboutPowerUpsPopup() = default;
    void addPowerUps();
};
