/*
 * Builds, signs and queues the game's requests. A post goes through makePost, which has
 * appendAuthAndTS finish the JSON before it is written, and then through send to the shared HTTP
 * client. The get path takes a complete address and carries neither body nor signature, while
 * resend posts a body that was signed earlier. One process-wide instance holds the device texts,
 * the hooks and an optional base address. Address, clock and settings are read anew for a new
 * request, so a change counts from the next one; launch and setHooks belong before the requests
 * that use their values.
 */
#include "net/Server.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Json.h"
#include "support/SafePath.h"
#include "support/Settings.h"
#include "support/md5.h"

namespace {

constexpr const char* kBuildTypes[] = {"00-QA", "01-DEV", "02-LIVE"};
constexpr int kDefaultBuildType = 1;
constexpr int kGameQueue = 0;

// Only signed integers sign as digits; booleans, reals, unsigned numbers and null sign as nothing.
std::string signingPiece(const Json::Value& value) {
    // The test is on the exact JSON type, so a field set from an unsigned integer takes part in
    // the signature by its name alone.
    if (value.type() == Json::intValue) return std::to_string(value.asInt64());
    if (value.type() == Json::stringValue) return eng::json::asText(value);
    std::string out;
    if (!value.isArray()) return out;
    // Items are joined without a separator, and inside an array a boolean does count: [7, "ab",
    // true] gives "7abtrue". Nested arrays and objects, reals, unsigned numbers and null add
    // nothing.
    for (const auto& item : value) {
        if (item.type() == Json::intValue)
            out += std::to_string(item.asInt64());
        else if (item.type() == Json::stringValue)
            out += eng::json::asText(item);
        else if (item.type() == Json::booleanValue)
            out += item.asBool() ? "true" : "false";
    }
    return out;
}

// The body as logged: a password's value never leaves the process this way.
std::string loggedBody(const Json::Value& body) {
    if (!eng::json::hasMember(body, "password")) return eng::json::write(body);
    // The mask goes on a copy because makePost still has to send the real value after logging.
    // Only a top-level "password" is looked for.
    Json::Value copy = body;
    copy["password"] = "(hidden)";
    return eng::json::write(copy);
}

}  // namespace

Server* Server::sharedServer() {
    static Server instance;
    return &instance;
}

void Server::setServerBaseURL(std::string url) {
    // Request paths begin with a slash, so "host//" is cut to "host" to avoid a doubled one. A
    // text of slashes alone ends up empty and so returns to the settings.
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    m_baseURL = std::move(url);
}

std::string Server::serverBaseURL() const { return m_baseURL.empty() ? Settings::shared().serverBaseURL() : m_baseURL; }

// Stores the texts for serverSync; a sync sent before this call carries them empty.
void Server::launch(std::string deviceId, std::string deviceType, std::string deviceOs, std::string deviceOsVersion,
                    std::string gameVersion) {
    m_deviceId = std::move(deviceId);
    m_deviceType = std::move(deviceType);
    m_deviceOs = std::move(deviceOs);
    m_deviceOsVersion = std::move(deviceOsVersion);
    m_deviceGameVersion = std::move(gameVersion);
}

// Calling an empty std::function throws, hence the test. serverSync and getUpdates take the empty
// id as "nobody is logged in".
std::string Server::playerId() const { return m_hooks.playerId ? m_hooks.playerId() : std::string(); }

std::string Server::clientTime() const {
    return std::to_string(static_cast<long long>(std::floor(eng::clock().wallTime())));
}

void Server::appendAuthAndTS(Json::Value& object) const {
    // Any value that is not an object, null included, is replaced by an empty object and its
    // content is lost.
    if (!object.isObject()) object = Json::Value(Json::objectValue);
    // An earlier signature must not become part of the text for the new one, so an object can be
    // signed again.
    object.removeMember("auth");
    object["__ts"] = clientTime();
    // Sent as text because a real number would not enter the signature. The format gives six
    // decimals, 1.5 becoming "1.500000", and replaces a version that the caller had set.
    object["gameVersion"] = fmt::format("{:f}", Settings::shared().gameVersion());
    const std::string appId = m_hooks.appId ? m_hooks.appId() : std::string();
    eng::log("App id: {}", appId);
    object["appId"] = "android-" + appId;
    int buildType = Settings::shared().buildType();
    // Keeps the array read in range: -1 or 3 falls back to index 1, "01-DEV".
    if (buildType < 0 || buildType >= static_cast<int>(std::size(kBuildTypes))) buildType = kDefaultBuildType;
    object["buildType"] = kBuildTypes[buildType];

    // Members come in byte order of their names.
    std::string text;
    // Name and value follow each other without separators: {"b": 2, "a": "x"} gives "axb2", then
    // the constant. A field added or changed after this loop no longer matches the signature.
    for (auto it = object.begin(); it != object.end(); ++it) {
        text += it.name();
        text += signingPiece(*it);
    }
    text += Settings::shared().signingConstant();
    object["auth"] = md5(text);
}

eng::Ref<eng::String> Server::getResourcePathForKey(const eng::String* key) const {
    if (!key) return nullptr;
    return eng::String::create(serverBaseURL() + "/resource/get/bykey/" + SafePath::encodeSegment(key->value()));
}

eng::Ref<eng::HttpRequest> Server::makePost(std::string_view path, Json::Value body, Reply reply, LogLabel label,
                                            std::string tag) {
    // Signing comes first so that the log and the request both show the finished fields. The body
    // must not change between here and the write below.
    appendAuthAndTS(body);
    const std::string url = serverBaseURL() + std::string(path);
    // This tests whether a label is present, not its text: kPlainLog is empty and still logs,
    // kNoLog does not.
    if (label) eng::log("{}URL = {}   -- Parameter = {}", *label, url, loggedBody(body));
    auto request = eng::HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(eng::HttpRequest::Type::Post);
    // The newline is added after signing and is no part of the signature, which covers the fields
    // and not the bytes.
    request->setRequestData(eng::json::write(body) + "\n");
    request->setResponseCallback(std::move(reply));
    if (!tag.empty()) request->setTag(std::move(tag));
    return request;
}

void Server::send(eng::HttpRequest* request) { eng::HttpClient::shared().send(request, kGameQueue); }

void Server::post(std::string_view path, Json::Value body, Reply reply, LogLabel label, std::string tag) {
    send(makePost(path, std::move(body), std::move(reply), label, std::move(tag)).get());
}

// The body keeps its first "__ts" and "auth"; signing again would change both. It is logged as it
// stands and gets no tag.
void Server::resend(std::string_view path, std::string signedBody, Reply reply) {
    const std::string url = serverBaseURL() + std::string(path);
    eng::log("URL = {}   -- Parameter = {}", url, signedBody);
    auto request = eng::HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(eng::HttpRequest::Type::Post);
    request->setRequestData(std::move(signedBody));
    request->setResponseCallback(std::move(reply));
    send(request.get());
}

void Server::get(std::string url, Reply reply, std::string tag, std::string_view logFormatName) {
    eng::log("{} get URL = {} ", logFormatName, url);
    auto request = eng::HttpRequest::create();
    request->setUrl(std::move(url));
    request->setRequestType(eng::HttpRequest::Type::Get);
    request->setResponseCallback(std::move(reply));
    request->setTag(std::move(tag));
    eng::HttpClient::shared().send(request.get(), kGameQueue);
}

void Server::getResource(const std::string& key, const std::string& tag, Reply reply) {
    get(serverBaseURL() + "/resource/get/bykey/" + SafePath::encodeSegment(key), std::move(reply), tag, "Resource");
}

namespace {
std::string categoryWord(int category) {
    static constexpr const char* kWords[] = {"mc", "memory", "logic", "math", "puzzle"};
    // A number outside the table still leads to a request, with an empty catId: 2 gives "logic", 5
    // gives "".
    return category >= 0 && category < static_cast<int>(std::size(kWords)) ? kWords[category] : "";
}
}  // namespace

void Server::getLeaderBoard(int category, Reply reply) {
    get(serverBaseURL() + "/lb/fetch?catId=" + categoryWord(category), std::move(reply), std::to_string(category),
        "leader board");
}

// The id is the caller's text and is encoded for the query; the category word comes from a fixed
// table and needs no encoding.
void Server::getLeaderBoardByLeaderboardId(int category, const std::string& leaderboardId, Reply reply) {
    get(serverBaseURL() + "/lb/fetch?leaderboardId=" + SafePath::encodeSegment(leaderboardId) +
            "&catId=" + categoryWord(category),
        std::move(reply), std::to_string(category), "leader board");
}
