#pragma once
// The social network, served by the Java class QXFBManager: login, the player's profile, the friends who play, their
// scores, wall posts and the game's page. One delegate at a time (the screen waiting for an answer) hears every
// result. Main thread only.

#include <optional>
#include <string>

#include "bridges/FacebookDelegate.h"
#include "bridges/WeakDelegate.h"
#include "engine/core/Values.h"

class FacebookManager : public eng::Object {
public:
    static constexpr const char* kJavaClass = "com/ombrelune/internal/facebook/QXFBManager";

    static FacebookManager* sharedFacebookManager();

    FacebookDelegate* getDelegate() const { return m_delegate.get(); }
    /// Watched, not owned.
    void setDelegate(FacebookDelegate* delegate) { m_delegate.set(delegate); }
    // Marks kept for the screens: a game being started with a social friend, and one alert for a chain of failures.
    bool getFBNewGame() const { return m_newGame; }
    void setFBNewGame(bool value) { m_newGame = value; }
    bool getRootPopupShown() const { return m_rootPopupShown; }
    void setRootPopupShown(bool value) { m_rootPopupShown = value; }

    // Results, passed to the delegate when one is set and dropped otherwise.
    void loginSuccess();
    void loginFail();
    void logoutSuccessfull();
    void FBUploadPhotoSuccess();
    void FBUploadPhotoFail();
    void FBGetFriendsSuccess(eng::Array* friends);
    void FBGetFriendsFail();
    void FBPublishStorySuccess(const std::string& story);
    void FBPublishStoryFail();
    void FBInviteFriendsSuccess() {}
    void FBInviteFriendsFail() {}
    void FBPageLiked(bool liked);
    void FBPageFailed();
    void FBFriendRequestFailed();
    /// Posts "fb-ld-fetched" with the friends' scores.
    void leaderBoardReqCompleted(eng::Array* scores);

    // Calls into Java. A missing method is logged; queries then answer false or none.
    bool isLoggedIn();
    void login();
    void logout();
    std::optional<std::string> getFbid();
    std::optional<std::string> getAge();
    std::optional<std::string> getGender();
    std::optional<std::string> getFullName();
    std::optional<std::string> getName();
    std::optional<std::string> getEmail();
    /// The flag is not read.
    void requestAppFriends(bool flag = false);
    void requestFBLeaderBoard();
    void submitScoreOnFb(int score);
    /// Nothing is called for none.
    void publishPhoto(const std::optional<std::string>& filePath);
    void publishBurnVideo(const std::string& friendId, const std::string& message, const std::string& pageAddress,
                          const std::string& videoAddress, const std::string& thumbnailAddress);
    /// Java takes them the other way round; nothing is called when the third is none.
    void publishburnPhoto(const std::string& first, const std::string& second, const std::optional<std::string>& third);
    void publishWinFromFriend(const std::string& friendId, const std::string& message);
    void publishBurnSentToFriend(const std::string& friendId, const std::string& message);
    /// Opens the game's page for liking (page id and page user name are settings).
    void openFBPage();
    void requestPageLike();
    void publishLevelUp(int) {}
    void publishInvite(const std::string&, const std::string&) {}
    void publishShareOnFacebook(const std::string&, const std::string&) {}
    void requestAllFriends() {}
    void requestNotAppFriends() {}

private:
    FacebookManager() = default;
    template <class F>
    void forward(F&& f) {
        m_delegate.call(f);
    }

    WeakDelegate<FacebookDelegate> m_delegate;
    bool m_newGame = false;
    bool m_rootPopupShown = false;
};
