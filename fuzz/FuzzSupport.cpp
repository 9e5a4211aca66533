/*
 * Builds one process-wide test world: a temporary folder, a manual clock, quiet logs, no audio
 * device and settings read from literal text. The folder's path sits in a single static string
 * that setUpOnce fills and dataFolder returns, so dataFolder gives an empty string until setUpOnce
 * has run.
 */
#include "fuzz/FuzzSupport.h"

#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "support/Settings.h"

namespace fuzz {

namespace {
std::string& folder() {
    static std::string path;
    return path;
}
}  // namespace

void setUpOnce() {
    static const bool done = [] {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/dexamora-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        folder() = std::string(made ? made : "/tmp") + "/";
        eng::FileUtils::shared().setWritablePath(folder());
        eng::setClock(std::make_shared<eng::ManualClock>(1'700'000'000.0));
        eng::setLogQuiet(true);
        eng::AudioEngine::setDeviceAllowed(false);
        Settings::shared().loadFromText(R"({"serverBaseURL": "http://127.0.0.1:9", "signingConstant": "c",
            "tokenSalt": "s", "pokeStoreId": "515005", "avatarStoreId": "avatars"})");
        std::atexit([] { std::filesystem::remove_all(folder()); });
        return true;
    }();
    (void)done;
}

const std::string& dataFolder() { return folder(); }

}  // namespace fuzz
