#pragma once
// Layers are window-sized, placed by their corner, and scale about their centre. A layer can take touches (one
// targeted registration, made on entering the running scene) and the back key.

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace eng {

class Layer : public Node, public TouchHandler, public BackKeyHandler {
public:
    static Ref<Layer> create();
    bool init() override;
    ~Layer() override;

    bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchEnabled(bool enabled);
    int getTouchPriority() const { return m_touchPriority; }
    virtual void setTouchPriority(int priority);
    bool isSwallowsTouches() const { return m_swallowsTouches; }
    void setSwallowsTouches(bool swallows) { m_swallowsTouches = swallows; }
    /// Registers with the dispatcher; subclasses pick their own priority and swallowing here.
    virtual void registerWithTouchDispatcher();
    void unregisterFromTouchDispatcher();

    bool isKeypadEnabled() const { return m_keypadEnabled; }
    virtual void setKeypadEnabled(bool enabled);

    void onEnter() override;
    void onExit() override;

protected:
    Layer() = default;

private:
    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
    bool m_registered = false;
    int m_touchPriority = 0;
    bool m_swallowsTouches = false;
};

/// A layer filled with one colour.
class LayerColor : public Layer, public TintState {
public:
    static Ref<LayerColor> create();
    static Ref<LayerColor> create(const Color4B& color);
    static Ref<LayerColor> create(const Color4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color);

    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;

protected:
    LayerColor() = default;
};

}  // namespace eng
