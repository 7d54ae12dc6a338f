/*
 * Reads whole files, replaces them through a temporary file, sweeps leftover temporaries and moves
 * files aside under a numbered name. A save goes through create, write, flush, close and rename in
 * that order, and the target changes only at the rename. The test hook is asked before each of
 * these steps and fails one by setting errno, so injected and real failures share the same error
 * paths. Messages are built from errno, so they have to be made before any cleanup call that could
 * change it.
 */
#include "platform/storage/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace rt {
namespace {

FileStepHook g_hook = nullptr;

// False with errno set when the seam fails this step.
bool Allowed(FileStep step) {
    if (!g_hook) return true;
    int e = g_hook(step);
    if (e == 0) return true;
    errno = e;
    return false;
}

std::string Why(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// a/b.json gives a, b.json gives the current folder, and /b.json gives the root rather than an
// empty string.
std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// write may take only part of the data: if 4096 of 10000 bytes go out, the next round starts at
// 4096 with 5904 left. The hook is asked on every round, and not at all for empty contents.
bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        if (!Allowed(FileStep::Write)) return false;
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal that interrupts the call before any byte was written is no failure; the same
        // part is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A result of 0 sets no errno, so one is supplied for the message.
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; failure here does not undo the write, so it is ignored.
void SyncFolder(const std::string& folder) {
    if (!Allowed(FileStep::SyncFolder)) return;
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void SetFileStepHook(FileStepHook hook) {
    g_hook = hook;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error) {
    // Non-blocking, so a FIFO in the way cannot hang us; regular files ignore the flag.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // A missing file leaves *error untouched, so a caller who starts with an empty string can
        // tell absent from unreadable.
        if (errno != ENOENT && error) *error = Why("cannot open", path);
        return std::nullopt;
    }
    struct stat st;
    // Checks the open descriptor rather than the path, so the file tested is the one that is read.
    if (::fstat(fd, &st) != 0) {
        if (error) *error = Why("cannot read", path);
        ::close(fd);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        if (error)
            *error = "cannot read " + path +
                     (S_ISDIR(st.st_mode) ? ": it is a folder" : ": not a regular file");
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    char buf[8192];
    // Reads until end of file instead of relying on the reported size. An empty file yields an
    // empty string, not nothing.
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            if (error) *error = Why("cannot read", path);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
    // The random part makes the name unique even across processes that share a pid (one
    // killed, a later one reusing its number); mkostemp creates it exclusively.
    std::string tmp = path + ".tmp-" + std::to_string(::getpid()) + "-XXXXXX";
    int fd = -1;
    // mkostemp fills in the X characters inside tmp itself, so the later rename and unlink use the
    // real name. If the hook refuses, fd stays -1 and takes the same failure path.
    if (Allowed(FileStep::Create)) fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = Why("cannot create", path + ".tmp-*");
        return false;
    }
    ::fchmod(fd, 0644);
    bool ok = WriteAll(fd, bytes);
    if (!ok && error) *error = Why("cannot write", tmp);
    // The data must be on disk before the rename; otherwise a power loss could leave the new name
    // on incomplete contents.
    if (ok && (!Allowed(FileStep::Flush) || ::fsync(fd) != 0)) {
        ok = false;
        if (error) *error = Why("cannot flush", tmp);
    }
    // The descriptor is closed even when the hook fails this step. The errno is kept aside because
    // the real close may change it.
    bool closed = Allowed(FileStep::Close);
    int closeErrno = errno;
    if (::close(fd) != 0) closed = false, closeErrno = errno;
    // Reported only when all went well so far, so the first failure keeps its message.
    if (!closed && ok) {
        ok = false;
        errno = closeErrno;
        if (error) *error = Why("cannot close", tmp);
    }
    // The temporary lies in the same folder, so the rename stays on one filesystem and swaps the
    // file in one step.
    if (ok && (!Allowed(FileStep::Rename) || ::rename(tmp.c_str(), path.c_str()) != 0)) {
        ok = false;
        if (error) *error = Why("cannot replace", path);
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    SyncFolder(FolderOf(path));
    return true;
}

// Must not run while this process is saving the same path, since temporaries with its own process
// id are removed too.
int RemoveStaleTemporaries(const std::string& path) {
    const std::string folder = FolderOf(path), prefix = NameOf(path) + ".tmp-";
    DIR* d = ::opendir(folder.c_str());
    if (!d) return 0;
    int removed = 0;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        // <pid>-<random>; names of another shape are someone else's: leave them.
        const char* digits = name.c_str() + prefix.size();
        char* end = nullptr;
        long pid = std::strtol(digits, &end, 10);
        // For save.json.tmp-1234-aB3xYz the number read is 1234 and parsing stops at the dash.
        // Zero and negative numbers are refused because kill would take them as process groups.
        if (end == digits || *end != '-' || pid <= 0) continue;
        const bool ours = pid == long(::getpid());
        // Signal 0 is not delivered and only tests for the process. ESRCH alone means it is gone;
        // a permission error means it exists under another user.
        const bool gone = ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
        if (!ours && !gone) continue;
        if (::unlink((folder + "/" + name).c_str()) == 0) ++removed;
    }
    ::closedir(d);
    return removed;
}

std::string MoveAside(const std::string& path, std::string* error) {
    // Tries the numbers 1 to 9999 in turn: with .corrupt-1 and .corrupt-2 taken, the file becomes
    // .corrupt-3.
    for (int n = 1; n < 10000; ++n) {
        std::string aside = path + ".corrupt-" + std::to_string(n);
        // A hard link never replaces an existing name, unlike rename.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            // Both names now refer to the same file; removing the old one completes the move.
            if (::unlink(path.c_str()) != 0) {
                if (error) *error = Why("cannot remove", path);
                return aside;  // the copy is safe; the original will be replaced on save
            }
            return aside;
        }
        // A taken name leads to the next number; other link errors go on to the rename below. A
        // missing source ends there with its error.
        if (errno == EEXIST) continue;
        // Filesystems without hard links: check, then rename.
        struct stat st;
        if (::lstat(aside.c_str(), &st) == 0) continue;
        if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
        if (error) *error = Why("cannot move aside", path);
        return "";
    }
    if (error) *error = "no free name to move aside " + path;
    return "";
}

}  // namespace rt
