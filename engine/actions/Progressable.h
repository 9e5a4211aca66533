#pragma once

namespace eng {

/// A node whose look follows a percentage, 0 to 100 (radial progress, bars); the progress actions drive it.
class Progressable {
public:
    virtual ~Progressable() = default;
    virtual float getPercentage() const = 0;
    virtual void setPercentage(float percentage) = 0;
};

}  // namespace eng
