/*
 * Keeps one store reply on disk with a hash and a version, so that a stale, damaged or foreign
 * file is passed over and the caller gets none. Writing and reading share hashOf, so both sides
 * must see the same constant.
 */
#include "account/InAppCache.h"

#include <openssl/evp.h>

#include <vector>

#include "engine/storage/FileUtils.h"
#include "engine/storage/Json.h"
#include "engine/storage/UserDefault.h"
#include "support/Settings.h"
#include "support/md5.h"

std::string InAppCache::path() { return eng::FileUtils::shared().getWritablePath() + kFileName; }

std::string InAppCache::hashOf(std::string_view body) {
    return md5(std::string(body) + Settings::shared().text("inAppCacheConstant"));
}

std::optional<std::string> InAppCache::read(float version) {
    if (eng::UserDefault::shared().getFloatForKey(kVersionKey) < version) return std::nullopt;
    const std::optional<std::string> file = eng::FileUtils::shared().readFile(path());
    if (!file || file->empty()) return std::nullopt;
    const Json::Value cache = eng::json::parseOrNull(*file);
    if (!cache.isObject() || !cache["dataList"].isString() || !cache["hash"].isString()) return std::nullopt;
    std::string body = cache["dataList"].asString();
    // Changing one byte of the body, or the constant, makes the hashes differ.
    if (hashOf(body) != cache["hash"].asString()) return std::nullopt;
    return body;
}

bool InAppCache::write(std::string_view body, float version) {
    Json::Value cache(Json::objectValue);
    cache["dataList"] = std::string(body);
    cache["hash"] = hashOf(body);
    if (!eng::FileUtils::shared().writeFileAtomically(path(), eng::json::write(cache))) return false;
    eng::UserDefault& defaults = eng::UserDefault::shared();
    // Recorded only after the file is in place; a failed write keeps the old version.
    defaults.setFloatForKey(kVersionKey, version);
    defaults.flush();
    return true;
}

std::string base64Encode(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus the closing zero that
    // EVP_EncodeBlock writes: 5 bytes need 8 + 1. The returned count leaves that zero out.
    std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
    const int n = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<int>(bytes.size()));
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(n));
}
