/*
 * Fetches store catalogues from the server, singly or as a batch that runs one store at a time.
 * Each reply comes to onReply, which checks its shape, saves the raw text, hands the parsed
 * records to the delegate and then moves the batch on. m_batch holds the stores still to finish,
 * including the one in flight, and any failure drops it.
 */
#include "store/StoreDownloader.h"

#include "engine/core/Log.h"
#include "engine/net/HttpResponse.h"
#include "engine/storage/Json.h"
#include "net/Server.h"
#include "support/Settings.h"
#include "support/Utility.h"
#include "support/md5.h"

namespace {
bool isObjectMember(const Json::Value& value, const char* key) { return eng::json::member(value, key).isObject(); }

// The reply names its digest of the catalogue text; the game logs its own beside it and compares nothing.
void logDigests(const std::string& body, const std::string& serverDigest) {
    // Cuts the catalogue out as raw text, since a digest depends on the exact bytes: everything
    // after the first colon except the last character. For {"d":{"a":1}} the colon is at 4 and the
    // size is 13, so 7 characters remain: {"a":1}. The size test keeps the subtraction from
    // wrapping below zero.
    const size_t colon = body.find(':');
    if (colon == std::string::npos || body.size() < colon + 2) return;
    const std::string inner = body.substr(colon + 1, body.size() - colon - 2);
    Utility::GLog("Data without hash %s", inner.c_str());
    const std::string clientDigest = md5(inner + Settings::shared().signingConstant());
    Utility::GLog("string without hash = %s \n\n and client Hash is %s\n\n and server hash is %s", inner.c_str(),
                  clientDigest.c_str(), serverDigest.c_str());
}
}  // namespace

eng::Ref<StoreDownloader> StoreDownloader::create() { return eng::Ref<StoreDownloader>{new StoreDownloader}; }

// The reply wraps the catalogue in a member named by its digest, so the first member is taken
// whatever its name. The result points into `reply`, which must outlive it.
const Json::Value* StoreDownloader::catalogueOf(const Json::Value& reply) {
    if (!reply.isObject() || reply.empty()) return nullptr;
    const Json::Value& catalogue = reply[reply.getMemberNames().front()];
    if (!catalogue.isObject()) return nullptr;
    // One of the three tables is enough; an object with none of them is not taken for a catalogue.
    const bool holdsRecords = isObjectMember(catalogue, "rootDict") || isObjectMember(catalogue, "groupDict") ||
                              isObjectMember(catalogue, "itemDict");
    return holdsRecords ? &catalogue : nullptr;
}

void StoreDownloader::downloadSingleStore(const std::string& storeId, StoreDownloadDelegate* delegate) {
    m_delegate = delegate;
    Server::sharedServer()->getVirtualGood(storeId, -1, Server::Reply(this, &StoreDownloader::onReply));
}

void StoreDownloader::downloadStores(const eng::Dictionary* versions, StoreDownloadDelegate* delegate) {
    m_delegate = delegate;
    // A separate dictionary, because finished stores are removed from it and the caller's must
    // stay whole. Null or empty versions lead straight to allStoreDownloaded.
    m_batch = eng::Dictionary::create();
    if (versions) {
        for (const auto& [id, version] : *versions)
            m_batch->setObject(version.get(), id);
    }
    downloadNextStore();
}

void StoreDownloader::downloadNextStore() {
    eng::log("downloadNextStore");
    if (!m_batch || m_batch->count() == 0) {
        eng::log("else part");
        // Cleared before the delegate is told, so a batch that it starts from inside the call is
        // not wiped.
        m_batch = nullptr;
        m_delegate.call(&StoreDownloadDelegate::allStoreDownloaded);
        return;
    }
    eng::log("if part");
    // The entry stays in the batch while its request is in flight; onReply removes it as the first
    // entry, so nothing may reorder the batch in between.
    const std::string id = m_batch->begin()->key;
    const int version = m_batch->intValue(id);
    Server::sharedServer()->getVirtualGood(id, version, Server::Reply(this, &StoreDownloader::onReply));
}

void StoreDownloader::onReply(eng::HttpClient*, eng::HttpResponse* response) {
    if (!response || !response->isSucceed()) {
        m_batch = nullptr;  // the first failure ends a batch
        m_delegate.call(&StoreDownloadDelegate::storeDownloadFailed, std::string("-1"));
        return;
    }
    // The id comes from the request's tag, as the body does not name the store to this code.
    const std::string storeId = response->getHttpRequest() ? response->getHttpRequest()->getTag() : std::string();
    const std::string& body = response->getResponseData();
    eng::log("Store data is Content: {}", body);

    const Json::Value reply = eng::json::parseOrNull(body);
    const Json::Value* catalogue = eng::json::hasMember(reply, "errors") ? nullptr : catalogueOf(reply);
    // Text that doesn't parse, a reply with "errors" and one without records all end here, and
    // report the store's id instead of "-1".
    if (!catalogue) {
        m_batch = nullptr;
        m_delegate.call(&StoreDownloadDelegate::storeDownloadFailed, storeId);
        return;
    }
    // front() has a member to return because catalogueOf refuses an empty reply.
    logDigests(body, reply.getMemberNames().front());

    // Set before the success call and reset after it, so the flag describes this reply only while
    // the delegate is being told.
    m_lastReplySaved = Utility::saveDataToPath(body.data(), body.size(), Utility::getFilePathForStore(storeId)) > 0;
    if (!m_lastReplySaved) eng::log("The catalogue of store {} is used but not kept", storeId);
    const eng::Ref<eng::Dictionary> records = eng::json::toDictionary(*catalogue);
    // The delegate may let go of the last reference to this downloader, and the lines after the
    // call still use its members.
    eng::Ref<StoreDownloader> hold{this};
    m_delegate.call(&StoreDownloadDelegate::storeDownloadSuccess, storeId, records.get());
    m_lastReplySaved = false;
    // With stores a and b, the reply for a removes a and requests b; the reply for b empties the
    // batch, and downloadNextStore then reports the end. A single download without a batch stops
    // here.
    if (m_batch && m_batch->count() > 0) {
        m_batch->removeObjectForKey(m_batch->begin()->key);  // the store in flight, whatever the reply names
        downloadNextStore();
    }
}
