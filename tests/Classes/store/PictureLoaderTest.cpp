/*
 * Runs the two picture loaders and checks which picture ends up among their children.
 * ResourceIconLoader fetches over HTTP, so its tests fill m_served and call deliver() to let the
 * replies through. IconLoader hands its downloads to the Java bridge instead; the fake only notes
 * them, so a test writes the file itself and then calls answer(), in whatever order it wants to
 * try. Reference counts are compared as well, because a loader holds itself while an answer is
 * owed and has to let go afterwards.
 */
#include "bridges/JavaHandles.h"
#include "engine/java/JavaBridge.h"
#include "net/Server.h"
#include "store/IconLoader.h"
#include "store/ResourceIconLoader.h"
#include "store/VItem.h"
#include "tests/Classes/store/CatalogueBuilder.h"
#include "tests/Classes/store/StoreFixture.h"

using namespace store_test;

namespace {

// The phone's image loader: remembers each download it is asked for; the cache holds what `cached` lists.
struct FakeImageLoader : eng::java::Bridge {
    struct Download {
        std::string address, path;
        // The number answer() turns back into the loader that asked, by way of JavaHandles.
        int handle = 0;
    };
    std::vector<Download> downloads;
    std::vector<std::string> cached;
    std::vector<std::string> deleted;

    // Chooses by method name alone; the class name and the signature are ignored. A method it does
    // not know gets an empty Value, not std::nullopt.
    std::optional<eng::java::Value> callStatic(std::string_view, std::string_view method, std::string_view,
                                               const std::vector<eng::java::Value>& args) override {
        // A missing argument or one of another type reads as an empty string, so these lookups do
        // not throw.
        const auto text = [&](size_t i) {
            return i < args.size() && std::holds_alternative<std::string>(args[i]) ? std::get<std::string>(args[i])
                                                                                   : std::string();
        };
        if (method == "getIcon") {
            // Unlike the two texts, the handle is read strictly: at(2) and std::get<int> throw if
            // the third argument is absent or is no int, so a changed getIcon call shows up at
            // once.
            downloads.push_back({text(0), text(1), std::get<int>(args.at(2))});
            return eng::java::Value{};
        }
        if (method == "deleteFile") deleted.push_back(text(0));
        if (method == "getCacheFBPicFilePath") return eng::java::Value{std::string("/cache/fb-picture.png")};
        // Both questions are answered from the `cached` list by exact path, not from the disk. A
        // test that wants a cached picture has to list the path and also write the file.
        if (method == "cacheFileExists" || method == "cacheFbPicFileExists")
            return eng::java::Value{std::find(cached.begin(), cached.end(), text(0)) != cached.end()};
        return eng::java::Value{};
    }
};

class PictureLoaderTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        m_java = std::make_shared<FakeImageLoader>();
        eng::java::setBridge(m_java);
        // Replaces the responder of the stub. The lock pairs with the one in serve(), and a target
        // that was not served gets a 404.
        m_stub.respond([this](const httplib::Request& request) {
            std::lock_guard lock(m_mutex);
            const auto it = m_served.find(request.target);
            return it == m_served.end() ? Answer{404, ""} : Answer{200, it->second};
        });
    }
    // The bridge goes first, so callbacks that the base class still delivers run without the fake.
    void TearDown() override {
        eng::java::setBridge(nullptr);
        StoreFixture::TearDown();
    }

    // The key enters the target unescaped, while the downloader percent-encodes it, so use keys
    // that need no encoding.
    void serve(const std::string& key, std::string bytes) {
        std::lock_guard lock(m_mutex);
        m_served["/resource/get/bykey/" + key] = std::move(bytes);
    }
    // setText takes the value first and the key second.
    static eng::Ref<VItem> item(const std::string& id, const std::string& iconKey) {
        auto record = eng::Dictionary::create();
        record->setText(id, "id");
        record->setText(resourcesWith(iconKey), "resources");
        return VItem::create(record);
    }
    /// The files of the pictures among the node's children (the spinner left out).
    static std::vector<std::string> pictures(const eng::Node* node) {
        std::vector<std::string> files;
        for (const auto& child : node->getChildren()) {
            const auto* sprite = dynamic_cast<const eng::Sprite*>(child.get());
            // The spinner is itself a sprite, so the second cast is needed to leave it out. A
            // sprite without a texture is skipped too.
            if (sprite && !dynamic_cast<const LoaderSpinner*>(sprite) && sprite->getTexture())
                files.push_back(sprite->getTexture()->name());
        }
        return files;
    }
    // Plays the phone's reply for one recorded download. The path handed back is the one the
    // loader gave, and the local `loader` keeps the object referenced while the callback runs. A
    // failed ASSERT_NE leaves only this helper, not the calling test.
    void answer(const FakeImageLoader::Download& download, bool success) {
        const auto loader = JavaHandles::shared().objectFor(download.handle);
        auto* delegate = dynamic_cast<ImageDownloadDelegate*>(loader.get());
        ASSERT_NE(delegate, nullptr);
        delegate->ImageDownloadCallback(success, download.path);
    }

    std::shared_ptr<FakeImageLoader> m_java;
    std::mutex m_mutex;
    std::map<std::string, std::string> m_served;
};

// Both requests are made before anything is delivered, so A's file arrives for a loader that has
// already moved on to B.
TEST_F(PictureLoaderTest, AReusedItemLoaderShowsOnlyItsLatestItem) {
    serve("kA", pngOfSize(3, 3));
    serve("kB", pngOfSize(5, 5));
    auto first = item("A", "kA");
    auto second = item("B", "kB");
    auto loader = ResourceIconLoader::create();
    loader->setContentSize({50, 50});
    loader->setOrignalSize(false);
    loader->loadResource(first, true, false);
    loader->loadResource(second, true, false);
    deliver();

    EXPECT_EQ(pictures(loader), (std::vector<std::string>{m_dir + "server/B/s-icon.png"}));
    // The width of 50 divided by B's 5 pixels gives 10. A's 3 pixels would have given about 16.7,
    // so the scale also tells which picture was used.
    EXPECT_FLOAT_EQ(loader->getPicture()->getScaleX(), 10.0f);
    EXPECT_EQ(readFile("server/A/s-icon.png"), pngOfSize(3, 3));  // the earlier file is still kept
    EXPECT_EQ(loader->referenceCount(), 1);                       // no request holds it any more

    // Asked once more, for an item whose download fails: the last item's picture gives way to the default.
    loader->loadResource(item("C", "kC"), false, false);
    // Nothing was served under kC, so the stub answers 404 and the loader falls back to
    // avatar.png.
    deliver();
    EXPECT_EQ(pictures(loader), (std::vector<std::string>{"avatar.png"}));
}

TEST_F(PictureLoaderTest, AnItemWithoutKeyOrFileShowsTheDefaultAtOnce) {
    auto loader = ResourceIconLoader::create();
    loader->loadResource(item("bare", ""), true, false);
    // Checked before deliver(), which shows that the default does not wait for a reply.
    EXPECT_EQ(pictures(loader), (std::vector<std::string>{"avatar.png"}));
    deliver();
    EXPECT_TRUE(m_stub.targets().empty());
}

// The answers come in reverse order here: the second request is answered first, and the late
// answer to the first one must not replace its picture.
TEST_F(PictureLoaderTest, AReusedIconLoaderShowsOnlyItsLatestRequest) {
    auto first = item("A", "kA");
    auto second = item("B", "kB");
    auto loader = IconLoader::create(eng::Color4B{0, 0, 0, 0}, 40, 40);
    loader->startDownload("http://127.0.0.1/a", first->getThumbPath(false), true, false, first);
    loader->startDownload("http://127.0.0.1/b", second->getThumbPath(false), true, false, second);
    ASSERT_EQ(m_java->downloads.size(), 2u);
    // The replaced request still counts, because its answer will come all the same.
    EXPECT_EQ(loader->pendingAnswers(), 2);
    EXPECT_GT(loader->referenceCount(), 1);  // held while answers are owed

    // The fake bridge writes no files, so the test puts both in place before it reports success.
    eng::FileUtils::shared().writeFileAtomically(first->getThumbPath(false), pngOfSize(3, 3));
    eng::FileUtils::shared().writeFileAtomically(second->getThumbPath(false), pngOfSize(5, 5));
    answer(m_java->downloads[1], true);
    answer(m_java->downloads[0], true);  // late, for the earlier request

    EXPECT_EQ(pictures(loader), (std::vector<std::string>{second->getThumbPath(false)}));
    // The box of 40 divided by 5 pixels gives 8; the earlier picture would have given about 13.3.
    EXPECT_FLOAT_EQ(loader->getPicture()->getScaleX(), 8.0f);
    // A finished download records the key its thumbnail was fetched by, under "k-s-t-" and the
    // item's id.
    EXPECT_EQ(eng::UserDefault::shared().getStringForKey("k-s-t-B"), "kB");
    // Back to one only because both answers have come, the outdated one included.
    EXPECT_EQ(loader->referenceCount(), 1);

    // A failed request replaces another request's picture with the default.
    loader->startDownload("http://127.0.0.1/a", first->getThumbPath(false), false, false, first);
    answer(m_java->downloads[2], false);
    EXPECT_EQ(pictures(loader), (std::vector<std::string>{"avatar.png"}));
}

// Walks through the choice loadPlayerPicture makes: the social picture if wanted and usable, else
// the avatar's thumbnail, else the default.
TEST_F(PictureLoaderTest, APlayersPictureIsTheSocialOneTheCurrentAvatarOrTheDefault) {
    // Loaded again because the fixture's settings have no socialPictureURL, which the first case
    // needs.
    ASSERT_TRUE(Settings::shared().loadFromText(
        R"({"serverBaseURL": "", "signingConstant": "k", "tokenSalt": "s", "buildType": 1, "gameVersion": 1.01,
            "pokeStoreId": "515005", "avatarStoreId": "avatars", "socialPictureURL": "https://pics.test/%s/200"})"));
    const std::string catalogue =
        CatalogueBuilder("avatars")
            .group("g-male", 1, {"avatars"})
            .item("a1", 1, {"g-male"}, [](Json::Value& r) { r["resources"] = resourcesWith("key-a1"); })
            .item("bare", 2, {"g-male"})
            .body();
    // From here on every request gets the catalogue; the thumbnails of this test go through the
    // bridge.
    m_stub.respond([&](const httplib::Request&) { return Answer{200, catalogue}; });
    auto versions = eng::Dictionary::create();
    versions->setText("1", "avatars");
    manager().setStoreVersion(versions);
    manager().downloadSingleStore("avatars", nullptr, false);
    deliver();
    VItem* avatar = manager().getItem("a1");
    ASSERT_NE(avatar, nullptr);
    const std::string thumb = avatar->getThumbPath(false);
    eng::FileUtils::shared().writeFileAtomically(thumb, pngOfSize(3, 3));  // saved under no key: stale

    struct Case {
        std::string socialId;
        bool useSocial;
        std::string avatarId;
        std::string download;  // the address asked of the image loader; empty when none
        bool showsDefault;
    };
    // The list of deleted files is not cleared between cases, so their order matters for the last
    // check. The third case adds a1's thumbnail and the fifth adds that of "bare"; the first takes
    // the social picture and leaves a1's file alone.
    const Case cases[] = {
        {"fb1", true, "a1", "https://pics.test/fb1/200", false},
        {"fb/1", true, "", "", true},                          // an id that names no safe cache file
        {"", true, "a1", "resource/get/bykey/key-a1", false},  // no social id: the avatar
        {"fb1", false, "unknown", "", true},
        {"", false, "bare", "", true},  // an item without a thumbnail key
        {"", false, "", "", true},
    };
    for (const Case& c : cases) {
        m_java->downloads.clear();
        auto loader = IconLoader::create(eng::Color4B{0, 0, 0, 0}, 40, 40);
        loader->loadPlayerPicture(c.socialId, c.useSocial, c.avatarId, false);
        SCOPED_TRACE(c.socialId + "/" + c.avatarId);
        if (c.download.empty()) {
            EXPECT_TRUE(m_java->downloads.empty());
        } else {
            ASSERT_EQ(m_java->downloads.size(), 1u);
            // Only a part is compared, because the avatar's address begins with the server's,
            // whose port the test does not fix.
            EXPECT_NE(m_java->downloads[0].address.find(c.download), std::string::npos) << m_java->downloads[0].address;
        }
        // In the other cases the download is still unanswered at this point, so their picture is
        // not checked.
        if (c.showsDefault) {
            EXPECT_EQ(pictures(loader), (std::vector<std::string>{"avatar.png"}));
        }
        for (const auto& download : m_java->downloads)
            answer(download, false);  // the loader holds itself until its answer comes
    }
    // A stale thumbnail goes before its download, and also when the item has no key to fetch a new one by.
    EXPECT_EQ(m_java->deleted, (std::vector<std::string>{thumb, manager().getItem("bare")->getThumbPath(false)}));
}

// An address that starts with a slash is put behind the game server's; a full one is used as it
// stands. The id replaces %s percent-encoded, so "fb 1" becomes "fb%201".
TEST_F(PictureLoaderTest, ASocialPicturePathIsAskedOfTheGameServer) {
    ASSERT_TRUE(Settings::shared().loadFromText(R"({"socialPictureURL": "/social/%s/picture?width=200"})"));
    EXPECT_EQ(IconLoader::socialPictureAddress("fb 1"),
              Server::sharedServer()->serverBaseURL() + "/social/fb%201/picture?width=200");
    ASSERT_TRUE(Settings::shared().loadFromText(R"({"socialPictureURL": "https://pics.test/%s/200"})"));
    EXPECT_EQ(IconLoader::socialPictureAddress("fb1"), "https://pics.test/fb1/200");
}

// The path is both on disk and in the bridge's list, so the loader finds the picture without
// asking for a download.
TEST_F(PictureLoaderTest, ACachedPictureShowsAtOnceWithoutADownload) {
    const std::string path = m_dir + "fb-1.png";
    eng::FileUtils::shared().writeFileAtomically(path, pngOfSize(2, 2));
    m_java->cached.push_back(path);
    auto loader = IconLoader::create(eng::Color4B{0, 0, 0, 0}, 40, 40);
    loader->startFbPicDownload("http://127.0.0.1/fb", path, false, false, nullptr);
    EXPECT_TRUE(m_java->downloads.empty());
    EXPECT_EQ(pictures(loader), (std::vector<std::string>{path}));
    // No answer is owed, so the loader has no reason to hold itself.
    EXPECT_EQ(loader->referenceCount(), 1);

    // The default takes the place of the cached picture instead of being added beside it.
    loader->loadDefaultImage();
    EXPECT_EQ(pictures(loader), (std::vector<std::string>{"avatar.png"}));
}

}  // namespace
