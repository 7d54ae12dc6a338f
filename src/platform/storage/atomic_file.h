#pragma once
// Whole-file reads and crash-safe replacement of small files (the store, the notifications).
#include <optional>
#include <string>

namespace rt {

// The file's bytes, or nothing when it does not exist. *error is set (and nothing returned)
// when it exists but cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error);

// Writes a temporary file beside `path`, flushes it to disk and renames it over `path`, so a
// crash at any moment leaves the old or the new contents. On failure the old file is untouched,
// the temporary file is removed and *error says why.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error);

// Moves an unreadable file aside as `path`.corrupt-<n> with the first n that is free (never
// replacing an earlier one). Returns the new name, or "" with *error set.
std::string MoveAside(const std::string& path, std::string* error);

}  // namespace rt
