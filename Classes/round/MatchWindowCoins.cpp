/*
 * Runs the coin bar: lays out overlapping coin pictures, animates coins that come or go, and
 * drives the countdown to the next free coin. setCoinMenu fills the bar and starts the countdown;
 * addCoins and playCoinAnimation then share m_coinSprites, adding and removing at its end, so its
 * last entry is the coin farthest along the row. The number in m_coinLabel is set apart from the
 * pictures, which stop at kMaxCoinPictures.
 */
#include <algorithm>
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "kit/CoinCountdown.h"
#include "kit/FitText.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "round/MatchWindow.h"
#include "support/LocalizationManager.h"

using eng::Ref;

namespace {
constexpr float kCoinScale = 0.95f;
constexpr float kShineFadeIn = 0.03f;  // seconds
constexpr float kShineGrow = 0.333f;
constexpr float kShineScale = 1.2f;
constexpr float kCoinFadeOut = 0.35f;
constexpr int kCoinLabelZ = 10;

GameState* state() { return GameManager::sharedManager()->getGameState(); }
}  // namespace

// The label is raised within its parent because the coin pictures are added to that same parent
// and would otherwise cover it. A balance of 20 draws 15 pictures while the label still reads 20.
void MatchWindow::setCoinMenu() {
    if (m_coinLabel && m_coinLabel->getParent()) m_coinLabel->getParent()->reorderChild(m_coinLabel.get(), kCoinLabelZ);
    const int balance = static_cast<int>(state()->getCoins());
    addCoins(balance, false);
    if (m_coinLabel) m_coinLabel->setString(std::to_string(balance));
    // The scene file's caption is English; the countdown follows it in the player's language.
    if (m_nextCoinLabel)
        m_nextCoinLabel->setString(LocalizationManager::getInstance()->getLocalizedString("next_coin_in"));
    // Must follow the caption's new text, since the time's place depends on how wide the
    // translated caption is.
    kit_text::placeAfter(m_nextCoinLabel.get(), m_timeLabel.get());
    startCountdown();
}

void MatchWindow::startCountdown() {
    m_secondsToNextCoin = coin_countdown::secondsToNextCoin();
    // With a full balance there is nothing to count down to, so no timer is started.
    if (m_secondsToNextCoin == -1) {
        if (m_nextCoinLabel) m_nextCoinLabel->setVisible(false);
        return;
    }
    coin_countdown::start(*this, &MatchWindow::tick, &MatchWindow::alignCountdown);
}

void MatchWindow::alignCountdown(float) { coin_countdown::align(*this, &MatchWindow::tick, m_secondsToNextCoin); }

void MatchWindow::updateCoinUI(eng::Object*) {
    startCountdown();
    updateCoinBar();
}

void MatchWindow::addCoins(int count, bool animate) {
    if (count <= 0 || !m_coinLabel || !m_coinLabel->getParent()) return;
    Ref<eng::Sprite> coinTemplate = eng::Sprite::create(kCoinPicture);
    if (!coinTemplate) return;
    // m_firstCoin gives the starting place only while the array is empty; otherwise new coins
    // continue after the last one.
    eng::Vec2 point = m_firstCoin ? m_firstCoin->getPosition() : eng::Vec2{};
    if (auto* last = dynamic_cast<eng::Node*>(m_coinSprites->lastObject()))
        point = last->getPosition() +
                eng::Vec2{coinTemplate->getContentSize().width * coinTemplate->getScaleX() * kCoinStep, 0};
    float delay = 0;
    for (int i = 0; i < count && static_cast<int>(m_coinSprites->count()) < kMaxCoinPictures; ++i) {
        Ref<eng::Sprite> coin = eng::Sprite::createWithTexture(coinTemplate->getTexture());
        coin->setScale(kCoinScale);
        coin->setPosition(point);
        m_coinLabel->getParent()->addChild(coin.get());
        m_coinSprites->addObject(coin);
        // Neighbours overlap: with a picture 100 wide the next coin stands 100 * 0.95 * 0.379,
        // about 36, further right.
        point.x += coin->getContentSize().width * coin->getScaleX() * kCoinStep;
        if (animate) {
            addShine(coin.get(), delay);
            delay += kCoinDelay;
        }
    }
}

void MatchWindow::addShine(eng::Node* coin, float delay) {
    if (!coin->getParent()) return;
    Ref<eng::Sprite> shine = eng::Sprite::create(kShinePicture);
    if (!shine) return;
    shine->setPosition(coin->getPosition());
    // Starts invisible because the sequence first waits out the delay; its last step removes the
    // sprite again.
    shine->setOpacity(0);
    coin->getParent()->addChild(shine.get());
    shine->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeIn::create(kShineFadeIn),
                                           eng::ScaleTo::create(kShineGrow, kShineScale),
                                           eng::CallFunc::create(this, &MatchWindow::coinShineAnimFinished))
                         .get());
}

// Takes coins from the end of the row. Each leaves the array at once although its picture fades
// later, so coinPictureCount drops immediately. Three coins start at 0, 0.125 and 0.25 seconds; a
// count above the number of pictures stops at the empty array.
void MatchWindow::playCoinAnimation(int count) {
    float delay = 0;
    for (int i = 0; i < count && m_coinSprites->count() > 0; ++i) {
        Ref<eng::Node> coin{dynamic_cast<eng::Node*>(m_coinSprites->lastObject())};
        m_coinSprites->removeObjectAtIndex(m_coinSprites->count() - 1);
        if (!coin) continue;
        addShine(coin.get(), delay);
        coin->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeOut::create(kCoinFadeOut),
                                              eng::CallFunc::create(this, &MatchWindow::coinFadeAnimFinished))
                            .get());
        delay += kCoinDelay;
    }
}
