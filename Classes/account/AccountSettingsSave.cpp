// The profile screen's buttons, edits, change check, closing and saving.
#include <fmt/format.h>

#include <cstdlib>

#include "account/AccountSettings.h"
#include "account/ProfilePicSelectionPopup.h"
#include "bridges/FacebookManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Json.h"
#include "engine/ui/Utf8.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BinaryOptionPopup.h"
#include "kit/BlockingLayer.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Ref;

namespace {
// Each request has its own blocker owner, so an answer takes down only the blocking layer that its
// own request put up.
constexpr BlockerOwner kUpdateBlocker{0, "account update"};
constexpr BlockerOwner kLogoutBlocker{0, "account logout"};
constexpr int kAlertZ = 100;
constexpr int kGameManagerLeavingAds = 9;

std::string loc(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }
User* profile() { return GameManager::sharedManager()->getUser(); }
std::string text(const eng::String* value) { return value ? value->value() : std::string{}; }
// An unset value and an empty one both count as nothing entered.
bool present(const std::optional<std::string>& value) { return value && !value->empty(); }

// True for an empty string as well, so the caller rules that out first.
bool onlyDigits(const std::string& value) { return value.find_first_not_of("0123456789") == std::string::npos; }
}  // namespace

// All the buttons share this handler and are told apart by their tag, which must match ButtonTag.
// Unknown tags do nothing beyond the click sound.
void AccountSettings::menuCallback(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    switch (item->getTag()) {
        case kMaleAvatarsTag:
        case kFemaleAvatarsTag:
            // The tag doubles as the group to show: 1 for the male avatars, 2 for the female ones.
            if (auto popup = ProfilePicSelectionPopup::getProfilePicSelectionPopupFromUIFile(this, item->getTag()))
                addChild(popup, kAvatarPopupZ);
            return;
        case kLogoutTag:
            return fbLogout();
        case kMaleTag:
            return chooseGender(true);
        case kFemaleTag:
            return chooseGender(false);
        case kStatisticsTag:
            // The screen stays in the scene below the statistics, so unsaved edits survive the visit.
            return WindowManager::sharedWindowManager()->showUserStatsWindow();
        case kCloseTag:
            return close();
        case kSaveTag:
            return saveToServer();
        default:
            return;
    }
}

// The chosen gender is the disabled box, so it cannot be tapped again. There is no separate field
// for the choice: genderChanged and saveToServer read it back from the boxes.
void AccountSettings::chooseGender(bool male) {
    if (m_maleCheckBox) m_maleCheckBox->setEnabled(!male);
    if (m_femaleCheckBox) m_femaleCheckBox->setEnabled(male);
}

void AccountSettings::buttonToggled(eng::Object* sender) {
    auto* toggle = dynamic_cast<eng::MenuItemToggle*>(sender);
    if (!toggle) return;
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    // The toggle has already moved to its new state when this runs, so the index is the player's
    // new choice.
    const bool on = toggle->getSelectedIndex() == kOn;
    // The picture and the flag are previewed at once, while the profile keeps its old flags until
    // a save succeeds. The other two switches have nothing to preview.
    if (toggle == m_switches[kSocialPicture].get()) {
        if (on)
            loadUserFacebookImage();
        else
            loadUserAvatar();
    } else if (toggle == m_switches[kShowFlag].get() && m_countryFlag) {
        m_countryFlag->setVisible(on);
    }
}

void AccountSettings::editBoxTextChanged(eng::EditBox* box, const std::string&) { keepEntry(box); }
void AccountSettings::editBoxEditingDidEnd(eng::EditBox* box) { keepEntry(box); }

void AccountSettings::editBoxReturn(eng::EditBox* box) {
    GameManager::sharedManager()->showAds(kGameManagerLeavingAds);
    keepEntry(box);
}

// Brings m_values up to date with the box on every edit event, as the change check and saving read
// m_values and not the boxes. Only the nick is trimmed; spaces in a password are kept as typed.
void AccountSettings::keepEntry(eng::EditBox* box) {
    const int entry = entryOf(box);
    if (entry < 0) return;
    std::string value = box->getText();
    if (entry == kNick) Utility::trim(value);
    m_values[entry] = value;
}

// Compares a switch with its profile flag. Index 0 is on, so index 0 against a false flag is a
// change. A switch that was never built cannot differ.
bool AccountSettings::switchChanged(int which, bool profileFlag) const {
    const eng::MenuItemToggle* toggle = m_switches[which].get();
    return toggle && (toggle->getSelectedIndex() == kOn) != profileFlag;
}

bool AccountSettings::genderChanged() const {
    const User* user = profile();
    if (!user || !m_maleCheckBox || !m_femaleCheckBox) return false;
    // A disabled male box means male, as set by chooseGender.
    const bool maleChosen = !m_maleCheckBox->isEnabled();
    return maleChosen != user->isUserMale();
}

// Decides whether closing asks about saving. It is looser than saveToServer: it looks for
// differences and does not check that the values are valid.
bool AccountSettings::isProfileChanges() const {
    const User* user = profile();
    if (!user) return false;
    // Empty text and the bare placeholder are not edits. Any other text counts when it differs
    // from the stored string or when the profile has none.
    const auto differs = [&](int entry, const eng::String* stored) {
        const auto& value = m_values[entry];
        return present(value) && *value != m_placeholders[entry] && (!stored || stored->value() != *value);
    };
    if (differs(kNick, user->getUserNick()) || differs(kEmail, user->getUserEmail())) return true;
    // A confirmation typed alone counts too: the password then reads as "", which differs from a
    // non-empty placeholder.
    if ((present(m_values[kPassword]) || present(m_values[kConfirmPassword])) &&
        m_values[kPassword].value_or("") != m_placeholders[kPassword])
        return true;
    // atoi gives 0 for text that does not start with a number, so such input is no change here.
    // With a stored age of 30, "30" is no change and "31" is one.
    if (present(m_values[kAge]) && *m_values[kAge] != m_placeholders[kAge] && std::atoi(m_values[kAge]->c_str()) != 0 &&
        std::atoi(m_values[kAge]->c_str()) != user->getUserAge())
        return true;
    return switchChanged(kSocialPicture, user->getUseFBPic()) || switchChanged(kShareOnSocial, user->getShareOnFB()) ||
           switchChanged(kShowFlag, user->getShowCountryFlag()) ||
           switchChanged(kRoundReview, user->getisRoundReviewEnable()) || genderChanged();
}

void AccountSettings::keyBackClicked() { close(); }

// Shared by the close button and the back key. Without changes it leaves at once; otherwise the
// player is asked first.
void AccountSettings::close() {
    SoundManager::sharedSoundManager()->playBackButtonSound();
    if (!isProfileChanges()) return closeWithoutSaving(nullptr);
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    // The tag keeps the question single: pressing back again while it is open does nothing more.
    if (!scene || scene->getChildByTag(kSaveQuestionTag)) return;
    Ref<BinaryOptionPopup> question =
        BinaryOptionPopup::createWithHeading(loc("my_profile"), {567, 393}, this, &AccountSettings::closeWithoutSaving,
                                             this, &AccountSettings::saveFromQuestion, "zx-popup.png", true);
    if (!question) return;
    question->setDescriptionText(loc("do_you_want_to_save_changes"));
    question->setConfirmationText(loc("cancel"));
    question->setCancellationText(loc("save"));
    // The question hangs on the scene and not on this layer, so removeSaveQuestion looks it up
    // there by the same tag.
    scene->addChild(question, kAlertZ, kSaveQuestionTag);
}

void AccountSettings::removeSaveQuestion() {
    if (eng::Scene* scene = eng::Director::shared().getRunningScene()) scene->removeChildByTag(kSaveQuestionTag);
}

void AccountSettings::closeWithoutSaving(eng::Object*) {
    removeSaveQuestion();
    // Once the screen has left the stage, a late call must not start a second change to the menu.
    if (!isRunning()) return;
    WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, "");
}

void AccountSettings::saveFromQuestion(eng::Object*) { saveToServer(); }

// Server answers can arrive after the player has moved on; the isRunning test keeps their alerts
// off other screens.
void AccountSettings::showAlertText(const std::string& title, const std::string& message) {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (!scene || !isRunning()) return;
    if (Ref<AlertMessagePopup> alert = AlertMessagePopup::create(title, message, "zx-popup.png", true))
        scene->addChild(alert, kAlertZ);
}

// With toMenu the alert gets a button that runs alertClosed and so leads to the main menu.
// Otherwise it only informs, and the player stays here to correct the input.
void AccountSettings::showAlert(std::string_view titleKey, std::string_view messageKey, bool toMenu) {
    if (!toMenu) return showAlertText(loc(titleKey), loc(messageKey));
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (!scene || !isRunning()) return;
    Ref<AlertMessagePopup> alert =
        AlertMessagePopup::create(loc(titleKey), loc(messageKey), this, &AccountSettings::alertClosed);
    if (!alert) return;
    alert->setButtonText(loc("ok"));
    scene->addChild(alert, kAlertZ);
}

void AccountSettings::alertClosed(eng::Object*) {
    WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, "");
}

// Checks the entries one after another and collects the changed ones in fields. The first failed
// check shows its alert and returns, so nothing is sent unless every entry passes.
void AccountSettings::saveToServer() {
    // Saving can start from the question itself, which has to go before an alert or the blocking
    // layer appears.
    removeSaveQuestion();
    const User* user = profile();
    if (!user) return;
    Ref<eng::Dictionary> fields = eng::Dictionary::create();

    std::string nick = m_values[kNick].value_or("");
    // A nick that came from the profile has not been through keepEntry, so it is trimmed here as
    // well.
    Utility::trim(nick);
    // Unlike in isProfileChanges, an emptied nick counts as a change and is then refused as too
    // short.
    const bool nickChanged = nick != m_placeholders[kNick] && nick != text(user->getUserNick());
    if (nickChanged) {
        // Lengths from 5 to 20 pass, both ends included.
        if (eng::utf8::length(nick) > kLongestNick) return showAlert("oops", "username_max_characters");
        if (eng::utf8::length(nick) < kShortestNick) return showAlert("oops", "username_min_characters");
        fields->setText(nick, "nick");
    }
    const std::string email = m_values[kEmail].value_or("");
    // value_or returns a temporary; binding it to a const reference keeps it alive to the end of
    // the method.
    const std::string& password = m_values[kPassword].value_or("");
    const std::string& confirmation = m_values[kConfirmPassword].value_or("");
    const bool passwordGiven = !password.empty() || !confirmation.empty();
    const bool emailChanged = !email.empty() && email != m_placeholders[kEmail] && email != text(user->getUserEmail());
    if (emailChanged) {
        if (!Utility::isValidEmail(email.c_str())) return showAlert("invalid_email", "provided_email_not_valid");
        // A new address must come with a password in the same save, even if nothing else has
        // changed.
        if (!passwordGiven) return showAlert("invalid_password", "provide_valid_password");
        fields->setText(email, "email");
    }
    if (passwordGiven) {
        // One filled field and an empty one do not match either.
        if (password != confirmation) return showAlert("oops", "provided_password_not_match");
        if (eng::utf8::length(password) < kShortestPassword) return showAlert("oops", "password_length_8");
        fields->setText(password, "password");
    }
    const std::string age = m_values[kAge].value_or("");
    if (!age.empty() && age != m_placeholders[kAge]) {
        // The numeric keyboard alone does not guarantee digits, so the text is checked before atoi
        // reads it.
        if (!onlyDigits(age)) return showAlert("oops", "provided_age_not_valid");
        const int years = std::atoi(age.c_str());
        // Compares numbers and not texts: "030" for a player of 30 is no change and is not sent.
        if (!(years != 0 && years == user->getUserAge())) fields->setText(age, "age");
    }
    const bool switchesChanged = switchChanged(kSocialPicture, user->getUseFBPic()) ||
                                 switchChanged(kShareOnSocial, user->getShareOnFB()) ||
                                 switchChanged(kShowFlag, user->getShowCountryFlag()) ||
                                 switchChanged(kRoundReview, user->getisRoundReviewEnable());
    // Switches and gender are tested apart from fields because they are added only below. With
    // nothing to save, the button acts like closing.
    if (fields->count() == 0 && !switchesChanged && !genderChanged()) return closeWithoutSaving(nullptr);

    const auto flag = [this](int which) {
        return m_switches[which] && m_switches[which]->getSelectedIndex() == kOn ? "1" : "0";
    };
    // From here on the values go out with every save, changed or not, while the text entries above
    // are sent only when they differ.
    fields->setText(flag(kSocialPicture), "useFacebookProfilePicFlag");
    fields->setText(flag(kShareOnSocial), "shareOnFBFlag");
    fields->setText(flag(kShowFlag), "countryDisplayFlag");
    fields->setText(flag(kRoundReview), "enableRoundReview");
    // The counterpart of chooseGender(true), which leaves the female box enabled; that gives
    // "00-MALE".
    const bool maleChosen = m_femaleCheckBox && m_femaleCheckBox->isEnabled();
    fields->setText(maleChosen ? "00-MALE" : "01-FEMALE", "gender");
    eng::log("Saving the profile of {}", nick);
    // Keeps the player from editing or saving again until updateResponse removes it.
    BlockingLayer::addBlockingLayerWithText(loc("upadting"), kUpdateBlocker);
    Server::sharedServer()->updateProfile(fields, {this, &AccountSettings::updateResponse});
}

void AccountSettings::updateResponse(eng::HttpClient*, eng::HttpResponse* response) {
    // Comes before any return, so the screen is unblocked however the request ended.
    BlockingLayer::removeBlockingLayer(kUpdateBlocker);
    const ServerReply reply{response};
    if (!reply.received()) return showAlert("oops", "server_unreachable_try_again_later");
    if (reply.ok()) {
        Ref<eng::Dictionary> updated = reply.dictionary();
        // A good status with no profile in it is not a success; it falls through to the error
        // alerts below.
        if (updated && updated->count() > 0) {
            // The new profile replaces the old one before the alert opens, so the main menu behind
            // its button already finds the new data.
            GameManager::sharedManager()->setUserData(updated);
            if (GameState* state = GameManager::sharedManager()->getGameState()) state->setUpdateRequired();
            return showAlert("success", "profile_updated_successfully", true);
        }
    }
    // An error entry of code and details carries the server's message; one without details says nothing more.
    const Json::Value& first = eng::json::element(eng::json::member(reply.json(), "errors"), 0);
    // Expects a shape such as {"errors": [["code", "details"]]}. An entry with a single element is
    // passed over and ends in the general server error at the bottom.
    if (first.isArray() && first.size() >= 2) {
        if (!reply.errorMessage().empty()) return showAlertText(loc("oops"), reply.errorMessage());
        return showAlert("oops", "server_unreachable_try_again_later");
    }
    showAlert("oops", "server_error_try_again_later");
}

void AccountSettings::fbLogout() {
    BlockingLayer::addBlockingLayerWithText(loc("logging_out"), kLogoutBlocker);
    const User* user = profile();
    // Without a user the request still goes out, with an empty id.
    Server::sharedServer()->fbLogout(user ? text(user->getUserID()) : std::string{},
                                     {this, &AccountSettings::fbLogoutResponse});
}

void AccountSettings::fbLogoutResponse(eng::HttpClient*, eng::HttpResponse* response) {
    BlockingLayer::removeBlockingLayer(kLogoutBlocker);
    const ServerReply reply{response};
    // The local session ends only after the server has agreed. On failure the player stays logged
    // in and can try again.
    if (!reply.ok()) return showAlert("oops", "server_unreachable_try_again_later");
    FacebookManager::sharedFacebookManager()->logout();
    if (isRunning()) WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, "");
}
