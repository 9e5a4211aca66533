#pragma once
// A player's picture as every screen shows it: the social network's profile picture when the player uses it, else
// the avatar's small thumbnail from the store, else the default picture.

#include "engine/core/Values.h"
#include "store/IconLoader.h"

class PlayerPicture {
public:
    static void show(IconLoader* loader, const eng::String* socialId, bool useSocialPicture,
                     const eng::String* avatarId);
    /// The social network's 200 x 200 picture of a player; empty when the setting has no place for the id.
    static std::string socialPictureAddress(const std::string& socialId);
};
