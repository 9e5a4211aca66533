#pragma once
// The gift suggestion at start-up, which nothing opens: the gifts popup's two tabs with the texts of a suggestion,
// a check of the social account before the friends are shown, and an invitation of all friends through the phone's
// friend picker. Built from "gift-suggestion".

#include "kit/SocialAccountLink.h"
#include "social/GiftPopup.h"

class GiftStartUpPopup : public GiftPopup {
public:
    static constexpr int kInviteTag = 8;

    static eng::Ref<GiftStartUpPopup> create();
    /// "Received" opens the received tab; any other timeline name the friends tab.
    static eng::Ref<GiftStartUpPopup> getGiftStartUpPopupFromUIFile(const std::string& animation);

    void lastConnectedCompleted(eng::HttpClient* client, eng::HttpResponse* response);

protected:
    GiftStartUpPopup() = default;
    std::string headingKey(int tab) const override;
    std::string subheadingKey(int tab) const override;
    void labelButtons() override;
    bool extraAction(int tag) override;
    void friendsArrived(eng::Array* friends) override;

private:
    void inviteFriends();

    eng::Ref<SocialAccountLink> m_link;
};
