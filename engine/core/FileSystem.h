#pragma once
// Whole-file reads and crash-safe writes for the data folder.
#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class WriteStep { TempWritten = 1, TempFlushed, BackupKept, Renamed, DirFlushed };

struct AtomicWriteOptions {
    // Keep the file being replaced as path + backupSuffix (hard link before the rename).
    std::string backupSuffix;
    // Tests stop a write after a step to simulate a crash: return false to stop there.
    std::function<bool(WriteStep)> stepHook;
    // False: failures are not logged here (the caller reports them, e.g. once per failure streak).
    bool logFailures = true;
};

class FileSystem {
public:
    // The whole file; none for a missing file and for anything that is not a regular file (a FIFO
    // or a device would block or never end).
    static std::optional<std::string> ReadFile(const std::string& path);
    // Writes a temporary file beside path (named per process, so two processes never share one),
    // flushes it to disk, keeps the old file as a backup if asked, renames over path and flushes
    // the folder. On any failure the old file stays whole.
    static bool WriteFileAtomic(const std::string& path, const std::string& data,
                                const AtomicWriteOptions& options = {});
    static bool Exists(const std::string& path);
    static bool Remove(const std::string& path);
    static bool RenameFile(const std::string& from, const std::string& to);
    static bool CreateDirectories(const std::string& path);
    static std::string Join(const std::string& a, const std::string& b);
    // An advisory lock on folder/.lock, held until UnlockFolder or the end of the process: false
    // when another process holds it. fd receives the lock's descriptor.
    static bool TryLockFolder(const std::string& folder, int& fd);
    static void UnlockFolder(int& fd);
};

} // namespace engine
