/*
 * Checks when the store manager reads its saved store files and when it asks the server, and what
 * survives a bad reply. The stub answers with the catalogue in m_replies that matches the
 * request's rootId; a test sets the server's versions, loads, and compares what the recorder heard
 * with fetched() and the files. Purging the manager plays a restart: the loaded records are lost,
 * while the files and the saved version numbers stay. The last test drives StoreDownloader
 * directly, without the manager.
 */
#include <map>

#include "store/StoreDownloader.h"
#include "store/VCategory.h"
#include "store/VItem.h"
#include "store/VStore.h"
#include "support/Utility.h"
#include "tests/Classes/store/CatalogueBuilder.h"
#include "tests/Classes/store/StoreFixture.h"

using namespace store_test;

namespace {

class StoreManagerTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // One group and one item per store, so the first test can expect a count of 1 for each.
        m_replies["515005"] =
            CatalogueBuilder("515005").group("g-pokes", 1, {"515005"}).item("p1", 1, {"g-pokes"}).body();
        m_replies["avatars"] =
            CatalogueBuilder("avatars").group("g-male", 1, {"avatars"}).item("a1", 1, {"g-male"}).body();
        m_stub.respond([this](const httplib::Request& request) {
            // The store is named in the body as "rootId", not in the address. A store without an
            // entry here gets a 404.
            const Json::Value asked = eng::json::parseOrNull(request.body);
            const auto it = m_replies.find(eng::json::asText(eng::json::member(asked, "rootId")));
            return it == m_replies.end() ? Answer{404, ""} : Answer{200, it->second};
        });
    }

    // Has to be called again after each purge, because the versions live in the manager.
    void setVersions(int pokes, int avatars) {
        auto versions = eng::Dictionary::create();
        versions->setText(std::to_string(pokes), "515005");
        versions->setText(std::to_string(avatars), "avatars");
        manager().setStoreVersion(versions);
    }
    std::vector<std::string> loadAll(bool force = false) {
        // Kept in a local until deliver() is done, because the manager does not hold its delegate
        // and would otherwise have nobody to tell.
        auto recorder = eng::make<StoreRecorder>();
        manager().downloadAllStores(recorder, force);
        deliver();
        return recorder->heard;
    }
    /// The stores asked of the server, in order.
    std::vector<std::string> fetched() {
        // Covers every request since the test began, so tests note the count beforehand and look
        // at what was added.
        std::vector<std::string> ids;
        for (const auto& body : m_stub.bodies())
            ids.push_back(eng::json::asText(eng::json::member(eng::json::parseOrNull(body), "rootId")));
        return ids;
    }
    // Gives 0 if no version was saved.
    static int savedVersion(const std::string& id) {
        return eng::UserDefault::shared().getIntegerForKey(StoreManager::savedVersionKey(id));
    }

    std::map<std::string, std::string> m_replies;
};

// The batch goes through the stores one after the other, so "all" comes last and only if both
// succeeded.
const std::vector<std::string> kBothLoaded{"success:515005", "success:avatars", "all"};

TEST_F(StoreManagerTest, FirstStartFetchesBothStoresInOrderAndKeepsTheirFiles) {
    // Two different numbers, so versions saved under the wrong store would show.
    setVersions(3, 5);
    EXPECT_EQ(loadAll(), kBothLoaded);
    EXPECT_EQ(fetched(), (std::vector<std::string>{"515005", "avatars"}));
    EXPECT_EQ(readFile("file-515005"), m_replies["515005"]);
    EXPECT_EQ(savedVersion("515005"), 3);
    EXPECT_EQ(savedVersion("avatars"), 5);
    ASSERT_NE(manager().getItem("a1"), nullptr);
    EXPECT_EQ(manager().getStore("avatars")->getSortedCategories()->count(), 1u);
    EXPECT_EQ(manager().getCategory("g-male")->getSortedItems()->count(), 1u);
}

TEST_F(StoreManagerTest, CurrentFilesAreReadWithoutRequestAndLoadedStoresAreNotReadAgain) {
    setVersions(3, 5);
    loadAll();
    StoreManager::purgeSharedManager();  // a restart
    setVersions(3, 5);
    const size_t before = m_stub.targets().size();
    EXPECT_EQ(loadAll(), kBothLoaded);
    EXPECT_EQ(m_stub.targets().size(), before);
    ASSERT_NE(manager().getItem("p1"), nullptr);

    // Loaded in this run: damaged files are not even read.
    eng::FileUtils::shared().writeFileAtomically(m_dir + "file-515005", "damaged");
    EXPECT_EQ(loadAll(), kBothLoaded);
    // Had the damaged file been read, no catalogue would have been found in it and the store would
    // have been fetched again.
    EXPECT_EQ(m_stub.targets().size(), before);
}

TEST_F(StoreManagerTest, OnlyAnOlderSavedVersionAMissingEntryOrAForcedLoadFetches) {
    struct Case {
        const char* name;
        int serverVersion;
        bool dropEntry;
        bool force;
        bool fetches;
    };
    // In the first two cases version 4 is saved: the server's 3 is older, so the file is read, and
    // 5 is newer, so it is fetched. The second case leaves 5 saved, which loading with 4 does not
    // lower, so in the third it is the missing entry alone that causes the request.
    const Case cases[] = {
        {"server older than saved", 3, false, false, false},
        {"server newer than saved", 5, false, false, true},
        {"no version for the store", 4, true, false, true},
        {"forced", 4, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first load makes sure that a store file and a saved version exist; the second purge
        // then makes the manager decide afresh.
        StoreManager::purgeSharedManager();
        setVersions(4, 4);
        loadAll();
        StoreManager::purgeSharedManager();
        setVersions(c.serverVersion, 4);
        // Changes the dictionary the manager itself uses, so the entry is gone for the load that
        // follows.
        if (c.dropEntry) manager().getStoreVersion()->removeObjectForKey("515005");
        const size_t before = fetched().size();
        EXPECT_EQ(loadAll(c.force), kBothLoaded);
        const auto asked = fetched();
        // Searches only behind the requests counted before, since the preparing load may have
        // fetched the same store.
        const bool fetchedPokes =
            std::find(asked.begin() + static_cast<long>(before), asked.end(), "515005") != asked.end();
        EXPECT_EQ(fetchedPokes, c.fetches);
    }
}

TEST_F(StoreManagerTest, AReplyWithoutACatalogueKeepsTheGoodFileAndStopsTheBatch) {
    setVersions(3, 5);
    loadAll();
    const std::string good = readFile("file-515005");
    // Both versions are raised above the saved 3 and 5, so the load wants to replace files that
    // are good.
    setVersions(4, 6);
    // Each reply has status 200, so the body alone has to show that there is no catalogue.
    const std::pair<const char*, Answer> replies[] = {
        {"errors", {200, R"({"errors":[[12,{"message":"no"}]]})"}},
        {"digest without catalogue", {200, R"({"abc":null})"}},
        {"catalogue that is text", {200, R"({"abc":"rootDict"})"}},
        {"object without records", {200, R"({"abc":{"other":{}}})"}},
        {"no JSON", {200, "<html>busy</html>"}},
        {"empty object", {200, "{}"}},
    };
    for (const auto& [name, answer] : replies) {
        SCOPED_TRACE(name);
        // The answer is copied into the responder, which stays installed after this pass of the
        // loop.
        m_stub.respond([answer = answer](const httplib::Request&) { return answer; });
        EXPECT_EQ(loadAll(), (std::vector<std::string>{"failed:515005"}));
        EXPECT_EQ(readFile("file-515005"), good);
        // Still 3, so the next pass finds the server's 4 newer and asks again.
        EXPECT_EQ(savedVersion("515005"), 3);
    }
    const auto asked = fetched();
    // The one request is from the first load; after a failure the batch did not go on to the
    // second store.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "avatars"), 1);

    m_stub.respond([](const httplib::Request&) { return Answer{500, ""}; });
    // A failed request is reported as "-1", while a reply without a catalogue names its store.
    EXPECT_EQ(loadAll(), (std::vector<std::string>{"failed:-1"}));
    EXPECT_EQ(readFile("file-515005"), good);
}

TEST_F(StoreManagerTest, AStoreFileWithoutACatalogueIsFetchedAgain) {
    setVersions(3, 5);
    for (const char* content : {"", "not json", R"({"abc":{"other":1}})", R"({"abc":[1,2]})"}) {
        SCOPED_TRACE(content);
        StoreManager::purgeSharedManager();
        setVersions(3, 5);
        // Equal to the server's version, so nothing but the content of the file can cause the
        // request.
        eng::UserDefault::shared().setIntegerForKey(StoreManager::savedVersionKey("515005"), 3);
        eng::FileUtils::shared().writeFileAtomically(m_dir + "file-515005", content);
        const size_t before = fetched().size();
        auto recorder = eng::make<StoreRecorder>();
        manager().downloadSingleStore("515005", recorder, false);
        deliver();
        EXPECT_EQ(recorder->heard, (std::vector<std::string>{"success:515005"}));
        EXPECT_EQ(fetched().size(), before + 1);
        EXPECT_EQ(readFile("file-515005"), m_replies["515005"]);
    }
}

TEST_F(StoreManagerTest, ACatalogueThatCannotBeKeptIsUsedWithoutRecordingItsVersion) {
    setVersions(3, 5);
    eng::FileUtils::shared().failWriteNumber(1);  // the store file
    auto recorder = eng::make<StoreRecorder>();
    manager().downloadSingleStore("515005", recorder, false);
    deliver();
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"success:515005"}));
    EXPECT_NE(manager().getItem("p1"), nullptr);
    EXPECT_EQ(readFile("file-515005"), "<missing>");
    // With no file written, no version is saved either, so the next start fetches the catalogue
    // again.
    EXPECT_EQ(savedVersion("515005"), 0);
}

TEST_F(StoreManagerTest, AFreedDelegateIsNotTold) {
    setVersions(3, 5);
    {
        // The recorder is freed at the end of this block, while both stores are still pending.
        // This differs from the resource downloader, which holds its askers until they are
        // answered.
        auto recorder = eng::make<StoreRecorder>();
        manager().downloadAllStores(recorder, false);
    }
    deliver();
    EXPECT_NE(manager().getItem("p1"), nullptr);  // the records still arrive
}

// An id must work as a single file name. The empty id, dot names, separators and a zero byte give
// an empty path, while "avatars" becomes "file-avatars".
TEST_F(StoreManagerTest, StoreIdsThatAreNoFileNamesHaveNoStoreFile) {
    for (const std::string& id :
         std::vector<std::string>{"", ".", "..", "../file-515005", std::string("a\0b", 3), "a\\b"})
        EXPECT_EQ(Utility::getFilePathForStore(id), "") << id;
    EXPECT_EQ(Utility::getFilePathForStore("avatars"), m_dir + "file-avatars");
}

}  // namespace

// Used directly, the downloader passes each catalogue to its delegate and writes the store files
// too.
TEST_F(StoreManagerTest, TheBatchModeFetchesEachStoreInTurnAndStopsAtTheFirstFailure) {
    auto versions = eng::Dictionary::create();
    versions->setText("3", "515005");
    versions->setText("5", "avatars");
    auto downloader = StoreDownloader::create();
    auto recorder = eng::make<StoreRecorder>();
    downloader->downloadStores(versions, recorder);
    deliver();
    EXPECT_EQ(recorder->heard,
              (std::vector<std::string>{"success:515005+catalogue", "success:avatars+catalogue", "all"}));
    EXPECT_EQ(fetched(), (std::vector<std::string>{"515005", "avatars"}));
    EXPECT_EQ(readFile("file-avatars"), m_replies["avatars"]);

    m_replies.erase("515005");  // the first store fails: the second is never asked for
    auto second = eng::make<StoreRecorder>();
    const size_t before = m_stub.targets().size();
    // The same downloader takes a new batch once the former one has ended. Only one request is
    // added, and its 404 is reported as "-1".
    downloader->downloadStores(versions, second);
    deliver();
    EXPECT_EQ(second->heard, (std::vector<std::string>{"failed:-1"}));
    EXPECT_EQ(m_stub.targets().size(), before + 1);

    auto empty = eng::make<StoreRecorder>();
    // Without versions there is nothing to fetch, so "all" comes from within the call, with no
    // deliver() needed.
    downloader->downloadStores(nullptr, empty);
    EXPECT_EQ(empty->heard, (std::vector<std::string>{"all"}));
}
