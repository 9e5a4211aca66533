#pragma once
// A text field that keeps what is typed and shows one asterisk per byte of it, or its placeholder when empty.

#include <string_view>

#include "engine/ui/TextField.h"

class PasswordTextField : public eng::TextField {
public:
    static eng::Ref<PasswordTextField> textFieldWithPlaceHolder(std::string_view placeholder,
                                                                const eng::Size& dimensions,
                                                                eng::TextAlignment alignment, std::string_view fontName,
                                                                float fontSize);
    static eng::Ref<PasswordTextField> textFieldWithPlaceHolder(std::string_view placeholder, std::string_view fontName,
                                                                float fontSize);

    /// Bytes, as many as the asterisks shown.
    size_t getCharCount() const { return getString().size(); }

protected:
    PasswordTextField() = default;
    std::string displayText() const override;
};
