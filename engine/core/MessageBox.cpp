#include "engine/core/MessageBox.h"

#include <utility>

#include "engine/core/Log.h"

namespace eng {

namespace {
MessageBox::Presenter& presenter() {
    static MessageBox::Presenter instance;
    return instance;
}
}  // namespace

void MessageBox::show(std::string_view title, std::string_view message) {
    log("Message box: {}: {}", title, message);
    // A copy, so that the presenter may replace itself.
    if (auto present = presenter()) present(title, message);
}

void MessageBox::setPresenter(Presenter given) { presenter() = std::move(given); }

}  // namespace eng
