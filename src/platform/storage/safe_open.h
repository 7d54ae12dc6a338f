#pragma once
// Opening files so that nothing in their place can hang or redirect the game: a FIFO would
// block the open, and a symbolic link in the data folder would make us write wherever it
// points.
#include <cstdio>
#include <string>

namespace rt {

// A file of the data folder (log, analytics): opened with `flags` (O_WRONLY | O_APPEND |
// O_CREAT and the like) without following a symbolic link and without blocking. Anything but
// a regular file is refused. Returns the descriptor, or -1 with "PATH: reason" in *error.
int OpenDataFile(const std::string& path, int flags, std::string* error);

// The same for a file the game appends to (log, analytics), as a stream; null with
// "PATH: reason" in *error.
std::FILE* OpenDataFileToAppend(const std::string& path, std::string* error);

// A file the command line names (summary, road log, interface tree): created or emptied for
// writing, links followed (the player chose the path), the open never blocking. Regular files
// and devices (/dev/null, /dev/full) are taken; so is a pipe that is our own standard output
// or error (/dev/stdout in a pipeline). A FIFO, socket or folder is refused. Returns the
// descriptor, or -1 with the reason alone (no path) in *why.
int OpenOutputFile(const std::string& path, std::string* why);

// The check OpenOutputFile makes, on a path that exists: "" when it may be written, else the
// reason ("it is a folder", "not a regular file (a FIFO)").
std::string OutputKindProblem(const std::string& path);

}  // namespace rt
