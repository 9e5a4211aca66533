// The question strip and the page's swipes: the window takes every touch and hands each to the strip and its numbers
// by hand, so that a drag anywhere else turns the page.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "engine/ui/MenuItemLabel.h"
#include "round/ReviewWindow.h"
#include "support/SoundManager.h"

namespace {
/// Set while the strip reports a drag, for every review window: the strip's settling then picks the question.
bool call = false;
}  // namespace

// Rebuilds the strip from nothing, so it may run again for a new set of questions. The old strip
// loses its delegate before it goes, so it can no longer report here. With no questions or no base
// picture, m_strip and m_numbers stay null, which is why the other methods test them.
void ReviewWindow::setScroller() {
    if (m_strip) {
        m_strip->setDelegate(nullptr);
        m_strip->getParent()->removeChildByTag(m_strip->getTag());
    }
    removeChildByTag(kStripBaseTag);
    removeChildByTag(kStripTopTag);
    m_strip = nullptr;
    m_numbers = nullptr;
    const int count = questionCount();
    if (count <= 0) return;

    const eng::Size size = windowSize();
    auto base = eng::Sprite::create("zx-review-bottombar-ticker-base.png");
    if (!base) return;
    base->setAnchorPoint({0.5f, 0});
    base->setPosition(size.width / 2, 0);
    addChild(base, 1, kStripBaseTag);

    const eng::Size bar = base->getContentSize();
    const eng::Size view{0.632f * bar.width, 0.658f * bar.height};
    m_strip = eng::ScrollView::create(view);
    m_strip->setDirection(eng::ScrollDirection::Horizontal);
    m_strip->setPosition((size.width - view.width) / 2, 0);
    // Neither the strip nor the menu listens for touches itself; touchBegan and its companions
    // pass them on.
    m_strip->setTouchEnabled(false);
    addChild(m_strip, 1, kStripTag);

    // One step for all numbers, as wide as three digits plus a gap of 20, so a number's place
    // follows from its index alone.
    m_itemStep = eng::LabelBMFont::create("999", kStripFont)->getContentSize().width + 20;
    m_numbers = eng::Menu::create();
    // With the menu's origin at mid-view, number i is centred when the strip has scrolled i steps:
    // at a step of 50, number index 3 sits at 150 and is centred at an offset of -150.
    m_numbers->setPosition(view.width / 2, 0);
    m_numbers->setTouchEnabled(false);
    for (int i = 0; i < count; ++i) {
        auto label = eng::LabelBMFont::create(std::to_string(i + 1), kStripFont);
        auto item = eng::MenuItemLabel::create(label, {this, &ReviewWindow::questionSelected});
        item->setTag(i);
        item->setPosition(static_cast<float>(i) * m_itemStep, view.height / 2);
        m_numbers->addChild(item, 1);
    }
    m_strip->getContainer()->addChild(m_numbers);
    // One view plus a step for each number after the first lets the strip travel exactly from the
    // first number to the last. With a view of 200, a step of 50 and 5 questions, the content is
    // 400 wide and travels 200, or 4 steps.
    m_strip->setContentSize({view.width + static_cast<float>(count - 1) * m_itemStep, view.height});
    m_strip->setSnapping(m_itemStep, count);
    m_strip->setDelegate(this);

    auto top = eng::Sprite::create("zx-review-bottombar-ticker-top.png");
    if (top) {
        top->setAnchorPoint({0.5f, 0});
        top->setPosition(size.width / 2, 0);
        addChild(top, 1, kStripTopTag);
    }
    updateScaleEffect();
}

void ReviewWindow::updateScaleEffect() {
    if (!m_strip || !m_numbers) return;
    const float scrolled = -m_strip->getContentOffset().x;
    const float reach = m_strip->getViewSize().width / 2 + 25;
    const int count = questionCount();
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    const int centred = std::clamp(m_strip->centredItemIndex(), 0, std::max(0, count - 1));
    for (const auto& child : m_numbers->getChildren()) {
        auto* item = dynamic_cast<eng::MenuItemLabel*>(child.get());
        if (!item) continue;
        // The scale is 1.1 at the centre, 0.6 at a distance of reach and 0 from 2.2 times reach
        // on. With a view of 250, reach is 150, so a number 75 away gets 0.85.
        const float distance = std::fabs(scrolled - static_cast<float>(item->getTag()) * m_itemStep);
        // Numbers far outside the view would come out mirrored; they shrink to nothing instead.
        item->setScale(std::max(0.0f, 1.1f - 0.5f * distance / reach));
        if (auto* label = dynamic_cast<eng::LabelBMFont*>(item->getLabel()))
            label->setFntFile(item->getTag() == centred ? kStripBoldFont : kStripFont);
    }
}

// Each report cancels the pending selection and schedules a new one, so a question is loaded once
// the reports pause, not for each number passed. The cancelling covers every selector scheduled on
// this window, not just this one.
void ReviewWindow::scrollViewDidScroll(eng::ScrollView*) {
    unscheduleAllSelectors();
    if (call) scheduleOnce(&ReviewWindow::selectQuestionManual, 0);
    updateScaleEffect();
}

void ReviewWindow::scrollViewIsScrolling(eng::ScrollView* view) {
    call = true;
    scrollViewDidScroll(view);
}

void ReviewWindow::selectQuestionManual(float) {
    if (!m_strip) return;
    m_currentIndex = std::clamp(m_strip->centredItemIndex(), 0, std::max(0, questionCount() - 1));
    eng::log("{} Question selected", m_currentIndex);
    loadQuestion(m_currentIndex);
    // Until the next drag sets this again, scroll reports only restyle the numbers.
    call = false;
}

// A tapped number carries its question index as its tag. The question is loaded at once, without
// waiting for the strip to finish scrolling there.
void ReviewWindow::questionSelected(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item || !m_strip) return;
    const int index = std::clamp(item->getTag(), 0, std::max(0, questionCount() - 1));
    m_strip->scrollToItem(index, true);
    eng::log("{} Question selected", index);
    m_currentIndex = index;
    loadQuestion(index);
}

bool ReviewWindow::touchBegan(eng::Touch* touch) {
    // A touch during a turn is refused, as it would move the page and change the index under the
    // running action.
    if (!isVisible() || m_page->numberOfRunningActions() > 0) return false;
    m_stripTouched = m_strip && m_strip->touchBegan(touch);
    m_numbersTouched = m_numbers && m_numbers->touchBegan(touch);
    // A touch on a number never drags the page; one on the strip beside the numbers does both.
    if (m_numbersTouched) return true;
    m_swiping = true;
    m_touchStartX = touch->getLocation().x;
    return true;
}

void ReviewWindow::touchMoved(eng::Touch* touch) {
    // There is no threshold: a single move makes the touch a drag, and touchEnded then cancels the
    // number instead of pressing it.
    m_moved = true;
    if (m_swiping) m_page->setPosition(touch->getLocation().x - m_touchStartX, 0);
    if (m_numbersTouched) m_numbers->touchMoved(touch);
    if (m_stripTouched) m_strip->touchMoved(touch);
}

void ReviewWindow::touchEnded(eng::Touch* touch) {
    // The calls below may release the window, so it is held until the flags are cleared.
    eng::Ref<ReviewWindow> hold{this};
    if (m_moved) {
        if (m_numbersTouched) m_numbers->touchCancelled(touch);
        if (m_stripTouched) m_strip->touchEnded(touch);
    } else if (m_numbersTouched) {
        m_numbers->touchEnded(touch);
    }
    if (m_swiping) {
        const float x = touch->getLocation().x;
        const int count = questionCount();
        const float quarter = m_page->getContentSize().width / 4;
        const float dx = x - m_touchStartX;
        // On a page 400 wide, a shift of -120 turns to the next question, while -80 slides back. A
        // touch that began on the strip turns the page at any shift. At the first or last question
        // the page slides back too.
        const bool next = m_stripTouched ? x < m_touchStartX : dx < -quarter;
        const bool previous = m_stripTouched ? x > m_touchStartX : dx > quarter;
        if (next && m_currentIndex + 1 < count)
            moveToNextPage();
        else if (previous && m_currentIndex > 0)
            moveToPreviousPage();
        else
            movePage();
    }
    clearTouch();
}

void ReviewWindow::touchCancelled(eng::Touch* touch) {
    if (m_numbersTouched) m_numbers->touchCancelled(touch);
    if (m_stripTouched) m_strip->touchCancelled(touch);
    if (m_swiping) movePage();
    clearTouch();
}

void ReviewWindow::clearTouch() { m_stripTouched = m_numbersTouched = m_moved = m_swiping = false; }

void ReviewWindow::moveToNextPage() {
    const float width = m_page->getContentSize().width;
    // The time follows the distance left, so the speed is the same wherever the finger let go:
    // with page and window 400 wide and the page at -100, 300 remain and take about 0.13 seconds.
    // The index changes only when the slide has ended.
    const float seconds = (width + m_page->getPositionX()) * kPageSeconds / windowSize().width;
    m_page->runAction(eng::Sequence::create(eng::MoveTo::create(seconds, {-width, 0}),
                                            eng::CallFunc::create(this, &ReviewWindow::nextQuestionAnimationFinished)));
    SoundManager::sharedSoundManager()->playScreenSwipeSound();
}

void ReviewWindow::moveToPreviousPage() {
    const float width = m_page->getContentSize().width;
    const float seconds = (width - m_page->getPositionX()) * kPageSeconds / windowSize().width;
    m_page->runAction(
        eng::Sequence::create(eng::MoveTo::create(seconds, {width, 0}),
                              eng::CallFunc::create(this, &ReviewWindow::previousQuestionAnimationFinished)));
    SoundManager::sharedSoundManager()->playScreenSwipeSound();
}

void ReviewWindow::nextQuestionAnimationFinished() {
    // The page has left on the left; it jumps beyond the right edge, is redrawn there out of
    // sight, and movePage brings it in. That last call is needed even when the index stays, or the
    // page would remain outside the window.
    m_page->setPosition(m_page->getContentSize().width, 0);
    if (m_currentIndex + 1 < questionCount()) {
        ++m_currentIndex;
        loadQuestion(m_currentIndex);
        if (m_strip) m_strip->scrollToItem(m_currentIndex, true);
    }
    movePage();
}

void ReviewWindow::previousQuestionAnimationFinished() {
    // The mirror of the next turn: the page comes back in from the left.
    m_page->setPosition(-m_page->getContentSize().width, 0);
    if (m_currentIndex > 0) {
        --m_currentIndex;
        loadQuestion(m_currentIndex);
        if (m_strip) m_strip->scrollToItem(m_currentIndex, true);
    }
    movePage();
}

void ReviewWindow::movePage() { m_page->runAction(eng::MoveTo::create(kPageSeconds, {0, 0})); }
