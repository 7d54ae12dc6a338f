#include "platform/storage/safe_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rt {
namespace {

std::string KindName(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "not a regular file (a FIFO)";
    if (S_ISSOCK(mode)) return "not a regular file (a socket)";
    if (S_ISBLK(mode)) return "not a regular file (a block device)";
    if (S_ISCHR(mode)) return "not a regular file (a device)";
    return "not a regular file";
}

// The same open file as our stdout or stderr: writing there is writing to our own output.
bool IsOwnStandardStream(const struct stat& st) {
    for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat own;
        if (::fstat(fd, &own) == 0 && own.st_dev == st.st_dev && own.st_ino == st.st_ino)
            return true;
    }
    return false;
}

std::string ProblemWith(const struct stat& st) {
    if (S_ISREG(st.st_mode) || S_ISCHR(st.st_mode)) return "";
    if ((S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) && IsOwnStandardStream(st)) return "";
    return KindName(st.st_mode);
}

// Writes after the open may block as usual; only the open itself must not.
void Blocking(int fd) {
    const int fl = ::fcntl(fd, F_GETFL);
    if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
}

}  // namespace

int OpenDataFile(const std::string& path, int flags, std::string* error) {
    int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int e = errno;
        struct stat st;
        std::string why = std::strerror(e);
        // ELOOP is how O_NOFOLLOW says "a link"; ENXIO is a FIFO no one reads.
        if (::lstat(path.c_str(), &st) == 0)
            why = S_ISLNK(st.st_mode) ? "it is a symbolic link" : KindName(st.st_mode);
        if (error) *error = path + ": " + why;
        return -1;
    }
    struct stat st;
    std::string why;
    if (::fstat(fd, &st) != 0)
        why = std::strerror(errno);
    else if (!S_ISREG(st.st_mode))
        why = KindName(st.st_mode);
    if (!why.empty()) {
        if (error) *error = path + ": " + why;
        ::close(fd);
        return -1;
    }
    Blocking(fd);
    return fd;
}

std::FILE* OpenDataFileToAppend(const std::string& path, std::string* error) {
    const int fd = OpenDataFile(path, O_WRONLY | O_APPEND | O_CREAT, error);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, "a");
    if (!f) {
        if (error) *error = path + ": " + std::strerror(errno);
        ::close(fd);
    }
    return f;
}

std::string OutputKindProblem(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return "";
    return ProblemWith(st);
}

int OpenOutputFile(const std::string& path, std::string* why) {
    // Checked before the open: O_TRUNC must not touch what is refused, and a FIFO with a
    // reader would otherwise open fine.
    if (std::string problem = OutputKindProblem(path); !problem.empty()) {
        if (why) *why = problem;
        return -1;
    }
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                    0644);
    if (fd < 0) {
        // A FIFO put there since the check and no reader: the open says ENXIO.
        if (why) *why = errno == ENXIO ? KindName(S_IFIFO) : std::strerror(errno);
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        if (why) *why = std::strerror(errno);
        ::close(fd);
        return -1;
    }
    if (std::string problem = ProblemWith(st); !problem.empty()) {
        if (why) *why = problem;
        ::close(fd);
        return -1;
    }
    Blocking(fd);
    return fd;
}

}  // namespace rt
