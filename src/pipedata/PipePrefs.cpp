#include "pipedata/PipePrefs.h"

#include "common/AtomicFile.h"
#include "common/DataFileReader.h"
#include "common/NumericInput.h"
#include "common/RecordCheck.h"

#include <array>
#include <filesystem>

namespace zentrova {

namespace fs = std::filesystem;

namespace {
// The states in the order the file holds them.
std::array<bool*, 7> inFileOrder(PipePrefs& p)
{
    return {&p.internalArea, &p.insideDia, &p.metalArea, &p.pipeWeight,
            &p.sectionModulus, &p.waterVolume, &p.waterWeight};
}

// Reads the states; returns what is wrong with the line, or empty.
std::string readStates(DataFileReader& reader, PipePrefs& prefs)
{
    int count = 0;
    std::string wrong;
    for (bool* state : inFileOrder(prefs)) {
        const auto item = reader.nextItem();
        if (!item)
            break;
        ++count;
        *state = ReadNumber(*item) != 0.0;
        if (wrong.empty() && (!ReadDataNumber(*item) || !TextItemProblem(*item).empty()))
            wrong = "value " + std::to_string(count) + " is not a number";
    }
    if (wrong.empty() && count < 7 && reader.itemsRead() > 0)
        wrong = "it holds " + std::to_string(count) + " of its 7 values";
    return wrong;
}

std::string fileName(const std::string& path) { return fs::path(path).filename().string(); }

} // namespace

bool LoadPipePrefs(std::istream& in, PipePrefs& prefs)
{
    if (!in)
        return false;
    DataFileReader reader(in);
    readStates(reader, prefs);
    return true;
}

bool LoadPipePrefs(const std::string& path, PipePrefs& prefs, std::string* problem)
{
    if (problem)
        problem->clear();
    DataFileReader reader(path, kPipePrefsMaxBytes);
    if (!reader.isOpen()) {
        if (problem && reader.status() == DataFileReader::Status::Unreadable)
            *problem = "The column choice file " + fileName(path) + " " + reader.problem()
                + ", so every column is shown.";
        return false;
    }
    const std::string wrong = readStates(reader, prefs);
    if (problem && !wrong.empty())
        *problem = "The column choice file " + fileName(path) + " is damaged: " + wrong
            + ". The columns it does not give are shown.";
    return true;
}

std::string FormatPipePrefs(const PipePrefs& prefs)
{
    PipePrefs copy = prefs;
    std::string line;
    for (bool* state : inFileOrder(copy)) {
        if (!line.empty())
            line += ',';
        line += *state ? "-1" : "0";
    }
    return line + "\r\n";
}

bool SavePipePrefs(const std::string& path, const PipePrefs& prefs, std::string* problem)
{
    // A choice that did not change leaves the file as it is: closing the
    // window does not wait for the disk or touch the folder.
    const std::string line = FormatPipePrefs(prefs);
    const std::string why = FileHoldsAlready(path, line) ? std::string() : ReplaceFile(path, line);
    if (problem)
        *problem = why.empty() ? std::string()
                               : "The column choice could not be saved in " + fileName(path) + ": " + why + ".";
    return why.empty();
}

} // namespace zentrova
