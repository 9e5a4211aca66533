#pragma once
// The avatar choice: the avatars of one group (male or female) and the random ones, three to a row, each with its
// price, "FREE" or "USE". An owned avatar becomes the current one through "/updateprofile"; one not owned is bought
// through "/purchaseAvatar", or the coin store opens when the coins do not reach. The profile screen opens it and is
// told of every change. Built from the scene file "picture-selection-popup"; each avatar is a ProfilePicCell.

#include <string>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/render/LabelTTF.h"
#include "engine/scenefile/LayerColorLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/ScrollView.h"
#include "kit/UILayerColour.h"
#include "store/StoreDownloadDelegate.h"

class AccountSettings;
class ActivityIndicator;
class ProfilePicCell;

class ProfilePicSelectionPopup : public UILayerColour,
                                 public eng::MemberAssigner,
                                 public eng::SelectorResolver,
                                 public eng::NodeLoadedListener,
                                 public StoreDownloadDelegate {
public:
    static constexpr const char* kAvatarStore = "avatars";
    static constexpr int kColumns = 3;
    static constexpr float kTapTravel = 10;  // points of vertical travel after which a touch scrolls, not chooses
    static constexpr int kCloseTag = 2;

    static eng::Ref<ProfilePicSelectionPopup> getProfilePicSelectionPopupFromUIFile(AccountSettings* account,
                                                                                    int group);
    static eng::Ref<ProfilePicSelectionPopup> create();
    bool init() override;

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void allStoreDownloaded() override {}
    void storeDownloadSuccess(const std::string& storeId, eng::Dictionary* catalogue) override;
    void storeDownloadFailed(const std::string& storeId) override;

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void keyBackClicked() override { closeWindow(nullptr); }
    void onExit() override;

    void cellTouched(ProfilePicCell* cell);
    void closeWindow(eng::Object* sender);
    /// The cells in the grid, in the store's order.
    std::vector<ProfilePicCell*> cells() const;

private:
    ProfilePicSelectionPopup() = default;
    void setWindowData(AccountSettings* account, int group);
    void requestStore();
    void showAvatars();
    void showInAppWindow();
    void activePopupClosed(eng::Object* sender);
    void retry(eng::Object* sender);
    void cancelRetry(eng::Object* sender);
    void menuAction(eng::Object* sender);
    void unavailableClosed(eng::Object* sender);
    void updateResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void purchaseResponse(eng::HttpClient* client, eng::HttpResponse* response);
    std::string customProperties() const;
    void stopSpinner();

    eng::Weak<AccountSettings> m_account;
    int m_group = -1;
    eng::Ref<ActivityIndicator> m_spinner;
    eng::Weak<eng::Node> m_activePopup;
    eng::Ref<eng::ScrollView> m_scrollView;
    eng::Ref<eng::Node> m_startNode;
    eng::Ref<eng::LabelTTF> m_title;
    eng::Vec2 m_touchStart;
    bool m_moved = false;
    float m_containerHeight = 0;
};

class ProfilePicSelectionPopupLoader : public eng::ClassLoader<ProfilePicSelectionPopup, eng::LayerColorLoader> {};
