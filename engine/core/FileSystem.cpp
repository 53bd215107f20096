#include "engine/core/FileSystem.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

std::optional<std::string> FileSystem::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

namespace {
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
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Cannot write {0}: {1}", tmp, std::strerror(errno));
        return false;
    }
    if (!WriteAll(fd, data)) {
        Log::Error("Cannot write {0}: {1}", tmp, std::strerror(errno));
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    if (!proceed(WriteStep::TempWritten)) {
        ::close(fd);
        return false;
    }
    if (::fsync(fd) != 0) {
        Log::Error("Cannot flush {0}: {1}", tmp, std::strerror(errno));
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
        std::string bakTmp = bak + ".tmp";
        ::unlink(bakTmp.c_str());
        if (::link(path.c_str(), bakTmp.c_str()) == 0) {
            if (::rename(bakTmp.c_str(), bak.c_str()) != 0) ::unlink(bakTmp.c_str());
        } else {
            Log::Warning("Cannot keep backup {0}: {1}", bak, std::strerror(errno));
        }
        if (!proceed(WriteStep::BackupKept)) return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        Log::Error("Cannot replace {0}: {1}", path, std::strerror(errno));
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
    return !ec || fs::is_directory(path);
}
std::string FileSystem::Join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    return (fs::path(a) / b).string();
}

} // namespace engine
