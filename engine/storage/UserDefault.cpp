/*
 * Keeps settings as one JSON object in memory and copies it to a file after changes. The typed
 * setters go through set, which marks the store dirty and queues a single write on the main
 * thread; flush and the destructor write without waiting for that. Getters look the key up in the
 * same object and convert what they find or answer the caller's default. The writable folder must
 * be set before the first shared(), as the path is fixed then.
 */
#include "engine/storage/UserDefault.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Values.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Json.h"

namespace eng {

// Held by shared_ptr apart from UserDefault, so a queued write can keep a weak reference and find
// out that the settings object is gone.
struct UserDefault::Store {
    std::string path;
    Json::Value root{Json::objectValue};
    bool dirty = false;
    bool writeQueued = false;

    void load();
    bool write();
};

namespace {
std::unique_ptr<UserDefault>& sharedHolder() {
    FileUtils::shared();  // built first, so it outlives the store's last write at exit
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

double numberOf(const Json::Value& v) {
    if (v.isBool()) return v.asBool() ? 1 : 0;
    if (v.isNumeric()) return v.asDouble();
    if (v.isString()) return String(json::asText(v)).doubleValue();
    return 0;
}
}  // namespace

void UserDefault::Store::load() {
    FileUtils& files = FileUtils::shared();
    // A missing file, as on a first launch, is not damage: nothing is logged or moved aside.
    if (!files.isFileExist(path)) return;
    const auto text = files.readFile(path);
    auto value = text ? json::parse(*text) : std::nullopt;
    // Valid JSON of another kind, such as [1], counts as damaged too: the key lookups need an
    // object as the root.
    if (value && value->isObject()) {
        root = std::move(*value);
        return;
    }
    // Starting empty must not destroy what may still be recovered by hand.
    const std::string aside = path + kDamagedSuffix;
    if (std::rename(path.c_str(), aside.c_str()) == 0)
        log("User defaults were damaged and start empty; the old file is kept as {}", aside);
    else
        log("User defaults were damaged and start empty; {} could not be kept aside", path);
}

bool UserDefault::Store::write() {
    if (!dirty) return true;
    if (!FileUtils::shared().writeFileAtomically(path, json::write(root))) return false;
    dirty = false;
    return true;
}

UserDefault& UserDefault::shared() {
    ENG_MAIN_THREAD_ONLY();
    auto& instance = sharedHolder();
    if (!instance) instance = std::make_unique<UserDefault>(FileUtils::shared().getWritablePath() + kFileName);
    return *instance;
}

void UserDefault::purgeShared() { sharedHolder().reset(); }

UserDefault::UserDefault(std::string path) : m_store(std::make_shared<Store>()) {
    m_store->path = std::move(path);
    m_store->load();
}

// The queued task holds only a weak reference and may find the store gone, so a change still
// pending must be written here.
UserDefault::~UserDefault() { flush(); }

const std::string& UserDefault::path() const { return m_store->path; }

const Json::Value* UserDefault::find(std::string_view key) const {
    // Points into the store itself, so the result must not be kept across a set or delete.
    return m_store->root.find(key.data(), key.data() + key.size());
}

void UserDefault::set(std::string_view key, Json::Value value) {
    ENG_MAIN_THREAD_ONLY();
    // Indexing adds a null entry for a new key. No setter passes null, so the comparison below
    // sees a new key as a change, while setting an equal value causes no write.
    Json::Value& slot = m_store->root[std::string(key)];
    if (slot == value) return;
    slot = std::move(value);
    changed();
}

void UserDefault::changed() {
    m_store->dirty = true;
    if (m_store->writeQueued) return;
    // Three changes before the queue runs need one task: the later two find the flag set, and the
    // write takes the root as it is by then.
    m_store->writeQueued = true;
    postToMainThread([weak = std::weak_ptr<Store>(m_store)] {
        if (auto store = weak.lock()) {
            // Cleared whether or not the write succeeds, so the next change can queue another
            // attempt.
            store->writeQueued = false;
            store->write();
        }
    });
}

bool UserDefault::hasKey(std::string_view key) const { return find(key) != nullptr; }

bool UserDefault::getBoolForKey(std::string_view key, bool fallback) const {
    const Json::Value* v = find(key);
    if (!v || v->isArray() || v->isObject() || v->isNull()) return fallback;
    if (v->isString()) return String(json::asText(*v)).boolValue();
    return numberOf(*v) != 0;
}

int UserDefault::getIntegerForKey(std::string_view key, int fallback) const {
    const Json::Value* v = find(key);
    if (!v || v->isArray() || v->isObject() || v->isNull()) return fallback;
    if (v->isString()) return String(json::asText(*v)).intValue();
    const double n = std::trunc(numberOf(*v));
    // Truncation comes first, so 2147483647.5 still fits; 3000000000 gives the fallback, as
    // casting it to int would be undefined.
    if (!(n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())) return fallback;
    return static_cast<int>(n);
}

double UserDefault::getDoubleForKey(std::string_view key, double fallback) const {
    const Json::Value* v = find(key);
    if (!v || v->isArray() || v->isObject() || v->isNull()) return fallback;
    return numberOf(*v);
}

float UserDefault::getFloatForKey(std::string_view key, float fallback) const {
    return static_cast<float>(getDoubleForKey(key, fallback));
}

std::string UserDefault::getStringForKey(std::string_view key, std::string_view fallback) const {
    const Json::Value* v = find(key);
    // No conversion in this direction: a stored number 5 gives the fallback, though a stored text
    // can be read as a number.
    if (!v || !v->isString()) return std::string(fallback);
    return json::asText(*v);
}

void UserDefault::setBoolForKey(std::string_view key, bool value) { set(key, Json::Value(value)); }
void UserDefault::setIntegerForKey(std::string_view key, int value) { set(key, Json::Value(value)); }
void UserDefault::setFloatForKey(std::string_view key, float value) { setDoubleForKey(key, value); }
void UserDefault::setDoubleForKey(std::string_view key, double value) {
    // JSON has no infinity or NaN: written, they would make the whole file unreadable.
    if (!std::isfinite(value)) return log("User default {} not stored: {} is not a finite number", key, value);
    set(key, Json::Value(value));
}
void UserDefault::setStringForKey(std::string_view key, std::string_view value) {
    set(key, Json::Value(value.data(), value.data() + value.size()));
}

void UserDefault::deleteValueForKey(std::string_view key) {
    if (!find(key)) return;
    Json::Value removed;
    m_store->root.removeMember(key.data(), key.data() + key.size(), &removed);
    changed();
}

bool UserDefault::flush() { return m_store->write(); }

}  // namespace eng
