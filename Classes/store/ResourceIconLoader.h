#pragma once
// A layer that shows a store item's thumbnail, downloading it first when the saved one is missing or stale. A loader
// that is asked again (a reused list cell) shows only the latest item it was asked for, in place of the last picture.

#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "store/LoaderSpinner.h"
#include "store/ResourceDownloadDelegate.h"

class ResourceIconLoader : public eng::Layer, public ResourceDownloadDelegate {
public:
    static eng::Ref<ResourceIconLoader> create();
    ~ResourceIconLoader() override;
    bool init() override;

    /// When false, pictures are stretched to the layer's size.
    virtual bool getOrignalSize() const { return m_orignalSize; }
    virtual void setOrignalSize(bool orignalSize) { m_orignalSize = orignalSize; }

    void loadResource(StoreBaseItem* item, bool showSpinner, bool big);
    void loadHdResource(StoreBaseItem* item, bool showSpinner, bool big);

    void thumbDownloadSuccess(StoreBaseItem* item, const std::string& path) override;
    void thumbDownloadFailed(StoreBaseItem* item, kRDError reason) override;
    void zipDownloadSuccess(StoreBaseItem*, const std::string&) override {}
    void zipDownloadFailed(StoreBaseItem*, kRDError) override {}

    void onExit() override;
    eng::Sprite* getPicture() const { return m_picture.get(); }

    static constexpr const char* kDefaultPicture = "avatar.png";

private:
    ResourceIconLoader() = default;
    void load(StoreBaseItem* item, bool showSpinner, bool big, bool hd);
    bool isLatest(const StoreBaseItem* item) const;
    void show(const std::string& file, const std::string& itemId);
    void stopSpinner();

    bool m_orignalSize = true;
    eng::Ref<eng::Sprite> m_picture;
    eng::Ref<LoaderSpinner> m_spinner;
    std::string m_requestedId;  // the item of the latest request
    std::string m_pictureId;    // the item whose picture is shown; empty for the default picture
};
