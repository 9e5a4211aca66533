#pragma once
// What the asset build leaves in the content folder: catalogues, coin packs, news, more-games entries and the
// resource files they name. Missing files read as empty lists, so the server starts without them.

#include <json/json.h>

#include <optional>
#include <string>

namespace gameserver {

class Content {
public:
    explicit Content(std::string folder = {});

    /// The catalogue of a root store ("515005" pokes, "avatars"): {"rootDict", "groupDict", "itemDict"}.
    Json::Value catalogue(const std::string& storeId) const;
    /// Store id -> version number, for the sync's "virtualGoodsVersions".
    Json::Value storeVersions() const;
    /// An item of either store with its "price" and "salePercentage"; none when unknown.
    std::optional<Json::Value> item(const std::string& itemId) const;
    /// The same, within one store ("515005" the pokes, "avatars").
    std::optional<Json::Value> itemOfStore(const std::string& storeId, const std::string& itemId) const;
    /// The coins an item costs after its sale percentage.
    static int salePrice(const Json::Value& item);

    /// A list file ("inapp", "news", "crosspromo") as {"version", "dataList"}.
    Json::Value list(const std::string& name) const;
    /// The coin pack with this product id; none when unknown.
    std::optional<Json::Value> coinPack(const std::string& productId) const;

    /// The bytes of a resource by key; none for a key that is not a plain file name or names no file.
    std::optional<std::string> resource(const std::string& key) const;

    /// The picture that the local social network shows for an account: the big icon of `avatarId` when the store has
    /// one, else one of the avatars' big icons, the same for the same id. None when there are no avatars.
    std::optional<std::string> socialPicture(const std::string& socialId, const std::string& avatarId = {}) const;

    /// True when the text can name a file inside a folder: not empty, not "." or "..", no separator or NUL.
    static bool safeName(const std::string& name);

private:
    Json::Value readJson(const std::string& relative) const;
    std::string m_folder;
};

}  // namespace gameserver
