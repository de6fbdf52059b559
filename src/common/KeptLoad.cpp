#include "common/KeptLoad.h"

#include <map>
#include <mutex>
#include <sys/stat.h>
#include <time.h>
#include <utility>

namespace zentrova {

namespace {

long long nanoseconds(const timespec& t)
{
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

std::optional<FileStamp> settledStamp(const std::string& path, std::chrono::nanoseconds settle, bool folder)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || (folder ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode)))
        return std::nullopt;
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const long long settledBefore = nanoseconds(now) - static_cast<long long>(settle.count());
    FileStamp s;
    s.device = static_cast<unsigned long long>(st.st_dev);
    s.inode = static_cast<unsigned long long>(st.st_ino);
    s.size = static_cast<unsigned long long>(st.st_size);
    s.modifiedNs = nanoseconds(st.st_mtim);
    s.changedNs = nanoseconds(st.st_ctim);
    if (s.modifiedNs > settledBefore || s.changedNs > settledBefore)
        return std::nullopt;
    return s;
}

} // namespace

std::optional<FileStamp> SettledFileStamp(const std::string& path, std::chrono::nanoseconds settle)
{
    return settledStamp(path, settle, false);
}

std::optional<FileStamp> SettledFolderStamp(const std::string& path, std::chrono::nanoseconds settle)
{
    return settledStamp(path, settle, true);
}

namespace kept_load {

namespace {

struct Kept {
    FileStamp stamp;
    std::shared_ptr<const void> value;
};

std::mutex& lock()
{
    static std::mutex m;
    return m;
}

std::map<std::pair<std::string, std::string>, Kept>& kept()
{
    static std::map<std::pair<std::string, std::string>, Kept> k;
    return k;
}

} // namespace

std::shared_ptr<const void> Find(const std::string& tag, const std::string& path, const FileStamp& stamp)
{
    const std::lock_guard<std::mutex> hold(lock());
    const auto it = kept().find(std::make_pair(tag, path));
    return it != kept().end() && it->second.stamp == stamp ? it->second.value : nullptr;
}

void Keep(const std::string& tag, const std::string& path, const FileStamp& stamp, std::shared_ptr<const void> value)
{
    const std::lock_guard<std::mutex> hold(lock());
    if (value)
        kept().insert_or_assign(std::make_pair(tag, path), Kept{stamp, std::move(value)});
    else
        kept().erase(std::make_pair(tag, path));
}

} // namespace kept_load

} // namespace zentrova
