#pragma once
#include <string>

namespace ph {

// A lock on a data folder that one process holds at a time: an advisory lock on the file
// <folder>/prefs.lock, taken without waiting and let go when released, destroyed, or when the
// process ends in any way (a killed game never leaves the folder locked). The lock file is never
// opened through a link: a link at its name is replaced by a plain file.
class FolderLock {
  public:
    FolderLock() = default;
    ~FolderLock() { Release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock on `folder`. False when another holder has it (`busy` is then true) or the
    // lock file cannot be opened; `why` says which.
    bool Acquire(const std::string& folder, bool& busy, std::string& why);
    // Lets the lock go (nothing happens when it is not held).
    void Release();
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace ph
