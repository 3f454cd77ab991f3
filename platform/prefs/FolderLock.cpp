#include "platform/prefs/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ph {
namespace {

// The lock file, opened without following a link at its name: a link planted there is replaced
// by a plain file (its target is never made or touched). -1 with errno on failure.
int OpenLockFile(const std::string& path) {
    constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(path.c_str(), kFlags | O_CREAT, 0644);
    if (fd >= 0 || errno != ELOOP) return fd;
    if (::unlink(path.c_str()) != 0) return -1;
    fd = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0644);
    // Another game made the file in between: that one is the folder's lock file.
    if (fd < 0 && errno == EEXIST) fd = ::open(path.c_str(), kFlags);
    return fd;
}

}  // namespace

bool FolderLock::Acquire(const std::string& folder, bool& busy, std::string& why) {
    Release();
    busy = false;
    const std::string path = folder + "/prefs.lock";
    int fd = OpenLockFile(path);
    if (fd < 0) {
        why = "could not open the lock file '" + path + "': " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = "the lock file '" + path + "' is not a regular file";
        return false;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        int err = errno;
        ::close(fd);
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
