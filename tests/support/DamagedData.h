#pragma once
// Copies of the shipped data files with one damage each, as a user's copy
// may be damaged by hand or by a spreadsheet: for checking that the window
// and the batch say the damage with its file and line, and that a line
// resting on the damaged record reads "check".
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zentrova::test_support {

struct DataDamageCase {
    const char* what;
    const char* file;
    int line;       // 1-based line of the file to change
    std::string (*change)(const std::string&);
    bool duplicate; // insert the changed line after the original instead
    const char* says; // the message, "FILE, line N: ..."
    // A line whose result rests on the damaged record, as the window takes
    // it: NPS, pressure [psig], temperature [F], material, flange group.
    const char* nps;
    const char* pressure;
    const char* temperature;
    const char* material;
    const char* group;
};

inline const std::vector<DataDamageCase>& DataDamageCases()
{
    static const std::vector<DataDamageCase> cases = {
        {"duplicated temperature row", "Presstmp.csv", 16, [](const std::string& l) { return l; }, true,
         "Presstmp.csv, line 17: the temperature 200 is given twice (line 16)", "6", "600", "150", "A312 TP304", "2.1"},
        {"wall above OD/2", "Pipesz.csv", 98, [](const std::string&) { return std::string("\"8\",\"20\",\"\",8.625,4.5"); },
         false, "Pipesz.csv, line 98: item 5 (\"4.5\") is not a wall", "8", "100", "100", "A106 B", ""},
        {"negative rating", "Presstmp.csv", 16,
         [](const std::string& l) { return l.substr(0, 4) + "-675" + l.substr(7); }, false,
         "Presstmp.csv, line 16: item 2 (\"-675\") is outside 0 to 20000", "6", "600", "150", "A312 TP304", "2.1"},
        {"a cell too many", "Pipesz.csv", 98, [](const std::string& l) { return l + ",1"; }, false,
         "Pipesz.csv, line 98: holds 6 items; a line holds 5", "8", "100", "100", "A106 B", ""},
        {"an 8-inch row with a 6-inch OD", "Pipesz.csv", 98,
         [](const std::string&) { return std::string("\"8\",\"20\",\"\",6.625,0.250"); }, false,
         "Pipesz.csv, line 98: the outside diameter 6.625 differs from 8.625 of the other lines of NPS 8", "8", "100",
         "100", "A106 B", ""},
    };
    return cases;
}

// Writes into `dir` every shipped data file (the CSV files of
// ZENTROVA_DATA_DIR), with the case's file damaged.
inline void WriteDamagedData(const DataDamageCase& c, const std::filesystem::path& dir)
{
    namespace fs = std::filesystem;
    const fs::path data = std::getenv("ZENTROVA_DATA_DIR");
    for (const fs::directory_entry& e : fs::directory_iterator(data))
        if (e.is_regular_file() && (e.path().extension() == ".csv" || e.path().extension() == ".CSV")
            && e.path().filename() != c.file)
            fs::copy_file(e.path(), dir / e.path().filename(), fs::copy_options::overwrite_existing);
    std::vector<std::string> text;
    {
        std::ifstream in(data / c.file);
        for (std::string l; std::getline(in, l);)
            text.push_back(l);
    }
    const std::string changed = c.change(text[static_cast<std::size_t>(c.line - 1)]);
    if (c.duplicate)
        text.insert(text.begin() + c.line, changed);
    else
        text[static_cast<std::size_t>(c.line - 1)] = changed;
    std::ofstream out(dir / c.file);
    for (const std::string& l : text)
        out << l << "\n";
}

} // namespace zentrova::test_support
