#pragma once
// Whether an item's saved files are current: a file is current while the resource key it came from is the one that
// the catalogue names now.

#include <string>

class StoreBaseItem;

class ResourceUtil {
public:
    /// False when the item names no such resource.
    static bool isThumbOld(const StoreBaseItem* item, bool big);
    static bool isHdThumbOld(const StoreBaseItem* item, bool big);
    static bool isResourceOld(const StoreBaseItem* item);

    /// The file's path when it exists and is current; else the empty text.
    static std::string getResourceThumbPath(const StoreBaseItem* item, bool big);
    static std::string getHdResourceThumbPath(const StoreBaseItem* item, bool big);
    /// The item's folder (ending in "/") when its video is current and complete; else the empty text.
    static std::string getResourceZipPath(const StoreBaseItem* item);
};
