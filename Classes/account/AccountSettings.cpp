// Building the profile screen and filling it in from the player's profile.
#include "account/AccountSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "bridges/FacebookManager.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Director.h"
#include "engine/scene/NinePatch.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/FitText.h"
#include "kit/SceneFile.h"
#include "kit/SceneMember.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "store/IconLoader.h"
#include "store/IconLoaderLoader.h"
#include "support/LocalizationManager.h"
#include "support/SafePath.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Ref;

namespace {
// Works out at about 57 units; the width varies from field to field, the height does not.
constexpr float kFieldHeight = 188 / 3.3f;

User* profile() { return GameManager::sharedManager()->getUser(); }

std::string text(const eng::String* value) { return value ? value->value() : std::string{}; }

// Wraps one picture of a scene-file item as a state for a toggle. A new sprite is made from the
// same texture and rectangle, so the original stays with its item. Where the picture is missing or
// is not a sprite, an empty sprite stands in and the toggle still gets both of its states.
Ref<eng::MenuItemSprite> switchState(eng::Node* picture) {
    auto* sprite = dynamic_cast<eng::Sprite*>(picture);
    Ref<eng::Sprite> copy =
        sprite ? eng::Sprite::createWithTexture(sprite->getTexture(), sprite->getTextureRect()) : eng::Sprite::create();
    return eng::MenuItemSprite::create(copy, nullptr);
}
}  // namespace

Ref<AccountSettings> AccountSettings::getAccountSettingsFromUIFile() {
    return kit_scene::read<AccountSettings>(Utility::getUIFileName("profile"),
                                            {{"AccountSettings", eng::make<AccountSettingsLoader>()}});
}

// The constructor is private, so the layer is made with new here and handed straight to a Ref. A
// failed init gives null, and the Ref then frees the layer.
Ref<AccountSettings> AccountSettings::create() {
    Ref<AccountSettings> layer{new AccountSettings};
    return layer->init() ? layer : nullptr;
}

bool AccountSettings::init() {
    if (!eng::Layer::init()) return false;
    // Lets the layer receive the back key, which ends in keyBackClicked.
    setKeypadEnabled(true);
    return true;
}

// Stores a named node of the scene file in the matching member. Returning false means that the
// name or the target does not belong to this screen.
bool AccountSettings::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    const auto bind = [&]<class T>(eng::Ref<T>& slot) { return kit_scene::bindMember(slot, node); };
    // The position in this list is the Entry value, so "m_age" at index 4 lands in m_labels[kAge].
    // Reordering either the list or the enum alone would mix up the fields.
    static constexpr std::array<std::string_view, kEntries> kLabels{"m_username", "m_email", "m_password",
                                                                    "m_confirmPassword", "m_age"};
    // Same rule as above, with the Switch values: "m_toggleFlag" at index 2 is kShowFlag.
    static constexpr std::array<std::string_view, kSwitches> kToggles{"m_toggleFbPic", "m_toggleFbPost", "m_toggleFlag",
                                                                      "m_toggleReviewAnswer"};
    for (size_t i = 0; i < kLabels.size(); ++i)
        if (name == kLabels[i]) return bind(m_labels[i]);
    for (size_t i = 0; i < kToggles.size(); ++i)
        if (name == kToggles[i]) return bind(m_switchItems[i]);
    if (name == "m_scrollView") return bind(m_scrollView);
    if (name == "m_maleCheckBox") return bind(m_maleCheckBox);
    if (name == "m_femaleCheckBox") return bind(m_femaleCheckBox);
    if (name == "m_fbLogoutBtn") return bind(m_fbLogoutBtn);
    if (name == "m_tick[0]") return bind(m_tick[0]);
    if (name == "m_tick[1]") return bind(m_tick[1]);
    if (name == "m_fbImage") return bind(m_fbImage);
    if (name == "m_maleAvatar") return bind(m_maleAvatar);
    if (name == "m_femaleAvatar") return bind(m_femaleAvatar);
    if (name == "m_countryFlag") return bind(m_countryFlag);
    return false;
}

eng::Handler<void(eng::Object*)> AccountSettings::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target != this) return {};
    if (name == "menuCallback") return {this, &AccountSettings::menuCallback};
    return {};
}

void AccountSettings::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    // Only the screen's root starts the translation; the body is read later and is translated in
    // onEnter.
    if (node == this) kit_text::localiseLabels(this);
}

void AccountSettings::onEnter() {
    eng::Layer::onEnter();
    // The body is built on the first entry only. Coming back to the screen must not run
    // populateData again, as that would overwrite unsaved edits with the profile's values.
    if (m_bodyLoaded || !m_scrollView) return;
    m_bodyLoaded = true;
    Ref<eng::Node> body =
        kit_scene::readFile("profile-container", {{"IconLoader", eng::make<IconLoaderLoader>()}}, this);
    if (body) {
        // Has to come before buildFields, which takes each label's current string as the
        // placeholder. Done later, the fields would show untranslated keys.
        kit_text::localiseLabels(body);
        body->setPosition(0, 0);
        m_scrollView->setContainer(body);
        m_scrollView->setContentSize(body->getContentSize());
        // The part of the body that does not fit the view. A body 900 high in a view of 600 gives
        // 300 and an offset of -300, so the screen opens at the body's top. A body shorter than
        // the view gives a negative number, which max turns into 0.
        const float hidden = body->getContentSize().height - m_scrollView->getViewSize().height;
        m_scrollView->setContentOffset({0, -std::max(0.0f, hidden)});
    }
    // The next steps depend on their order: populateData writes into the fields and switches, so
    // both must exist by then.
    buildFields();
    buildSwitches();
    setAvatarImages();
    populateData();
}

void AccountSettings::onEnterTransitionDidFinish() { eng::Layer::onEnterTransitionDidFinish(); }

void AccountSettings::onExit() {
    // A field that is still being edited would otherwise leave its keyboard open over the next
    // screen.
    for (auto& field : m_fields)
        if (field) field->closeKeyboard();
    eng::Layer::onExit();
}

// Replaces each placeholder label of the scene file with an edit box of the same place, font,
// colour, tag and depth. An entry without a label, or whose box cannot be made, keeps a null slot
// in m_fields, which is why the other methods test the slot before use.
void AccountSettings::buildFields() {
    for (int i = 0; i < kEntries; ++i) {
        eng::LabelTTF* label = m_labels[i].get();
        if (!label || !label->getParent()) continue;
        const bool narrow = i == kPassword || i == kConfirmPassword;
        // A label without a fixed width gets 240 for the two password fields and 320 for the rest.
        const eng::Size size{label->getDimensions().width > 0 ? label->getDimensions().width : (narrow ? 240 : 320),
                             kFieldHeight};
        auto background = eng::NinePatch::create("zx-transparent.png", eng::Rect{1, 1, 2, 2});
        Ref<eng::EditBox> box = eng::EditBox::create(size, background);
        if (!box) continue;
        // Kept for the change check and for saving, where a value equal to the placeholder counts
        // as not entered.
        m_placeholders[i] = label->getString();
        box->setPlaceHolder(m_placeholders[i]);
        box->setFont(label->getFontName(), label->getFontSize());
        box->setFontColor(label->getColor());
        box->setPlaceholderFontColor(label->getColor());
        box->setMaxLength(kInputLimit[i]);
        box->setReturnType(eng::KeyboardReturnType::Done);
        box->setInputMode(i == kAge ? eng::EditInputMode::Numeric : eng::EditInputMode::SingleLine);
        // Passwords are hidden while they are typed and shown as stars.
        if (narrow) box->setInputFlag(eng::EditInputFlag::Password);
        box->setAnchorPoint(label->getAnchorPoint());
        box->setPosition(label->getPosition());
        box->setDelegate(this);
        // The box is added first because the label loses its parent in the next step. The label
        // itself lives on through m_labels.
        label->getParent()->addChild(box, label->getZOrder(), label->getTag());
        label->removeFromParent();
        m_fields[i] = box;
    }
}

// Turns each two-picture item into a real toggle. The normal picture becomes state 0 (kOn) and the
// selected picture state 1 (kOff), so the order of the two states in the list must match those
// constants.
void AccountSettings::buildSwitches() {
    for (int i = 0; i < kSwitches; ++i) {
        eng::MenuItemImage* item = m_switchItems[i].get();
        if (!item || !item->getParent()) continue;
        Ref<eng::MenuItemSprite> on = switchState(item->getNormalImage());
        Ref<eng::MenuItemSprite> off = switchState(item->getSelectedImage());
        Ref<eng::MenuItemToggle> toggle =
            eng::MenuItemToggle::create({on.get(), off.get()}, {this, &AccountSettings::buttonToggled});
        toggle->setPosition(item->getPosition());
        toggle->setTag(i);
        item->getParent()->addChild(toggle, item->getZOrder());
        item->removeFromParent();
        m_switches[i] = toggle;
    }
}

eng::EditBox* AccountSettings::getField(int entry) const {
    return entry >= 0 && entry < kEntries ? m_fields[entry].get() : nullptr;
}

eng::MenuItemToggle* AccountSettings::getSwitch(int which) const {
    return which >= 0 && which < kSwitches ? m_switches[which].get() : nullptr;
}

// Maps a box back to its Entry, or gives -1 for a box that is not one of this screen's fields.
int AccountSettings::entryOf(const eng::EditBox* box) const {
    for (int i = 0; i < kEntries; ++i)
        if (m_fields[i].get() == box) return i;
    return -1;
}

// Copies the profile into the controls and into m_values. The passwords are left out, so their
// values stay unset until the player types, and a save without typing sends none.
void AccountSettings::populateData() {
    User* user = profile();
    if (!user) return;
    // The value is recorded even when its field is missing, so that saving compares the profile's
    // own value and sees no change.
    const auto show = [this](int entry, const std::string& value) {
        if (m_fields[entry]) m_fields[entry]->setText(value);
        m_values[entry] = value;
    };
    if (user->getUserNick()) show(kNick, text(user->getUserNick()));
    if (user->getUserEmail()) show(kEmail, text(user->getUserEmail()));
    show(kAge, fmt::format("{}", user->getUserAge()));
    // A social-network player keeps the network's name; an e-mail account keeps its address.
    if (m_fields[kNick] && !text(user->getUserFBID()).empty()) m_fields[kNick]->setEnabled(false);
    if (m_fields[kEmail] && user->isRegisteredWithEmail()) m_fields[kEmail]->setEnabled(false);
    // Logging out makes sense only while the social network has a session.
    if (m_fbLogoutBtn) m_fbLogoutBtn->setEnabled(FacebookManager::sharedFacebookManager()->isLoggedIn());
    const auto set = [this](int which, bool on) {
        if (m_switches[which]) m_switches[which]->setSelectedIndex(on ? kOn : kOff);
    };
    set(kSocialPicture, user->getUseFBPic());
    set(kShareOnSocial, user->getShareOnFB());
    set(kRoundReview, user->getisRoundReviewEnable());
    set(kShowFlag, user->getShowCountryFlag());
    if (!user->getUseFBPic()) loadUserAvatar();
    if (m_tick[0]) m_tick[0]->setVisible(user->getMaleAvatar());
    if (m_tick[1]) m_tick[1]->setVisible(!user->getMaleAvatar());
    // Marks the gender by disabling its check box, the state that genderChanged later reads back.
    chooseGender(user->isUserMale());
    std::string country = text(user->getCountry());
    // Flag pictures have lower-case names: "DE" becomes "de.png". The lambda takes an unsigned
    // char because tolower is undefined for negative values.
    std::transform(country.begin(), country.end(), country.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The country code becomes part of a file name, so it must pass the id check first. An empty
    // or rejected code leaves the scene file's own picture in place.
    if (m_countryFlag && !country.empty() && SafePath::isSafeId(country)) {
        if (Ref<eng::Sprite> flag = eng::Sprite::create(country + ".png")) {
            m_countryFlag->setTexture(flag->getTexture());
            // The rectangle goes along with the texture, since it selects the part of the texture
            // that is drawn.
            m_countryFlag->setTextureRect(flag->getTextureRect());
        }
    }
    if (m_countryFlag) m_countryFlag->setVisible(user->getShowCountryFlag());
    if (user->getUseFBPic()) loadUserFacebookImage();
}

void AccountSettings::loadUserFacebookImage() {
    const User* user = profile();
    if (!m_fbImage || !user) return;
    m_fbImage->loadPlayerPicture(text(user->getUserFBID()), true, {}, true);
}

void AccountSettings::loadUserAvatar() {
    const User* user = profile();
    if (!m_fbImage || !user) return;
    m_fbImage->loadPlayerPicture({}, false, text(user->getCurrentAvatarID()), true);
}

void AccountSettings::setAvatarImages() {
    const User* user = profile();
    if (!user) return;
    const std::string avatar = text(user->getCurrentAvatarID());
    // The thumbnail of the current avatar's group shows that avatar; the other group falls back to
    // its default picture. Avatar group and player gender are separate settings.
    IconLoader* own = user->getMaleAvatar() ? m_maleAvatar.get() : m_femaleAvatar.get();
    IconLoader* other = user->getMaleAvatar() ? m_femaleAvatar.get() : m_maleAvatar.get();
    if (own) own->loadPlayerPicture({}, false, avatar, false);
    if (other) other->loadDefaultImage();
    // The switch on the screen wins over the stored flag, so picking an avatar does not replace a
    // social picture the player has just switched on but not saved. The profile decides only where
    // the switch is missing.
    const bool socialPicture =
        m_switches[kSocialPicture] ? m_switches[kSocialPicture]->getSelectedIndex() == kOn : user->getUseFBPic();
    if (!socialPicture) loadUserAvatar();
}

// Needed after the avatar in the profile has changed. It leaves the text fields and switches
// alone, so unsaved edits stay.
void AccountSettings::reloadCurrentAvatar() {
    setAvatarImages();
    const User* user = profile();
    const bool male = user && user->getMaleAvatar();
    if (m_tick[0]) m_tick[0]->setVisible(male);
    if (m_tick[1]) m_tick[1]->setVisible(!male);
}
