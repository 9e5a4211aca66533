/*
 * Writes a text below the writable path; no separator is added between path and name.
 */
#include "engine/storage/FileUtils.h"
#include "support/Utility.h"

bool Utility::saveData(std::string_view text, std::string_view name) {
    auto& files = eng::FileUtils::shared();
    const std::string path = files.getWritablePath() + std::string(name);
    return files.writeFileAtomically(path, text);
}
