#pragma once
// Told when an item's thumbnail or video has been downloaded. A delegate is reached only through its links, one per
// request it made; detaching it, or freeing it, cuts every one of them, so no pending download calls it afterwards.

#include <string>
#include <vector>

#include "engine/core/Object.h"

class ResourceDownloadDelegateRapper;
class StoreBaseItem;

/// Why a download gave nothing.
enum kRDError {
    kRDErrorDownloadFailed = 1,
    kRDErrorNoResourceKey = 2,  // the item names no resource for what was asked
};

class ResourceDownloadDelegate {
public:
    ResourceDownloadDelegate() = default;
    ResourceDownloadDelegate(const ResourceDownloadDelegate&) = delete;
    ResourceDownloadDelegate& operator=(const ResourceDownloadDelegate&) = delete;
    virtual ~ResourceDownloadDelegate();

    /// The latest link; null once it is gone.
    virtual ResourceDownloadDelegateRapper* getRapper() const { return m_rapper.get(); }
    /// Makes the link the latest, and one of those that detaching cuts.
    virtual void setRapper(ResourceDownloadDelegateRapper* rapper);

    virtual void thumbDownloadSuccess(StoreBaseItem* item, const std::string& path) = 0;
    virtual void thumbDownloadFailed(StoreBaseItem* item, kRDError reason) = 0;
    virtual void zipDownloadSuccess(StoreBaseItem* item, const std::string& path) = 0;
    virtual void zipDownloadFailed(StoreBaseItem* item, kRDError reason) = 0;

    /// Cuts every link of this delegate: downloads still pending no longer call it.
    void setResourceDelegateNULL();

private:
    eng::Weak<ResourceDownloadDelegateRapper> m_rapper;
    std::vector<eng::Weak<ResourceDownloadDelegateRapper>> m_links;
};
