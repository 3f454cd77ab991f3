#include "platform/prefs/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ph {
namespace {

PrefsResult Failure(const char* what, const std::string& file, int err) {
    return {false, std::string(what) + " '" + file + "': " + std::strerror(err)};
}

// "a/b" gives "a", "b" gives "." and "/b" gives "/", so there is always a folder that can be
// opened.
std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take fewer bytes than offered: if 4 of 10 went out, the loop goes on with the
        // other 6.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

std::string TemporaryPathFor(const std::string& path) {
    return path + ".tmp";
}

PrefsResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string temp = TemporaryPathFor(path);
    // Whatever stands at the temporary name (a file an earlier save left, or a link planted
    // there) goes first, and the new file must be made afresh: a save never writes through a
    // link into another file.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT)
        return Failure("could not remove the old temporary file", temp, errno);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return Failure("could not create temporary file", temp, errno);

    auto abandon = [&](const char* what) {
        int err = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return Failure(what, temp, err);
    };
    if (!WriteAll(fd, bytes)) return abandon("could not write");
    if (::fsync(fd) != 0) return abandon("could not sync");
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return abandon("could not close");
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return {false, "could not rename '" + temp + "' to '" + path + "': " + std::strerror(err)};
    }

    // Without this the rename may still be lost in a power cut, bringing back the old file.
    const std::string folder = FolderOf(path);
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return Failure("could not open folder", folder, errno);
    int synced = ::fsync(dir);
    int err = errno;
    ::close(dir);
    if (synced != 0) return Failure("could not sync folder", folder, err);
    return {};
}

}  // namespace ph
