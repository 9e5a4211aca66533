#pragma once
// The one object that logs a player in, keeps the device in step with the game server, and brings the app from the
// loading screen to its first real screen. One delegate field serves every request: a request started later replaces
// the delegate of one still in flight. The delegate is watched, not owned, and must be an engine object.

#include <optional>
#include <string>
#include <string_view>
#include "bridges/FacebookDelegate.h"

#include "engine/core/Values.h"
#include "kit/BlockerOwner.h"
#include "login/LoginHandlerDelegate.h"
#include "store/StoreDownloadDelegate.h"

namespace eng {
class HttpClient;
class HttpResponse;
class Node;
}  // namespace eng

class LoginHandler : public eng::Object,
                     public FacebookDelegate,
                     public LoginHandlerDelegate,
                     public StoreDownloadDelegate {
public:
    /// The blocker of a login or registration: raised by the login screen and lowered by whichever of the two
    /// hears the answer first, and by nothing else.
    static constexpr BlockerOwner kLoginBlocker{0, "login"};

    static LoginHandler* sharedHandler();
    /// Drops the handler and the process's first-sync mark, as a restart would.
    static void purgeSharedHandler();
    ~LoginHandler() override;

    /// The launch road: the login screen without a stored player, else a full sync with the stored one.
    void login(LoginHandlerDelegate* delegate);
    void autoLogin(LoginHandlerDelegate* delegate);
    void registerUser(const std::string& email, const std::string& password, LoginHandlerDelegate* delegate);
    void loginWithEmail(const std::string& email, const std::string& password, LoginHandlerDelegate* delegate);
    void loginWithFbID(const std::string& facebookId, LoginHandlerDelegate* delegate);
    void registerWithFbID(const std::string& facebookId, const std::string& nick, const std::optional<std::string>& age,
                          const std::optional<std::string>& gender, LoginHandlerDelegate* delegate);
    void syncData(LoginHandlerDelegate* delegate);
    void updateFromServer(LoginHandlerDelegate* delegate);
    void updatePushID(const std::string& token);
    void logout();
    /// The blocking layer "fetching_data", then every store; the outcome reaches the handler's store operations.
    void downloadStore();

    eng::String* getOtherFbId() const { return m_otherFbId.get(); }
    void setOtherFbId(eng::Ref<eng::String> id) { m_otherFbId = std::move(id); }
    LoginHandlerDelegate* getDelegate() const;
    void setDelegate(LoginHandlerDelegate* delegate);

    // The launch road's own outcome.
    void loginSuccessfull() override;
    void loginFailed(kServerError error) override;
    // As the store download's delegate.
    void storeDownloadSuccess(const std::string& storeId, eng::Dictionary* catalogue) override;
    void storeDownloadFailed(const std::string& storeId) override;
    void allStoreDownloaded() override;
    // As the social network's delegate.
    void fbLoginSuccessfull() override;
    void fbLoginUnSuccessfull() override;
    void fbFriendRequestFailed() override;

    /// The optional-upgrade choice; `confirmKey` names the button that goes on without upgrading. However the choice
    /// is made (either button or the back key), the road goes on to the store download, once.
    void showUpgradeChoice(std::string_view confirmKey);
    void continueAfterUpgradeChoice(bool openStorePage);

private:
    LoginHandler() = default;

    void onLoginReply(eng::HttpClient* client, eng::HttpResponse* response);
    void onSyncReply(eng::HttpClient* client, eng::HttpResponse* response);
    void onUpdateReply(eng::HttpClient* client, eng::HttpResponse* response);
    void onPushReply(eng::HttpClient* client, eng::HttpResponse* response);
    void trialpayViewClosed(eng::Object* object);
    void retryLogin();
    void onUpgradeLater() { continueAfterUpgradeChoice(false); }
    void onUpgradeNow() { continueAfterUpgradeChoice(true); }

    eng::Ref<eng::String> m_otherFbId;
    LoginHandlerDelegate* m_delegate = nullptr;
    eng::Weak<eng::Object> m_delegateWatch;  // m_delegate is valid only while this lives
    eng::Weak<eng::Node> m_upgradePopup;
    bool m_upgradeChosen = false;
};
