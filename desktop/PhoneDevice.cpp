// The device helper (Utils), the file cache (FileCache) and the picture downloader (ImageLoader).

#include <openssl/evp.h>
#include <sys/utsname.h>

#include <filesystem>

#include "app/NativeEntries.h"
#include "desktop/Phone.h"
#include "desktop/SystemOpener.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "support/SafePath.h"

namespace desktop {

namespace fs = std::filesystem;
using eng::java::Value;

namespace {
constexpr const char* kUtils = "com/ombrelune/zentrivox/Utils";
constexpr const char* kFileCache = "com/ombrelune/zentrivox/utils/FileCache";
constexpr const char* kImageLoader = "com/ombrelune/zentrivox/ImageLoader";
// The signature of a method that takes one string and returns nothing, shared by several handlers
// below.
constexpr const char* kText = "(Ljava/lang/String;)V";

std::string osRelease() {
    // On Linux this is the kernel's release, not the distribution's version. It is empty when the
    // system call fails.
    utsname name{};
    return uname(&name) == 0 ? std::string(name.release) : std::string();
}

std::string sha512Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // EVP_Digest returns 1 on success; any other result gives an empty string instead of a hash.
    // The size is passed along, so a NUL inside the text is hashed like any other byte.
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha512(), nullptr) != 1) return {};
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    // The high half of the byte comes first: 0x3f gives '3' and then 'f'. The 64 bytes of SHA-512
    // become 128 characters.
    for (unsigned int i = 0; i < length; ++i)
        out += {hex[digest[i] >> 4], hex[digest[i] & 15]};
    return out;
}

std::string newUuid() {
    std::string hex;
    // Four numbers, padded with zeros to eight digits, make the 32 digits of a UUID. Without the
    // padding a small number would shift the positions set below.
    for (int i = 0; i < 4; ++i)
        hex += fmt::format("{:08x}", eng::random().next());
    // Digits 12 and 16 open the third and the fourth group once the dashes are in, which is where
    // a UUID carries its version and variant.
    hex[12] = '4';                             // version 4
    hex[16] = "89ab"[eng::random().below(4)];  // the variant
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

// A name inside the cache: relative, with no "." or ".." segment and no NUL.
bool isCacheName(std::string_view name) {
    // A NUL is refused because the system's file calls would end the name there.
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    // Whole segments are compared: "a/b.png" and "..a" pass, "a/../b.png" does not. This judges
    // the text alone and does not look at the disk.
    for (const auto& part : fs::path(name))
        if (part == "." || part == "..") return false;
    return true;
}
}  // namespace

// Queries are answered on the spot. initDeviceInfo returns nothing, so its facts come back through
// sendServerStats on a later frame.
void Phone::registerDevice() {
    DesktopJava& j = *m_java;
    j.add(kUtils, "initDeviceInfo", "()V", [this](const auto&) {
        // The format writes six decimals, so 1.01 is reported as "1.010000".
        const std::string version = fmt::format("{:f}", m_options.gameVersion);
        later([id = m_state.deviceId, os = osRelease(), version] {
            native::sendServerStats(id, "desktop", "Linux", os, version);
        });
        return Value{};
    });
    j.add(kUtils, "getAppId", "()Ljava/lang/String;", [](const auto&) { return Value{"com.ombrelune.zentrivox"}; });
    j.add(kUtils, "getBuildNo", "()I", [](const auto&) { return Value{1}; });
    // The saved id, the same at each launch as long as the state file lasts; getUUID below makes a
    // new one at each call.
    j.add(kUtils, "getUdid", "()Ljava/lang/String;", [this](const auto&) { return Value{m_state.deviceId}; });
    j.add(kUtils, "getUUID", "()Ljava/lang/String;", [](const auto&) { return Value{newUuid()}; });
    j.add(kUtils, "getDeviceVersion", "()Ljava/lang/String;", [](const auto&) { return Value{osRelease()}; });
    j.add(kUtils, "isConnectedToInternet", "()Z", [this](const auto&) { return Value{!isFailing(Service::Device)}; });
    // The salt comes after the text; the other order would give a different hash for the same
    // input.
    j.add(kUtils, "generateSHA512HashFromString", "(Ljava/lang/String;)Ljava/lang/String;", [](const auto& a) {
        // As on the phone: the helper asks the game for the salt and hashes the text followed by it.
        return Value{sha512Hex(textArg(a, 0) + native::sha512Salt())};
    });
    j.add(kUtils, "vibratePhone", "()V", [](const auto&) {
        eng::log("Phone: a desktop cannot vibrate");
        return Value{};
    });
    j.add(kUtils, "quitApp", "()V", [](const auto&) {
        eng::Director::shared().end();
        return Value{};
    });
    j.add(kUtils, "rateThisApp", "()V", [](const auto&) {
        eng::log("Phone: there is no store page on this computer to rate the game on");
        return Value{};
    });
    // The Java method returns nothing, so a refused address shows up in the log and the game is
    // not told.
    j.add(kUtils, "openURL", kText, [this](const auto& a) {
        if (!isFailing(Service::Device)) open(textArg(a, 0));
        return Value{};
    });
    j.add(kUtils, "sendEmail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", [this](const auto& a) {
        // The finished mailto address passes through open() and its check like any link.
        if (!isFailing(Service::Device)) open(mailtoAddress(textArg(a, 0), textArg(a, 1), textArg(a, 2)));
        return Value{};
    });
    // Both methods exist with and without a map of parameters. The signature keeps the two forms
    // apart, so they are registered separately.
    for (const char* method : {"logFlurryEvent", "logGAEvent"}) {
        // Capturing the bare pointer is enough, since it points to a string literal, which lasts
        // as long as the program.
        j.add(kUtils, method, kText, [this, method](const auto& a) {
            note(std::string(method) + " " + textArg(a, 0));
            return Value{};
        });
        j.add(kUtils, method, "(Ljava/lang/String;Ljava/util/Map;)V", [this, method](const auto& a) {
            note(std::string(method) + " " + textArg(a, 0) + " " + eng::java::describe(a[1]));
            return Value{};
        });
    }
    j.add(kUtils, "logGAInAppEvent", "(Ljava/lang/String;Ljava/lang/String;FLjava/lang/String;Ljava/lang/String;)V",
          [this](const auto& a) {
              // The third argument is a float, so it is written by describe() and not read as
              // text. The line holds the first four of the five arguments.
              note("logGAInAppEvent " + textArg(a, 0) + " " + textArg(a, 1) + " " + eng::java::describe(a[2]) + " " +
                   textArg(a, 3));
              return Value{};
          });
}

void Phone::registerFiles() {
    DesktopJava& j = *m_java;
    eng::FileUtils& files = eng::FileUtils::shared();
    // Made at registration, so the picture folder is there before the game gets a path into it.
    files.createDirectories(cachePath("fbpics"));
    j.add(kFileCache, "getCacheDir", "()Ljava/lang/String;",
          [this](const auto&) { return isFailing(Service::Files) ? Value{} : Value{cachePath("")}; });
    j.add(kFileCache, "getCacheFilePath", "(Ljava/lang/String;)Ljava/lang/String;", [this](const auto& a) {
        // Builds a path without touching the disk; whether the file exists is a separate question
        // to cacheFileExists.
        return isFailing(Service::Files) || !isCacheName(textArg(a, 0)) ? Value{} : Value{cachePath(textArg(a, 0))};
    });
    j.add(kFileCache, "getCacheFBPicFilePath", "(Ljava/lang/String;)Ljava/lang/String;", [this](const auto& a) {
        const std::string& id = textArg(a, 0);
        // The id becomes a file name, so it must pass isSafeId first: the id 812 gives
        // phone/cache/fbpics/812.png under the writable folder.
        return isFailing(Service::Files) || !SafePath::isSafeId(id) ? Value{}
                                                                    : Value{cachePath("fbpics/" + id + ".png")};
    });
    // Serves both queries below, so both expect a full path, not a name or an id. The extra
    // boolean of cacheFileExists is not read.
    const auto exists = [this](const auto& a) {
        const std::string& path = textArg(a, 0);
        return Value{!isFailing(Service::Files) && insideSandbox(path) && eng::FileUtils::shared().isFileExist(path)};
    };
    j.add(kFileCache, "cacheFileExists", "(Ljava/lang/String;Z)Z", exists);
    j.add(kFileCache, "cacheFbPicFileExists", "(Ljava/lang/String;)Z", exists);
    j.add(kFileCache, "deleteFile", "(Ljava/lang/String;)Z", [this](const auto& a) {
        const std::string& path = textArg(a, 0);
        if (isFailing(Service::Files) || !insideSandbox(path)) return Value{false};
        std::error_code ec;
        // A folder goes with all it holds. remove_all returns the number removed, so a missing
        // file answers false. On an error it returns the largest possible number, which is above
        // 0, and hence the error code is tested as well.
        return Value{fs::remove_all(path, ec) > 0 && !ec};
    });
    j.add(kFileCache, "deleteFBPicCacheFiles", "()Z", [this](const auto&) {
        if (isFailing(Service::Files)) return Value{false};
        std::error_code ec;
        fs::remove_all(cachePath("fbpics"), ec);
        // The emptied folder is made again at once, so that later pictures find it; the answer to
        // the game is the result of this step.
        return Value{eng::FileUtils::shared().createDirectories(cachePath("fbpics"))};
    });
    j.add(kFileCache, "createFolderPath", kText, [this](const auto& a) {
        if (!isFailing(Service::Files) && insideSandbox(textArg(a, 0)))
            eng::FileUtils::shared().createDirectories(textArg(a, 0));
        return Value{};
    });
    j.add(kFileCache, "copyItems", "(Ljava/lang/String;Ljava/lang/String;)V", [this](const auto& a) {
        // Source and target are both checked, so a copy can neither read from outside the writable
        // folder nor write there.
        if (isFailing(Service::Files) || !insideSandbox(textArg(a, 0)) || !insideSandbox(textArg(a, 1))) return Value{};
        std::error_code ec;
        // Folders are copied with their contents, and files already at the target are replaced. An
        // error lands in `ec` instead of being thrown, and the game hears nothing of it.
        fs::copy(textArg(a, 0), textArg(a, 1), fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        if (ec) eng::log("Phone: copying {} failed: {}", textArg(a, 0), ec.message());
        return Value{};
    });
}

void Phone::registerPictures() {
    // Downloads a picture to the path given and answers through imageDownloaded with the handle
    // and path that came in, whether it worked or not.
    m_java->add(kImageLoader, "getIcon", "(Ljava/lang/String;Ljava/lang/String;I)V", [this](const auto& a) {
        const std::string url = textArg(a, 0), path = textArg(a, 1);
        const int handle = intArg(a, 2);
        // Holds the flag and not `this`, because the response can arrive after the Phone is gone;
        // the answer is then dropped.
        const auto answer = [alive = m_alive, handle, path](bool ok) {
            if (*alive) native::imageDownloaded(ok, handle, path);
        };
        // The path is checked before the request is made, so a refused one costs no download. The
        // refusal still comes on a later frame, as a real answer would.
        if (isFailing(Service::Pictures) || !insideSandbox(path)) {
            later([answer] { answer(false); });
            return Value{};
        }
        eng::Ref<eng::HttpRequest> request = eng::HttpRequest::create();
        request->setUrl(url);
        request->setRequestType(eng::HttpRequest::Type::Get);
        request->setResponseCallback([answer, path](eng::HttpClient*, eng::HttpResponse* response) {
            eng::FileUtils& files = eng::FileUtils::shared();
            // As a phone's image loader, it keeps only what decodes as a picture: an error page is no picture.
            int width = 0, height = 0;
            std::vector<uint8_t> pixels;
            // The chain stops at its first failure, so nothing is written unless the response
            // succeeded and decoded. The decoded pixels serve as a test and are dropped; the file
            // gets the bytes as they were received.
            const bool ok = response && response->isSucceed() &&
                            eng::TextureCache::decode(response->getResponseData(), width, height, pixels) &&
                            files.createDirectories(fs::path(path).parent_path().string()) &&
                            files.writeFileAtomically(path, response->getResponseData());
            answer(ok);
        });
        eng::HttpClient::shared().send(request);
        return Value{};
    });
}

}  // namespace desktop
