#include "common/FileLookup.h"

#include "common/KeptLoad.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <mutex>
#include <vector>

namespace zentrova {

namespace fs = std::filesystem;

namespace {
std::string& programDir()
{
    static std::string dir;
    return dir;
}

bool sameNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// A folder's entry names, read once and used again while the folder keeps
// its stamp. Every window opening looks its data files up in the current
// folder first, and that folder is often a home folder of hundreds of
// entries that hold none of them. A folder changed too lately for its times
// to tell a later change apart has no stamp, and is read each time.
struct Listing {
    fs::path folder; // absolute
    FileStamp stamp;
    std::vector<std::string> names;
};
constexpr std::size_t kListingsKept = 8;

std::mutex& listingsMutex()
{
    static std::mutex m;
    return m;
}
std::vector<Listing>& listings()
{
    static std::vector<Listing> kept;
    return kept;
}

// The entry of `base` named `name` without regard to letter case, looked up
// in the kept listing when the folder is unchanged; empty when there is none
// or the folder cannot be read.
std::string entryNoCase(const fs::path& base, const std::string& name)
{
    std::error_code ec;
    const fs::path folder = fs::absolute(base, ec);
    if (ec)
        return {};
    const std::optional<FileStamp> stamp = SettledFolderStamp(folder.string(), kKeptLoadSettle);
    const auto match = [&name](const std::vector<std::string>& names) {
        const auto at = std::find_if(names.begin(), names.end(), [&name](const std::string& n) { return sameNoCase(n, name); });
        return at == names.end() ? std::string() : *at;
    };
    std::lock_guard<std::mutex> lock(listingsMutex());
    auto& kept = listings();
    const auto found = std::find_if(kept.begin(), kept.end(), [&](const Listing& l) { return l.folder == folder; });
    if (stamp && found != kept.end() && found->stamp == *stamp)
        return match(found->names);
    std::vector<std::string> names;
    for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        names.push_back(it->path().filename().string());
    if (ec)
        return {};
    std::string matched = match(names);
    if (found != kept.end())
        kept.erase(found);
    if (stamp) {
        if (kept.size() == kListingsKept)
            kept.erase(kept.begin());
        kept.push_back({folder, *stamp, std::move(names)});
    }
    return matched;
}
} // namespace

void SetProgramDirectory(const std::string& dir) { programDir() = dir; }
const std::string& ProgramDirectory() { return programDir(); }

std::string FindInFolder(const std::string& folder, const std::string& name)
{
    std::error_code ec;
    const fs::path base = folder.empty() ? fs::path(".") : fs::path(folder);
    const fs::path exact = base / name;
    if (fs::exists(exact, ec))
        return folder.empty() ? name : exact.string();
    const std::string entryName = entryNoCase(base, name);
    if (entryName.empty())
        return {};
    return folder.empty() ? entryName : (base / entryName).string();
}

std::string FindDataFile(const std::string& name)
{
    if (auto here = FindInFolder(std::string(), name); !here.empty())
        return here;
    if (!programDir().empty())
        if (auto beside = FindInFolder(programDir(), name); !beside.empty())
            return beside;
    return name;
}

} // namespace zentrova
