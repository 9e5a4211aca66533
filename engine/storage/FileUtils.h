#pragma once
// Files: the search paths that resolve a resource name, the writable folder, whole-file reads, and writes that replace
// a file whole or not at all.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils& shared();

    /// The folder of built resources; its subfolders images, sounds, scenes and languages are searched too.
    void setResourceRoot(std::string root);
    const std::string& resourceRoot() const { return m_resourceRoot; }
    void addSearchPath(std::string path);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }
    void setSearchPaths(std::vector<std::string> paths);

    /// Ends with a separator.
    const std::string& getWritablePath() const { return m_writablePath; }
    void setWritablePath(std::string path);

    /// The first existing file for the name along the search paths (an absolute name stands for itself); empty
    /// when there is none.
    std::string fullPathForFilename(std::string_view name) const;
    bool isFileExist(std::string_view path) const;
    std::optional<std::string> readFile(std::string_view path) const;
    /// Writes a temporary file beside the target, checks the write, syncs it and renames it over the target.
    bool writeFileAtomically(std::string_view path, std::string_view data) const;
    bool removeFile(std::string_view path) const;
    bool createDirectories(std::string_view path) const;
    /// Changes whenever the file is rewritten (modification time and size); 0 when it does not exist.
    uint64_t fileStamp(std::string_view path) const;

    /// A picture, sound, scene file or text key that was asked for and not found: logged and told to the
    /// listener (the driver lists them).
    using MissingListener = std::function<void(std::string_view kind, std::string_view name)>;
    void setMissingListener(MissingListener listener) { m_missing = std::move(listener); }
    void reportMissing(std::string_view kind, std::string_view name) const;

    /// Fault injection for tests: a write whose number (counted from 1 since the last call) equals `n` fails.
    void failWriteNumber(int n) const {
        m_failWrite = n;
        m_writeCount = 0;
    }
    /// Writes tried since the last failWriteNumber() call (or since start).
    int writesTried() const { return m_writeCount; }

private:
    std::string m_resourceRoot;
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
    MissingListener m_missing;
    mutable int m_failWrite = 0;
    mutable int m_writeCount = 0;
};

}  // namespace eng
