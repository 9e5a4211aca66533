/*
 * Lays pages in a row inside one layer and shows page p by moving the whole layer to x = (1 - p) *
 * page width. A touch records its start, dragging offsets the layer from the current page's place,
 * and the release picks the next, previous or same page. The page number changes as the slide
 * begins, so m_currentPage names the target while the move still runs.
 */
#include "kit/ScrollLayer.h"

#include <cmath>

#include "engine/actions/MoveTo.h"
#include "engine/scene/Director.h"

using eng::Ref;

namespace {
// Marks the slide action so that slideTo can stop the running one and leave other actions alone.
constexpr int kMoveActionTag = 0x5c11;
}

Ref<ScrollLayer> ScrollLayer::layerWithLayers(const eng::Array* layers, int widthOffset) {
    const eng::Size win = eng::Director::shared().getWinSize();
    return layerWithLayers(layers, widthOffset, eng::Rect{{0, 0}, win});
}

Ref<ScrollLayer> ScrollLayer::layerWithLayers(const eng::Array* layers, int widthOffset, const eng::Rect& rect) {
    Ref<ScrollLayer> layer{new ScrollLayer};
    return layer->initWithLayers(layers, widthOffset, rect) ? layer : nullptr;
}

bool ScrollLayer::initWithLayers(const eng::Array* layers, int widthOffset, const eng::Rect& rect) {
    if (!initWithColor({0, 0, 0, 0}, rect.size.width, rect.size.height)) return false;
    m_touchArea = rect;
    setTouchEnabled(true);
    m_currentPage = 1;
    // The offset narrows the step between pages: a window 640 wide with an offset of 40 puts pages
    // at 0, 600 and 1200.
    m_pageWidth = static_cast<int>(eng::Director::shared().getWinSize().width - static_cast<float>(widthOffset));
    int i = 0;
    if (layers)
        for (const Ref<eng::Object>& object : *layers) {
            auto* page = dynamic_cast<eng::Node*>(object.get());
            if (!page) continue;
            page->setAnchorPoint({0, 0});
            page->setPosition(static_cast<float>(i * m_pageWidth), 0);
            addChild(page);
            ++i;
        }
    m_pageCount = i;
    return true;
}

void ScrollLayer::registerWithTouchDispatcher() {
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, 0, true);
}

bool ScrollLayer::touchBegan(eng::Touch* touch) {
    if (!m_touchArea.containsPoint(touch->getLocation())) return false;
    m_touchStartX = static_cast<int>(touch->getLocation().x);
    return true;
}

void ScrollLayer::touchMoved(eng::Touch* touch) {
    const float drag = touch->getLocation().x - static_cast<float>(m_touchStartX);
    setPosition(static_cast<float>(m_pageWidth * (1 - m_currentPage)) + drag, 0);
}

void ScrollLayer::touchEnded(eng::Touch* touch) {
    const int diff = static_cast<int>(touch->getLocation().x) - m_touchStartX;
    // With pages 600 wide a drag must pass 200 to turn: -201 goes on, -200 settles back. The page
    // checks here keep the moves below in range, as those do not check it themselves.
    if (diff < m_pageWidth / -3 && m_currentPage < m_pageCount)
        moveToNextPage();
    else if (diff > m_pageWidth / 3 && m_currentPage > 1)
        moveToPreviousPage();
    else
        moveToPage(m_currentPage);
}

void ScrollLayer::slideTo(eng::Vec2 position) {
    stopActionByTag(kMoveActionTag);
    Ref<eng::MoveTo> move = eng::MoveTo::create(kMoveDuration, position);
    move->setTag(kMoveActionTag);
    runAction(move);
}

void ScrollLayer::moveToPage(int page) {
    slideTo({static_cast<float>(m_pageWidth * (1 - page)), 0});
    m_currentPage = page;
}

void ScrollLayer::moveToNextPage() {
    // The current page number is also the zero-based index of the next page: from page 2 at width
    // 600 the target is -1200.
    slideTo({static_cast<float>(-m_pageWidth * m_currentPage), 0});
    ++m_currentPage;
}

void ScrollLayer::moveToPreviousPage() {
    slideTo({static_cast<float>(m_pageWidth * (2 - m_currentPage)), 0});
    --m_currentPage;
}
