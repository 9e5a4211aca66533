#pragma once
// Linking the player's social-network account to the game account, written once for every screen that needs it (the
// connect popup, the leaderboard's sign-in panel, and whatever else asks). It logs in through the social bridge and
// then makes sure the social account is the player's: one already linked is accepted at once; a player without one
// gets it linked ("/updateprofile", which also takes the social name as the nick); a player linked to another
// social account may use a new one only if no other game account owns it ("/checkifuserexists").
//
// The owner keeps the link while it waits. The alerts are the link's own; they open only while the owner node is
// still in the running scene, and the outcome reaches the owner only then. A late reply still updates the player.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "bridges/FacebookDelegate.h"
#include "engine/core/Handler.h"
#include "engine/scene/Node.h"
#include "kit/BlockerOwner.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

class SocialAccountLink : public eng::Object, public FacebookDelegate {
public:
    enum class Outcome : int {
        Accepted = 0,     // the social account is the player's
        LoginFailed = 1,  // cancelled or failed in the social network; nothing shown
        Refused = 2,      // another game account owns it; the social session is closed
        Unreachable = 3,  // no usable reply; the session is closed unless the options keep it
    };
    struct Options {
        std::string loginBlockerText = "connecting";  // language key of the blocker raised while logging in
        const BlockerOwner* loginBlockerOwner = &kLoginBlockerOwner;
        /// A check or link that got no reply closes the social session too.
        bool logoutWhenUnreachable = true;
        /// A login that gives no social id counts as the player's own account (a check after the friends request)
        /// rather than as a failed login.
        bool acceptWithoutSocialId = false;
        /// A new social account found free becomes the login handler's other id, so that the next check accepts it.
        bool rememberFreeAccount = false;
    };
    static constexpr BlockerOwner kLoginBlockerOwner{0, "social login"};
    static constexpr BlockerOwner kRequestBlockerOwner{1, "social account link"};
    static constexpr int kTakenCode = 30;
    static constexpr int kAlertZ = 100;

    static eng::Ref<SocialAccountLink> create(eng::Node* owner, Options options, eng::Handler<void(Outcome)> done);
    /// Where the login handler's other social id comes from (it may accept a login at once); the app sets it.
    static void setOtherSocialIdSource(std::function<std::optional<std::string>()> source);
    /// Where a free social account is remembered (rememberFreeAccount); the app sets it.
    static void setOtherSocialIdSink(std::function<void(const std::string&)> sink);

    /// Logs in; the social bridge answers through this object.
    void start();
    /// Checks the account of a login that has just succeeded.
    void verifyLoggedInAccount();

    void fbLoginSuccessfull() override;
    void fbLoginUnSuccessfull() override;
    void onUserExistReply(eng::HttpClient* client, eng::HttpResponse* response);
    void onUpdateProfileReply(eng::HttpClient* client, eng::HttpResponse* response);

private:
    SocialAccountLink() = default;
    bool ownerShowing() const;
    void alert(std::string_view key) const;
    void finish(Outcome outcome);
    void unreachable();

    eng::Weak<eng::Node> m_owner;
    Options m_options;
    eng::Handler<void(Outcome)> m_done;
    std::string m_socialId;
    bool m_finished = false;
};
