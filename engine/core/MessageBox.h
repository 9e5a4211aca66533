#pragma once
// The system's message box: a title and a message that the player dismisses. The engine logs it and hands it to the
// presenter that the platform sets (the desktop shows a sheet, the driver lists it).

#include <functional>
#include <string_view>

namespace eng {

class MessageBox {
public:
    using Presenter = std::function<void(std::string_view title, std::string_view message)>;

    static void show(std::string_view title, std::string_view message);
    /// Empty restores logging alone.
    static void setPresenter(Presenter presenter);
};

}  // namespace eng
