/*
 * The label's string is the one place the number lives, so a text set directly also changes what
 * getInteger() reads.
 */
#include "kit/IntegerLabelTTF.h"

#include <algorithm>

eng::Ref<IntegerLabelTTF> IntegerLabelTTF::create() {
    eng::Ref<IntegerLabelTTF> label{new IntegerLabelTTF};
    return label->init() ? label : nullptr;
}

eng::Ref<IntegerLabelTTF> IntegerLabelTTF::create(std::string_view text, std::string_view font, float size) {
    eng::Ref<IntegerLabelTTF> label{new IntegerLabelTTF};
    return label->initWithString(text, font, size) ? label : nullptr;
}

void IntegerLabelTTF::setIntegerLimits(int prefixLength, int suffixLength) {
    // Set the limits to suit the text before counting: with 7 and 0, "Coins: 5" reads as 5 and
    // setInteger(12) makes it "Coins: 12".
    m_prefixLength = std::max(0, prefixLength);
    m_suffixLength = std::max(0, suffixLength);
}

void IntegerLabelTTF::setInteger(int value) {
    setString(integer_label::withInteger(getString(), m_prefixLength, m_suffixLength, value));
}

int IntegerLabelTTF::getInteger() const {
    return integer_label::integerOf(getString(), m_prefixLength, m_suffixLength);
}
