#pragma once
// Shows an alert over the running scene; the button texts and the delegate are not used.

#include <string_view>

namespace eng {
class Object;
}

class AlertManager {
public:
    static constexpr int kZOrder = 100;

    static AlertManager* sharedAlertManager();
    void showAlertWithTitle(std::string_view title, std::string_view message, std::string_view firstButton,
                            std::string_view secondButton, eng::Object* delegate);
};
