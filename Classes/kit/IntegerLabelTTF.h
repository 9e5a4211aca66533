#pragma once
// A TTF label that shows a number between a kept prefix and suffix of its text.

#include <string_view>

#include "engine/render/LabelTTF.h"
#include "kit/IntegerLabelTTFProtocol.h"

class IntegerLabelTTF : public eng::LabelTTF, public IntegerLabelTTFProtocol {
public:
    static eng::Ref<IntegerLabelTTF> create();
    static eng::Ref<IntegerLabelTTF> create(std::string_view text, std::string_view font, float size);

    /// How many characters before and after the number are kept; below 0 counts as 0.
    void setIntegerLimits(int prefixLength, int suffixLength);
    void setInteger(int value) override;
    int getInteger() const override;

protected:
    IntegerLabelTTF() = default;

private:
    int m_prefixLength = 0;
    int m_suffixLength = 0;
};
