/*
 * Checks the downloader that fetches thumbnails and videos by resource key, saves them under
 * "server/ID/" and tells each asker. A test fills m_files through serve(), asks for downloads, and
 * calls deliver() to let the replies through. The recorders write into m_heard, while
 * resourceRequests() shows what really reached the server, so shared and repeated downloads can be
 * told apart. The downloader belongs to the shared StoreManager, which the fixture drops around
 * each test, so no pending request carries over.
 */
#include <map>

#include "store/ResourceDownloadDelegateRapper.h"
#include "store/ResourceDownloader.h"
#include "store/ResourceUtil.h"
#include "store/VItem.h"
#include "tests/Classes/store/CatalogueBuilder.h"
#include "tests/Classes/store/StoreFixture.h"

using namespace store_test;

namespace {

// Both the responder and resourceRequests() cut this off to get at the key.
constexpr const char* kPrefix = "/resource/get/bykey/";

class ResourceDownloaderTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        m_stub.respond([this](const httplib::Request& request) {
            // Cut by length without looking at the text, so this responder expects resource
            // requests only. The key stays percent-encoded, as it came in the target.
            const std::string key = request.target.substr(std::string(kPrefix).size());
            std::lock_guard lock(m_filesMutex);
            const auto it = m_files.find(key);
            return it == m_files.end() ? Answer{404, ""} : Answer{200, it->second};
        });
    }

    static eng::Ref<VItem> item(const std::string& id, const std::string& iconKey, const std::string& videoKey = {}) {
        auto record = eng::Dictionary::create();
        record->setText(id, "id");
        record->setText(resourcesWith(iconKey, videoKey), "resources");
        return VItem::create(record);
    }
    /// Thumbnails (keys "k...") are served as pictures: the text follows a PNG signature.
    void serve(const std::string& key, std::string bytes) {
        std::lock_guard lock(m_filesMutex);
        // serve("k1", "one") stores the PNG signature followed by "one", while serve("v2",
        // "video") stores "video" unchanged.
        m_files[key] = key.starts_with("k") ? picture(bytes) : std::move(bytes);
    }
    /// Served as it stands, whatever its key.
    void serveRaw(const std::string& key, std::string bytes) {
        std::lock_guard lock(m_filesMutex);
        m_files[key] = std::move(bytes);
    }
    // The eight signature bytes are enough for the downloader to take the reply as a picture; what
    // follows is no image data and is only compared as bytes.
    static std::string picture(const std::string& text) { return "\x89PNG\r\n\x1a\n" + text; }
    // Other requests are left out, and repeated keys stay in, in order of arrival.
    std::vector<std::string> resourceRequests() {
        std::vector<std::string> keys;
        for (const auto& target : m_stub.targets())
            if (target.rfind(kPrefix, 0) == 0) keys.push_back(target.substr(std::string(kPrefix).size()));
        return keys;
    }
    // Looked up at each call, so no reference outlives a purge of the manager.
    static ResourceDownloader& downloader() { return *StoreManager::sharedManager()->getResourceDownloader(); }

    std::mutex m_filesMutex;
    std::map<std::string, std::string> m_files;
    // The recorders of a test share this one list, so its order shows who was told first.
    std::vector<std::string> m_heard;
};

// The second request comes while the first is pending, so both askers are told but k1 is fetched
// once.
TEST_F(ResourceDownloaderTest, TwoAskersOfOneThumbnailShareOneDownloadInRequestOrder) {
    serve("k1", "picture-1");
    auto poke = item("p1", "k1");
    auto first = eng::make<ResourceRecorder>(&m_heard, "first ");
    auto second = eng::make<ResourceRecorder>(&m_heard, "second ");
    downloader().downloadResourceThumb(poke, first, false, false);
    downloader().downloadResourceThumb(poke, second, true, false);  // joins, whatever its size
    deliver();

    const std::string path = m_dir + "server/p1/s-icon.png";
    EXPECT_EQ(m_heard, (std::vector<std::string>{"first thumb:p1:" + path, "second thumb:p1:" + path}));
    EXPECT_EQ(resourceRequests(), (std::vector<std::string>{"k1"}));
    EXPECT_EQ(readFile("server/p1/s-icon.png"), picture("picture-1"));
    EXPECT_EQ(ResourceUtil::getResourceThumbPath(poke, false), path);
    EXPECT_EQ(downloader().pendingThumbs(), 0u);
}

TEST_F(ResourceDownloaderTest, AnItemWithoutAKeyFailsAtOnceWithoutARequest) {
    auto bare = item("p2", "");
    auto recorder = eng::make<ResourceRecorder>(&m_heard);
    downloader().downloadResourceThumb(bare, recorder, false, false);
    downloader().downloadResourceZip(bare, recorder);
    // Checked before deliver(), so the failures come from within the calls themselves. Reason 2
    // stands for the missing key; a failed download or write gives 1 in the tests below.
    EXPECT_EQ(m_heard, (std::vector<std::string>{"thumbFailed:p2:2", "zipFailed:p2:2"}));
    deliver();
    EXPECT_TRUE(resourceRequests().empty());
}

TEST_F(ResourceDownloaderTest, AnErrorPageServedAsAThumbnailIsAFailureAndNoFile) {
    // serveRaw is needed because serve() would put a PNG signature before a key that starts with
    // "k". The stub sends this page with status 200, so only its content gives it away.
    serveRaw("k-page", "<html><body>502 Bad Gateway</body></html>");
    auto page = item("page", "k-page");
    auto recorder = eng::make<ResourceRecorder>(&m_heard);
    downloader().downloadResourceThumb(page, recorder, false, false);
    deliver();
    ASSERT_EQ(m_heard.size(), 1u);
    EXPECT_TRUE(m_heard.front().starts_with("thumbFailed:page:")) << m_heard.front();
    // An empty path means that there is no current file for the item.
    EXPECT_EQ(ResourceUtil::getResourceThumbPath(page, false), "");
    EXPECT_EQ(readFile("server/page/s-icon.png"), "<missing>");
}

// One recorder asks twice for the missing item and is told twice, though only one request goes
// out. The good item queued behind it is still fetched.
TEST_F(ResourceDownloaderTest, AFailedDownloadTellsEveryAskerAndTheQueueGoesOn) {
    serve("k-good", "good");
    auto missing = item("gone", "k-missing");
    auto good = item("good", "k-good");
    auto recorder = eng::make<ResourceRecorder>(&m_heard);
    downloader().downloadResourceThumb(missing, recorder, false, false);
    downloader().downloadResourceThumb(missing, recorder, false, false);
    downloader().downloadResourceThumb(good, recorder, false, false);
    deliver();
    EXPECT_EQ(m_heard, (std::vector<std::string>{"thumbFailed:gone:1", "thumbFailed:gone:1",
                                                 "thumb:good:" + m_dir + "server/good/s-icon.png"}));
    EXPECT_EQ(ResourceUtil::getResourceThumbPath(missing, false), "");

    // The failed request is gone: asking again downloads again.
    serve("k-missing", "late");
    downloader().downloadResourceThumb(missing, recorder, false, false);
    deliver();
    // Three requests for four calls: the first two calls shared one, and the last went out anew
    // because the failed one was no longer pending.
    EXPECT_EQ(resourceRequests(), (std::vector<std::string>{"k-missing", "k-good", "k-missing"}));
    EXPECT_EQ(readFile("server/gone/s-icon.png"), picture("late"));
}

TEST_F(ResourceDownloaderTest, AFileThatCannotBeWrittenIsAFailureAndKeepsTheOldKey) {
    serve("k1", "picture-1");
    auto poke = item("p1", "k1");
    auto recorder = eng::make<ResourceRecorder>(&m_heard);
    // Set after the fixture has written its own files, so the write that fails is the thumbnail's.
    eng::FileUtils::shared().failWriteNumber(1);
    downloader().downloadResourceThumb(poke, recorder, false, false);
    deliver();
    EXPECT_EQ(m_heard, (std::vector<std::string>{"thumbFailed:p1:1"}));
    // The key is recorded only with a written file; otherwise the item would count as current with
    // nothing on disk.
    EXPECT_TRUE(ResourceUtil::isThumbOld(poke, false));
}

// New requests are made from inside a delegate call. If the downloader held its lock while telling
// delegates, these calls could block on it.
TEST_F(ResourceDownloaderTest, DelegatesAreToldWithNoLockHeldAndMayAskAgain) {
    serve("k1", "one");
    serve("k2", "two");
    auto one = item("i1", "k1");
    auto two = item("i2", "k2", "v2");
    serve("v2", "video");
    auto recorder = eng::make<ResourceRecorder>(&m_heard);
    // Captures the recorder by reference, so the callback stored in it does not hold the recorder
    // itself and its count can still reach zero.
    recorder->onAnswer = [&] {
        // The answer is noted before this runs, so the size is 1 only for the first one. Without
        // the check each answer would ask again and deliver() would not end.
        if (m_heard.size() != 1) return;
        downloader().downloadResourceThumb(two, recorder.get(), false, false);
        downloader().downloadResourceZip(two, recorder.get());
        downloader().downloadResourceThumb(one, recorder.get(), false, false);  // current now: a fresh download
    };
    downloader().downloadResourceThumb(one, recorder, false, false);
    deliver();
    // Not the order of asking: the video, asked for after i2's thumbnail, is told first. The last
    // entry is the second download of i1, whose first one was already over when it was asked for.
    EXPECT_EQ(m_heard,
              (std::vector<std::string>{
                  "thumb:i1:" + m_dir + "server/i1/s-icon.png", "zip:i2:" + m_dir + "server/i2/vid.mp4",
                  "thumb:i2:" + m_dir + "server/i2/s-icon.png", "thumb:i1:" + m_dir + "server/i1/s-icon.png"}));
    // The delegate hears the path of the video file, whereas this gives the folder it lies in.
    EXPECT_EQ(ResourceUtil::getResourceZipPath(two), m_dir + "server/i2/");
}

TEST_F(ResourceDownloaderTest, DetachingCutsEveryLinkAndLetsTheDelegateGo) {
    serve("k1", "one");
    serve("k2", "two");
    auto recorder = eng::make<ResourceRecorder>(&m_heard);
    // The items are temporaries, so a pending request cannot count on the caller to keep them.
    downloader().downloadResourceThumb(item("i1", "k1"), recorder, false, false);
    downloader().downloadResourceThumb(item("i2", "k2"), recorder, false, false);
    EXPECT_GT(recorder->referenceCount(), 1);  // each pending request holds its asker
    // Cuts both pending requests at once. The count falls to one before anything is delivered, so
    // the delegate may be freed right away.
    recorder->setResourceDelegateNULL();
    EXPECT_EQ(recorder->getRapper(), nullptr);
    EXPECT_EQ(recorder->referenceCount(), 1);
    deliver();
    EXPECT_TRUE(m_heard.empty());
    EXPECT_EQ(resourceRequests().size(), 2u);  // the files still arrive
    EXPECT_EQ(readFile("server/i2/s-icon.png"), picture("two"));
}

TEST_F(ResourceDownloaderTest, ANewKeyInTheCatalogueMakesTheSavedFileStale) {
    serve("k1", "old");
    serve("k1b", "new");
    auto recorder = eng::make<ResourceRecorder>(&m_heard);
    downloader().downloadResourceThumb(item("p1", "k1"), recorder, false, false);
    deliver();
    auto changed = item("p1", "k1b");
    // The file is still on disk, but it was saved under k1 and the item now names k1b, so it is
    // not offered.
    EXPECT_EQ(ResourceUtil::getResourceThumbPath(changed, false), "");
    downloader().downloadResourceThumb(changed, recorder, false, false);
    deliver();
    EXPECT_EQ(readFile("server/p1/s-icon.png"), picture("new"));
    // Overwritten by the second download; this recorded key is what makes the path below valid
    // again.
    EXPECT_EQ(eng::UserDefault::shared().getStringForKey("k-s-t-p1"), "k1b");
    EXPECT_EQ(ResourceUtil::getResourceThumbPath(changed, false), m_dir + "server/p1/s-icon.png");
}

TEST_F(ResourceDownloaderTest, AVideoWhoseFileWasDeletedIsNotCurrent) {
    serve("v1", "video");
    auto poke = item("p1", "", "v1");
    auto recorder = eng::make<ResourceRecorder>(&m_heard);
    downloader().downloadResourceZip(poke, recorder);
    deliver();
    EXPECT_EQ(ResourceUtil::getResourceZipPath(poke), m_dir + "server/p1/");
    eng::FileUtils::shared().removeFile(m_dir + "server/p1/vid.mp4");
    // Only the keys are compared here, and v1 is still recorded. The path also depends on the file
    // being there, so it is the path that tells whether the video can be played.
    EXPECT_FALSE(ResourceUtil::isResourceOld(poke));
    EXPECT_EQ(ResourceUtil::getResourceZipPath(poke), "");
}

TEST_F(ResourceDownloaderTest, HostileItemIdsGetNoFolderAndHostileKeysStayOneSegment) {
    auto recorder = eng::make<ResourceRecorder>(&m_heard);
    // The length of 3 keeps the zero byte in the last id; without it the string would end at "a".
    for (const std::string& id :
         std::vector<std::string>{"", ".", "..", "../../escape", "a/b", "a\\b", std::string("a\0b", 3)}) {
        auto hostile = item(id, "k1", "v1");
        EXPECT_EQ(hostile->getFolderPath(), "") << id;
        EXPECT_EQ(hostile->getThumbPath(false), "") << id;
        EXPECT_EQ(ResourceUtil::getResourceZipPath(hostile), "") << id;
        downloader().downloadResourceThumb(hostile, recorder, false, false);
    }
    // All seven have failed before any deliver(), each with reason 1.
    EXPECT_EQ(m_heard.size(), 7u);
    for (const auto& heard : m_heard)
        EXPECT_EQ(heard.substr(heard.size() - 2), ":1") << heard;
    // From the "server" folder, "../../escape" would lead out of the test's folder to a neighbour
    // of it, which is the place looked at here.
    EXPECT_FALSE(std::filesystem::exists(m_dir + "../escape"));

    auto odd = item("p1", "../../x?y=1#z w");
    downloader().downloadResourceThumb(odd, recorder, false, false);
    deliver();
    // Slashes, question mark, equals sign, hash and space are encoded, so the key cannot add path
    // segments or a query. The dots stay, harmless once the slashes are gone.
    EXPECT_EQ(m_stub.targets().back(), std::string(kPrefix) + "..%2F..%2Fx%3Fy%3D1%23z%20w");
}

}  // namespace
