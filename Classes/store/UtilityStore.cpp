// The file helpers of the virtual-goods store.
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "support/SafePath.h"
#include "support/Utility.h"

// Returns the length on success and 0 on failure; writing zero bytes also gives 0, so that result
// alone does not tell the two apart.
size_t Utility::saveDataToPath(const char* data, size_t length, std::string_view path) {
    if (!data || path.empty()) return 0;
    return writeFile(path, std::string_view(data, length)) ? length : 0;
}

// An id that isSafeId rejects gives an empty path, which downloadStore treats as having no kept
// file. Id "515005" gives "file-515005" in the writable folder.
std::string Utility::getFilePathForStore(std::string_view storeId) {
    if (!SafePath::isSafeId(storeId)) return {};
    return eng::FileUtils::shared().getWritablePath() + "file-" + std::string(storeId);
}

bool Utility::writeFile(std::string_view path, std::string_view bytes) {
    if (path.empty()) return false;
    if (eng::FileUtils::shared().writeFileAtomically(path, bytes)) return true;
    eng::log("Could not write {}", path);
    return false;
}
