/*
 * Serves the login road's calls partly through the real managers and partly with code that only
 * logs or does nothing. Text lookups and the two button sounds are forwarded, while the store
 * download fetches nothing. It schedules a job, held in s_running, whose finish calls the handler
 * on a later frame.
 */
#include "login/PendingServices.h"

#include "engine/core/Log.h"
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
        // Keeps the job alive after s_running drops its reference below.
        eng::Ref<StoreStandIn> hold{this};
        eng::Director::shared().scheduler().unschedule(this, "finish");
        const auto done = std::move(m_done);
        // Cleared before the handler runs, so a download started from inside the handler keeps its
        // own job.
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

}  // namespace pending
