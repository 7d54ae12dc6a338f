#pragma once
// Whole-file reads and crash-safe replacement of small files (the store, the notifications).
#include <optional>
#include <string>

namespace rt {

// The file's bytes, or nothing when it does not exist. *error is set (and nothing returned)
// when it exists but cannot be read, or is not a regular file (a folder, a FIFO, a device):
// the open never blocks.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error);

// Writes a temporary file beside `path` (`path`.tmp-<pid>-<random>, created exclusively),
// flushes it to disk and renames it over `path`, so a crash at any moment leaves the old or
// the new contents. On failure the old file is untouched, the temporary file is removed and
// *error says why.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error);

// Removes temporaries of `path` left by a save that was killed: those of processes that no
// longer run, and those carrying our own process id (we have no save under way). Returns how
// many were removed.
int RemoveStaleTemporaries(const std::string& path);

// Moves an unreadable file aside as `path`.corrupt-<n> with the first n that is free (never
// replacing an earlier one). Returns the new name, or "" with *error set.
std::string MoveAside(const std::string& path, std::string* error);

// Test seam: the steps of WriteFileAtomically. A hook returning an errno value makes that step
// fail with it; 0 lets it run. The hook may also end the process, to stand for a crash.
enum class FileStep { Create, Write, Flush, Close, Rename, SyncFolder };
using FileStepHook = int (*)(FileStep);
void SetFileStepHook(FileStepHook hook);  // null: no faults

}  // namespace rt
