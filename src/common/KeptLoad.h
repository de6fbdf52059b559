#pragma once
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace zentrova {

// What the system says of a file that tells one version of it from another:
// which file it is (device and inode, links followed), its size, and when
// its contents and its entry were last changed.
struct FileStamp {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    unsigned long long size = 0;
    long long modifiedNs = 0;
    long long changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of a regular file, or none: for anything else, for a file that
// cannot be looked at, and for one changed less than `settle` ago (or
// dated in the future), whose times could not yet tell a second change of
// the same size on a file system that keeps coarse times.
std::optional<FileStamp> SettledFileStamp(const std::string& path, std::chrono::nanoseconds settle);

// How long a file must have stood unchanged before what was read of it is
// kept.
inline constexpr std::chrono::nanoseconds kKeptLoadSettle = std::chrono::seconds(2);

// Returns load(path), keeping the result while the file keeps its stamp: a
// window opened again gets the very table it got before, its problems
// included, without the file being read and checked again. A changed,
// replaced, removed or just-written file is read again; what was read
// while the file changed is not kept. `tag` tells apart loaders of the
// same result type. Safe to call from any thread.
template <class T, class Load>
T LoadKept(const std::string& tag, const std::string& path, Load&& load,
           std::chrono::nanoseconds settle = kKeptLoadSettle)
{
    struct Kept {
        FileStamp stamp;
        T value;
    };
    static std::mutex lock;
    static std::map<std::pair<std::string, std::string>, Kept> kept;

    const std::pair<std::string, std::string> key(tag, path);
    const std::optional<FileStamp> before = SettledFileStamp(path, settle);
    if (before) {
        const std::lock_guard<std::mutex> hold(lock);
        const auto it = kept.find(key);
        if (it != kept.end() && it->second.stamp == *before)
            return it->second.value;
    }
    T value = load(path);
    const std::optional<FileStamp> after = before ? SettledFileStamp(path, settle) : std::nullopt;
    const std::lock_guard<std::mutex> hold(lock);
    if (before && after == before)
        kept.insert_or_assign(key, Kept{*before, value});
    else
        kept.erase(key);
    return value;
}

} // namespace zentrova
