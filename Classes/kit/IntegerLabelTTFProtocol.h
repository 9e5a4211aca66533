#pragma once
// A label that shows a number between a kept prefix and suffix of its text, e.g. "Score: 120 pts". Lengths count
// characters.

#include <string>
#include <string_view>

class IntegerLabelTTFProtocol {
public:
    virtual ~IntegerLabelTTFProtocol() = default;
    virtual void setInteger(int value) = 0;
    virtual int getInteger() const = 0;
    void changeValueBy(int delta) { setInteger(getInteger() + delta); }
};

namespace integer_label {
/// The text with its middle replaced by `value` in decimal. A text shorter than both parts keeps what it has, once.
std::string withInteger(std::string_view text, int prefixLength, int suffixLength, int value);
/// The number between prefix and suffix: an optional sign and the leading digits; 0 when there are none.
int integerOf(std::string_view text, int prefixLength, int suffixLength);
}  // namespace integer_label
