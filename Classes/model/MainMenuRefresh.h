#pragma once

#include "support/ScreenNumbers.h"
// The main menu as the model sees it on a return to the foreground: the menu implements this and sits on the
// running scene under kTag.

class MainMenuRefresh {
public:
    static constexpr int kTag = kScreenMainMenu;

    virtual ~MainMenuRefresh() = default;
    virtual void refreshAndReloadWindow() = 0;
    /// The social page like waits to be checked.
    virtual bool isPageLikePending() const = 0;
    virtual void checkFacebookLike() = 0;
};
