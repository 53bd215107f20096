/*
 * Wraps file access so that most failures come back as a false or empty result, with a log line in
 * some cases. The central piece is the atomic write: the data goes to a temporary file, is
 * flushed, and only then takes the real name by a rename, after which the folder is flushed. A
 * step hook can stop that sequence between stages. The folder lock is a separate service whose
 * state lives in the caller's descriptor.
 */
#include "engine/core/FileSystem.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

std::optional<std::string> FileSystem::ReadFile(const std::string& path) {
    std::error_code ec;
    auto status = fs::status(path, ec);
    if (ec || !fs::exists(status)) return std::nullopt;
    if (!fs::is_regular_file(status)) {
        Log::Warning("Not a regular file, not read: {0}", path);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file sets a fail state on ss, not on in, so it yields an empty string rather than
    // none.
    if (in.bad()) return std::nullopt;
    return ss.str();
}

namespace {
// write may accept only part of the data: if 6 of 10 bytes go through, the next call sends the
// last 4 from offset 6. An interrupted call is retried.
bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}
// A rename changes the folder, so the folder itself must be flushed for the new name to survive a
// power loss. A bare file name has an empty parent, which means the current folder.
void FlushDir(const std::string& path) {
    std::string dir = fs::path(path).parent_path().string();
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

bool FileSystem::WriteFileAtomic(const std::string& path, const std::string& data,
                                 const AtomicWriteOptions& options) {
    auto proceed = [&](WriteStep s) { return !options.stepHook || options.stepHook(s); };
    // Reads errno, so it must run before close or unlink, which may overwrite it.
    auto fail = [&](const char* what, const std::string& file) {
        if (options.logFailures)
            Log::Error("Cannot {0} {1}: {2}", what, file, std::strerror(errno));
    };
    // Placed beside the target because rename cannot cross file systems.
    std::string tmp = path + ".tmp-" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        fail("write", tmp);
        return false;
    }
    if (!WriteAll(fd, data)) {
        fail("write", tmp);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    // A stop by the hook leaves the temporary file on disk, just as a crash would.
    if (!proceed(WriteStep::TempWritten)) {
        ::close(fd);
        return false;
    }
    // The data must reach the disk before the rename; otherwise a power loss could leave the real
    // name on incomplete content.
    if (::fsync(fd) != 0) {
        fail("flush", tmp);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    ::close(fd);
    if (!proceed(WriteStep::TempFlushed)) return false;
    if (!options.backupSuffix.empty() && Exists(path)) {
        // The backup is a second name for the current file, so no moment exists without a whole
        // file at `path`.
        std::string bak = path + options.backupSuffix;
        // link refuses an existing name, so the new backup is linked under a temporary name and
        // renamed over the old one. A failure here only warns, and the write goes on.
        std::string bakTmp = bak + ".tmp";
        ::unlink(bakTmp.c_str());
        if (::link(path.c_str(), bakTmp.c_str()) == 0) {
            if (::rename(bakTmp.c_str(), bak.c_str()) != 0) {
                Log::Warning("Cannot keep backup {0}: {1}", bak, std::strerror(errno));
                ::unlink(bakTmp.c_str());
            }
        } else {
            Log::Warning("Cannot keep backup {0}: {1}", bak, std::strerror(errno));
        }
        if (!proceed(WriteStep::BackupKept)) return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        fail("replace", path);
        ::unlink(tmp.c_str());
        return false;
    }
    if (!proceed(WriteStep::Renamed)) return false;
    FlushDir(path);
    proceed(WriteStep::DirFlushed);
    return true;
}

bool FileSystem::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}
bool FileSystem::Remove(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}
bool FileSystem::RenameFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) Log::Error("Cannot rename {0} to {1}: {2}", from, to, ec.message());
    return !ec;
}
bool FileSystem::CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // An existing folder is a success, even when the call reported an error.
    return !ec || fs::is_directory(path);
}
bool FileSystem::TryLockFolder(const std::string& folder, int& fd) {
    // Drops a lock held through fd, so fd must be negative or a descriptor from an earlier call.
    UnlockFolder(fd);
    std::string path = Join(folder, ".lock");
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A folder we cannot lock is one we cannot write either; the save reports that itself.
        Log::Warning("Cannot open the folder lock {0}: {1}", path, std::strerror(errno));
        // Returns true with fd still negative, so true alone does not prove that a lock is held.
        return true;
    }
    // LOCK_NB makes a held lock fail at once instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        fd = -1;
        return false;
    }
    return true;
}

void FileSystem::UnlockFolder(int& fd) {
    if (fd < 0) return;
    ::close(fd); // closing drops the lock
    // Makes a second unlock do nothing, rather than close a descriptor number that has since been
    // reused.
    fd = -1;
}

std::string FileSystem::Join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    return (fs::path(a) / b).string();
}

} // namespace engine
