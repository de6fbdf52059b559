#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>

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
// The same for a folder (its times change as entries are made, renamed or
// removed): none for anything that is not a folder.
std::optional<FileStamp> SettledFolderStamp(const std::string& path, std::chrono::nanoseconds settle);

// How long a file must have stood unchanged before what was read of it is
// kept.
inline constexpr std::chrono::nanoseconds kKeptLoadSettle = std::chrono::seconds(2);

namespace kept_load {
// The result kept for (tag, path) when the file still has the stamp it was
// read under, or null; and keeping one (a null result drops it).
std::shared_ptr<const void> Find(const std::string& tag, const std::string& path, const FileStamp& stamp);
void Keep(const std::string& tag, const std::string& path, const FileStamp& stamp, std::shared_ptr<const void> value);
} // namespace kept_load

// Returns load(path), keeping the result while the file keeps its stamp: a
// window opened again gets the very table it got before, its problems
// included, without the file being read and checked again. A changed,
// replaced, removed or just-written file is read again; what was read
// while the file changed is not kept. `tag` tells apart loaders (each tag
// is used with one result type). Safe to call from any thread.
template <class T, class Load>
T LoadKept(const std::string& tag, const std::string& path, Load&& load,
           std::chrono::nanoseconds settle = kKeptLoadSettle)
{
    const std::optional<FileStamp> before = SettledFileStamp(path, settle);
    if (before)
        if (const std::shared_ptr<const void> kept = kept_load::Find(tag, path, *before))
            return *static_cast<const T*>(kept.get());
    T value = load(path);
    const std::optional<FileStamp> after = before ? SettledFileStamp(path, settle) : std::nullopt;
    kept_load::Keep(tag, path, before.value_or(FileStamp()),
                    before && after == before ? std::make_shared<const T>(value) : nullptr);
    return value;
}

} // namespace zentrova
