/*
 * Resolves resource names against an ordered list of folders, and reads, replaces and removes
 * files through one shared object. Lookups join folder and name as plain text, so the setters end
 * each non-empty folder with a slash before storing it. File errors come back as an empty result,
 * false or 0, which callers must check.
 */
#include "engine/storage/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

FileUtils& FileUtils::shared() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setResourceRoot(std::string root) {
    if (!root.empty() && root.back() != '/') root += '/';
    m_resourceRoot = root;
    // Replaces the whole list, so folders added earlier are lost: set the root first, then add
    // others. The order decides which file wins: a.png directly under the root hides images/a.png.
    m_searchPaths = {root, root + "images/", root + "sounds/", root + "scenes/", root + "languages/"};
}

void FileUtils::addSearchPath(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    m_searchPaths.push_back(std::move(path));
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    m_searchPaths.clear();
    for (auto& p : paths)
        addSearchPath(std::move(p));
}

void FileUtils::setWritablePath(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    m_writablePath = std::move(path);
    createDirectories(m_writablePath);
}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return isFileExist(name) ? std::string(name) : std::string();
    for (const auto& dir : m_searchPaths) {
        std::string candidate = dir + std::string(name);
        if (isFileExist(candidate)) return candidate;
    }
    return {};
}

bool FileUtils::isFileExist(std::string_view path) const {
    struct stat st {};
    // A folder does not count as a file here, so a lookup goes on to the next search path.
    return ::stat(std::string(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> FileUtils::readFile(std::string_view path) const {
    std::ifstream in(std::string(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

bool FileUtils::writeFileAtomically(std::string_view path, std::string_view data) const {
    const std::string target(path);
    // Counted before the comparison: after failWriteNumber(2) the first write passes and the
    // second is refused, with the target untouched. The initial 0 matches no write, as the count
    // starts at 1.
    if (++m_writeCount == m_failWrite) {
        log("File write refused for a test: {}", target);
        return false;
    }
    const std::string temp = target + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("Cannot write {}", target);
        return false;
    }
    size_t written = 0;
    while (written < data.size()) {
        // One call may take only part of the data, so the loop goes on from where it stopped.
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    // The data must be on disk before the rename, or a crash could leave the target's name on
    // incomplete contents.
    const bool ok = written == data.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        log("Cannot write {}", target);
        return false;
    }
    // The rename itself becomes durable with the folder.
    const std::string dir = fs::path(target).parent_path().string();
    const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool FileUtils::removeFile(std::string_view path) const { return ::unlink(std::string(path).c_str()) == 0; }

bool FileUtils::createDirectories(std::string_view path) const {
    std::error_code ec;
    fs::create_directories(fs::path(std::string(path)), ec);
    return !ec;
}

uint64_t FileUtils::fileStamp(std::string_view path) const {
    struct stat st {};
    if (::stat(std::string(path).c_str(), &st) != 0) return 0;
    // XOR mixes the time in nanoseconds, the size and the inode, so stamps can be compared for
    // equality but do not sort by age.
    return (static_cast<uint64_t>(st.st_mtim.tv_sec) * 1000000000ull + static_cast<uint64_t>(st.st_mtim.tv_nsec)) ^
           (static_cast<uint64_t>(st.st_size) << 1) ^ static_cast<uint64_t>(st.st_ino);
}

void FileUtils::reportMissing(std::string_view kind, std::string_view name) const {
    log("Missing {}: {}", kind, name);
    if (m_missing) m_missing(kind, name);
}

}  // namespace eng
