#pragma once
// A bitmap-font label that shows a number between a kept prefix and suffix of its text.

#include <string_view>

#include "engine/render/LabelBMFont.h"
#include "kit/IntegerLabelTTFProtocol.h"

class IntegerLabelBMFont : public eng::LabelBMFont, public IntegerLabelTTFProtocol {
public:
    static eng::Ref<IntegerLabelBMFont> create();
    static eng::Ref<IntegerLabelBMFont> create(std::string_view text, std::string_view fontFile);

    /// How many characters before and after the number are kept; below 0 counts as 0.
    void setIntegerLimits(int prefixLength, int suffixLength);
    void setInteger(int value) override;
    int getInteger() const override;

protected:
    IntegerLabelBMFont() = default;

private:
    int m_prefixLength = 0;
    int m_suffixLength = 0;
};
