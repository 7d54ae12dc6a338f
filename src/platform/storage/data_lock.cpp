#include "platform/storage/data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/storage/safe_open.h"

namespace rt {

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) ::close(fd_);  // releases the lock
}

bool DataDirLock::Acquire(const std::string& folder, std::string* error) {
    const std::string path = folder + "/lock";
    holder_ = 0;
    busy_ = false;
    // Only a plain file of our own making locks anything: a link, a FIFO or a folder there
    // would leave two games writing one folder.
    std::string why;
    int fd = OpenDataFile(path, O_RDWR | O_CREAT, &why);
    if (fd < 0) {
        if (error) *error = "cannot lock the data folder " + folder + ": " + why;
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        char buf[32] = {};
        const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
        ::close(fd);
        if (e != EWOULDBLOCK) {
            if (error) *error = "cannot lock the data folder " + folder + ": " + std::strerror(e);
            return false;
        }
        busy_ = true;
        holder_ = n > 0 ? std::strtol(buf, nullptr, 10) : 0;
        if (error)
            *error = "the data folder " + folder + " is in use by " +
                     (holder_ > 0 ? "process " + std::to_string(holder_) : "another process");
        return false;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // The lock holds without the note; a second game just cannot name us.
    }
    fd_ = fd;
    return true;
}

}  // namespace rt
