#include "common/KeptLoad.h"

#include <sys/stat.h>
#include <time.h>

namespace zentrova {

namespace {

long long nanoseconds(const timespec& t)
{
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

} // namespace

std::optional<FileStamp> SettledFileStamp(const std::string& path, std::chrono::nanoseconds settle)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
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

} // namespace zentrova
