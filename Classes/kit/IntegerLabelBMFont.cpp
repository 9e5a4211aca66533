/*
 * Keeps no number of its own: setting and getting both work on the label's string, cut by the same
 * two lengths.
 */
#include "kit/IntegerLabelBMFont.h"

#include <algorithm>

eng::Ref<IntegerLabelBMFont> IntegerLabelBMFont::create() {
    eng::Ref<IntegerLabelBMFont> label{new IntegerLabelBMFont};
    return label->init() ? label : nullptr;
}

eng::Ref<IntegerLabelBMFont> IntegerLabelBMFont::create(std::string_view text, std::string_view fontFile) {
    eng::Ref<IntegerLabelBMFont> label{new IntegerLabelBMFont};
    return label->initWithString(text, fontFile) ? label : nullptr;
}

void IntegerLabelBMFont::setIntegerLimits(int prefixLength, int suffixLength) {
    // The text is left alone here. For "Score: 120 pts" the limits 7 and 4 leave 120 as the
    // number; with 0 and 0 the whole text is replaced.
    m_prefixLength = std::max(0, prefixLength);
    m_suffixLength = std::max(0, suffixLength);
}

void IntegerLabelBMFont::setInteger(int value) {
    setString(integer_label::withInteger(getString(), m_prefixLength, m_suffixLength, value));
}

int IntegerLabelBMFont::getInteger() const {
    return integer_label::integerOf(getString(), m_prefixLength, m_suffixLength);
}
