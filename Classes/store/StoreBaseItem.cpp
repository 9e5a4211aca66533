/*
 * Fills a record from its catalogue entry and derives from its id and resources the names that
 * downloading relies on: folder, file paths, resource keys and user-default keys.
 * ResourceDownloader writes to these paths and ResourceUtil checks them, so a name changed here
 * changes what both of them find, and files saved under the old name are no longer seen.
 */
#include "store/StoreBaseItem.h"

#include "engine/storage/FileUtils.h"
#include "engine/storage/Json.h"
#include "support/SafePath.h"
#include "support/Settings.h"

namespace {
eng::Ref<eng::String> textOf(const eng::Dictionary* record, std::string_view key) {
    return eng::Ref<eng::String>(record->stringForKey(key));
}

eng::Ref<eng::String> textOr(const eng::Dictionary* record, std::string_view key, std::string_view setting) {
    // The setting stands in only when the record has no text under the key.
    if (auto* text = record->stringForKey(key)) return eng::Ref<eng::String>(text);
    return eng::String::create(Settings::shared().text(setting));
}

// The game version that records are matched against; the settings name it.
float gameVersion() {
    const double version = Settings::shared().gameVersion();
    // A version of zero or less falls back to 1.01. The result is narrowed to float because the
    // range bounds it is compared with are floats.
    return static_cast<float>(version > 0 ? version : 1.01);
}

// The range includes its lower bound and excludes its upper one: version 1.01 fits "1.01" to "2.0"
// but not "1.0" to "1.01". A bound that is no text reads as 0, so an unreadable upper bound
// supports no version.
bool supportsThisVersion(const eng::Array* range) {
    if (!range) return false;
    const auto bound = [range](size_t i) {
        const auto* text = range->at<eng::String>(i);
        return text ? text->floatValue() : 0.0f;
    };
    const float version = gameVersion();
    return bound(0) <= version && bound(1) > version;
}
}  // namespace

bool StoreBaseItem::init(eng::Dictionary* record) {
    // A null record leaves the fields as they were and still succeeds.
    if (!record) return true;
    setItemId(textOf(record, "id"));
    setTitle(textOf(record, "title"));
    setDescription(textOf(record, "description"));
    setDeviceOS(textOf(record, "deviceOs"));
    setLiveAs(textOf(record, "liveAs"));
    setSortId(record->intValue("sortId"));
    setIsEnabled(record->boolValue("isEnabled"));
    // Cleared first, so that reading a new entry whose resources are absent or unparsable does not
    // keep the old ones. The resources arrive as JSON text inside the record, hence the second
    // parse.
    m_resources = nullptr;
    if (const auto* resources = record->stringForKey("resources")) {
        const auto parsed = eng::json::parse(resources->value());
        if (parsed && parsed->isObject()) setResources(eng::json::toDictionary(*parsed));
    }
    setItemType(textOf(record, "itemType"));
    setIsSupported(supportsThisVersion(record->arrayForKey("gameVersionRange")));
    setYoutubeURL(textOr(record, "videoUrl", "promoVideoURL"));
    setYoutubeVideoURL(textOr(record, "videoStaticUrl", "promoVideoEmbedURL"));
    setYoutubeVideoThumbURL(textOr(record, "videoThumbnailUrl", "promoVideoThumbURL"));
    return true;
}

void StoreBaseItem::setParents(const eng::Array* parentList) {
    if (!parentList) return;
    for (const auto& id : *parentList)
        if (const auto* text = dynamic_cast<const eng::String*>(id.get())) linkToParent(text->value());
}

// Strictly greater, so records with equal sort ids are unordered; used as a sort test it puts
// larger ids first.
bool StoreBaseItem::compare(const StoreBaseItem* other) const { return other && m_sortId > other->m_sortId; }

// The static empty text lets a reference be returned without an id. The reference otherwise points
// into the item id, so don't keep it past a setItemId.
const std::string& StoreBaseItem::idText() const {
    static const std::string kNone;
    return m_itemId ? m_itemId->value() : kNone;
}

// Id "42" gives a path ending in "server/42/". Merely asking for a path creates the folder.
std::string StoreBaseItem::getFolderPath() const {
    if (!SafePath::isSafeId(idText())) return {};
    const auto& files = eng::FileUtils::shared();
    std::string folder = files.getWritablePath() + "server/" + idText() + "/";
    files.createDirectories(folder);
    return folder;
}

std::string StoreBaseItem::getThumbPath(bool big) const {
    const std::string folder = getFolderPath();
    // An empty folder is passed on as it is; adding the name would give a bare relative path that
    // looks usable.
    return folder.empty() ? folder : folder + (big ? "b-icon.png" : "s-icon.png");
}

std::string StoreBaseItem::getHdThumbPath(bool big) const {
    const std::string folder = getFolderPath();
    return folder.empty() ? folder : folder + (big ? "b-icon-hd.png" : "icon-hd.png");
}

// Each role maps to a dictionary whose "id" is the resource key. No hold is taken, so the record's
// resources must stay in place while the pointer is used.
eng::String* StoreBaseItem::resourceKey(const char* role) const {
    const auto* entry = m_resources ? m_resources->dictForKey(role) : nullptr;
    return entry ? entry->stringForKey("id") : nullptr;
}

eng::String* StoreBaseItem::getThumbKey(bool big) const { return resourceKey(big ? "b-icon" : "icon"); }

eng::String* StoreBaseItem::getHdThumbKey(bool big) const { return resourceKey(big ? "b-icon-hd" : "icon-hd"); }

eng::String* StoreBaseItem::getZipKey() const { return resourceKey("video-and"); }

// For item 42 this gives "k-b-t-42" or "k-s-t-42".
std::string StoreBaseItem::getSavedThumbKey(bool big) const { return (big ? "k-b-t-" : "k-s-t-") + idText(); }

std::string StoreBaseItem::getSavedZipKey() const { return "k-zip-" + idText(); }

eng::Ref<eng::Array> StoreBaseItem::getResourceVerficationList() const {
    auto names = eng::Array::create();
    // Must match the name that ResourceDownloader writes, or a downloaded video would never count
    // as complete.
    names->addObject(eng::String::create("vid.mp4"));
    return names;
}
