/*
 * Hides typed text by overriding only what is displayed: displayText returns asterisks by the
 * string's byte count, while getString still gives the real text. A character stored in two bytes
 * therefore shows as two asterisks.
 */
#include "kit/PasswordTextField.h"

using eng::Ref;

Ref<PasswordTextField> PasswordTextField::textFieldWithPlaceHolder(std::string_view placeholder,
                                                                   const eng::Size& dimensions,
                                                                   eng::TextAlignment alignment,
                                                                   std::string_view fontName, float fontSize) {
    Ref<PasswordTextField> field{new PasswordTextField};
    return field->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize) ? field : nullptr;
}

// Passes an empty size and left alignment to the full version, which does the creating.
Ref<PasswordTextField> PasswordTextField::textFieldWithPlaceHolder(std::string_view placeholder,
                                                                   std::string_view fontName, float fontSize) {
    return textFieldWithPlaceHolder(placeholder, eng::Size{}, eng::TextAlignment::Left, fontName, fontSize);
}

// The field shows its placeholder by itself while empty.
std::string PasswordTextField::displayText() const { return std::string(getString().size(), '*'); }
