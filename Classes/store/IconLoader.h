#pragma once
// A colour layer that shows a picture which the phone's image loader fetches into a cache file: a store avatar's
// thumbnail or a social-network profile picture, with a spinner meanwhile and "avatar.png" when there is none.
// The loader holds itself while the image loader owes it an answer. A loader that is asked again shows only its
// latest request, in place of the last picture: answers for another file than the latest one are not shown.

#include <string>

#include "bridges/ImageDownloadDelegate.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "store/LoaderSpinner.h"
#include "store/StoreBaseItem.h"

class IconLoader : public eng::LayerColor, public ImageDownloadDelegate {
public:
    static eng::Ref<IconLoader> create();
    static eng::Ref<IconLoader> create(const eng::Color4B& colour, float width, float height);
    ~IconLoader() override;

    virtual StoreBaseItem* getItem() const { return m_item.get(); }
    virtual void setItem(StoreBaseItem* item) { m_item = item; }

    /// The fourth argument is not read. With an item, a successful download marks its small thumbnail as current.
    void startDownload(const std::string& address, const std::string& cachePath, bool showSpinner, bool,
                       StoreBaseItem* item);
    /// The same for a profile picture; the spinner always shows.
    void startFbPicDownload(const std::string& address, const std::string& cachePath, bool, bool, StoreBaseItem* item);
    /// The image loader's answer: shows the file, or on failure the default picture unless this request's picture
    /// is up already.
    void ImageDownloadCallback(bool success, const std::string& path) override;
    void loadDefaultImage();
    /// A player's picture, as every screen shows it: the social network's 200 x 200 profile picture when the player
    /// uses it and has a social id; else the store avatar's small thumbnail (a stale file is deleted first and fetched
    /// again when the item has a key); else the default picture.
    void loadPlayerPicture(const std::string& socialId, bool useSocialPicture, const std::string& avatarId,
                           bool showSpinner);
    /// The social network's picture address for an id (the setting "socialPictureURL", the id one address segment);
    /// empty when the setting has no "%s". A setting that starts with "/" is a path on the game server.
    static std::string socialPictureAddress(const std::string& socialId);

    void onExit() override;
    eng::Sprite* getPicture() const { return m_picture.get(); }
    /// Answers that the image loader still owes.
    int pendingAnswers() const { return m_pendingAnswers; }

    static constexpr const char* kDefaultPicture = "avatar.png";

private:
    IconLoader() = default;
    void start(const std::string& address, const std::string& cachePath, bool showSpinner, StoreBaseItem* item,
               bool cached);
    void answer(bool success, const std::string& path);
    void show(const std::string& file);
    void stopSpinner();

    eng::Ref<eng::Sprite> m_picture;
    eng::Ref<LoaderSpinner> m_spinner;
    eng::Ref<StoreBaseItem> m_item;
    std::string m_latestPath;        // the cache file of the latest request
    bool m_pictureIsLatest = false;  // the picture shown is the latest request's file
    int m_pendingAnswers = 0;
    eng::Ref<IconLoader> m_selfHold;  // while answers are owed
};
