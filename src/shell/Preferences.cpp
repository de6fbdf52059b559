#include "shell/Preferences.h"

#include "common/AtomicFile.h"
#include "common/DataFileReader.h"
#include "common/FileLookup.h"
#include "common/NumericInput.h"
#include "common/RecordCheck.h"
#include "common/WholeNumber.h"

#include <filesystem>

namespace zentrova {

namespace fs = std::filesystem;

namespace {
std::string inFolder(const std::string& folder, const std::string& name)
{
    return folder.empty() ? name : (fs::path(folder) / name).string();
}

std::string fileName(const std::string& path) { return fs::path(path).filename().string(); }

// What is wrong with the three values as written, or empty: each must be a
// whole number that fits the 16 bits it is kept in. A whole number outside
// the options (an orientation of 5) is not damage: it is kept, selects
// nothing and is written back as it was read, so a line the program wrote
// itself is never called damaged.
std::string contentProblem(const std::string items[3], int count)
{
    static const char* const kNames[3] = {"the mode", "the orientation", "the corner"};
    if (count < 3)
        return "it holds " + std::to_string(count) + " of its 3 values";
    for (int k = 0; k < 3; ++k) {
        if (!TextItemProblem(items[k]).empty())
            return kNames[k] + std::string(" is not text");
        const auto v = ReadDataNumber(items[k]);
        if (!v || !ToInt16(*v) || *v != static_cast<double>(*ToInt16(*v)))
            return kNames[k] + std::string(" is not a whole number from -32768 to 32767");
    }
    return {};
}
} // namespace

std::string PreferencesPath(const std::string& folder)
{
    const std::string found = FindInFolder(folder, kPreferencesFile);
    return found.empty() ? inFolder(folder, kPreferencesFile) : found;
}

bool LoadPreferences(Preferences& prefs, const std::string& folder, std::string* problem)
{
    if (problem)
        problem->clear();
    const std::string found = FindInFolder(folder, kPreferencesFile);
    if (found.empty())
        return false;
    DataFileReader reader(found, kPreferencesMaxBytes);
    if (!reader.isOpen()) {
        if (problem && reader.status() == DataFileReader::Status::Unreadable)
            *problem = "The preferences file " + fileName(found) + " " + reader.problem()
                + ", so the program starts with the menu and the toolbar settings it had.";
        return false;
    }
    std::int16_t* targets[] = {&prefs.toolBarOn, &prefs.orientation, &prefs.location};
    std::string items[3];
    int count = 0;
    for (std::int16_t* target : targets) {
        const auto item = reader.nextItem();
        if (!item)
            break; // the file ended: the rest keep their values
        items[count++] = *item;
        if (const auto whole = ToInt16(ReadNumber(*item)))
            *target = *whole;
    }
    // An empty file is one the program may have been stopped in the middle
    // of making in earlier versions: it reads as no settings, silently.
    if (problem && reader.itemsRead() > 0) {
        const std::string what = contentProblem(items, count);
        if (!what.empty())
            *problem = "The preferences file " + fileName(found) + " is damaged: " + what
                + ". The values that could be read are used; it is written anew when the program closes.";
    }
    return true;
}

bool SavePreferences(std::int16_t flag, std::int16_t orientation, std::int16_t location,
                     const std::string& nameIfNew, const std::string& folder, std::string* problem)
{
    std::string path = FindInFolder(folder, kPreferencesFile);
    if (path.empty())
        path = inFolder(folder, nameIfNew);
    const std::string line = std::to_string(flag) + "," + std::to_string(orientation) + ","
        + std::to_string(location) + "\r\n";
    // Closing with the settings unchanged leaves the file as it is, so the
    // program does not wait for the disk on its way out.
    const std::string why = FileHoldsAlready(path, line) ? std::string() : ReplaceFile(path, line);
    if (problem)
        *problem = why.empty() ? std::string()
                               : "The preferences could not be saved in " + fileName(path) + ": " + why
                + ". The settings of this run are not kept.";
    return why.empty();
}

} // namespace zentrova
