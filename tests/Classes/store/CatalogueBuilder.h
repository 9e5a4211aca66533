/*
 * Builds a one-store catalogue as JSON and writes it out as a server reply. The constructor files
 * the store, and chained group and item calls add records that name their parents by id in
 * parentList. Nothing checks those ids, so a test can point a record at a parent that does not
 * exist. body() then wraps the catalogue under a single outer key.
 */
#pragma once
// Catalogue replies as the game server sends them: {digest: {"rootDict", "groupDict", "itemDict"}}.

#include <json/json.h>

#include <string>
#include <vector>

#include "engine/storage/Json.h"

namespace store_test {

struct CatalogueBuilder {
    Json::Value catalogue{Json::objectValue};

    explicit CatalogueBuilder(const std::string& storeId) {
        Json::Value store = record(storeId, 1);
        catalogue["rootDict"][storeId] = store;
    }

    // The defaults make a record that can be shown: enabled, with a version range from 1.0 to 2.0.
    static Json::Value record(const std::string& id, int sortId) {
        Json::Value r(Json::objectValue);
        r["id"] = id;
        r["title"] = "Title " + id;
        r["sortId"] = sortId;
        r["isEnabled"] = true;
        r["gameVersionRange"].append(1.0);
        r["gameVersionRange"].append(2.0);
        return r;
    }
    static Json::Value parents(const std::vector<std::string>& ids) {
        Json::Value list(Json::arrayValue);
        for (const auto& id : ids)
            list.append(id);
        return list;
    }

    CatalogueBuilder& group(const std::string& id, int sortId, const std::vector<std::string>& stores) {
        Json::Value r = record(id, sortId);
        r["parentList"] = parents(stores);
        catalogue["groupDict"][id] = r;
        return *this;
    }
    /// An item of the groups; `change` adjusts its record before it is filed.
    template <class Change>
    CatalogueBuilder& item(const std::string& id, int sortId, const std::vector<std::string>& groups, Change change) {
        Json::Value r = record(id, sortId);
        r["parentList"] = parents(groups);
        r["price"] = 5;
        r["salePercentage"] = 0;
        // Runs after the defaults are set, so a test can override or spoil any of them. The item
        // is still filed under the id passed in, even if the change alters the record's own.
        change(r);
        catalogue["itemDict"][id] = r;
        return *this;
    }
    CatalogueBuilder& item(const std::string& id, int sortId, const std::vector<std::string>& groups) {
        return item(id, sortId, groups, [](Json::Value&) {});
    }

    std::string body() const {
        Json::Value reply(Json::objectValue);
        reply["0cc175b9c0f1b6a831c399e269772661"] = catalogue;
        return eng::json::write(reply);
    }
};

/// The resources text of a record, with the small thumbnail's key (and the video's, when given).
inline std::string resourcesWith(const std::string& iconKey, const std::string& videoKey = {}) {
    Json::Value resources(Json::objectValue);
    // An empty key leaves its entry out altogether instead of writing an empty id.
    if (!iconKey.empty()) resources["icon"]["id"] = iconKey;
    if (!videoKey.empty()) resources["video-and"]["id"] = videoKey;
    return eng::json::write(resources);
}

}  // namespace store_test
