#pragma once
// The screen that waits for an answer of the social network. Every operation has an empty default.

#include <string>

#include "engine/core/Values.h"

class FacebookDelegate {
public:
    virtual ~FacebookDelegate() = default;
    virtual void fbLoginSuccessfull() {}
    /// The login failed or was cancelled.
    virtual void fbLoginUnSuccessfull() {}
    virtual void fbLogoutSuccessfull() {}
    /// A wall photo or video was posted.
    virtual void fbUploadPhotoSuccessfull() {}
    virtual void fbUploadPhotoUnsuccessfull() {}
    /// The friends who play the game, each a dictionary with at least "uid".
    virtual void fbFriendsListSuccess(eng::Array* friends) {}
    virtual void fbFriendsListFailed() {}
    virtual void fbPublishStorySuccess(const std::string& story) {}
    virtual void fbPublishStoryFailed() {}
    virtual void fbPageLiked(bool liked) {}
    virtual void fbPageFailed() {}
    /// The request for friends failed to start.
    virtual void fbFriendRequestFailed() {}
};
