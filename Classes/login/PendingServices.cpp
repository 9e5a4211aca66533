#include "login/PendingServices.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NinePatch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Json.h"

namespace pending {

namespace {
/// The picture, or an empty sprite when it is missing (the texture cache reports it).
eng::Ref<eng::Sprite> picture(std::string_view name) {
    auto sprite = eng::Sprite::create(name);
    return sprite ? sprite : eng::Sprite::create();
}


std::map<std::string, std::string, std::less<>>& texts() {
    static std::map<std::string, std::string, std::less<>> table;
    return table;
}

eng::Scene* runningScene() { return eng::Director::shared().getRunningScene(); }

// Served touches ahead of every screen, it swallows them all while shown and answers taps on its buttons.
class StandInPopup : public eng::LayerColor {
public:
    struct Button {
        eng::Node* node;  // held by the popup as its child
        eng::Handler<void()> handler;
    };

    static eng::Ref<StandInPopup> create() {
        eng::Ref<StandInPopup> popup{new StandInPopup};
        if (!popup->initWithColor({0, 0, 0, 150})) return nullptr;
        popup->setTouchPriority(-200);
        popup->setSwallowsTouches(true);
        popup->setTouchEnabled(true);
        popup->setKeypadEnabled(true);
        return popup;
    }

    eng::Node* panel(float width, float height) {
        const eng::Size win = getContentSize();
        if (auto frame = eng::NinePatch::create("zx-popup.png", eng::Rect{30, 30, 30, 30})) {
            frame->setContentSize({width, height});
            frame->setPosition(win.width / 2, win.height / 2);
            addChild(frame);
        }
        auto content = eng::Node::create();
        content->setContentSize({width, height});
        content->setAnchorPoint({0.5f, 0.5f});
        content->setPosition(win.width / 2, win.height / 2);
        addChild(content, 1);
        return content;
    }

    void addLabel(eng::Node* parent, const std::string& text, std::string_view font, float size, eng::Color3B colour,
                  eng::Vec2 position, eng::Size box) {
        auto label = eng::LabelTTF::create(text, font, size, box, eng::TextAlignment::Center,
                                           eng::VerticalTextAlignment::Center);
        label->setColor(colour);
        label->setPosition(position);
        parent->addChild(label);
    }

    void addButton(eng::Node* parent, const std::string& pictureName, const std::string& text, eng::Vec2 centre,
                   eng::Handler<void()> handler) {
        auto sprite = picture(pictureName);
        sprite->setPosition(centre);
        parent->addChild(sprite);
        addLabel(sprite, text, "Grobold.ttf", 36, {255, 255, 255},
                 {sprite->getContentSize().width / 2, sprite->getContentSize().height / 2 + 4},
                 sprite->getContentSize());
        m_buttons.push_back({sprite.get(), std::move(handler)});
    }

    bool touchBegan(eng::Touch*) override { return isVisible() && !m_closing; }
    void touchEnded(eng::Touch* touch) override;
    void keyBackClicked() override {
        if (m_closing || !m_onBack) return;
        const auto handler = m_onBack;
        handler();
    }

    void close() {
        if (m_closing) return;
        m_closing = true;
        setTouchEnabled(false);
        setKeypadEnabled(false);
        removeFromParent();
    }

    bool m_persistent = false;
    eng::Handler<void()> m_onBack;

private:
    StandInPopup() = default;
    bool m_closing = false;
    std::vector<Button> m_buttons;
};

void StandInPopup::touchEnded(eng::Touch* touch) {
    if (m_closing) return;
    for (const Button& button : m_buttons) {
        eng::Node* node = button.node;
        const eng::Vec2 local = node->convertTouchToNodeSpace(touch);
        const eng::Size size = node->getContentSize();
        if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) continue;
        eng::Ref<StandInPopup> hold{this};
        const auto handler = button.handler;
        if (!m_persistent) close();
        handler();
        return;
    }
}

}  // namespace

std::string localized(std::string_view key) {
    const auto found = texts().find(key);
    if (found != texts().end()) return found->second;
    eng::FileUtils::shared().reportMissing("text key", key);
    return std::string(key);
}

void configureLanguage(const std::string& path) {
    const auto text = eng::FileUtils::shared().readFile(path);
    const Json::Value table = text ? eng::json::parseOrNull(*text) : Json::Value();
    if (!table.isObject()) {
        eng::log("Language file {} cannot be read", path);
        return;
    }
    texts().clear();
    for (const auto& key : table.getMemberNames())
        texts()[key] = eng::json::asText(table[key]);
}

void playSound(std::string_view name) { eng::log("pending: sound {}", name); }
void pauseMusic() {}
void resumeMusic() {}

namespace {
eng::Weak<StandInPopup>& blocker() {
    static eng::Weak<StandInPopup> layer;
    return layer;
}
int& blockerTag() {
    static int tag = 0;
    return tag;
}
}  // namespace

void addBlockingLayerWithText(const std::string& text, int parentTag) {
    eng::Scene* scene = runningScene();
    if (!scene || blocker()) return;
    auto layer = StandInPopup::create();
    if (!layer) return;
    eng::Node* panel = layer->panel(320, 320);
    auto spinner = picture("zx-popup-loading.png");
    spinner->setPosition(160, 175);
    panel->addChild(spinner);
    layer->addLabel(panel, text, "Calibri.ttf", 34, {151, 70, 11}, {160, 75}, {300, 60});
    scene->addChild(layer, 2147483647);
    blocker() = layer.get();
    blockerTag() = parentTag;
}

bool removeBlockingLayer(int parentTag) {
    StandInPopup* layer = blocker().get();
    if (!layer || blockerTag() != parentTag) return false;
    layer->close();
    blocker().reset();
    return true;
}

eng::Ref<eng::Node> showAlert(eng::Node* parent, AlertSpec spec, int zOrder) {
    if (!parent) parent = runningScene();
    if (!parent) return nullptr;
    auto popup = StandInPopup::create();
    if (!popup) return nullptr;
    popup->m_persistent = spec.persistent;
    eng::Node* panel = popup->panel(550, 380);
    popup->addLabel(panel, spec.title, "Grobold.ttf", 40, {222, 86, 28}, {275, 302}, {495, 52});
    popup->addLabel(panel, spec.message, "Calibri.ttf", 30, {19, 19, 19}, {275, 200}, {400, 150});
    popup->addButton(panel, "zx-button-orange.png", spec.button.empty() ? localized("ok") : spec.button, {275, 70},
                     spec.onButton);
    if (!spec.persistent) popup->m_onBack = spec.onButton;
    parent->addChild(popup, zOrder);
    return popup;
}

eng::Ref<eng::Node> showChoice(eng::Node* parent, ChoiceSpec spec, int zOrder) {
    if (!parent) parent = runningScene();
    if (!parent) return nullptr;
    auto popup = StandInPopup::create();
    if (!popup) return nullptr;
    popup->m_persistent = true;  // the caller's handler closes it
    eng::Node* panel = popup->panel(567, 393);
    popup->addLabel(panel, spec.heading, "Grobold.ttf", 40, {222, 86, 28}, {283, 330}, {510, 52});
    popup->addLabel(panel, spec.description, "Calibri-Bold.ttf", 35, {151, 70, 11}, {283, 210}, {510, 150});
    popup->addButton(panel, "zx-button-red.png", spec.confirm, {140, 70}, spec.onConfirm);
    popup->addButton(panel, "zx-button-green.png", spec.cancel, {427, 70}, spec.onCancel);
    popup->m_onBack = spec.onBack;
    parent->addChild(popup, zOrder);
    return popup;
}

void closePopup(eng::Node* popup) {
    if (auto* standIn = dynamic_cast<StandInPopup*>(popup)) standIn->close();
}

namespace {
// Answers the store download on the next frame, as a download would.
class StoreStandIn : public eng::Object {
public:
    void finish(float) {
        eng::Ref<StoreStandIn> hold{this};
        eng::Director::shared().scheduler().unschedule(this, "finish");
        const auto done = std::move(m_done);
        s_running.reset();
        done();
    }
    eng::Handler<void()> m_done;
    static eng::Ref<StoreStandIn> s_running;
};
eng::Ref<StoreStandIn> StoreStandIn::s_running;
}  // namespace

void downloadAllStores(const eng::Dictionary*, eng::Handler<void()> allDownloaded) {
    auto job = eng::make<StoreStandIn>();
    job->m_done = std::move(allDownloaded);
    StoreStandIn::s_running = job;
    eng::Director::shared().scheduler().scheduleOnce(job.get(), "finish", {job.get(), &StoreStandIn::finish}, 0);
}

void logDesignEvent(std::string_view name) { eng::log("Design event {}", name); }
void logFlurryEvent(std::string_view name, const eng::Dictionary*) { eng::log("Analytics event {}", name); }
void openURL(std::string_view address) { eng::log("Opening {}", address); }
void quitApp() { eng::log("The app closes"); }
void performPostGameStateOperations() {}

namespace {
bool s_rootPopupShown = false;
}
void socialLogin(SocialDelegate* delegate, eng::Object* holder) {
    eng::log("pending: the social network's log-in");
    // The answer comes on a later frame, as the network's would.
    eng::postToMainThread([delegate, watch = eng::Weak<eng::Object>(holder)] {
        if (delegate && watch) delegate->fbLoginUnSuccessfull();
    });
}
void socialLogout() {}
void clearSocialDelegate() {}
std::optional<std::string> socialId() { return std::nullopt; }
std::optional<std::string> socialFullName() { return std::nullopt; }
std::optional<std::string> socialAge() { return std::nullopt; }
std::optional<std::string> socialGender() { return std::nullopt; }
bool socialRootPopupShown() { return s_rootPopupShown; }
void setSocialRootPopupShown(bool shown) { s_rootPopupShown = shown; }

}  // namespace pending
