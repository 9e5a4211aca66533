#pragma once
// What every catalogue record has (a root store, a group or an item): the texts and flags of its catalogue entry,
// the resource keys it names, and where its downloaded files live on the device.

#include <string>

#include "engine/core/Values.h"

class StoreBaseItem : public eng::Object {
public:
    /// Reads the record's catalogue entry; a missing or mistyped value reads as null, 0 or false. Always true.
    virtual bool init(eng::Dictionary* record);

    virtual eng::String* getItemId() const { return m_itemId.get(); }
    virtual void setItemId(eng::Ref<eng::String> value) { m_itemId = std::move(value); }
    virtual eng::String* getTitle() const { return m_title.get(); }
    virtual void setTitle(eng::Ref<eng::String> value) { m_title = std::move(value); }
    virtual eng::String* getDescription() const { return m_description.get(); }
    virtual void setDescription(eng::Ref<eng::String> value) { m_description = std::move(value); }
    virtual eng::String* getDeviceOS() const { return m_deviceOS.get(); }
    virtual void setDeviceOS(eng::Ref<eng::String> value) { m_deviceOS = std::move(value); }
    virtual eng::String* getLiveAs() const { return m_liveAs.get(); }
    virtual void setLiveAs(eng::Ref<eng::String> value) { m_liveAs = std::move(value); }
    virtual eng::Dictionary* getResources() const { return m_resources.get(); }
    virtual void setResources(eng::Ref<eng::Dictionary> value) { m_resources = std::move(value); }
    virtual eng::String* getItemType() const { return m_itemType.get(); }
    virtual void setItemType(eng::Ref<eng::String> value) { m_itemType = std::move(value); }
    virtual int getSortId() const { return m_sortId; }
    virtual void setSortId(int value) { m_sortId = value; }
    virtual bool getIsSupported() const { return m_isSupported; }
    virtual void setIsSupported(bool value) { m_isSupported = value; }
    virtual bool getIsEnabled() const { return m_isEnabled; }
    virtual void setIsEnabled(bool value) { m_isEnabled = value; }
    virtual eng::String* getYoutubeURL() const { return m_youtubeURL.get(); }
    virtual void setYoutubeURL(eng::Ref<eng::String> value) { m_youtubeURL = std::move(value); }
    virtual eng::String* getYoutubeVideoURL() const { return m_youtubeVideoURL.get(); }
    virtual void setYoutubeVideoURL(eng::Ref<eng::String> value) { m_youtubeVideoURL = std::move(value); }
    virtual eng::String* getYoutubeVideoThumbURL() const { return m_youtubeVideoThumbURL.get(); }
    virtual void setYoutubeVideoThumbURL(eng::Ref<eng::String> value) { m_youtubeVideoThumbURL = std::move(value); }

    /// Whether this record's sort id is greater than the other's.
    bool compare(const StoreBaseItem* other) const;
    /// The item id as text; empty without one.
    const std::string& idText() const;

    // Where the record's files live. The id names a folder, so an id that is no safe file name (empty, "." or "..",
    // or holding a separator or NUL) has no folder: every path below is then the empty text and nothing is created.
    /// The writable folder + "server/" + id + "/"; the folder is created.
    std::string getFolderPath() const;
    std::string getThumbPath(bool big) const;
    std::string getHdThumbPath(bool big) const;
    /// The resource keys that the catalogue names; null without resources or without that role.
    eng::String* getThumbKey(bool big) const;
    eng::String* getHdThumbKey(bool big) const;
    eng::String* getZipKey() const;
    /// The user-default keys that remember which resource key a saved file came from.
    std::string getSavedThumbKey(bool big) const;
    std::string getSavedZipKey() const;
    /// The files that a complete video download leaves in the folder.
    eng::Ref<eng::Array> getResourceVerficationList() const;

protected:
    StoreBaseItem() = default;
    /// Links the record to each parent that `parentList` names, in order, through linkToParent; ids that are not
    /// texts are skipped, and an absent or empty list links nothing.
    void setParents(const eng::Array* parentList);
    /// Appends the record to the parent of that id when the catalogue holds it; a root store has no parents.
    virtual void linkToParent(const std::string& parentId) { (void)parentId; }

private:
    eng::String* resourceKey(const char* role) const;

    eng::Ref<eng::String> m_itemId;
    eng::Ref<eng::String> m_title;
    eng::Ref<eng::String> m_description;
    eng::Ref<eng::String> m_deviceOS;
    eng::Ref<eng::String> m_liveAs;
    eng::Ref<eng::Dictionary> m_resources;
    eng::Ref<eng::String> m_itemType;
    int m_sortId = 0;
    bool m_isSupported = false;
    bool m_isEnabled = false;
    eng::Ref<eng::String> m_youtubeURL;
    eng::Ref<eng::String> m_youtubeVideoURL;
    eng::Ref<eng::String> m_youtubeVideoThumbURL;
};
