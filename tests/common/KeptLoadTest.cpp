#include "common/KeptLoad.h"

#include <gtest/gtest.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace zentrova;
using namespace std::chrono_literals;

namespace {

struct Loads {
    int calls = 0;
    std::string operator()(const std::string& path)
    {
        ++calls;
        std::ifstream in(path);
        if (!in)
            return "missing";
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
};

class KeptLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("zentrova_kept_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        file = (root / "table.csv").string();
    }
    void TearDown() override { fs::remove_all(root); }

    void write(const std::string& text, const fs::path& to)
    {
        std::ofstream(to, std::ios::trunc) << text;
    }
    // A load whose file times have all settled (nothing is too recent).
    std::string load(const char* tag = "t") { return LoadKept<std::string>(tag, file, std::ref(loads), 0ns); }

    fs::path root;
    std::string file;
    Loads loads;
};

} // namespace

// What a file holds is read again exactly when the file is another one or
// has changed, and the same loader's result is handed out otherwise.
TEST_F(KeptLoadTest, ReadAgainOnlyWhenTheFileChanged)
{
    write("1,2,3", file);
    EXPECT_EQ(load(), "1,2,3");
    EXPECT_EQ(load(), "1,2,3");
    EXPECT_EQ(loads.calls, 1);
    EXPECT_EQ(load("another loader"), "1,2,3"); // kept apart by tag
    EXPECT_EQ(loads.calls, 2);

    write("1,2,3,4", file); // a longer file
    EXPECT_EQ(load(), "1,2,3,4");
    EXPECT_EQ(loads.calls, 3);

    // The same size, written with another modification time.
    write("9,9,9,9", file);
    fs::last_write_time(file, fs::last_write_time(file) - 1h);
    EXPECT_EQ(load(), "9,9,9,9");
    EXPECT_EQ(loads.calls, 4);

    // Replaced by another file of the same size and times.
    const fs::path other = root / "other.csv";
    write("8,8,8,8", other);
    fs::last_write_time(other, fs::last_write_time(file));
    fs::rename(other, file);
    EXPECT_EQ(load(), "8,8,8,8");
    EXPECT_EQ(loads.calls, 5);
    EXPECT_EQ(load(), "8,8,8,8");
    EXPECT_EQ(loads.calls, 5);

    fs::remove(file);
    EXPECT_EQ(load(), "missing");
    EXPECT_EQ(load(), "missing"); // nothing is kept for a missing file
    EXPECT_EQ(loads.calls, 7);
    write("1,2,3", file);
    EXPECT_EQ(load(), "1,2,3");
    EXPECT_EQ(loads.calls, 8);
}

// A file written a moment ago, a folder, or a file changed while it was
// being read is read every time.
TEST_F(KeptLoadTest, NothingKeptOfAFileThatMayStillChange)
{
    write("1,2,3", file);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(LoadKept<std::string>("t", file, std::ref(loads), 1h), "1,2,3"); // changed within the hour
    EXPECT_EQ(loads.calls, 2);

    const std::string folder = root.string();
    for (int k = 0; k < 2; ++k)
        LoadKept<std::string>("t", folder, std::ref(loads), 0ns);
    EXPECT_EQ(loads.calls, 4);

    int changing = 0;
    auto changeWhileReading = [&](const std::string& path) {
        ++changing;
        const std::string was = loads(path);
        write(was + ",4", path);
        return was;
    };
    EXPECT_EQ(LoadKept<std::string>("changing", file, changeWhileReading, 0ns), "1,2,3");
    EXPECT_EQ(LoadKept<std::string>("changing", file, changeWhileReading, 0ns), "1,2,3,4");
    EXPECT_EQ(changing, 2);
}

TEST(SettledFileStamp, TellsFilesApartAndWaitsForRecentChanges)
{
    const fs::path root = fs::temp_directory_path() / "zentrova_stamp_test";
    fs::remove_all(root);
    fs::create_directories(root);
    std::ofstream(root / "a") << "abc";
    std::ofstream(root / "b") << "abc";
    const auto a = SettledFileStamp((root / "a").string(), 0ns);
    const auto b = SettledFileStamp((root / "b").string(), 0ns);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size, 3u);
    EXPECT_NE(a->inode, b->inode);
    EXPECT_FALSE(SettledFileStamp((root / "a").string(), 1h)); // written just now
    fs::last_write_time(root / "a", fs::file_time_type::clock::now() + 1h);
    EXPECT_FALSE(SettledFileStamp((root / "a").string(), 0ns)); // dated in the future
    EXPECT_FALSE(SettledFileStamp((root / "none").string(), 0ns));
    EXPECT_FALSE(SettledFileStamp(root.string(), 0ns));
    fs::remove_all(root);
}
