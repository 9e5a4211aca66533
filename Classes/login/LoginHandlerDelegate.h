#pragma once
// What a screen that logs in or refreshes through LoginHandler hears. The failure code is a kServerError.

/// -1 no HTTP response, 100 any other failure, 900 a failed social-network log-in, else the server's error code.
using kServerError = int;

class LoginHandlerDelegate {
public:
    virtual ~LoginHandlerDelegate() = default;
    /// A log-in or full sync succeeded.
    virtual void loginSuccessfull() = 0;
    /// A log-in, registration or full sync failed.
    virtual void loginFailed(kServerError error) = 0;
    virtual void updateSuccessfull() {}
    virtual void updateFailed(kServerError error) {}
};
