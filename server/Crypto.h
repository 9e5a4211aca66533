#pragma once
// Request signatures, reward tokens and password hashes.

#include <json/json.h>

#include <string>

namespace gameserver::crypto {

std::string md5Hex(const std::string& text);
std::string sha512Hex(const std::string& text);
std::string randomHex(int bytes);
std::string base64(const std::string& bytes);

/// The text a request's signature covers: each member in byte order of its name, the name then its value text
/// (signed integers in decimal, strings as they are, arrays as their integer, string and boolean elements), and
/// the signing constant at the end. "auth" itself is left out.
std::string signedText(const Json::Value& request, const std::string& signingConstant);

/// True when the request carries an "auth" that matches its fields.
bool signatureValid(const Json::Value& request, const std::string& signingConstant);

/// A token for a reward request: the hash of the parts joined by "_" and the token salt.
std::string rewardToken(const std::string& joinedParts, const std::string& tokenSalt);

/// Equal texts, compared in time that does not depend on where they differ.
bool sameText(const std::string& a, const std::string& b);

/// An scrypt hash of the password with the salt, as hexadecimal text; empty when hashing fails.
std::string passwordHash(const std::string& password, const std::string& saltHex);

}  // namespace gameserver::crypto
