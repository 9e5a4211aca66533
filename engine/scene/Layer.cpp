/*
 * Registers layers for touches and the back key, and draws the one-coloured kind as a single quad.
 * The enabled flags hold what was asked for, while registration follows the running state:
 * onEnter() registers what is enabled, onExit() takes it back, and the setters act at once only on
 * a running layer. LayerColor builds on Layer's setup and then puts in its own colour and size.
 */
#include "engine/scene/Layer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

namespace eng {

Ref<Layer> Layer::create() {
    Ref<Layer> layer{new Layer};
    return layer->init() ? layer : nullptr;
}

Layer::~Layer() {
    // Asking shared() after shutdown would make a new director just to leave it.
    if (!Director::exists()) return;
    // Subclasses may register themselves: always leave the dispatchers.
    Director::shared().touchDispatcher().removeDelegate(this);
    Director::shared().keypadDispatcher().removeDelegate(this);
}

bool Layer::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    // The flag is enough for now; onEnter() registers from it.
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
        m_registered = true;
    } else {
        unregisterFromTouchDispatcher();
    }
}

void Layer::setTouchPriority(int priority) {
    if (m_touchPriority == priority) return;
    m_touchPriority = priority;
    // The dispatcher is given the priority on registration, so a registered layer has to leave and
    // join again.
    if (m_registered) {
        unregisterFromTouchDispatcher();
        registerWithTouchDispatcher();
        // Unregistering cleared the flag. Callers set it, so an override of
        // registerWithTouchDispatcher() need not.
        m_registered = true;
    }
}

void Layer::registerWithTouchDispatcher() {
    // Swallowing is passed only here; changing it on a registered layer counts from the next
    // registration.
    Director::shared().touchDispatcher().addTargetedDelegate(this, m_touchPriority, m_swallowsTouches);
}

void Layer::unregisterFromTouchDispatcher() {
    Director::shared().touchDispatcher().removeDelegate(this);
    m_registered = false;
}

void Layer::setKeypadEnabled(bool enabled) {
    if (m_keypadEnabled == enabled) return;
    m_keypadEnabled = enabled;
    if (!isRunning()) return;
    if (enabled)
        Director::shared().keypadDispatcher().addDelegate(this);
    else
        Director::shared().keypadDispatcher().removeDelegate(this);
}

void Layer::onEnter() {
    if (m_touchEnabled) {
        registerWithTouchDispatcher();
        m_registered = true;
    }
    if (m_keypadEnabled) Director::shared().keypadDispatcher().addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    // m_touchEnabled stays as it is, so entering again registers again.
    unregisterFromTouchDispatcher();
    if (m_keypadEnabled) Director::shared().keypadDispatcher().removeDelegate(this);
    Node::onExit();
}

Ref<LayerColor> LayerColor::create() {
    Ref<LayerColor> layer{new LayerColor};
    return layer->init() ? layer : nullptr;
}

Ref<LayerColor> LayerColor::create(const Color4B& color) {
    Ref<LayerColor> layer{new LayerColor};
    return layer->initWithColor(color) ? layer : nullptr;
}

Ref<LayerColor> LayerColor::create(const Color4B& color, float width, float height) {
    Ref<LayerColor> layer{new LayerColor};
    return layer->initWithColor(color, width, height) ? layer : nullptr;
}

// Fully transparent, so draw() adds nothing until the opacity changes.
bool LayerColor::init() { return initWithColor({0, 0, 0, 0}); }

bool LayerColor::initWithColor(const Color4B& color) {
    const Size win = Director::shared().getWinSize();
    // Goes through the virtual overload, so a subclass that overrides it is reached from here as
    // well.
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    m_color = {color.r, color.g, color.b};
    m_opacity = color.a;
    // Comes after Layer::init(), which sets the window's size.
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(DrawList& list, const AffineTransform& toWorld) {
    if (m_opacity == 0) return;
    const Size s = getContentSize();
    const Color4B c = displayedColor();
    // Corners go bottom left, bottom right, top left, top right: a 100 x 50 layer gives (0, 0),
    // (100, 0), (0, 50), (100, 50) before the transform. Texture coordinates stay 0 as there is no
    // texture.
    const Vertex quad[4] = {{toWorld.apply(Vec2{0, 0}), 0, 0, c},
                            {toWorld.apply(Vec2{s.width, 0}), 0, 0, c},
                            {toWorld.apply(Vec2{0, s.height}), 0, 0, c},
                            {toWorld.apply(Vec2{s.width, s.height}), 0, 0, c}};
    list.addQuad(nullptr, quad);
}

}  // namespace eng
