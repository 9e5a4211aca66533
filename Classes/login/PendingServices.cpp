#include "login/PendingServices.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/scene/Director.h"
#include "kit/PendingServices.h"

namespace pending {

std::string localized(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

void configureLanguage(const std::string& path) {
#ifdef KIT_SERVICE_STAND_INS
    eng::log("pending: the language file {}", path);
#else
    LocalizationManager::getInstance()->configure(path);
#endif
}

void playSound(std::string_view name) { eng::log("pending: sound {}", name); }
void pauseMusic() {}
void resumeMusic() {}
void playButtonSound() { SoundManager::sharedSoundManager()->playPlayButtonSound(); }
void playBackButtonSound() { SoundManager::sharedSoundManager()->playBackButtonSound(); }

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
