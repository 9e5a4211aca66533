/*
 * Moves a row of pages as one layer, by swipe or by call, and can cut the drawing to a view
 * rectangle. Page numbers start at 1 while child tags start at 0, so page p has tag p - 1 and
 * shows at x = (1 - p) * page width. Pages added later continue from m_pageCount, which must
 * therefore match the pages present. The delegate hears of swipes only, not of moves made by
 * calls.
 */
#include "kit/ScrollLayerN.h"

#include "engine/actions/MoveTo.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

using eng::Ref;

namespace {
constexpr int kMoveActionTag = 0x5c12;
}

Ref<ScrollLayerN> ScrollLayerN::layerWithLayers(const eng::Array* layers, int widthOffset) {
    const eng::Size win = eng::Director::shared().getWinSize();
    return layerWithLayers(layers, widthOffset, eng::Rect{{0, 0}, win}, true);
}

Ref<ScrollLayerN> ScrollLayerN::layerWithLayers(const eng::Array* layers, int widthOffset, const eng::Rect& rect,
                                                bool touchEnabled) {
    Ref<ScrollLayerN> layer{new ScrollLayerN};
    return layer->initWithLayers(layers, widthOffset, rect, touchEnabled) ? layer : nullptr;
}

bool ScrollLayerN::initWithLayers(const eng::Array* layers, int widthOffset, const eng::Rect& rect, bool touchEnabled) {
    if (!initWithColor({0, 32, 0, 0}, rect.size.width, rect.size.height)) return false;
    m_scrollerRect = rect;
    setTouchEnabled(touchEnabled);
    m_clipping = false;
    const eng::Size win = eng::Director::shared().getWinSize();
    m_viewRect = eng::Rect{{0, 0}, win};
    addLayers(layers, widthOffset);
    return true;
}

// Restarts page and tag numbering from the beginning but removes nothing, so earlier pages have to
// be cleared with deleteAllChildern first.
void ScrollLayerN::addLayers(const eng::Array* layers, int widthOffset) {
    m_currentPage = 1;
    m_pageWidth = static_cast<int>(eng::Director::shared().getWinSize().width - static_cast<float>(widthOffset));
    int i = 0;
    if (layers)
        for (const Ref<eng::Object>& object : *layers) {
            auto* page = dynamic_cast<eng::Node*>(object.get());
            if (!page) continue;
            page->setAnchorPoint({0, 0});
            page->setPosition(static_cast<float>(i * m_pageWidth), 0);
            addChild(page, page->getZOrder(), i);
            ++i;
        }
    m_pageCount = i;
}

void ScrollLayerN::addMoreLayer(eng::Node* layer) {
    if (!layer) return;
    layer->setAnchorPoint({0, 0});
    layer->setPosition(static_cast<float>(m_pageWidth * m_pageCount), 0);
    addChild(layer, layer->getZOrder(), m_pageCount);
    ++m_pageCount;
}

void ScrollLayerN::deleteAllChildern() {
    // Taken before the loop because each removal lowers the child count; with three pages the tags
    // 0, 1 and 2 are all still tried.
    const int count = static_cast<int>(getChildrenCount());
    for (int i = 0; i < count; ++i)
        removeChildByTag(i, true);
}

void ScrollLayerN::registerWithTouchDispatcher() {
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

bool ScrollLayerN::touchBegan(eng::Touch* touch) {
    if (!m_scrollerRect.containsPoint(touch->getLocation())) return false;
    m_touchStartX = static_cast<int>(touch->getLocation().x);
    return true;
}

// Adds the step since the last touch point, not the distance from where the touch began.
void ScrollLayerN::touchMoved(eng::Touch* touch) { setPositionX(getPositionX() + touch->getDelta().x); }

void ScrollLayerN::touchEnded(eng::Touch* touch) {
    const int diff = static_cast<int>(touch->getLocation().x) - m_touchStartX;
    // At a width of 640 the limit is 213 after integer division: -214 turns to the next page, -213
    // settles back. An outward swipe on the first or last page settles back as well.
    if (diff < m_pageWidth / -3 && m_currentPage < m_pageCount)
        moveToNextPage();
    else if (diff <= m_pageWidth / 3 || m_currentPage < 2)
        moveToPage(m_currentPage, true);
    else
        moveToPreviousPage();
    // The delegate may drop the last reference to this layer during the call. The page number it
    // gets is already the new one, though the slide has only begun.
    Ref<ScrollLayerN> hold{this};
    m_delegate.call(&ScrollLayerDelegate::scrollLayerScrolledToPageNumber, this, m_currentPage);
}

void ScrollLayerN::slideTo(eng::Vec2 position) {
    stopActionByTag(kMoveActionTag);
    Ref<eng::MoveTo> move = eng::MoveTo::create(kMoveDuration, position);
    move->setTag(kMoveActionTag);
    runAction(move);
}

void ScrollLayerN::moveToPage(int page, bool animated) {
    const eng::Vec2 target{static_cast<float>(m_pageWidth * (1 - page)), getPositionY()};
    if (animated) {
        slideTo(target);
    } else {
        // A slide left running would pull the layer away from the position set here.
        stopActionByTag(kMoveActionTag);
        setPosition(target);
    }
    m_currentPage = page;
}

void ScrollLayerN::moveToNextPage() {
    if (m_currentPage >= m_pageCount) return;
    slideTo({static_cast<float>(-m_currentPage * m_pageWidth), getPositionY()});
    ++m_currentPage;
}

void ScrollLayerN::moveToPreviousPage() {
    if (m_currentPage < 2) return;
    slideTo({static_cast<float>(m_pageWidth * (2 - m_currentPage)), getPositionY()});
    --m_currentPage;
}

void ScrollLayerN::visit(eng::DrawList& list, const eng::AffineTransform& parentToWorld) {
    if (!m_clipping || !isVisible()) return eng::LayerColor::visit(list, parentToWorld);
    // Push and pop must stay paired around the base visit, or the clip would reach nodes drawn
    // afterwards.
    list.pushClip(m_viewRect);
    eng::LayerColor::visit(list, parentToWorld);
    list.popClip();
}
