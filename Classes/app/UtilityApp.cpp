// The Utility helpers that build screens or choose what the app loads at launch.
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/storage/FileUtils.h"
#include "support/Utility.h"

namespace {
// The engine's language numbers, by two-letter code.
constexpr std::string_view kLanguageCodes[] = {"en", "zh", "fr", "it", "de", "es", "nl",
                                               "ru", "ko", "ja", "hu", "pt", "ar", "tr"};
}  // namespace

int Utility::languageNumberForCode(std::string_view code) {
    for (size_t i = 0; i < std::size(kLanguageCodes); ++i)
        if (kLanguageCodes[i] == code) return static_cast<int>(i);
    return 0;
}

eng::Ref<eng::String> Utility::getStringJsonFile() {
    const char* file = "en.json";
    switch (getCurrentLanguage()) {
        case 2:
            file = "fr.json";
            break;
        case 3:
            file = "it.json";
            break;
        case 4:
            file = "de.json";
            break;
        case 12:
            file = "ar.json";
            break;
        default:
            break;
    }
    return eng::String::create(eng::FileUtils::shared().fullPathForFilename(file));
}

eng::Ref<eng::Node> Utility::getSplashScreen() {
    return eng::SceneReader::create()->readNodeGraphFromFile("splash-screen.ccbi");
}

void Utility::preLoadAllCCBs() {
    // pending: the main screens (main menu, leaderboard, poke shop, account, connect popup) are warmed up here as they
    // land; each is built once from its file and dropped.
}
