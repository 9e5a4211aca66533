/*
 * Shows the questions of one round again with the answers of both players. The setQuestionData
 * that takes a game picks the round, reads the answer lists that may be shown, and has
 * loadQuestion draw the current question. loadQuestion clears the page, forgets the pointers into
 * it and hands the records to the three-argument setQuestionData and then setAnswers. Pages draw
 * with addPlayer, addTitle and fitWidth, and colour a player's frame through highlightDPFrame.
 * init must have succeeded before any of this, because it creates the page layer.
 */
#include "round/ReviewWindow.h"

#include <algorithm>

#include "bridges/FacebookManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItemImage.h"
#include "kit/WindowManager.h"
#include "round/puzzles/RecordFields.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {
constexpr const char* kCaptionFont = "Grobold.ttf";
constexpr float kCaptionSize = 20;
constexpr eng::Color3B kCaptionColour{186, 126, 8};
constexpr eng::Color3B kRight{0, 255, 0};
constexpr eng::Color3B kWrong{255, 0, 0};

/// A list that holds at least one record; absent otherwise.
eng::Ref<eng::Array> listOf(const eng::Dictionary* round, const eng::String* playerId) {
    // Null covers a missing round, player id or list and an empty list alike, so callers need only
    // one test.
    if (!round || !playerId || playerId->empty()) return nullptr;
    eng::Array* list = round->arrayForKey(playerId->value());
    return list && !list->empty() ? eng::Ref<eng::Array>{list} : nullptr;
}

int lengthOf(const eng::Array* list) { return list ? static_cast<int>(list->count()) : 0; }

// Each list entry wraps its parts in dictionaries of their own, such as "question" and "ans"; a
// missing list, entry or part gives null.
const eng::Dictionary* recordAt(const eng::Array* list, int index, std::string_view key) {
    const auto* entry = list ? list->at<eng::Dictionary>(static_cast<size_t>(index)) : nullptr;
    return entry ? entry->dictForKey(key) : nullptr;
}
}  // namespace

// The strip may outlive this window through another reference, so it must not keep pointing back
// at it.
ReviewWindow::~ReviewWindow() {
    if (m_strip) m_strip->setDelegate(nullptr);
}

bool ReviewWindow::init() {
    if (!UILayer::init()) return false;
    setBackground();
    m_page = eng::Layer::create();
    addChild(m_page, kPageZ);
    showBackButton();
    setTouchPriority(0);
    // Touches stop here, so that the screen below does not react to them.
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

eng::Size ReviewWindow::windowSize() const { return eng::Director::shared().getWinSize(); }

void ReviewWindow::setBackground() {
    const eng::Size size = windowSize();
    auto background = eng::Sprite::create(Utility::isIPhone5() ? "zx-ingame-bg-ip5.jpg" : "zx-ingame-bg.jpg");
    if (background) {
        background->setPosition(size.width / 2, size.height / 2);
        addChild(background, 0, kBackgroundTag);
    }
    auto bar = eng::Sprite::create("zx-facebook-topbar@2x.png");
    // The heading is placed from the bar, so without the bar picture there is none.
    if (!bar) return;
    // The bar's centre lies half its height below the window's top, which puts its upper edge
    // flush with the screen.
    bar->setPosition(size.width / 2, size.height - bar->getContentSize().height / 2);
    addChild(bar);
    auto heading = eng::LabelBMFont::create("REVIEW", "topbar-heading.fnt");
    heading->setPosition(bar->getPosition() + eng::Vec2{0, heading->getContentSize().height / 4});
    addChild(heading);
}

void ReviewWindow::showBackButton() {
    const eng::Size size = windowSize();
    auto back = eng::MenuItemImage::create("zx-facebook-back@2x.png", "zx-facebook-back-p@2x.png",
                                           {this, &ReviewWindow::backBtnPressed});
    back->setAnchorPoint({0, 0.5f});
    back->setPosition(0.02f * size.width, (Utility::isIPhone5() ? 0.96f : 0.955f) * size.height);
    auto share = eng::MenuItemImage::create("zx-mainmenu-more-fbook.png", "zx-mainmenu-more-fbook-p.png",
                                            {this, &ReviewWindow::menuAction});
    share->setPosition(0.089f * size.width, 60);
    share->setTag(kShareTag);
    auto menu = eng::Menu::create({back.get(), share.get()});
    menu->setPosition(0, 0);
    addChild(menu, kButtonsZ);

    auto caption = eng::LabelTTF::create(LocalizationManager::getInstance()->getLocalizedString("share"), kCaptionFont,
                                         kCaptionSize);
    caption->setColor(kCaptionColour);
    // With the button's lower edge at y 25 and a caption 24 high, the caption would be centred at
    // 25 - 12 - 2 = 11; the limit raises it to 12, so its lower edge stands at 0.
    const float bottom = share->getPositionY() - share->getContentSize().height / 2;
    const float half = caption->getContentSize().height / 2;
    // A tall script would reach below the screen's edge: the caption then stands on it.
    caption->setPosition(share->getPositionX(), std::max(bottom - half - 2, half));
    addChild(caption, kButtonsZ);
}

// Replaces all data of the window, so it can be called again for another round. The practice flag
// and fromTag are only kept here; backBtnPressed uses them to choose the screen to return to.
void ReviewWindow::setQuestionData(Game* game, short round, bool practice, int fromTag) {
    m_roundIndex = round;
    m_practice = practice;
    m_fromTag = fromTag;
    m_game = game;
    m_initiaterAnswers = nullptr;
    m_invitedAnswers = nullptr;
    // What the previous data drew goes: the current question is drawn again from the new lists.
    m_lastLoaded = -1;
    m_page->removeAllChildrenWithCleanup(true);
    // This label is a child of the window, not of the page, so clearing the page does not remove
    // it.
    if (m_noQuestionLabel) m_noQuestionLabel->removeFromParentAndCleanup(true);
    m_noQuestionLabel = nullptr;

    const eng::Array* rounds = game ? game->getRoundData() : nullptr;
    const int played = lengthOf(rounds);
    // Rounds are numbered 0 to 2 and must have been played: with two entries, rounds 0 and 1 pass
    // and round 2 does not. A rejected round leaves both lists null, which ends in the
    // no-questions line.
    const bool hasRound = round >= 0 && round <= 2 && played > round;
    const auto* entry = hasRound ? rounds->at<eng::Dictionary>(static_cast<size_t>(round)) : nullptr;
    if (entry && !entry->empty()) {
        // A bot game shows the initiater's side only. In other games the player's own side is
        // shown and the opponent's only if canReviewOpponentQuestion allows it.
        if (game->getBotId()) {
            m_showInitiater = true;
            m_showInvited = false;
        } else if (game->amIInitiater()) {
            m_showInitiater = true;
            m_showInvited = game->canReviewOpponentQuestion();
        } else {
            m_showInvited = true;
            m_showInitiater = game->canReviewOpponentQuestion();
        }
        // The opponent's answers are never read when their side may not be shown.
        if (m_showInitiater) m_initiaterAnswers = listOf(entry, game->getInitiaterID());
        if (m_showInvited) m_invitedAnswers = listOf(entry, game->getInvitedID());
    }
    // Runs after the lists are filled, and also when they stayed null, so that the window never
    // keeps showing the previous round.
    setScroller();
    loadQuestion(m_currentIndex);
}

// The players may have answered different numbers of questions: lists of 5 and 3 give 5.
int ReviewWindow::questionCount() const {
    return std::max(lengthOf(m_initiaterAnswers.get()), lengthOf(m_invitedAnswers.get()));
}

// Expects an index below questionCount. With 3 initiater and 5 invited records, index 4 takes the
// question from the invited list and leaves initiaterAnswer null; at index 1 the question comes
// from the initiater's list and both answers are looked up.
ReviewWindow::Entry ReviewWindow::entryAt(int index) const {
    Entry entry;
    const bool fromInitiater = lengthOf(m_initiaterAnswers.get()) > index;
    if (fromInitiater) {
        entry.question = recordAt(m_initiaterAnswers.get(), index, "question");
        entry.initiaterAnswer = recordAt(m_initiaterAnswers.get(), index, "ans");
    } else {
        entry.question = recordAt(m_invitedAnswers.get(), index, "question");
    }
    if (lengthOf(m_invitedAnswers.get()) > index) entry.invitedAnswer = recordAt(m_invitedAnswers.get(), index, "ans");
    return entry;
}

// Does nothing when the question is already drawn; setQuestionData resets m_lastLoaded to -1 to
// force a redraw after the lists change.
void ReviewWindow::loadQuestion(int index) {
    if (index == m_lastLoaded) return;
    const int count = questionCount();
    if (count == 0) return showNoQuestions();
    // With 5 questions, index 9 becomes 4 and a negative index becomes 0.
    const int clamped = std::clamp(index, 0, count - 1);
    const Entry entry = entryAt(clamped);
    m_page->removeAllChildrenWithCleanup(true);
    // These point at nodes of the page just cleared. A page may draw only one side, and the other
    // side's pointers must then be null instead of naming the last question's nodes.
    m_initiaterFrame = m_invitedFrame = nullptr;
    m_initiaterName = m_invitedName = nullptr;
    m_initiaterPicture = m_invitedPicture = nullptr;
    m_titleLabel = nullptr;
    setQuestionData(entry.question, entry.initiaterAnswer, entry.invitedAnswer);
    setAnswers(entry.question, entry.initiaterAnswer, entry.invitedAnswer);
    m_lastLoaded = clamped;
}

// The early return keeps repeated calls from stacking labels. Height 0 in the dimensions lets the
// text wrap at the given width and grow as tall as it needs.
void ReviewWindow::showNoQuestions() {
    if (m_noQuestionLabel) return;
    const eng::Size size = windowSize();
    m_noQuestionLabel = eng::LabelTTF::create(
        LocalizationManager::getInstance()->getLocalizedString("no_question_attemped"), "Grobold.ttf", 40);
    m_noQuestionLabel->setColor({255, 20, 20});
    m_noQuestionLabel->setDimensions({size.width - 40, 0});
    m_noQuestionLabel->setHorizontalAlignment(eng::TextAlignment::Center);
    m_noQuestionLabel->setPosition(size.width / 2, size.height / 2);
    addChild(m_noQuestionLabel, kNoQuestionZ);
}

// Gives null both for a side whose list was not read and for a player who answered fewer questions
// than the current index.
const eng::Dictionary* ReviewWindow::getAnswerData(bool initiater) const {
    const eng::Array* list = initiater ? m_initiaterAnswers.get() : m_invitedAnswers.get();
    if (m_currentIndex >= lengthOf(list)) return nullptr;
    return recordAt(list, m_currentIndex, "ans");
}

// Does nothing for a side that addPlayer has not drawn on this page.
void ReviewWindow::highlightDPFrame(bool initiater, bool correct) {
    if (eng::Sprite* frame = frameOf(initiater)) frame->setColor(correct ? kRight : kWrong);
}

// A missing answer alone is not enough: a side that may be shown but did not reach this question
// gives false, so pages can leave it blank.
bool ReviewWindow::unavailable(bool initiater, const eng::Dictionary* answer) const {
    return !answer && !(initiater ? m_showInitiater : m_showInvited);
}

void ReviewWindow::backBtnPressed(eng::Object*) {
    SoundManager::sharedSoundManager()->playBackButtonSound();
    WindowManager* windows = WindowManager::sharedWindowManager();
    // Practice games have a score screen of their own; for a match, fromTag is handed back to the
    // score screen.
    if (m_practice)
        windows->showPracticeScoreWindow(m_game.get(), kTransitionSlideFromLeft, false, false);
    else
        windows->showScoreWindow(m_game.get(), m_fromTag, kTransitionSlideFromLeft, false, false, false, false, false);
}

void ReviewWindow::onExit() {
    FacebookManager* social = FacebookManager::sharedFacebookManager();
    // Cleared only while this window is the delegate, so one set by another screen in the meantime
    // stays in place.
    if (social->getDelegate() == this) social->setDelegate(nullptr);
    UILayer::onExit();
}

// "1" counts as correct and "0" as wrong. An entry that is present but is not text, or is text
// that integerText cannot read, is wrong too; whenAbsent applies only when the answer or its
// "correct" entry is missing.
bool ReviewWindow::isCorrect(const eng::Dictionary* answer, bool whenAbsent) {
    const eng::Object* value = answer ? answer->objectForKey("correct") : nullptr;
    if (!value) return whenAbsent;
    const auto* text = dynamic_cast<const eng::String*>(value);
    const std::optional<int> number = text ? RecordFields::integerText(text->value()) : std::nullopt;
    return number && *number != 0;
}

// Stores the picture, frame and name in the members of the chosen side, where highlightDPFrame
// finds the frame later. Without a game the name is empty and the default picture is shown.
void ReviewWindow::addPlayer(bool initiater, eng::Node* layer, eng::Vec2 picturePlace, eng::Vec2 namePlace,
                             float nameWidth, int nameLimit) {
    auto picture = IconLoader::create({10, 0, 0, 0}, kPictureSide, kPictureSide);
    picture->setPosition(picturePlace);
    layer->addChild(picture);
    if (auto frame = eng::Sprite::create("zx-review-display-picture-box.png")) {
        // Anchored at its lower left corner and moved by 3 both ways, so the frame's border lies
        // just outside the picture's corner.
        frame->setAnchorPoint({0, 0});
        frame->setPosition(picturePlace - eng::Vec2{3, 3});
        layer->addChild(frame);
        (initiater ? m_initiaterFrame : m_invitedFrame) = frame;
    }
    auto name = eng::LabelTTF::create(
        LocalizationManager::getInstance()->getLocalizedString(initiater ? "player_1" : "player_2"), "Calibri-Bold.ttf",
        34, {nameWidth, 50}, eng::TextAlignment::Left);
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(namePlace);
    const eng::String* nick = m_game ? (initiater ? m_game->getInitiaterNick() : m_game->getInvitedNick()) : nullptr;
    name->setString(nick ? Utility::limitText(Utility::getFormattedName(nick->value()), nameLimit) : std::string());
    layer->addChild(name, 1);
    (initiater ? m_initiaterName : m_invitedName) = name;
    (initiater ? m_initiaterPicture : m_invitedPicture) = picture;
    if (!m_game) return picture->loadDefaultImage();
    // The picture loader is given plain strings, so a missing id is passed as empty text.
    const auto text = [](const eng::String* value) { return value ? value->value() : std::string(); };
    if (initiater)
        picture->loadPlayerPicture(text(m_game->getInitiaterFBID()), m_game->getUserInitiaterFbPic(),
                                   text(m_game->getInitiaterAvatarId()), false);
    else
        picture->loadPlayerPicture(text(m_game->getInvitedFBID()), m_game->getUserInvitedFbPic(),
                                   text(m_game->getInvitedAvatarId()), false);
}

// The text comes from m_subCategory, which therefore has to be set before a page draws its title.
void ReviewWindow::addTitle(eng::Node* layer, eng::Vec2 place) {
    // The names are the game's own and are not translated.
    m_titleLabel = eng::LabelTTF::create(Utility::getCategoryNameForType(m_subCategory), "Grobold.ttf", 34);
    m_titleLabel->setPosition(place);
    layer->addChild(m_titleLabel);
}

// Only shrinks: a label 700 wide in a room of 560 gets scale 0.8, while a narrower one keeps its
// scale. Call it after the text is set, since the width is measured here once. A null label counts
// as width 0 and is left alone.
void ReviewWindow::fitWidth(eng::Node* label, float room) {
    const float width = label ? label->getContentSize().width : 0;
    if (width > room && room > 0) label->setScale(room / width);
}
