#pragma once
// One game per data folder: an advisory lock on `<folder>/lock`, held for the life of the
// object (the system drops it when the process ends, however it ends). The file holds the
// holder's process id, so a second game can say who has the folder.
#include <string>

namespace rt {

class DataDirLock {
  public:
    DataDirLock() = default;
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    // True when we now hold the folder. False with *error ("... is in use by process N") when
    // another game holds it, or when the lock file cannot be made or opened as a plain file
    // (a folder, a symbolic link, a FIFO, another user's file, a read-only folder): then
    // nothing excludes a second game, and the caller must not save.
    bool Acquire(const std::string& folder, std::string* error);
    bool held() const { return fd_ >= 0; }
    // Acquire failed because another game holds the folder (not for want of a lock file).
    bool busy() const { return busy_; }
    // That game's process id; 0 when it is not known.
    long holder() const { return holder_; }

  private:
    int fd_ = -1;
    long holder_ = 0;
    bool busy_ = false;
};

}  // namespace rt
