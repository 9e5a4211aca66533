#pragma once
// Told when a store of the catalogue, and a whole batch of stores, is ready. Watched, not owned: a delegate that is
// freed is simply no longer told.

#include <string>

#include "engine/core/Values.h"

class StoreDownloadDelegate {
public:
    virtual ~StoreDownloadDelegate() = default;
    virtual void allStoreDownloaded() = 0;
    /// Screens get a null catalogue: the records are in the store manager.
    virtual void storeDownloadSuccess(const std::string& storeId, eng::Dictionary* catalogue) = 0;
    /// "-1" when the server could not be reached.
    virtual void storeDownloadFailed(const std::string& storeId) = 0;
};
