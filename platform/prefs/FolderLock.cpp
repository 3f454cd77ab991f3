/*
 * Holds an exclusive flock on a lock file for as long as its descriptor stays open, so the
 * descriptor also serves as the held flag.
 */
#include "platform/prefs/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ph {

bool FolderLock::Acquire(const std::string& folder, bool& busy, std::string& why) {
    // An earlier lock is given up first, even if the new attempt then fails.
    Release();
    busy = false;
    const std::string path = folder + "/prefs.lock";
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = "could not open the lock file '" + path + "': " + std::strerror(errno);
        return false;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        int err = errno;
        ::close(fd);
        // Only this error means another holder; for others `busy` stays false, so the caller can
        // tell them apart.
        busy = err == EWOULDBLOCK;
        why = busy ? "another instance of the game is using the data folder '" + folder + "'"
                   : "could not lock '" + path + "': " + std::strerror(err);
        return false;
    }
    fd_ = fd;
    return true;
}

void FolderLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor of the open file lets the lock go
    fd_ = -1;
}

}  // namespace ph
