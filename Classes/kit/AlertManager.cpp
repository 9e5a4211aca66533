/*
 * Puts an AlertMessagePopup without a target on the running scene's content, through one shared
 * manager.
 */
#include "kit/AlertManager.h"

#include "engine/scene/Director.h"
#include "kit/AlertMessagePopup.h"

AlertManager* AlertManager::sharedAlertManager() {
    static AlertManager manager;
    return &manager;
}

void AlertManager::showAlertWithTitle(std::string_view title, std::string_view message, std::string_view,
                                      std::string_view, eng::Object*) {
    eng::Scene* running = eng::Director::shared().getRunningScene();
    // With no scene running, the alert is dropped, not kept for later.
    if (!running) return;
    if (eng::Ref<AlertMessagePopup> alert = AlertMessagePopup::create(title, message, ZXPopup::kDefaultFrame, true))
        running->contentScene()->addChild(alert, kZOrder);
}
