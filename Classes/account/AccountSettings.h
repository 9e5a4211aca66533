#pragma once
// The player's profile screen: nick, e-mail, password and its confirmation, age, gender, avatar, the social-network
// picture and country flag, and four switches. Edits stay on the screen until "save" sends them with
// "/updateprofile"; every way out leads back to the main menu. Built from the scene file "profile", whose scroll
// view holds the body "profile-container".

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemToggle.h"
#include "engine/ui/ScrollView.h"

class IconLoader;
namespace eng {
class LabelTTF;
}

class AccountSettings : public eng::Layer,
                        public eng::EditBoxDelegate,
                        public eng::MemberAssigner,
                        public eng::SelectorResolver,
                        public eng::NodeLoadedListener {
public:
    enum Entry { kNick = 0, kEmail = 1, kPassword = 2, kConfirmPassword = 3, kAge = 4, kEntries = 5 };
    enum Switch { kSocialPicture = 0, kShareOnSocial = 1, kShowFlag = 2, kRoundReview = 3, kSwitches = 4 };
    static constexpr int kOn = 0, kOff = 1;  // switch states: the item's normal, resp. selected, picture
    static constexpr int kSaveQuestionTag = 10001;
    static constexpr int kAvatarPopupZ = 100;
    enum ButtonTag {
        kMaleAvatarsTag = 1,
        kFemaleAvatarsTag = 2,
        kLogoutTag = 3,
        kMaleTag = 4,
        kFemaleTag = 5,
        kStatisticsTag = 6,
        kCloseTag = 101,
        kSaveTag = 102
    };
    static constexpr std::array<int, kEntries> kInputLimit{20, 40, 23, 23, 3};
    static constexpr std::array<int, kEntries> kDisplayLimit{23, 23, 23, 23, 3};
    static constexpr size_t kShortestNick = 5, kLongestNick = 20, kShortestPassword = 8;

    /// Null when the scene file cannot be read.
    static eng::Ref<AccountSettings> getAccountSettingsFromUIFile();
    static eng::Ref<AccountSettings> create();
    bool init() override;

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void keyBackClicked() override;

    void editBoxEditingDidEnd(eng::EditBox* box) override;
    void editBoxTextChanged(eng::EditBox* box, const std::string& text) override;
    void editBoxReturn(eng::EditBox* box) override;

    /// Redraws the avatar thumbnails and the tick of the current avatar's group from the profile.
    void reloadCurrentAvatar();
    /// Whether anything on the screen differs from the profile.
    bool isProfileChanges() const;

    void menuCallback(eng::Object* sender);
    /// The answer to a save: the new profile, or an alert with the server's own message when it gives one.
    void updateResponse(eng::HttpClient* client, eng::HttpResponse* response);

    // For tests and the gallery.
    eng::EditBox* getField(int entry) const;
    eng::MenuItemToggle* getSwitch(int which) const;
    const std::optional<std::string>& getValue(int entry) const { return m_values.at(entry); }

private:
    AccountSettings() = default;
    void buildFields();
    void buildSwitches();
    void populateData();
    void setAvatarImages();
    void loadUserAvatar();
    void loadUserFacebookImage();
    void buttonToggled(eng::Object* sender);
    void chooseGender(bool male);
    void keepEntry(eng::EditBox* box);
    int entryOf(const eng::EditBox* box) const;

    void close();
    void closeWithoutSaving(eng::Object* sender);
    void saveFromQuestion(eng::Object* sender);
    void removeSaveQuestion();
    void saveToServer();
    void fbLogout();
    void fbLogoutResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void showAlert(std::string_view titleKey, std::string_view messageKey, bool toMenu = false);
    void showAlertText(const std::string& title, const std::string& message);
    void alertClosed(eng::Object* sender);
    bool switchChanged(int which, bool profileFlag) const;
    bool genderChanged() const;

    eng::Ref<eng::ScrollView> m_scrollView;
    std::array<eng::Ref<eng::LabelTTF>, kEntries> m_labels;
    std::array<eng::Ref<eng::EditBox>, kEntries> m_fields;
    std::array<std::string, kEntries> m_placeholders;
    std::array<std::optional<std::string>, kEntries> m_values;
    std::array<eng::Ref<eng::MenuItemImage>, kSwitches> m_switchItems;
    std::array<eng::Ref<eng::MenuItemToggle>, kSwitches> m_switches;
    eng::Ref<eng::MenuItemImage> m_maleCheckBox, m_femaleCheckBox, m_fbLogoutBtn;
    std::array<eng::Ref<eng::Sprite>, 2> m_tick;
    eng::Ref<IconLoader> m_fbImage, m_maleAvatar, m_femaleAvatar;
    eng::Ref<eng::Sprite> m_countryFlag;
    bool m_bodyLoaded = false;
    bool m_goingToMenu = false;  // the success alert's button leads to the main menu
};

class AccountSettingsLoader : public eng::ClassLoader<AccountSettings, eng::LayerLoader> {};
