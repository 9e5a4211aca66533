/*
 * Turns a path into a parsed JSON tree and reads the file again only when its stamp differs from
 * the one kept with the tree. document() looks at the kept entry first, then reads, checks the
 * size, parses and stores. A failure on the way puts a short reason in the caller's error string
 * and leaves no entry for the path.
 */
#include "engine/scenefile/SceneFileCache.h"

#include <json/reader.h>

#include <sstream>

#include "engine/storage/FileUtils.h"

namespace eng {

namespace {
// Strict JSON: one object, no trailing text, no repeated keys; nesting limited so that a hostile file cannot
// exhaust the stack.
bool parse(const std::string& text, Json::Value& out, std::string& error) {
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    builder.settings_["allowComments"] = true;
    builder.settings_["stackLimit"] = 256;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &out, &error)) return true;
    } catch (const std::exception& e) {
        error = e.what();
    }
    // jsoncpp's messages span lines; the log takes one.
    for (auto& c : error)
        if (c == '\n') c = ' ';
    while (!error.empty() && error.back() == ' ')
        error.pop_back();
    return false;
}
}  // namespace

SceneFileCache& SceneFileCache::shared() {
    static SceneFileCache cache;
    return cache;
}

std::shared_ptr<const Json::Value> SceneFileCache::document(const std::string& path, std::string& error) {
    const FileUtils& files = FileUtils::shared();
    // Taken before the file is read: a rewrite in between leaves the old stamp beside the new
    // text, and the next call parses again.
    const uint64_t stamp = files.fileStamp(path);
    if (auto it = m_documents.find(path); it != m_documents.end() && it->second.stamp == stamp)
        return it->second.document;
    // Dropped before the reading, so that a file that has become unreadable or broken does not
    // leave its former tree behind.
    m_documents.erase(path);
    ++m_parses;
    auto text = files.readFile(path);
    if (!text) {
        error = "cannot be read";
        return nullptr;
    }
    if (text->size() > kMaxFileBytes) {
        error = "is larger than 4 MB";
        return nullptr;
    }
    auto document = std::make_shared<Json::Value>();
    std::string why;
    if (!parse(*text, *document, why)) {
        error = "is not valid JSON: " + why;
        return nullptr;
    }
    m_documents[path] = Entry{stamp, document};
    return document;
}

}  // namespace eng
