/*
 * Carries each request from its raw body to its reply. A POST body is parsed, checked for UTF-8
 * and for its signature without the lock; then, under the mutex and in one transaction, it is
 * answered from a stored reply or by its route's handler. The other calls that use the database
 * take the same mutex, as they share one connection and one random generator. A reply that holds
 * "errors" rolls the transaction back, and other replies commit it. Until open() has succeeded,
 * inTransaction refuses its work.
 */
#include "server/Service.h"

#include <chrono>

#include "server/Bots.h"
#include "server/Crypto.h"
#include "server/Gifts.h"
#include "server/Json.h"
#include "server/Leaderboards.h"
#include "server/Replies.h"
#include "server/Schema.h"
#include "server/Text.h"
#include "server/Users.h"

namespace gameserver {

namespace {
// Two days, 172800 seconds.
constexpr double kReplayKeptSeconds = 2 * 86400.0;

/// The player a request acts for, whose balance a stored reply carries: each request names it in one of these.
std::string playerOf(const Json::Value& request) {
    // The first name with a non-empty text wins, so the order counts: a body with both
    // "gameuserId" and "senderId" acts for the former. The plain "id" comes last as the least
    // specific. An empty result means that a replay leaves the stored reply unchanged.
    for (const char* key :
         {"gameuserId", "turnUserId", "initiaterId", "senderId", "senderUserId", "receiverUserId", "userId", "id"})
        if (const std::string id = json::text(request, key); !id.empty()) return id;
    return {};
}
}  // namespace

// Members are initialised in the order the class declares them. The options come first because the
// content and the generator read them from m_options, the parameter having been moved away. The
// routes are complete before any request can arrive.
Service::Service(ServiceOptions options)
    : m_options(std::move(options)),
      m_content(m_options.contentDir),
      m_random(m_options.seed ? m_options.seed : std::random_device{}()) {
    registerAccounts(m_routes);
    registerSync(m_routes);
    registerMatches(m_routes);
    registerPractice(m_routes);
    registerPokes(m_routes);
    registerGifts(m_routes);
    registerShop(m_routes);
    registerCatalogues(m_routes);
    registerStats(m_routes);
    registerPlayers(m_routes);
}

double Service::now() const {
    // A given clock replaces the system's, so that time can be set from outside.
    if (m_options.clock) return m_options.clock();
    using namespace std::chrono;
    return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

bool Service::open(std::string* error) {
    const std::lock_guard lock{m_mutex};
    try {
        m_db.open(m_options.databasePath);
        createSchema(m_db);
        // The schema must stand before this: the computer players and the cleanup below work on
        // its tables.
        Context ctx{m_db, m_options.config, m_content, m_options.tokenSalt, now(), m_random};
        m_db.begin();
        seedBots(ctx);
        // Limited to the keys of resent requests. Keys such as "purchase:", "freepoke:" and
        // "boost:" stay, since they are what makes a purchase or a token count once.
        m_db.exec("DELETE FROM replies WHERE key LIKE 'auth:%' AND ts < ?", {ctx.now - kReplayKeptSeconds});
        m_db.exec("DELETE FROM notifications WHERE delivered = 1 AND taken_ts < ?", {ctx.now - kReplayKeptSeconds});
        m_db.commit();
        // Set last, so that a failed start leaves requests refused.
        m_open = true;
        return true;
    } catch (const std::exception& e) {
        // Whatever step failed, the database is closed again and the reason handed to the caller
        // if it wants one.
        m_db.rollback();
        m_db.close();
        if (error) *error = e.what();
        return false;
    }
}

void Service::close() {
    const std::lock_guard lock{m_mutex};
    m_db.close();
    m_open = false;
}

// Runs the work between begin and commit and turns exceptions into error replies. The caller must
// already hold m_mutex, because the check of m_open and the transaction belong to the shared
// connection.
template <typename F>
Json::Value Service::inTransaction(F&& work) {
    if (!m_open) return json::error(code::kInternal, "The server is not ready");
    try {
        m_db.begin();
        Json::Value reply = work();
        // A refusal changes nothing, whatever the handler had written before it refused.
        if (reply.isMember("errors"))
            m_db.rollback();
        else
            m_db.commit();
        return reply;
    } catch (const json::NotUtf8& refused) {
        // Caught ahead of the general case, so that text which is not UTF-8 is answered as the
        // request's mistake and not as an internal one.
        m_db.rollback();
        return json::error(code::kMalformed, refused.what());
    } catch (const std::exception&) {
        m_db.rollback();
        return json::error(code::kInternal, "The server could not store this; try again");
    }
}

Json::Value Service::post(const std::string& path, const std::string& body) {
    // Nothing that a body holds may throw past here: a refusal is the protocol's error reply, never a transport error.
    try {
        // Reading and checking the body needs nothing shared, so it keeps no other request waiting.
        const Route* route = m_routes.find(path);
        if (!route) return json::error(code::kNotFound, "Unknown request");
        const auto request = json::parse(body);
        if (!request || !request->isObject()) return json::error(code::kMalformed, "The body is not a JSON object");
        if (!text::everyTextIsUtf8(*request))
            return json::error(code::kMalformed, "The body holds text that is not UTF-8");
        // Comes before the lock and the lookup of stored replies, so a badly signed body reaches
        // neither.
        if (!crypto::signatureValid(*request, m_options.signingConstant))
            return json::error(code::kBadSignature, "The signature does not match");
        // Held until the reply is ready, so no other request can come between the lookup of a
        // stored reply and its storing.
        const std::lock_guard lock{m_mutex};
        return inTransaction([&] {
            Context ctx{m_db, m_options.config, m_content, m_options.tokenSalt, now(), m_random};
            // A retry resends the very same signed bytes: it gets the very same answer, with the balance of now.
            ctx.requestKey = "auth:" + path + ":" + (*request)["auth"].asString();
            // Routes without the flag run their handler each time, also for the same bytes.
            if (route->changesState)
                if (const auto stored = storedReply(m_db, ctx.requestKey)) return replayed(ctx, *stored);
            // The handler sees the request key in its context.
            Json::Value reply = route->handler(ctx, *request);
            // Stored in the handler's own transaction, so the change and the memory of it are kept
            // or lost together. Refusals are left out: a player who lacked coins may send the same
            // request again later and succeed.
            if (route->changesState && !reply.isMember("errors"))
                storeReply(ctx, ctx.requestKey, playerOf(*request), reply);
            return reply;
        });
    } catch (const std::exception&) {
        return json::error(code::kInternal, "The server could not answer this; try again");
    }
}

Json::Value Service::leaderboard(const std::string& categoryWord) {
    const std::lock_guard lock{m_mutex};
    return inTransaction([&] {
        Context ctx{m_db, m_options.config, m_content, m_options.tokenSalt, now(), m_random};
        return gameserver::leaderboard(ctx, categoryWord);
    });
}

Json::Value Service::socialFriends(const std::string& socialId) {
    const std::lock_guard lock{m_mutex};
    return inTransaction([&] {
        Context ctx{m_db, m_options.config, m_content, m_options.tokenSalt, now(), m_random};
        return gameserver::socialFriends(ctx, socialId);
    });
}

// Takes no lock, as it uses neither the database nor the random generator.
std::optional<std::string> Service::resource(const std::string& key) const { return m_content.resource(key); }

std::optional<std::string> Service::socialPicture(const std::string& socialId) {
    // A computer player's social account shows the avatar it plays under.
    std::string avatarId;
    {
        // The lock covers the lookup of the user; the avatar id is copied out, and the picture is
        // fetched without holding up requests.
        const std::lock_guard lock{m_mutex};
        if (const auto user = userByFacebookId(m_db, socialId); user && user->isBot)
            avatarId = json::text(user->profile, "currentAvatarId");
    }
    return m_content.socialPicture(socialId, avatarId);
}

int Service::tickBots(double delaySeconds, bool invite) {
    const std::lock_guard lock{m_mutex};
    int played = 0;
    // The turns and the invitations share one transaction. The work returns an empty object
    // because a reply without "errors" is what makes it commit. When the server is not open the
    // work does not run and the count stays 0.
    inTransaction([&] {
        Context ctx{m_db, m_options.config, m_content, m_options.tokenSalt, now(), m_random};
        played = actBots(ctx, m_bots, delaySeconds);
        if (invite) inviteHumans(ctx, m_bots);
        return Json::Value{Json::objectValue};
    });
    return played;
}

}  // namespace gameserver
