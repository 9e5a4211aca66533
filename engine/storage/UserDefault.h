#pragma once
// Small typed settings kept across launches, as one JSON object in the writable folder. Every change reaches the file
// without an explicit flush: changes made during a frame are written together at the start of the next one (the
// main-thread queue), and flush() writes at once. A store that cannot be read starts empty, its file kept aside.
// Main thread only.

#include <json/json.h>

#include <memory>
#include <string>
#include <string_view>

namespace eng {

class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.json";
    static constexpr const char* kDamagedSuffix = ".damaged";

    /// The store in the writable folder, opened on first use.
    static UserDefault& shared();
    /// Writes what is pending and closes the shared store; the next shared() opens it again (for a new writable
    /// folder, or a restart in tests).
    static void purgeShared();

    explicit UserDefault(std::string path);
    ~UserDefault();
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    // A value stored with another kind converts where it can (a number to bool is "not 0", a text to a number is
    // its leading digits); arrays, objects and absent keys give the default.
    bool getBoolForKey(std::string_view key, bool fallback = false) const;
    int getIntegerForKey(std::string_view key, int fallback = 0) const;
    float getFloatForKey(std::string_view key, float fallback = 0) const;
    double getDoubleForKey(std::string_view key, double fallback = 0) const;
    std::string getStringForKey(std::string_view key, std::string_view fallback = {}) const;
    bool hasKey(std::string_view key) const;

    void setBoolForKey(std::string_view key, bool value);
    void setIntegerForKey(std::string_view key, int value);
    void setFloatForKey(std::string_view key, float value);
    /// Infinity and NaN are not stored (logged).
    void setDoubleForKey(std::string_view key, double value);
    void setStringForKey(std::string_view key, std::string_view value);
    void deleteValueForKey(std::string_view key);

    /// Writes now when anything changed since the last write; false when the write failed (it is tried again at the
    /// next change or flush).
    bool flush();
    const std::string& path() const;

private:
    struct Store;
    const Json::Value* find(std::string_view key) const;
    void set(std::string_view key, Json::Value value);
    void changed();

    std::shared_ptr<Store> m_store;
};

}  // namespace eng
