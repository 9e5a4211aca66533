#pragma once
// A colour layer that shows a picture which the phone's image loader fetches into a cache file: a store avatar's
// thumbnail or a social-network profile picture, with a spinner meanwhile and "avatar.png" when there is none.
// Each download is known to the image loader by a handle of its own; a loader that is asked again shows only the
// latest request, in place of the last picture, and the answers to earlier ones are not shown.

#include <functional>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "store/LoaderSpinner.h"
#include "store/StoreBaseItem.h"

class IconLoader : public eng::LayerColor {
public:
    /// What the phone offers for pictures; the app connects it. Unset parts: a cache file exists when it is on
    /// disk, and a download is logged and never answered.
    struct ImageService {
        std::function<bool(const std::string& path)> cacheFileExists;
        std::function<bool(const std::string& path)> cacheFbPicFileExists;
        /// Downloads the address into the path and answers later through `downloadFinished` with the handle.
        std::function<void(const std::string& address, const std::string& path, int handle)> asyncDownload;
    };
    static void setImageService(ImageService service);

    /// The image loader's answer to the download of that handle. Unknown handles are ignored.
    static void downloadFinished(int handle, bool success, const std::string& path);
    /// Downloads that were handed to the image loader and not answered yet.
    static size_t pendingDownloads();
    /// Drops every unanswered download, and the loaders it holds (at shutdown; their answers are then ignored).
    static void forgetPendingDownloads();

    static eng::Ref<IconLoader> create();
    static eng::Ref<IconLoader> create(const eng::Color4B& colour, float width, float height);
    ~IconLoader() override;

    virtual StoreBaseItem* getItem() const { return m_item.get(); }
    virtual void setItem(StoreBaseItem* item) { m_item = item; }

    /// The third flag is not read. With an item, a successful download marks its small thumbnail as current.
    void startDownload(const std::string& address, const std::string& cachePath, bool showSpinner, bool,
                       StoreBaseItem* item);
    /// The same for a profile picture; the spinner always shows.
    void startFbPicDownload(const std::string& address, const std::string& cachePath, bool, bool, StoreBaseItem* item);
    /// Shows the downloaded file, or on failure the default picture where nothing of this request is shown.
    void ImageDownloadCallback(bool success, const std::string& path);
    void loadDefaultImage();

    void onExit() override;
    eng::Sprite* getPicture() const { return m_picture.get(); }

    static constexpr const char* kDefaultPicture = "avatar.png";

private:
    IconLoader() = default;
    void start(const std::string& address, const std::string& cachePath, bool showSpinner, StoreBaseItem* item,
               bool inCache);
    void show(const std::string& file);
    void stopSpinner();

    eng::Ref<eng::Sprite> m_picture;
    eng::Ref<LoaderSpinner> m_spinner;
    eng::Ref<StoreBaseItem> m_item;
    int m_request = 0;         // the latest request; earlier answers are not shown
    int m_pictureRequest = 0;  // the request whose picture is shown; 0 for the default picture
};
