#include "common/FileLookup.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace zentrova;

TEST(FindDataFile, CurrentFolderFirstThenBesideTheProgram)
{
    const fs::path root = fs::temp_directory_path() / "zentrova_lookup_test";
    fs::remove_all(root);
    fs::create_directories(root / "cwd");
    fs::create_directories(root / "prog");
    std::ofstream(root / "prog" / "Hard.CSV") << "x";
    std::ofstream(root / "prog" / "Gage.CSV") << "x";
    std::ofstream(root / "cwd" / "Gage.CSV") << "y";
    std::ofstream(root / "cwd" / "zentrova.ini") << "0,0,0";
    const fs::path old = fs::current_path();
    fs::current_path(root / "cwd");
    SetProgramDirectory((root / "prog").string());

    EXPECT_EQ(FindDataFile("Gage.CSV"), "Gage.CSV");                             // here first
    EXPECT_EQ(FindDataFile("Hard.CSV"), (root / "prog" / "Hard.CSV").string()); // then beside the program
    EXPECT_EQ(FindDataFile("hard.csv"), (root / "prog" / "Hard.CSV").string()); // letter case aside
    EXPECT_EQ(FindDataFile("Zentrova.INI"), "zentrova.ini");
    EXPECT_EQ(FindDataFile("Nothing.csv"), "Nothing.csv");                       // missing: bare name

    fs::current_path(old);
    SetProgramDirectory("");
    fs::remove_all(root);
}

// Folder listings are kept between lookups; a file made, renamed or removed
// after a lookup must be seen at the next one. On a file system with coarse
// times a change just after a lookup can leave the folder's time as it was:
// that is played by putting the time back after each change.
TEST(FindDataFile, SeesFilesMadeRenamedOrRemovedAfterALookup)
{
    const fs::path root = fs::temp_directory_path() / "zentrova_lookup_change_test";
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path old = fs::current_path();
    fs::current_path(root);
    SetProgramDirectory("");
    for (const bool coarse : {false, true}) {
        SCOPED_TRACE(coarse ? "folder time left as it was" : "folder time moved by each change");
        fs::file_time_type before = fs::last_write_time(root);
        if (!coarse) { // last changed long ago, so its listing is kept
            before -= std::chrono::minutes(1);
            fs::last_write_time(root, before);
        }
        const auto changed = [&] {
            if (coarse)
                fs::last_write_time(root, before);
        };
        EXPECT_EQ(FindDataFile("Data.csv"), "Data.csv"); // missing
        std::ofstream(root / "DATA.CSV") << "x";
        changed();
        EXPECT_EQ(FindDataFile("Data.csv"), "DATA.CSV");
        EXPECT_EQ(FindDataFile("Data.csv"), "DATA.CSV");
        fs::rename(root / "DATA.CSV", root / "data.Csv");
        changed();
        EXPECT_EQ(FindDataFile("Data.csv"), "data.Csv");
        fs::remove(root / "data.Csv");
        changed();
        EXPECT_EQ(FindDataFile("Data.csv"), "Data.csv");
    }
    fs::current_path(old);
    fs::remove_all(root);
}
