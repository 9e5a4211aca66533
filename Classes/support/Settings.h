#pragma once
// Every setting of the game, read once at start-up from the settings file that the app names. A missing or mistyped
// setting reads as empty text, 0 or false; the signing constant and the token salt are never logged.

#include <json/json.h>

#include <string>
#include <string_view>

class Settings {
public:
    static Settings& shared();

    /// Replaces every setting with those of the file; on failure the earlier settings stay and false is answered.
    bool load(std::string_view path);
    /// The same from the text of a settings file.
    bool loadFromText(std::string_view text);

    /// Scheme, host and optional path, without a trailing slash.
    std::string serverBaseURL() const;
    std::string signingConstant() const { return text("signingConstant"); }
    std::string tokenSalt() const { return text("tokenSalt"); }
    /// Index into the build type texts: 0 QA, 1 development, 2 live.
    int buildType() const;
    double gameVersion() const;

    const Json::Value& value(std::string_view key) const;
    std::string text(std::string_view key) const;
    int intValue(std::string_view key) const;
    double doubleValue(std::string_view key) const;
    bool boolValue(std::string_view key) const;

private:
    Json::Value m_values{Json::objectValue};
};
