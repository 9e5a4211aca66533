/*
 * Shows one advertised game as a picture with a name, and opens its address when pressed.
 * onNodeLoaded starts a spinner, then setCellData hands over the entry and loadGameIcon looks for
 * the picture. A stored file is shown directly; otherwise it is requested from the server, written
 * to the same path and shown from there. The spinner stops on success, on failure and when the
 * entry has no icon.
 */
#include "extras/MoreGameCell.h"

#include <fmt/format.h>

#include "engine/storage/FileUtils.h"
#include "extras/DropDownPanel.h"
#include "kit/SceneFile.h"
#include "kit/ScrollableMenuLoader.h"
#include "net/Server.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Ref;

namespace {
const eng::Color3B kPressedTint{150, 150, 150};
}

Ref<MoreGameCell> MoreGameCell::getMoreGameCellFromUIFile() {
    return kit_scene::read<MoreGameCell>("more-game-cell", {{"MoreGameCell", eng::make<MoreGameCellLoader>()},
                                                            {"ScrollableMenu", eng::make<ScrollableMenuLoader>()}});
}

Ref<MoreGameCell> MoreGameCell::create() {
    Ref<MoreGameCell> cell{new MoreGameCell};
    return cell->init() ? cell : nullptr;
}

bool MoreGameCell::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    if (name == "m_image") return (m_image = dynamic_cast<eng::MenuItemSprite*>(node)), true;
    if (name == "m_name") return (m_name = dynamic_cast<eng::LabelTTF*>(node)), true;
    return false;
}

eng::Handler<void(eng::Object*)> MoreGameCell::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target == this && name == "menuAction") return {this, &MoreGameCell::menuAction};
    return {};
}

void MoreGameCell::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    m_spinner = ActivityIndicator::activityIndicatorWithFile("spinner.png");
    // The cell works without a spinner, so every later use checks for null.
    if (!m_spinner) return;
    const eng::Size size = getContentSize();
    m_spinner->setHidesWhenStopped(true);
    // Placed by share of the cell's size: in a cell of 200 by 100 the spinner sits at 102, 60.4.
    m_spinner->setPosition(size.width * 0.51f, size.height * 0.604f);
    addChild(m_spinner, DropDownPanel::kSpinnerZ);
    m_spinner->startAnimating();
}

void MoreGameCell::setCellData(eng::Dictionary* entry) {
    m_entry = entry;
    if (m_name && entry) m_name->setString(entry->text("title"));
    loadGameIcon();
}

void MoreGameCell::loadGameIcon() {
    // The conditional produces a temporary string, and binding it to the const reference keeps it
    // alive to the end of the method. No entry gives an empty key.
    const std::string& key = m_entry ? m_entry->text("icon") : std::string{};
    if (key.empty()) {
        if (m_spinner) m_spinner->stopAnimating();
        return;
    }
    // A picture stored earlier saves the request; a file that is there but gives no texture falls
    // through to a new download.
    if (showImageFromPath(resource_icon::pathFor(key))) return;
    Server::sharedServer()->getResource(key, "0", {this, &MoreGameCell::onThumbRequestCompleted});
}

void MoreGameCell::onThumbRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    const std::string& key = m_entry ? m_entry->text("icon") : std::string{};
    const std::string path = key.empty() ? std::string{} : resource_icon::pathFor(key);
    // The order of the tests matters: the data is written only after a successful reply with a
    // known path, and shown only after the write worked. The first failure skips the rest and
    // stops the spinner below.
    const bool shown = response && response->isSucceed() && !path.empty() &&
                       eng::FileUtils::shared().writeFileAtomically(path, response->getResponseData()) &&
                       showImageFromPath(path);
    if (!shown && m_spinner) m_spinner->stopAnimating();
}

bool MoreGameCell::showImageFromPath(const std::string& path) {
    if (!eng::FileUtils::shared().isFileExist(path)) return false;
    Ref<eng::Sprite> normal = eng::Sprite::create(path);
    if (!normal || !normal->getTexture()) return false;
    // The pressed picture shares the texture and the rectangle of the normal one, so nothing is
    // loaded twice; only its tint differs, at 150 of 255 per channel.
    Ref<eng::Sprite> pressed = eng::Sprite::createWithTexture(normal->getTexture(), normal->getTextureRect());
    pressed->setColor(kPressedTint);
    if (m_spinner) m_spinner->stopAnimating();
    if (m_image) {
        m_image->setNormalImage(normal);
        m_image->setSelectedImage(pressed);
    }
    return true;
}

void MoreGameCell::menuAction(eng::Object*) {
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    // An entry without an address opens nothing, but the press is still logged below.
    if (m_entry)
        if (const std::string& address = m_entry->text("actionUrl"); !address.empty()) Utility::openURL(address);
    Ref<eng::Dictionary> parameters = eng::Dictionary::create();
    // Tags count from 0 and the logged number from 1: the cell tagged 0 is reported as "1".
    parameters->setText(fmt::format("{}", getTag() + 1), "FLURRY_EVENT_MORE_GAME_ICON_NUMBER");
    Utility::logFlurryEvent("FLURRY_MORE_GAME_CELL_CLICKED", parameters);
}
