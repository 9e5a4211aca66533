/*
 * Reads catalogues, lists and resource files from one folder and shapes them so that callers can
 * index the result without checks. Catalogues and lists go through readJson, and the item, coin
 * pack and picture look-ups build on those two. Nothing is cached: each call reads its files
 * again, so a replaced file shows at the next call. A name that comes from outside has to pass
 * safeName before it becomes part of a path.
 */
#include "server/Content.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "server/Json.h"

namespace gameserver {

namespace {
// Also the search order of item(): an id present in both stores resolves to the first.
constexpr const char* kStores[] = {"515005", "avatars"};
constexpr std::size_t kMaxResourceBytes = 64u * 1024 * 1024;
}  // namespace

// An empty folder is allowed and makes every read come back as missing.
Content::Content(std::string folder) : m_folder(std::move(folder)) {}

bool Content::safeName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

// Gives null for a missing file and for text that does not parse alike. The path is not checked
// here, so callers pass a fixed name or one that passed safeName.
Json::Value Content::readJson(const std::string& relative) const {
    // Without this the path would start with "/" and point at the root of the file system.
    if (m_folder.empty()) return Json::nullValue;
    std::ifstream in(m_folder + "/" + relative, std::ios::binary);
    if (!in) return Json::nullValue;
    std::ostringstream text;
    text << in.rdbuf();
    return json::parse(text.str()).value_or(Json::Value{});
}

Json::Value Content::catalogue(const std::string& storeId) const {
    Json::Value c = safeName(storeId) ? readJson("virtualgoods/" + storeId + ".json") : Json::Value{};
    if (!c.isObject()) c = Json::Value{Json::objectValue};
    // Replaces each missing or wrongly typed part with an empty object, so look-ups by id find
    // nothing instead of failing.
    for (const char* key : {"rootDict", "groupDict", "itemDict"})
        if (!c[key].isObject()) c[key] = Json::Value{Json::objectValue};
    return c;
}

Json::Value Content::storeVersions() const {
    const Json::Value file = readJson("virtualgoods/versions.json");
    Json::Value versions{Json::objectValue};
    for (const char* store : kStores) {
        // A store without a whole-number entry counts as version 1.
        const auto v = json::integer(file, store);
        versions[store] = static_cast<Json::Int64>(v.value_or(1));
    }
    return versions;
}

std::optional<Json::Value> Content::item(const std::string& itemId) const {
    for (const char* store : kStores)
        if (auto found = itemOfStore(store, itemId)) return found;
    return std::nullopt;
}

std::optional<Json::Value> Content::itemOfStore(const std::string& storeId, const std::string& itemId) const {
    const Json::Value items = catalogue(storeId)["itemDict"];
    if (items.isMember(itemId) && items[itemId].isObject()) return items[itemId];
    return std::nullopt;
}

// Rounds down in the buyer's favour: price 15 with 30 percent off is 15 * 70 / 100 = 10.5, so 10
// coins. A missing percentage means the full price, and one above 100 gives 0, not a negative
// cost.
int Content::salePrice(const Json::Value& item) {
    const auto price = json::integer(item, "price").value_or(0);
    const auto sale = json::integer(item, "salePercentage").value_or(0);
    const double cost = std::floor(static_cast<double>(price) * static_cast<double>(100 - sale) / 100.0);
    return cost < 0 ? 0 : static_cast<int>(cost);
}

Json::Value Content::list(const std::string& name) const {
    Json::Value file = safeName(name) ? readJson(name + ".json") : Json::Value{};
    Json::Value out{Json::objectValue};
    out["version"] = static_cast<Json::Int64>(json::integer(file, "version").value_or(1));
    out["dataList"] = json::array(file, "dataList");
    return out;
}

std::optional<Json::Value> Content::coinPack(const std::string& productId) const {
    const Json::Value packs = list("inapp")["dataList"];
    for (const Json::Value& pack : packs)
        if (pack.isObject() && json::text(pack, "productId") == productId) return pack;
    return std::nullopt;
}

// Looks for the wanted avatar while collecting the icon keys of all the others, and falls back to
// a pick by hash. An avatar without a "b-icon" id is skipped, even the wanted one.
std::optional<std::string> Content::socialPicture(const std::string& socialId, const std::string& avatarId) const {
    const Json::Value items = catalogue("avatars")["itemDict"];
    std::vector<std::string> keys;
    for (const std::string& id : items.getMemberNames()) {
        // The item holds its resources as JSON text inside a string, so they need a second parse.
        const Json::Value resources = json::parse(json::text(items[id], "resources")).value_or(Json::Value{});
        const std::string key = resources.isObject() ? json::text(resources["b-icon"], "id") : std::string{};
        if (key.empty()) continue;
        if (id == avatarId) return resource(key);
        keys.push_back(key);
    }
    if (keys.empty()) return std::nullopt;
    std::uint32_t hash = 2166136261u;  // FNV-1a: the same picture for an id on every start
    for (const unsigned char c : socialId)
        hash = (hash ^ c) * 16777619u;
    // The pick depends on the number of keys and their order, so adding or removing avatars can
    // change the picture of an id.
    return resource(keys[hash % keys.size()]);
}

std::optional<std::string> Content::resource(const std::string& key) const {
    if (m_folder.empty() || !safeName(key)) return std::nullopt;
    std::ifstream in(m_folder + "/resources/" + key, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string out = bytes.str();
    // A file above 64 MiB is answered like a missing one.
    if (out.size() > kMaxResourceBytes) return std::nullopt;
    return out;
}

}  // namespace gameserver
