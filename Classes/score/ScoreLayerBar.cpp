#include <algorithm>

#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/render/LabelBMFont.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItemImage.h"
#include "kit/FitText.h"
#include "score/ScoreLayer.h"
#include "support/LocalizationManager.h"
#include "support/Utility.h"

namespace {

std::string localized(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

constexpr const char* kButtonFont = "zx-button-font.fnt";
constexpr float kPulseSeconds = 0.7f;
constexpr float kCaptionMargin = 4;   // from the screen's edges
constexpr float kCaptionGap = 1;      // under the button's foot
constexpr float kCaptionReach = 4;    // that Share's caption may reach left of its button
constexpr float kShareInset = 0.25f;  // of the Share button's width, between its right edge and the screen's
const eng::Color3B kCaptionBrown{186, 126, 8};
const eng::Color3B kTurnColour{18, 82, 127};
constexpr float kTheirTurnLift = 14;  // points: the opponent's line keeps clear of the poke band's top edge

std::string opponentName(Game& game) {
    const auto opponent = game.getOpponentData();
    return Utility::limitText(Utility::getFormattedName(opponent ? opponent->text("invitedNick") : ""), 15);
}

}  // namespace

void ScoreLayer::addBarItem(int tag, std::string_view normal, std::string_view pressed, eng::Vec2 position) {
    auto item = eng::MenuItemImage::create(normal, pressed, {}, {this, &ScoreLayer::bottomMenuSelected});
    if (!item || !m_bottomMenu) return;
    item->setTag(tag);
    if (tag == kShareTag) {
        item->setAnchorPoint({1, 0.5f});
        position.x -= item->getContentSize().width * kShareInset;
    }
    item->setPosition(position);
    m_bottomMenu->addChild(item);
    const eng::Size size = item->getContentSize();
    switch (tag) {
        case kPlayTag: {
            const int turns = m_game ? m_game->getTurnCount() : 0;
            return addCaption(item, eng::LabelBMFont::create(turns == 2 || turns == 4 ? "Next" : "Play", kButtonFont),
                              {size.width / 2, size.height / 2});
        }
        case kFinishTag:
            return addCaption(item, eng::LabelBMFont::create("Finish", kButtonFont), {size.width / 2, size.height / 2});
        case kReplayTag:
            if (auto caption = eng::LabelBMFont::create("Replay", kButtonFont)) {
                caption->setPosition(position);
                addChild(caption, 2, kReplayCaptionTag);
            }
            return;
        case kResignTag:
        case kShareTag: {
            auto caption = eng::LabelTTF::create(localized(tag == kResignTag ? "resign" : "share"), "Grobold.ttf", 20);
            if (!caption) return;
            caption->setColor(kCaptionBrown);
            if (tag == kShareTag) item->setEnabled(m_countFinished);
            // Under the button and centred on it, but never past the screen's edges, which the bar's buttons sit
            // close to: a caption wider than the room beside the edge moves in from it, and only one wider than
            // its room is made smaller. Share's room ends on the left just before its button, since the Poke
            // button stands a few points beyond it.
            const eng::Vec2 origin{position.x - size.width * item->getAnchorPoint().x,
                                   position.y - size.height * item->getAnchorPoint().y};
            const float screen = eng::Director::shared().getWinSize().width;
            const float left = tag == kShareTag ? origin.x - kCaptionReach : kCaptionMargin;
            const float right = screen - kCaptionMargin;
            const eng::Size text = caption->getContentSize();
            if (const float room = right - left; text.width > room && room > 0) caption->setScale(room / text.width);
            const float width = text.width * caption->getScale();
            // The glyphs between the button's foot and the screen's, smaller where a tall script needs it.
            const eng::Rect ink = kit_text::inkBox(caption.get());
            const float band = origin.y - kCaptionGap - kCaptionMargin;
            if (ink.size.height * caption->getScale() > band && band > 0) caption->setScale(band / ink.size.height);
            const float centre = std::clamp(origin.x + size.width / 2, left + width / 2, right - width / 2);
            const float top = origin.y - kCaptionGap;
            const float y = top - (ink.maxY() - text.height / 2) * caption->getScale();
            return addCaption(item, caption, {centre - origin.x, y - origin.y});
        }
        default:
            return;
    }
}

void ScoreLayer::addCaption(eng::Node* item, eng::Ref<eng::Node> caption, eng::Vec2 position) {
    if (!caption) return;
    caption->setPosition(position);
    item->addChild(caption);
}

void ScoreLayer::setBottomBar() {
    if (!m_game) return;
    const eng::Size win = eng::Director::shared().getWinSize();
    const auto play = [&](bool besideRow) {
        addBarItem(kPlayTag, "zx-button-play.png", "zx-button-play-p.png",
                   besideRow ? eng::Vec2{win.width * 0.415f, 60} : eng::Vec2{win.width * 0.5f, 54});
    };
    const auto resign = [&] { addBarItem(kResignTag, "zx-summary-resign.png", "zx-summary-resign-p.png", {57, 60}); };
    // Held by its right edge, which addBarItem sets a quarter of the button's width in from the screen's.
    const auto share = [&] {
        addBarItem(kShareTag, "zx-mainmenu-more-fbook.png", "zx-mainmenu-more-fbook-p.png", {win.width, 60});
    };
    const int round = (m_game->getTurnCount() + 1) / 2;
    const bool played = m_game->isCurrentRoundPlayed();
    const bool pokeSent = m_game->getPokeForRound(round, true, false) != nullptr;
    switch (m_windowState) {
        case kScoreStateYourTurn: {
            const bool onServer = !m_game->getIsLocal();
            play(onServer && played);
            if (onServer) {
                resign();
                if (played) showSuggestedPoke(0, !pokeSent, true);
                share();
            }
            showTurnLabel(localized("its_your_turn"), 50, win.height * 0.21f + 75);
            break;
        }
        case kScoreStateTheirTurn:
            resign();
            if (!played || pokeSent) {
                showSuggestedPoke(0, false, false);
                showFinishButton();
            } else {
                showSuggestedPoke(0, true, true);
                showPokeButtonTutorial();
            }
            share();
            showTurnLabel("It's " + opponentName(*m_game) + "'s turn", 35, win.height * 0.21f + 75 + kTheirTurnLift);
            break;
        case kScoreStateGameOver:
        case kScoreStateResigned:
        case kScoreStateRejected:
            addBarItem(kReplayTag, "zx-button-play-big.png", "zx-button-play-big-p.png", {win.width * 0.288f, 54});
            share();
            showSuggestedPoke(std::max(score_rules::result(*m_game, m_windowState), 0), !pokeSent, true);
            if (m_windowState == kScoreStateRejected) showTurnLabel("Game Rejected!", 50, win.height * 0.21f + 75);
            break;
        default:
            break;
    }
}

void ScoreLayer::showTurnLabel(const std::string& text, float fontSize, float y) {
    removeTurnLabel();
    m_turnLabel = eng::LabelTTF::create(text, "Grobold.ttf", fontSize);
    if (!m_turnLabel) return;
    m_turnLabel->setColor(kTurnColour);
    m_turnLabel->setPosition({eng::Director::shared().getWinSize().width * 0.5f, y});
    addChild(m_turnLabel, 2);
    m_turnLabel->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(kPulseSeconds, 0.95f, 1.0f), eng::ScaleTo::create(kPulseSeconds, 1.0f, 1.0f))));
}

// Removes and forgets the label at once, so that a later removal finds nothing to release again.
void ScoreLayer::removeTurnLabel() {
    if (!m_turnLabel) return;
    m_turnLabel->removeFromParent();
    m_turnLabel.reset();
}
