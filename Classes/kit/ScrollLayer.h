#pragma once
// Full-width pages side by side that change on a swipe of more than a third of a page; shorter swipes settle back.
// Pages count from 1. Touches: priority 0, swallowing, taken only inside the touch area.

#include "engine/core/Values.h"
#include "engine/scene/Layer.h"

class ScrollLayer : public eng::LayerColor {
public:
    static constexpr float kMoveDuration = 0.3f;  // seconds

    /// Over the whole window. `layers` holds the pages; anything else in it is skipped.
    static eng::Ref<ScrollLayer> layerWithLayers(const eng::Array* layers, int widthOffset);
    static eng::Ref<ScrollLayer> layerWithLayers(const eng::Array* layers, int widthOffset, const eng::Rect& rect);
    bool initWithLayers(const eng::Array* layers, int widthOffset, const eng::Rect& rect);

    void moveToPage(int page);
    void moveToNextPage();
    void moveToPreviousPage();
    int getCurrentPage() const { return m_currentPage; }
    int getPageCount() const { return m_pageCount; }
    int getPageWidth() const { return m_pageWidth; }

    void registerWithTouchDispatcher() override;
    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;

protected:
    ScrollLayer() = default;

private:
    void slideTo(eng::Vec2 position);

    int m_pageWidth = 0;
    int m_currentPage = 1;
    int m_pageCount = 0;
    int m_touchStartX = 0;
    eng::Rect m_touchArea;
};
