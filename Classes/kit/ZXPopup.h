#pragma once
// The base of every modal dialog: a dimmed full-screen layer with a framed panel in the middle, a heading, an
// optional corner close button, a grow-and-settle entry and a matching exit, after which the popup removes itself and
// tells whoever asked, once.
//
// An open popup takes every touch on the screen and the back key; only its own controls react, and only while it is
// not on its way out. Children added to the popup go into its content layer, so subclasses and callers add to it as
// if it were the panel's layer.

#include <string>
#include <string_view>

#include "engine/core/Handler.h"
#include "engine/render/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/WeakDelegate.h"
#include "kit/UILayerColour.h"

class ZXPopup;

class ZXPopupAnimationDelegate {
public:
    virtual ~ZXPopupAnimationDelegate() = default;
    virtual void onEnterAnimationFinished(ZXPopup* popup) {}
    virtual void onExitAnimationBegin(ZXPopup* popup) {}
};

/// For every child of `node` that carries opacity: opacity `from`, then a fade to `to` over `seconds`; and the same
/// for their children in turn. The node itself is not touched. A fade started here replaces one still running.
void setRecursiveChildOpacity(eng::Node* node, uint8_t from, uint8_t to, float seconds);

class ZXPopup : public UILayerColour {
public:
    /// Called with the popup once it has removed itself.
    using Callback = eng::Handler<void(eng::Object*)>;

    static constexpr int kTouchPriority = -2147483647 - 1;
    static constexpr int kCloseButtonTag = 1024;
    static constexpr const char* kDefaultFrame = "zx-popup.png";
    static constexpr float kBorder = 30;  // points of the frame picture's fixed borders
    static constexpr float kHeadingFontSize = 40;
    static constexpr float kFramePicture = 90;  // points each way of the game's frame picture
    static constexpr float kEnterGrow = 0.1f;   // seconds
    static constexpr float kEnterSettle = 0.15f;
    static constexpr float kEnterFade = 25.0f / 133.0f;
    static constexpr float kExitStep = 0.1625f;  // seconds, grow and settle alike
    static constexpr float kExitFade = 0.25f;

    /// A nine-patch popup of the game's frame picture.
    static eng::Ref<ZXPopup> createWithHeading(std::string_view heading, const eng::Size& size);

    /// A transparent window-sized content layer only: no frame, heading or close button.
    bool init() override;
    virtual bool initWithHeading(std::string_view heading, const eng::Size& size,
                                 std::string_view framePicture = kDefaultFrame, bool ninePatch = true);

    virtual ZXPopupAnimationDelegate* getAnimationDelegate() const { return m_animationDelegate.get(); }
    /// Watched, not owned.
    virtual void setAnimationDelegate(ZXPopupAnimationDelegate* delegate) { m_animationDelegate = delegate; }
    virtual bool isShowingCloseButton() const { return m_showingCloseButton; }
    virtual const eng::Size& getPopupSize() const { return m_popupSize; }
    /// Records the size and scales the frame to it.
    virtual void setPopupSize(const eng::Size& size);
    eng::Vec2 getPopupPosition() const;
    virtual void setPopupPosition(const eng::Vec2& position);
    /// Shows the close button; `callback` is told when the popup has removed itself, however it was closed.
    virtual void setCloseButton(Callback callback);
    template <class T, class M>
    void setCloseButton(T* target, void (M::*selector)(eng::Object*)) {
        setCloseButton(Callback(target, selector));
    }
    virtual void setShouldShowCloseButton(bool show);
    virtual void setHeading(std::string_view heading);
    /// The close button's action: the back sound, the delegate's exit notice and the exit animation.
    virtual void closePopup(eng::Object* sender);
    virtual void playEnterAnimation();
    /// Starts the way out once; the popup takes no input from then on.
    virtual void playExitAnimation();
    /// Tells the remove callback, then leaves its parent with cleanup; only the first call does anything.
    virtual void remove();

    /// Whether the popup is on its way out.
    bool isClosing() const { return m_closing; }
    eng::Node* getPopupNode() const { return m_frame.get(); }
    eng::Node* getChildByTagFromPopup(int tag) const;
    eng::LabelTTF* getHeadingLabel() const { return m_heading.get(); }
    /// The line under the heading.
    UILayerColour* getSeparator() const { return m_separator.get(); }
    UILayerColour* getContentLayer() const { return m_content.get(); }
    UILayerColour* getDimLayer() const { return m_dim.get(); }
    eng::Menu* getCloseMenu() const { return m_closeMenu.get(); }
    /// A height designed for a 694-point panel, scaled to this one.
    float getRelativePositionY(float y) const { return y / 694.0f * m_popupSize.height; }

    using UILayerColour::addChild;
    void addChild(eng::Node* child, int zOrder, int tag) override;

    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;

protected:
    ZXPopup() = default;
    /// Dim layer, content layer, frame, heading, separator and the hidden close button.
    void addBasicElements(std::string_view heading, const eng::Size& size, std::string_view framePicture,
                          bool ninePatch);
    /// Adds to the popup itself rather than to its content layer.
    void addToSelf(eng::Node* child, int zOrder);

private:
    void enterAnimFinished();

    eng::WeakDelegate<ZXPopupAnimationDelegate> m_animationDelegate;
    bool m_showingCloseButton = false;
    eng::Ref<UILayerColour> m_dim;
    eng::Ref<UILayerColour> m_content;
    eng::Ref<eng::LabelTTF> m_heading;
    eng::Size m_popupSize;
    eng::Ref<eng::Node> m_frame;
    eng::Ref<eng::Menu> m_closeMenu;
    eng::Ref<UILayerColour> m_separator;
    Callback m_removeCallback;
    eng::Size m_framePictureSize;
    bool m_closing = false;
    bool m_removed = false;
};
