/*
 * Shows a player's statistics by category, from request to animated circles. Loading binds the
 * scene file's nodes to members and onNodeLoaded prepares them; entering the scene then raises a
 * blocker and asks the server for the figures. The reply is kept in m_statistics and a carousel of
 * category names is built, whose selection comes back through menuItemDidSelect and fills the
 * labels, circles and avatar. The key list and the translated name list share one order, and that
 * shared index links a chosen name to its figures.
 */
#include "score/UserStatsWindow.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/actions/ProgressFromTo.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/ui/MenuItem.h"
#include "kit/BlockingLayer.h"
#include "kit/FitText.h"
#include "kit/SceneFile.h"
#include "kit/SceneMember.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "store/IconLoaderLoader.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"

using eng::Ref;

namespace {
// Category keys are stored capitalised, while the text keys and the reply's dictionary keys are
// looked up in lower case. The unsigned char parameter keeps tolower within its valid range.
std::string lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string loc(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

// A null text becomes an empty string, so user fields that are not set can be passed on directly.
std::string userText(const eng::String* text) { return text ? text->value() : std::string{}; }

// A heading is its caption, ending at the gap, and its figure, starting there. A right-to-left language reads from
// the right: the caption takes that side, so that it reads "caption: figure" as in the other languages.
void putCaptionFirst(eng::LabelTTF* caption, eng::LabelTTF* figure) {
    // The direction is judged from the caption's current text, so the translated caption must be
    // set before this runs.
    if (!caption || !figure || !kit_text::readsRightToLeft(caption->getString())) return;
    // Both positions are read before either label moves, since each label takes the other's place.
    // With the caption at 100 and the figure at 110, the caption then starts at 110 and the figure
    // ends at 100.
    const float gapStart = caption->getPositionX(), gapEnd = figure->getPositionX();
    caption->setAnchorPoint({0, caption->getAnchorPoint().y});
    caption->setHorizontalAlignment(eng::TextAlignment::Left);
    caption->setPositionX(gapEnd);
    figure->setAnchorPoint({1, figure->getAnchorPoint().y});
    figure->setHorizontalAlignment(eng::TextAlignment::Right);
    figure->setPositionX(gapStart);
}
}  // namespace

// The reader is given a loader for each custom class name, so that it can build this window and
// the avatar's IconLoader.
Ref<UserStatsWindow> UserStatsWindow::getUserStatsWindowFromUIFile() {
    // One layout serves every screen height; the reader keeps the file's timelines as the window's user object.
    return kit_scene::read<UserStatsWindow>("stat-player", {{"UserStatsWindow", eng::make<UserStatsWindowLoader>()},
                                                            {"IconLoader", eng::make<IconLoaderLoader>()}});
}

Ref<UserStatsWindow> UserStatsWindow::create() {
    Ref<UserStatsWindow> window{new UserStatsWindow};
    return window->init() ? window : nullptr;
}

UserStatsWindow::UserStatsWindow() : m_categoryKeys(eng::Array::create()), m_categoryNames(eng::Array::create()) {
    // The order matters: m_categoryNames is filled in the same order, and index 0, the overall
    // record, is the fallback when a chosen name matches nothing.
    for (const char* key : {"Overall", "Visual", "Logic", "Memory", "Math"})
        m_categoryKeys->addObject(eng::String::create(key));
}

bool UserStatsWindow::init() {
    if (!eng::Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchPriority(-128);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

// For 3 of 8, 37.5 percent is cut to 37 and gives 27.75. A value above the total is held at 100
// percent, which gives 75, and a negative one at 0.
float UserStatsWindow::circlePercentage(double value, double total) {
    // Written as a negation so that a total that is not a number also gives 0, since every
    // comparison with it is false.
    if (!(total >= 1) || !std::isfinite(value)) return 0;
    const double whole = std::clamp(std::trunc(value * 100 / total), 0.0, 100.0);
    return static_cast<float>(whole) * kFullCircleShare;
}

// Matches a name from the scene file against tables of member slots, one table for each node type,
// as a slot can take only its own type. Another target or an unknown name returns false. A new
// member needs an entry here, or it stays null; the rest of the class tests for null before using
// a bound node.
bool UserStatsWindow::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    // A template lambda, because the slots are references to different node types.
    const auto bind = [&]<class T>(eng::Ref<T>& slot) { return kit_scene::bindMember(slot, node); };
    const std::pair<const char*, Ref<eng::Node>*> nodes[] = {{"m_userInfoNode", &m_userInfoNode},
                                                             {"m_userGamesNode", &m_userGamesNode},
                                                             {"m_userGamesCountNode", &m_userGamesCountNode},
                                                             {"m_userGamesLBNode", &m_userGamesLBNode},
                                                             {"m_menuScrollerNode", &m_menuScrollerNode}};
    for (const auto& [member, slot] : nodes)
        if (name == member) return bind(*slot);
    const std::pair<const char*, Ref<eng::Sprite>*> pictures[] = {
        {"m_gamesStatCircleWins", &m_gamesStatCircleWins},
        {"m_gamesStatCircleLosses", &m_gamesStatCircleLosses},
        {"m_gamesStatCircleDraw", &m_gamesStatCircleDraw},
        {"m_scoreStatCircleAvg", &m_scoreStatCircleAvg},
        {"m_scoreStatCircleLowest", &m_scoreStatCircleLowest}};
    for (const auto& [member, slot] : pictures)
        if (name == member) return bind(*slot);
    const std::pair<const char*, Ref<eng::LabelTTF>*> labels[] = {
        {"m_userName", &m_userName},
        {"m_userWinsTitle", &m_userWinsTitle},
        {"m_gamesStatLabelWins", &m_gamesStatLabelWins},
        {"m_gamesStatLabelLosses", &m_gamesStatLabelLosses},
        {"m_gamesStatLabelDraws", &m_gamesStatLabelDraws},
        {"m_gamesStatLabelTotalGames", &m_gamesStatLabelTotalGames},
        {"m_scoreStatLabelHighest", &m_scoreStatLabelHighest},
        {"m_scoreStatLabelAvg", &m_scoreStatLabelAvg},
        {"m_scoreStatLabelLowest", &m_scoreStatLabelLowest},
        {"m_all", &m_all},
        {"m_visual", &m_visual},
        {"m_logic", &m_logic},
        {"m_memory", &m_memory},
        {"m_math", &m_math},
        {"m_wins", &m_wins},
        {"m_losses", &m_losses},
        {"m_draws", &m_draws},
        {"m_games", &m_games},
        {"m_average", &m_average},
        {"m_lowest", &m_lowest},
        {"m_highest", &m_highest}};
    for (const auto& [member, slot] : labels)
        if (name == member) return bind(*slot);
    if (name == "m_userAvatar") return bind(m_userAvatar);
    if (name == "m_singlePlayer") return bind(m_singlePlayer);
    return false;
}

// Any other target or name gets an empty handler.
eng::Handler<void(eng::Object*)> UserStatsWindow::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target == this && name == "menuCallback") return {this, &UserStatsWindow::menuCallback};
    return {};
}

void UserStatsWindow::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    // Only the window's own load counts, because the steps below need its members to be bound
    // already.
    if (node != this) return;
    kit_text::localiseLabels(this);
    // Drops what the scene file put in the carousel's place; buildScroller adds the real one once
    // the figures are here.
    if (m_menuScrollerNode) m_menuScrollerNode->removeAllChildren();
    // Both panels stay hidden until a category with figures is chosen, so the file's sample values
    // do not show.
    if (m_userInfoNode) m_userInfoNode->setVisible(false);
    if (m_userGamesNode) m_userGamesNode->setVisible(false);
    // The pictures stay held: each category's circles are made from them.
    for (eng::Sprite* picture :
         {m_gamesStatCircleWins.get(), m_gamesStatCircleLosses.get(), m_gamesStatCircleDraw.get(),
          m_scoreStatCircleAvg.get(), m_scoreStatCircleLowest.get()})
        if (picture) picture->removeFromParent();
    const std::pair<eng::LabelTTF*, const char*> captions[] = {
        {m_all.get(), "all"},        {m_visual.get(), "visual"}, {m_logic.get(), "logic"},
        {m_memory.get(), "memory"},  {m_math.get(), "nath"},     {m_wins.get(), "wins"},
        {m_losses.get(), "lossess"}, {m_draws.get(), "draws"},   {m_games.get(), "games"},
        {m_average.get(), "avg"},    {m_lowest.get(), "lowest"}, {m_highest.get(), "highest"}};
    // Done before putCaptionFirst, which reads the direction from these captions.
    for (const auto& [label, key] : captions)
        if (label) label->setString(loc(key));
    putCaptionFirst(m_games.get(), m_gamesStatLabelTotalGames.get());
    putCaptionFirst(m_highest.get(), m_scoreStatLabelHighest.get());
}

void UserStatsWindow::onEnter() {
    eng::Layer::onEnter();
    // Raised before the request goes out, so that the reply handler has a blocker to lower.
    BlockingLayer::addBlockingLayerWithText(loc("getting_stats"), kStatsBlocker);
    Server::sharedServer()->getUserStats({this, &UserStatsWindow::userStatsRecieved});
}

void UserStatsWindow::onExit() {
    // The scene file's timelines are held as the user object, so they cannot be used through this
    // window after it has left the scene.
    setUserObject(nullptr);
    eng::Layer::onExit();
}

void UserStatsWindow::userStatsRecieved(eng::HttpClient*, eng::HttpResponse* response) {
    // Comes before the early returns, so that a failed reply also lowers the blocker and does not
    // leave the screen waiting.
    BlockingLayer::removeBlockingLayer(kStatsBlocker);
    const ServerReply reply{response};
    // A failed reply, or one without "stats", leaves earlier figures and the carousel as they
    // were.
    if (!reply.ok()) return;
    eng::log("Statistics: {}", reply.json().toStyledString());
    Ref<eng::Dictionary> stats = reply.dictionary("stats");
    if (!stats) return;
    // Hidden again because the panels may still show a category from the earlier figures.
    if (m_userInfoNode) m_userInfoNode->setVisible(false);
    if (m_userGamesNode) m_userGamesNode->setVisible(false);
    // Stored before the carousel is built, so that a selection coming from the new carousel reads
    // the new figures.
    m_statistics = std::move(stats);
    buildScroller();
}

// Rebuilds the translated names and replaces the carousel. The names are made even when there is
// no scroller node, as menuItemDidSelect searches them.
void UserStatsWindow::buildScroller() {
    // Emptied first, since names left from an earlier reply would add a second set with no
    // matching keys.
    m_categoryNames->removeAllObjects();
    for (const auto& key : *m_categoryKeys)
        if (const auto* text = dynamic_cast<const eng::String*>(key.get()))
            m_categoryNames->addObject(eng::String::create(loc(lower(text->value()))));
    // The carousel extends the list it is given, so it gets a copy.
    Ref<eng::Array> items = eng::Array::create();
    for (const auto& name : *m_categoryNames)
        items->addObject(name);
    if (!m_menuScrollerNode) return;
    // A new reply replaces the old carousel; without this each entry into the scene would stack
    // another one.
    m_menuScrollerNode->removeAllChildren();
    if (Ref<MenuCategoryScroller> scroller =
            MenuCategoryScroller::create(items.get(), {getContentSize().width, kScrollerHeight}, this))
        m_menuScrollerNode->addChild(scroller);
}

// The carousel reports the translated name, so its position in m_categoryNames is looked up and
// used in m_categoryKeys. The third name gives index 2, hence "Logic" and the figures under
// "logic". If two names were translated alike, the first would win.
void UserStatsWindow::menuItemDidSelect(std::string_view name) {
    size_t index = 0;
    for (size_t i = 0; i < m_categoryNames->count(); ++i)
        if (const auto* text = m_categoryNames->at<eng::String>(i); text && text->value() == name) {
            index = i;
            break;
        }
    const auto* categoryKey = m_categoryKeys->at<eng::String>(index);
    std::string key = categoryKey ? lower(categoryKey->value()) : "overall";
    // The reply files the visual category under "puzzle".
    if (key == "visual") key = "puzzle";
    const eng::Dictionary* figures = m_statistics ? m_statistics->dictForKey(key) : nullptr;
    // Without figures the panels keep what they showed before, since nothing has been changed up
    // to here.
    if (!figures) return eng::log("Statistics: no figures for {}", key);

    if (m_userInfoNode) m_userInfoNode->setVisible(true);
    if (m_userGamesNode) m_userGamesNode->setVisible(true);
    if (m_userWinsTitle) m_userWinsTitle->setString(figures->text("gamesWon"));
    const User* user = GameManager::sharedManager()->getUser();
    if (m_userName) m_userName->setString(user ? userText(user->getUserNick()) : std::string{});

    // addCircle makes new circles on each selection, so those of the previous category are removed
    // by tag first; otherwise they would pile up.
    for (int tag : {kWinsCircle, kLossesCircle, kDrawsCircle})
        if (m_userGamesCountNode) m_userGamesCountNode->removeChildByTag(tag);
    for (int tag : {kAverageCircle, kLowestCircle})
        if (m_userGamesLBNode) m_userGamesLBNode->removeChildByTag(tag);

    const std::pair<eng::LabelTTF*, const char*> labels[] = {
        {m_gamesStatLabelTotalGames.get(), "gamesPlayed"}, {m_gamesStatLabelWins.get(), "gamesWon"},
        {m_gamesStatLabelLosses.get(), "gamesLost"},       {m_gamesStatLabelDraws.get(), "gamesDrawn"},
        {m_scoreStatLabelHighest.get(), "highestScore"},   {m_scoreStatLabelLowest.get(), "lowestScore"},
        {m_scoreStatLabelAvg.get(), "averageScore"}};
    for (const auto& [label, figure] : labels)
        if (label) label->setString(figures->text(figure));

    // Wins, losses and draws are shares of the games played. With 6 won of 8 the circle sweeps to
    // 56.25, which is 75 percent times 0.75.
    addCircle(m_gamesStatCircleWins.get(), m_userGamesCountNode.get(), kWinsCircle, *figures, "gamesWon",
              "gamesPlayed");
    addCircle(m_gamesStatCircleLosses.get(), m_userGamesCountNode.get(), kLossesCircle, *figures, "gamesLost",
              "gamesPlayed");
    addCircle(m_gamesStatCircleDraw.get(), m_userGamesCountNode.get(), kDrawsCircle, *figures, "gamesDrawn",
              "gamesPlayed");
    // The average and lowest scores are shares of the highest score; with a highest score of 0
    // both circles stay empty.
    addCircle(m_scoreStatCircleAvg.get(), m_userGamesLBNode.get(), kAverageCircle, *figures, "averageScore",
              "highestScore");
    addCircle(m_scoreStatCircleLowest.get(), m_userGamesLBNode.get(), kLowestCircle, *figures, "lowestScore",
              "highestScore");
    showAvatar();
}

// Makes one radial circle from a picture taken out of the scene at load, and starts its sweep from
// zero. The picture serves as a pattern and is used again for the next category.
void UserStatsWindow::addCircle(eng::Sprite* picture, eng::Node* parent, int tag, const eng::Dictionary& figures,
                                const char* value, const char* of) {
    if (!picture || !parent) return;
    // The figures arrive as numbers; a circle reads them as whole numbers.
    const double part = static_cast<double>(figures.intValue(value));
    const double whole = static_cast<double>(figures.intValue(of));
    Ref<eng::ProgressTimer> circle = eng::ProgressTimer::create(picture);
    if (!circle) return;
    circle->setType(eng::ProgressType::Radial);
    // The detached picture still has its anchor and position from the scene file, and the circle
    // takes both over to appear in the same place.
    circle->setAnchorPoint(picture->getAnchorPoint());
    circle->setPosition(picture->getPosition());
    // The tag is how menuItemDidSelect finds this circle again to remove it, so it must be unique
    // within the parent.
    circle->setTag(tag);
    parent->addChild(circle);
    circle->runAction(eng::ProgressFromTo::create(kCircleSeconds, 0, circlePercentage(part, whole)));
}

void UserStatsWindow::showAvatar() {
    if (!m_userAvatar) return;
    const User* user = GameManager::sharedManager()->getUser();
    // With no user there is no picture to ask for, so the default one is shown.
    if (!user) return m_userAvatar->loadDefaultImage();
    m_userAvatar->loadPlayerPicture(userText(user->getUserFBID()), user->getUseFBPic(),
                                    userText(user->getCurrentAvatarID()), true);
}

void UserStatsWindow::menuCallback(eng::Object* sender) {
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    auto* item = dynamic_cast<eng::Node*>(sender);
    // The sound plays for whatever item called, but only the back item leaves the window.
    if (!item || item->getTag() != kBackTag) return;
    // Disabled so that a second press cannot leave twice while the scene is changing.
    if (auto* control = dynamic_cast<eng::MenuItem*>(item)) control->setEnabled(false);
    // With another scene beneath, that one is uncovered again. If this is the only scene, popping
    // would leave none to show, so the account settings are opened instead.
    if (eng::Director::shared().sceneStackSize() > 1) return eng::Director::shared().popScene();
    WindowManager::sharedWindowManager()->showAccountSettingsWindow(kTransitionSlideFromLeft);
}

// Leaves by the same rule as the back item; there is no menu item to disable here.
void UserStatsWindow::keyBackClicked() {
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    if (eng::Director::shared().sceneStackSize() > 1) return eng::Director::shared().popScene();
    WindowManager::sharedWindowManager()->showAccountSettingsWindow(kTransitionSlideFromLeft);
}
