/*
 * Runs two independent lanes of downloads, one for thumbnails and one for videos, each with its
 * own queue, request table and lock. A request enters through ask, which joins it to a pending one
 * for the same item id or queues it, and starts the lane when it is idle. startNext sends the
 * front item's key to the server; the reply reaches complete, which writes the file, records its
 * key, tells the waiting delegates and calls startNext again, so a lane keeps itself going until
 * its queue is empty.
 */
#include "store/ResourceDownloader.h"

#include "engine/net/HttpResponse.h"
#include "engine/storage/UserDefault.h"
#include "net/Server.h"
#include "store/ResourceDownloadDelegateRapper.h"
#include "store/StoreBaseItem.h"
#include "support/SafePath.h"
#include "support/Utility.h"

using Links = std::vector<eng::Ref<ResourceDownloadDelegateRapper>>;

namespace {
// PNG or JPEG by their first bytes.
bool looksLikePicture(std::string_view bytes) {
    // PNG data opens with a fixed eight-byte signature and JPEG data with FF D8 FF; an empty or
    // shorter reply matches neither.
    return bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.starts_with("\xff\xd8\xff");
}
}  // namespace

eng::Ref<ResourceDownloader> ResourceDownloader::create() {
    return eng::Ref<ResourceDownloader>{new ResourceDownloader};
}

// Counts table entries, not queue entries: the item in flight has left the queue but keeps its
// entry until complete, and several delegates waiting for one item count once.
size_t ResourceDownloader::pendingThumbs() const {
    std::lock_guard lock(m_thumbs.mutex);
    return m_thumbs.requests.size();
}

size_t ResourceDownloader::pendingZips() const {
    std::lock_guard lock(m_zips.mutex);
    return m_zips.requests.size();
}

void ResourceDownloader::downloadResourceThumb(StoreBaseItem* item, ResourceDownloadDelegate* delegate, bool big,
                                               bool hd) {
    if (!item) return;
    ask(Kind::Thumb, item, delegate, hd ? item->getHdThumbKey(big) : item->getThumbKey(big), big, hd);
}

void ResourceDownloader::downloadResourceZip(StoreBaseItem* item, ResourceDownloadDelegate* delegate) {
    if (!item) return;
    ask(Kind::Zip, item, delegate, item->getZipKey(), false, false);
}

void ResourceDownloader::ask(Kind kind, StoreBaseItem* item, ResourceDownloadDelegate* delegate, eng::String* key,
                             bool big, bool hd) {
    // `id` below refers to text inside the item, so the item must outlive the delegate calls made
    // from here.
    eng::Ref<StoreBaseItem> hold(item);
    Lane& l = lane(kind);
    const std::string& id = item->idText();
    {
        std::lock_guard lock(l.mutex);
        // A joining request adds only its link: the pending key and size stand. If small is
        // pending for item 42 and big is asked, both delegates get the small file's path.
        if (auto it = l.requests.find(id); it != l.requests.end()) {
            it->second.links.push_back(ResourceDownloadDelegateRapper::create(delegate));
            return;
        }
    }
    const Links asker{ResourceDownloadDelegateRapper::create(delegate)};
    // Both refusals are told before this call returns, and leave nothing in the table or the
    // queue.
    if (!key) return tellFailed(kind, asker, item, kRDErrorNoResourceKey);
    // The id names the item's folder: one that is no safe file name has nowhere to keep the file.
    if (!SafePath::isSafeId(id)) return tellFailed(kind, asker, item, kRDErrorDownloadFailed);
    bool idle = false;
    {
        std::lock_guard lock(l.mutex);
        // Table entry and queue entry are added under one lock, so startNext can't see one without
        // the other. A busy lane needs no start: complete will reach this entry.
        l.requests[id] = Request{asker, key->value(), hold, big, hd};
        l.queue.push_back(hold);
        idle = !l.busy;
    }
    if (idle) startNext(kind);
}

void ResourceDownloader::startNext(Kind kind) {
    Lane& l = lane(kind);
    std::string key, id;
    {
        std::lock_guard lock(l.mutex);
        // A queued item whose request is gone from the table is dropped, and the search goes on to
        // the next.
        while (!l.queue.empty()) {
            eng::Ref<StoreBaseItem> next = l.queue.front();
            l.queue.pop_front();
            if (auto it = l.requests.find(next->idText()); it != l.requests.end()) {
                key = it->second.key;
                id = next->idText();
                l.current = next;
                break;
            }
        }
        // An empty id can only mean that nothing was found, since ask lets no empty id into the
        // queue.
        l.busy = !id.empty();
        if (!l.busy) l.current = nullptr;
    }
    if (id.empty()) return;
    auto reply = kind == Kind::Thumb ? Server::Reply(this, &ResourceDownloader::onThumbReply)
                                     : Server::Reply(this, &ResourceDownloader::onZipReply);
    // Sent with the lock released: complete takes the same mutex, which is not recursive, so a
    // reply delivered from inside this call would otherwise block.
    Server::sharedServer()->getResource(key, id, std::move(reply));
}

void ResourceDownloader::onThumbReply(eng::HttpClient*, eng::HttpResponse* response) {
    complete(Kind::Thumb, response);
}

void ResourceDownloader::onZipReply(eng::HttpClient*, eng::HttpResponse* response) { complete(Kind::Zip, response); }

// Matches the reply to the lane's current item, not to anything the reply carries; this holds
// because a lane has one download in flight at a time.
void ResourceDownloader::complete(Kind kind, eng::HttpResponse* response) {
    Lane& l = lane(kind);
    const bool thumb = kind == Kind::Thumb;
    Request request;
    bool found = false;
    {
        std::lock_guard lock(l.mutex);
        const std::string id = l.current ? l.current->idText() : std::string();
        if (auto it = l.requests.find(id); l.current && it != l.requests.end()) {
            // The request leaves the table before its delegates are told, so one that asks again
            // from inside gets a new download. The lane is still marked busy then, so that request
            // is only queued, and the startNext at the end picks it up.
            request = std::move(it->second);
            l.requests.erase(it);
            found = true;
        }
        l.current = nullptr;
    }
    const bool received = response && response->isSucceed();
    if (found && received) {
        Utility::GLog(thumb ? "Resource download completed!" : "Resource zip download completed!");
        StoreBaseItem* item = request.item.get();
        const std::string path = !thumb       ? item->getFolderPath() + "vid.mp4"
                                 : request.hd ? item->getHdThumbPath(request.big)
                                              : item->getThumbPath(request.big);
        // The key is recorded only once its file is safe; a failed write leaves the old file and key in place, and
        // so does a thumbnail that is no picture (an error page served in its place).
        if ((!thumb || looksLikePicture(response->getResponseData())) &&
            Utility::writeFile(path, response->getResponseData())) {
            auto& defaults = eng::UserDefault::shared();
            // Records the key that was sent, not the item's present one: if the catalogue changed
            // meanwhile, the file is later seen as old.
            defaults.setStringForKey(thumb ? item->getSavedThumbKey(request.big) : item->getSavedZipKey(), request.key);
            defaults.flush();
            for (const auto& link : request.links) {
                if (thumb) {
                    link->call(&ResourceDownloadDelegate::thumbDownloadSuccess, item, path);
                } else {
                    link->call(&ResourceDownloadDelegate::zipDownloadSuccess, item, path);
                }
            }
        } else {
            tellFailed(kind, request.links, item, kRDErrorDownloadFailed);
        }
    } else if (found) {
        tellFailed(kind, request.links, request.item, kRDErrorDownloadFailed);
        Utility::GLog("Error Downloading resource");
    }
    // Runs after success, failure and an unmatched reply alike. It is also what clears the busy
    // mark when the queue is empty; without it, later requests would queue and never start.
    startNext(kind);
}

void ResourceDownloader::tellFailed(Kind kind, const Links& links, StoreBaseItem* item, kRDError reason) {
    for (const auto& link : links) {
        if (kind == Kind::Thumb) {
            link->call(&ResourceDownloadDelegate::thumbDownloadFailed, item, reason);
        } else {
            link->call(&ResourceDownloadDelegate::zipDownloadFailed, item, reason);
        }
    }
}
