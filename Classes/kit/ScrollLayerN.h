#pragma once
// Full-width pages side by side, tagged by their index from 0, that change on a swipe of more than a third of a page
// and tell a delegate the page they settle on. Pages count from 1. With clipping on, nothing shows outside the view
// rectangle. Touches: priority -128, swallowing, taken only inside the scroller rectangle.

#include "engine/core/Values.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WeakDelegate.h"

class ScrollLayerN;

class ScrollLayerDelegate {
public:
    virtual ~ScrollLayerDelegate() = default;
    /// After every swipe, also one that bounced back to the same page.
    virtual void scrollLayerScrolledToPageNumber(ScrollLayerN* layer, int page) = 0;
};

class ScrollLayerN : public eng::LayerColor {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr float kMoveDuration = 0.3f;  // seconds

    /// Over the whole window, touches on.
    static eng::Ref<ScrollLayerN> layerWithLayers(const eng::Array* layers, int widthOffset);
    static eng::Ref<ScrollLayerN> layerWithLayers(const eng::Array* layers, int widthOffset, const eng::Rect& rect,
                                                  bool touchEnabled);
    bool initWithLayers(const eng::Array* layers, int widthOffset, const eng::Rect& rect, bool touchEnabled);

    void addLayers(const eng::Array* layers, int widthOffset);
    void addMoreLayer(eng::Node* layer);
    void moveToPage(int page, bool animated);
    void moveToNextPage();
    void moveToPreviousPage();
    int getCurrentScreen() const { return m_currentPage; }
    int getTotalScreensCount() const { return m_pageCount; }
    void decreaseScreenCount() { --m_pageCount; }
    /// Removes the pages, found by their tags 0, 1, ...
    void deleteAllChildern();
    const eng::Rect& getScrollerRect() const { return m_scrollerRect; }
    void setScrollerRect(const eng::Rect& rect) { m_scrollerRect = rect; }

    virtual const eng::Rect& getViewRect() const { return m_viewRect; }
    virtual void setViewRect(const eng::Rect& rect) { m_viewRect = rect; }
    virtual bool getClippingEnable() const { return m_clipping; }
    virtual void setClippingEnable(bool clipping) { m_clipping = clipping; }
    virtual ScrollLayerDelegate* getDelegate() const { return m_delegate.get(); }
    /// Watched, not owned.
    virtual void setDelegate(ScrollLayerDelegate* delegate) { m_delegate = delegate; }

    void registerWithTouchDispatcher() override;
    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void visit(eng::DrawList& list, const eng::AffineTransform& parentToWorld) override;

protected:
    ScrollLayerN() = default;

private:
    void slideTo(eng::Vec2 position);

    eng::Rect m_viewRect;
    bool m_clipping = false;
    eng::WeakDelegate<ScrollLayerDelegate> m_delegate;
    int m_pageWidth = 0;
    int m_currentPage = 1;
    int m_pageCount = 0;
    int m_touchStartX = 0;
    eng::Rect m_scrollerRect;
};
