#pragma once
// What every reply callback asks of a game-server response: did it succeed, what did it carry, and what was the first
// error. A reply is ok only when the transfer completed with status 200, the body is one JSON object and it holds no
// "errors". Readers answer none, 0 or empty text for anything missing or mistyped.

#include <json/json.h>

#include <string>
#include <string_view>

#include "engine/core/Values.h"

namespace eng {
class HttpResponse;
}

class ServerReply {
public:
    explicit ServerReply(const eng::HttpResponse* response);
    explicit ServerReply(const eng::HttpResponse& response) : ServerReply(&response) {}

    bool ok() const { return m_received && m_json.isObject() && !m_hasErrors; }
    /// The transfer completed with status 200, whatever the body.
    bool received() const { return m_received; }
    /// The HTTP status; negative when no HTTP response arrived at all, 0 for no response object.
    long statusCode() const { return m_status; }
    const std::string& tag() const { return m_tag; }

    /// The body holds "errors".
    bool hasErrors() const { return m_hasErrors; }
    /// The first error's code and message; 0 and empty when there is none or it is unreadable.
    int errorCode() const { return m_errorCode; }
    const std::string& errorMessage() const { return m_errorMessage; }

    /// The body's object; null when the body is not one.
    const Json::Value& json() const { return m_json; }
    bool has(std::string_view key) const;
    const Json::Value& value(std::string_view key) const;
    /// Converted as the game's readers convert (numbers and booleans to decimal texts); null when the member is
    /// missing or of another kind.
    eng::Ref<eng::Array> array(std::string_view key) const;
    eng::Ref<eng::Dictionary> dictionary(std::string_view key) const;
    /// Every member converted; empty when the body is not an object.
    eng::Ref<eng::Dictionary> dictionary() const;
    std::string text(std::string_view key) const;
    int intValue(std::string_view key) const;
    long long longValue(std::string_view key) const;
    double doubleValue(std::string_view key) const;

private:
    bool m_received = false;
    long m_status = 0;
    std::string m_tag;
    Json::Value m_json;
    bool m_hasErrors = false;
    int m_errorCode = 0;
    std::string m_errorMessage;
};
