/*
 * Runs a login and then at most one server request, ending in one Outcome for the owner. start()
 * raises a blocker and makes this object the social delegate; success leads to
 * verifyLoggedInAccount, which accepts the account, asks whether it is free, or links it. Both
 * reply handlers lower the request blocker before judging the reply, and the ways out meet in
 * finish. m_finished guards that end and is cleared only by start, so a finished link must be
 * started again before it can report again.
 */
#include "kit/SocialAccountLink.h"

#include "bridges/FacebookManager.h"
#include "engine/core/Log.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BlockingLayer.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "net/GameParser.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "support/LocalizationManager.h"

namespace {
// A function-local static is built at first use, whatever the order in which other globals are set
// up. It stays empty until the app sets it, so it is tested before being called.
std::function<std::optional<std::string>()>& otherSocialIdSource() {
    static std::function<std::optional<std::string>()> source;
    return source;
}

std::function<void(const std::string&)>& otherSocialIdSink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}

std::string loc(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

FacebookManager& social() { return *FacebookManager::sharedFacebookManager(); }
}  // namespace

eng::Ref<SocialAccountLink> SocialAccountLink::create(eng::Node* owner, Options options,
                                                      eng::Handler<void(Outcome)> done) {
    eng::Ref<SocialAccountLink> link{new SocialAccountLink};
    link->m_owner = owner;
    link->m_options = std::move(options);
    link->m_done = std::move(done);
    return link;
}

void SocialAccountLink::setOtherSocialIdSource(std::function<std::optional<std::string>()> source) {
    otherSocialIdSource() = std::move(source);
}

void SocialAccountLink::setOtherSocialIdSink(std::function<void(const std::string&)> sink) {
    otherSocialIdSink() = std::move(sink);
}

// The weak reference keeps the link from holding the screen alive; a node that is gone or no
// longer running counts as not showing.
bool SocialAccountLink::ownerShowing() const {
    eng::Ref<eng::Node> owner = m_owner.lock();
    return owner && owner->isRunning();
}

void SocialAccountLink::alert(std::string_view key) const {
    if (!ownerShowing()) return;
    eng::Node* scene = eng::Director::shared().getRunningScene();
    eng::Ref<AlertMessagePopup> popup = AlertMessagePopup::create(loc("oops"), loc(key), ZXPopup::kDefaultFrame, true);
    if (scene && popup) scene->addChild(popup, kAlertZ);
}

void SocialAccountLink::start() {
    m_finished = false;
    // The blocker owner is dereferenced here and again when the answer comes, so the pointer must
    // stay valid until then. Blocker and delegate are set before login() so that an answer during
    // the call finds both.
    BlockingLayer::addBlockingLayerWithText(loc(m_options.loginBlockerText), *m_options.loginBlockerOwner);
    social().setDelegate(this);
    social().login();
}

void SocialAccountLink::finish(Outcome outcome) {
    if (m_finished) return;
    m_finished = true;
    // Another object may have become the delegate meanwhile, and clearing it would cut off that
    // login.
    if (social().getDelegate() == this) social().setDelegate(nullptr);
    // The handler may release the last reference to this link.
    eng::Ref<SocialAccountLink> hold{this};
    if (ownerShowing()) m_done(outcome);
}

void SocialAccountLink::fbLoginUnSuccessfull() {
    BlockingLayer::removeBlockingLayer(*m_options.loginBlockerOwner);
    finish(Outcome::LoginFailed);
}

void SocialAccountLink::fbLoginSuccessfull() {
    BlockingLayer::removeBlockingLayer(*m_options.loginBlockerOwner);
    verifyLoggedInAccount();
}

void SocialAccountLink::verifyLoggedInAccount() {
    const std::optional<std::string> id = social().getFbid();
    if (!id || id->empty()) return finish(m_options.acceptWithoutSocialId ? Outcome::Accepted : Outcome::LoginFailed);
    m_socialId = *id;
    const User* user = GameManager::sharedManager()->getUser();
    const eng::String* linked = user ? user->getUserFBID() : nullptr;
    // Only a player with a stored id and the login flag set is compared with the new id; the
    // others go on to linking below.
    if (linked && !linked->empty() && user->getisFacebookLogin()) {
        const auto& source = otherSocialIdSource();
        const std::optional<std::string> other = source ? source() : std::nullopt;
        // With A linked and B as the handler's other id, a login as A or B ends here, while C
        // needs the server's answer.
        if (linked->value() == *id || (other && *other == *id)) return finish(Outcome::Accepted);
        BlockingLayer::addBlockingLayerWithText(loc("please_wait"), kRequestBlockerOwner);
        Server::sharedServer()->userExist(*id, std::nullopt, {this, &SocialAccountLink::onUserExistReply});
        return;
    }
    eng::Ref<eng::Dictionary> fields = eng::Dictionary::create();
    fields->setText(*id, "facebookId");
    if (const std::optional<std::string> name = social().getFullName(); name && !name->empty())
        fields->setText(*name, "nick");
    BlockingLayer::addBlockingLayerWithText(loc("please_wait"), kRequestBlockerOwner);
    Server::sharedServer()->updateProfile(fields.get(), {this, &SocialAccountLink::onUpdateProfileReply});
}

void SocialAccountLink::unreachable() {
    if (m_options.logoutWhenUnreachable) social().logout();
    alert("server_unreachable_try_again_later");
    finish(Outcome::Unreachable);
}

void SocialAccountLink::onUserExistReply(eng::HttpClient*, eng::HttpResponse* response) {
    // The hold inside finish lasts only for that call; this one covers the whole handler.
    eng::Ref<SocialAccountLink> hold{this};
    BlockingLayer::removeBlockingLayer(kRequestBlockerOwner);
    if (!response || !response->isSucceed()) return unreachable();
    // A profile in the reply means that another game account owns this social account; "errors", an empty or an
    // unreadable reply means that it is free.
    eng::Ref<eng::Object> parsed = GameParser::getCCObjectFromJSON(response->getResponseData());
    const auto* profile = dynamic_cast<const eng::Dictionary*>(parsed.get());
    if (profile && !profile->empty() && !profile->contains("errors")) {
        social().logout();
        alert("fb_account_reg_with_other_user");
        return finish(Outcome::Refused);
    }
    // m_socialId is the id the request was made for, even if the bridge's login has changed since.
    if (m_options.rememberFreeAccount && otherSocialIdSink()) otherSocialIdSink()(m_socialId);
    finish(Outcome::Accepted);
}

void SocialAccountLink::onUpdateProfileReply(eng::HttpClient*, eng::HttpResponse* response) {
    eng::Ref<SocialAccountLink> hold{this};
    BlockingLayer::removeBlockingLayer(kRequestBlockerOwner);
    if (!response || !response->isSucceed()) return unreachable();
    const ServerReply reply{response};
    if (reply.ok() && !reply.json().empty()) {
        eng::Ref<eng::Dictionary> profile = reply.dictionary();
        GameManager::sharedManager()->setUserData(profile.get());
        return finish(Outcome::Accepted);
    }
    social().logout();
    // Only kTakenCode means refusal: an error reply with 30 gives Refused, while another code or
    // an empty body gives Unreachable.
    const bool taken = reply.hasErrors() && reply.errorCode() == kTakenCode;
    alert(taken ? "fb_account_reg_with_other_user" : "server_unreachable_try_again_later");
    finish(taken ? Outcome::Refused : Outcome::Unreachable);
}
