#pragma once
// The signed-in player's profile as the game server sends it. Read-only apart from the gift lists and the invited
// friends; a profile change on the server arrives as a new record.

#include <string>

#include "engine/core/Values.h"

class User : public eng::Object {
public:
    /// Built from a profile dictionary; null stands for an empty one.
    static eng::Ref<User> create(const eng::Dictionary* profile);

    eng::String* getUserID() const { return m_id.get(); }
    eng::String* getUserNick() const { return m_nick.get(); }
    eng::String* getUserTwitterID() const { return m_twitterId.get(); }
    void setUserTwitterID(eng::Ref<eng::String> id) { m_twitterId = std::move(id); }
    eng::String* getUserFBID() const { return m_socialId.get(); }
    void setUserFBID(eng::Ref<eng::String> id) { m_socialId = std::move(id); }
    eng::String* getUserEmail() const { return m_email.get(); }
    eng::String* getUserPhone() const { return m_phone.get(); }
    eng::String* getUserGameCentreID() const { return m_gameCentreId.get(); }
    bool getUseFBPic() const { return m_useSocialPicture; }
    bool getShareOnFB() const { return m_shareOnSocial; }
    bool getMaleAvatar() const { return m_maleAvatar; }
    eng::String* getCurrentAvatarID() const { return m_currentAvatarId.get(); }
    eng::Array* getPurchasedAvatarIDs() const { return m_purchasedAvatars.get(); }
    int getUserAge() const { return m_age; }
    bool getShowCountryFlag() const { return m_showCountry; }
    bool getTutorialCompleted() const { return m_tutorialCompleted; }
    eng::Dictionary* getCustomProperties() const { return m_customProperties.get(); }
    eng::String* getCountry() const { return m_country.get(); }
    eng::Dictionary* getHintGifts() const { return m_hintGifts.get(); }
    eng::Dictionary* getCoinGifts() const { return m_coinGifts.get(); }
    eng::Array* getInvitedFbIds() const { return m_invitedFriends.get(); }
    bool getisFacebookLogin() const { return m_socialLogin; }
    bool getisRoundReviewEnable() const { return m_roundReview; }
    /// The coin boost's end from "boosterEndTs" while "booster" is on; 0 otherwise.
    unsigned long long getBoostEndTimestamp() const { return m_boostEnd; }

    bool isUserMale() const;
    bool isAvatarPurchased(std::string_view avatarId) const;
    bool isRegisteredWithEmail() const { return m_email && !m_email->empty(); }

    // Gifts. The lists returned are the stored ones: removing entries changes the record.
    eng::Array* getAllSentHintGifts() const { return giftList(m_hintGifts.get(), "sent"); }
    eng::Array* getAllSentCoinGifts() const { return giftList(m_coinGifts.get(), "sent"); }
    eng::Array* getAllReceivedHintGifts() const { return giftList(m_hintGifts.get(), "received"); }
    eng::Array* getAllReceivedCoinGifts() const { return giftList(m_coinGifts.get(), "received"); }
    eng::Ref<eng::Array> getAllHintGiftsOfStatus(std::string_view status) const;
    eng::Ref<eng::Array> getAllCoinGiftsOfStatus(std::string_view status) const;
    bool isPendingGiftAvailable() const { return getPendingGiftsCount() > 0; }
    int getPendingGiftsCount() const;
    void overrideReceivedHintGiftWithNewList(eng::Ref<eng::Array> list);
    void overrideReceivedCoinGiftWithNewList(eng::Ref<eng::Array> list);
    void overrideSentHintGiftWithNewList(eng::Ref<eng::Array> list);
    void overrideSentCoinGiftWithNewList(eng::Ref<eng::Array> list);
    void overrideRequestReceiveList(eng::Ref<eng::Dictionary> requests);
    void overrideRequestSentList(eng::Ref<eng::Dictionary> requests);
    /// Friend id to the seconds left until a coin may be asked of them again.
    eng::Ref<eng::Dictionary> getNonRequestableFriends() const;
    /// Friend id to "1" for every coin request received within the gift window.
    eng::Ref<eng::Dictionary> getGiftRequestedFriends() const;
    int getRequestedGiftsCount() const;

    // Invited social friends.
    bool isFacebookFriendAlreadyInvited(std::string_view socialId) const;
    void updateInvitedFbIdsList(eng::Ref<eng::Array> list) { m_invitedFriends = std::move(list); }
    void addFbIdInInvitedList(std::string_view socialId);
    void addFbIdsInInvitedList(const eng::Array* socialIds);

private:
    User() = default;
    void read(const eng::Dictionary& profile);
    static eng::Array* giftList(const eng::Dictionary* gifts, std::string_view key);
    eng::Ref<eng::Array> giftsOfStatus(const eng::Dictionary* gifts, std::string_view status) const;
    int pendingCount(const eng::Dictionary* gifts) const;
    eng::Dictionary& giftKind(eng::Ref<eng::Dictionary>& kind);

    eng::Ref<eng::String> m_id, m_nick, m_twitterId, m_socialId, m_email, m_phone, m_gameCentreId, m_country;
    eng::Ref<eng::String> m_currentAvatarId, m_gender;
    bool m_useSocialPicture = true;
    bool m_shareOnSocial = true;
    bool m_maleAvatar = true;
    eng::Ref<eng::Array> m_purchasedAvatars;
    int m_age = 0;
    bool m_showCountry = true;
    bool m_tutorialCompleted = true;
    eng::Ref<eng::Dictionary> m_customProperties;
    eng::Ref<eng::Dictionary> m_hintGifts, m_coinGifts;
    eng::Ref<eng::Array> m_invitedFriends;
    bool m_socialLogin = true;
    bool m_roundReview = true;
    unsigned long long m_boostEnd = 0;
};
