/*
 * Finds the full path of the current language's strings file, which may first store that language.
 */
#include "engine/storage/FileUtils.h"
#include "support/LocalizationManager.h"
#include "support/Utility.h"

std::string Utility::getStringJsonFile() {
    const char* name = LocalizationManager::languageFileName(getCurrentLanguage());
    return eng::FileUtils::shared().fullPathForFilename(name);
}
