#include "platform/prefs/Prefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/FolderLock.h"
#include "platform/prefs/PrefsFormat.h"

namespace ph {
namespace {

constexpr const char* kFileName = "prefs.json";

struct Store {
    PrefsMap values;
    std::string path;       // empty while memory-only
    std::string openError;  // why the last Open left the store memory-only
    bool dirty = false;
    FolderLock lock;  // held while the store saves to a folder, so one process writes it
    Prefs::SavedListener onSaved;
};

Store& S() {
    // Made on first use, so code that runs during static initialization can already call in.
    static Store store;
    return store;
}

template <class T>
void Set(std::string_view key, T value) {
    Store& s = S();
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        s.values.emplace(std::string(key), PrefsValue(std::move(value)));
    } else {
        // Null when the key holds another type, so setting int 3 over float 3 counts as a change
        // and replaces the value along with its type.
        auto* held = std::get_if<T>(&it->second);
        // Floats compare by bits so that -0 replacing 0 (or one NaN replacing another) still saves.
        if constexpr (std::is_same_v<T, float>) {
            if (held && std::memcmp(held, &value, sizeof value) == 0) return;
        } else {
            if (held && *held == value) return;
        }
        it->second = std::move(value);
    }
    s.dirty = true;
}

// A missing key and a key of another type both give null, which is why GetInt on a stored float
// returns the default. The pointer is good only until the entry is changed or erased.
template <class T>
const T* Find(std::string_view key) {
    auto it = S().values.find(key);
    return it == S().values.end() ? nullptr : std::get_if<T>(&it->second);
}

// Moves a damaged file out of the way so the next save does not destroy what the user had; the
// values that could still be read stay in the store.
void MoveAside(const std::string& path, const std::string& reason, size_t kept) {
    namespace fs = std::filesystem;
    const std::string keptText = kept ? "kept the " + std::to_string(kept) + " values it could read"
                                      : "started with empty preferences";
    std::error_code ec;
    // Takes the first free number so that earlier damaged copies survive: with ".corrupt-1"
    // present, the file becomes ".corrupt-2".
    for (int n = 1; n < 10000; ++n) {
        std::string aside = path + ".corrupt-" + std::to_string(n);
        if (fs::exists(aside, ec)) continue;
        fs::rename(path, aside, ec);
        if (!ec) {
            Log::Warning("Preferences file '" + path + "' is damaged (" + reason +
                         "); moved it to '" + aside + "' and " + keptText);
            return;
        }
        // A failed rename ends the search with its reason in `ec`; running out of names leaves
        // `ec` clear, and the warning below tells the two apart.
        break;
    }
    Log::Warning("Preferences file '" + path + "' is damaged (" + reason +
                 ") and could not be moved aside (" + (ec ? ec.message() : "no free name") + "); " +
                 keptText + " and the next save replaces it");
}

// What stands at a path instead of a file, for the message that refuses it.
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a file";
}

// Reads the preference file. Only a regular file of at most kMaxPrefsFileBytes is read: a pipe
// would block the start and a device (a link to /dev/zero) would read until memory runs out. The
// open does not wait for a pipe's writer, and the read stops past the limit even when the file
// grows meanwhile.
PrefsResult ReadFile(const std::string& path, std::string& out, bool& exists) {
    exists = false;
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        return {false, "could not open '" + path + "': " + std::strerror(errno)};
    }
    exists = true;
    auto fail = [&](std::string why) {
        ::close(fd);
        return PrefsResult{false, std::move(why)};
    };
    auto unreadable = [&] {
        return fail("could not read '" + path + "': " + std::strerror(errno));
    };
    auto tooLarge = [&](uint64_t bytes) {
        return fail("'" + path + "' is " + std::to_string(bytes) + " bytes, more than the " +
                    std::to_string(kMaxPrefsFileBytes) + " a preferences file may hold");
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) return unreadable();
    if (!S_ISREG(st.st_mode))
        return fail("'" + path + "' is not a regular file (" + KindOf(st.st_mode) + ")");
    if (static_cast<uint64_t>(st.st_size) > kMaxPrefsFileBytes)
        return tooLarge(static_cast<uint64_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return unreadable();
        }
        out.append(buffer, static_cast<size_t>(n));
        if (out.size() > kMaxPrefsFileBytes) return tooLarge(out.size());
    }
    ::close(fd);
    return {};
}

}  // namespace

void Prefs::SetInt(std::string_view key, int32_t value) {
    Set<int32_t>(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Set<float>(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Set<std::string>(key, std::string(value));
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) {
    const int32_t* v = Find<int32_t>(key);
    return v ? *v : defaultValue;
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

bool Prefs::HasKey(std::string_view key) {
    return S().values.find(key) != S().values.end();
}

void Prefs::DeleteKey(std::string_view key) {
    auto it = S().values.find(key);
    // Deleting a key that is not there leaves the store clean and spares a write.
    if (it == S().values.end()) return;
    S().values.erase(it);
    S().dirty = true;
}

void Prefs::DeleteAll() {
    if (S().values.empty()) return;
    S().values.clear();
    S().dirty = true;
}

PrefsResult Prefs::Flush() {
    Store& s = S();
    if (s.path.empty()) {
        std::string why = s.openError.empty() ? "no data directory was opened" : s.openError;
        return {false, "preferences are memory-only: " + why};
    }
    if (!s.dirty) return {};
    const std::string bytes = EncodePrefs(s.values);
    // A file the next start could not read back is not written: the last good one stays.
    if (bytes.size() > kMaxPrefsFileBytes)
        return {false, "the preferences take " + std::to_string(bytes.size()) +
                           " bytes, more than the " + std::to_string(kMaxPrefsFileBytes) +
                           " a preferences file may hold"};
    PrefsResult r = WriteFileAtomically(s.path, bytes);
    if (!r.ok) return r;
    s.dirty = false;
    if (s.onSaved) s.onSaved(s.path, bytes);
    return r;
}

PrefsResult Prefs::Open(const std::string& dataDir) {
    Close();
    Store& s = S();
    auto fail = [&s](std::string why) {
        // Kept so that a later Flush can repeat why nothing is saved.
        s.openError = why;
        return PrefsResult{false, std::move(why)};
    };
    if (dataDir.empty()) return fail("the data directory name is empty");

    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) return fail("could not create data folder '" + dataDir + "': " + ec.message());

    // A second game on the same folder reads the saved values but never writes: two writers
    // would each replace the file with their own state and lose the other's progress.
    bool busy = false;
    std::string lockProblem;
    // Only a lock held elsewhere stops saving. When the lock file itself cannot be used, `busy` is
    // false and Open carries on with a warning.
    if (!s.lock.Acquire(dataDir, busy, lockProblem) && !busy)
        Log::Warning("Preferences are saved without a lock: " + lockProblem);

    const std::string path = dataDir + "/" + kFileName;
    std::string text;
    bool exists = false;
    // The path is still unset here, so a later Flush is refused rather than replacing a file that
    // exists but could not be read.
    if (PrefsResult r = ReadFile(path, text, exists); !r.ok) return fail(r.error);
    bool damaged = false;
    if (exists) {
        PrefsResult parsed = DecodePrefs(text, s.values);
        damaged = !parsed.ok;
        // While another process holds the lock, the damaged file is left where it is, since moving
        // it could disturb that process.
        if (damaged && !busy) MoveAside(path, parsed.error, s.values.size());
    }
    // Reported only after loading: the values stay readable while the empty path makes Flush fail
    // with this reason.
    if (busy) return fail(lockProblem + ", so this one reads the saved values but does not save");

    s.path = path;
    // What was kept of a damaged file is written back at once, so it is on disk again.
    if (damaged && !s.values.empty()) {
        // Loading does not mark the store dirty, and Flush skips a clean store. If this save fails
        // the flag stays set for the next one.
        s.dirty = true;
        if (PrefsResult r = Flush(); !r.ok)
            Log::Warning("Preferences kept from a damaged file were not saved yet: " + r.error);
    }
    return {};
}

// The saved listener is not reset, so it stays in place across Close and a later Open.
void Prefs::Close() {
    Store& s = S();
    s.values.clear();
    s.path.clear();
    s.openError.clear();
    s.dirty = false;
    s.lock.Release();
}

const std::string& Prefs::filePath() {
    return S().path;
}
bool Prefs::dirty() {
    return S().dirty;
}
// Refers to the live store, so later sets, deletions and Close show through it.
const PrefsMap& Prefs::values() {
    return S().values;
}

nlohmann::json Prefs::ToJson() {
    nlohmann::json out = nlohmann::json::object();
    // visit passes each value on in its own type, so numbers stay numbers and strings stay strings
    // in the JSON object.
    for (const auto& entry : S().values)
        std::visit([&out, &entry](const auto& v) { out[entry.first] = v; }, entry.second);
    return out;
}

void Prefs::SetSavedListener(SavedListener listener) {
    S().onSaved = std::move(listener);
}

}  // namespace ph
