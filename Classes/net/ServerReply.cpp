/*
 * Turns one HTTP response into a parsed JSON value plus its status, tag and first error, all
 * during construction. The lookups that follow never touch the response again. The typed readers
 * go through value(), so a missing key is handled in one place.
 */
#include "net/ServerReply.h"

#include "engine/net/HttpResponse.h"
#include "engine/storage/Json.h"
#include "net/GameParser.h"

ServerReply::ServerReply(const eng::HttpResponse* response) {
    if (!response) return;
    m_received = response->isSucceed();
    m_status = response->getResponseCode();
    if (const auto* request = response->getHttpRequest()) m_tag = request->getTag();
    // A failed transfer keeps its status and tag, but its body is not parsed: m_json stays null.
    if (!m_received) return;
    m_json = eng::json::parseOrNull(response->getResponseData());
    // "errors": [[code, {"message": text}], ...]
    m_hasErrors = eng::json::hasMember(m_json, "errors");
    // For {"errors": [[12, {"message": "Busy"}]]}, first is the inner pair, giving code 12 and
    // message "Busy".
    const Json::Value& first = eng::json::element(eng::json::member(m_json, "errors"), 0);
    m_errorCode = eng::json::asInt(eng::json::element(first, 0));
    m_errorMessage = eng::json::asText(eng::json::member(eng::json::element(first, 1), "message"));
}

bool ServerReply::has(std::string_view key) const { return eng::json::hasMember(m_json, key); }

const Json::Value& ServerReply::value(std::string_view key) const { return eng::json::member(m_json, key); }

eng::Ref<eng::Array> ServerReply::array(std::string_view key) const {
    const Json::Value& found = value(key);
    // An empty JSON array still goes to the converter; null is kept for a missing or mistyped
    // member.
    return found.isArray() ? GameParser::jsonToCCArray(found) : nullptr;
}

eng::Ref<eng::Dictionary> ServerReply::dictionary(std::string_view key) const {
    const Json::Value& found = value(key);
    return found.isObject() ? GameParser::jsonToCCDict(found) : nullptr;
}

eng::Ref<eng::Dictionary> ServerReply::dictionary() const { return GameParser::jsonToCCDict(m_json); }

std::string ServerReply::text(std::string_view key) const { return eng::json::asText(value(key)); }
int ServerReply::intValue(std::string_view key) const { return eng::json::asInt(value(key)); }
long long ServerReply::longValue(std::string_view key) const { return eng::json::asInt64(value(key)); }
double ServerReply::doubleValue(std::string_view key) const { return eng::json::asDouble(value(key)); }
