#include "common/DataFileReader.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>

using zentrova::DataFileReader;

namespace {
std::vector<std::string> allItems(const std::string& text)
{
    std::istringstream in(text);
    DataFileReader reader(in);
    std::vector<std::string> items;
    while (auto item = reader.nextItem())
        items.push_back(*item);
    return items;
}
// The same text read by path: a file is read whole and then from memory.
std::vector<std::string> allItemsFromFile(const std::string& text)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "zentrova_reader_items.csv";
    {
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    DataFileReader reader(file.string());
    std::vector<std::string> items;
    while (auto item = reader.nextItem())
        items.push_back(*item);
    std::filesystem::remove(file);
    return items;
}
using V = std::vector<std::string>;
} // namespace

TEST(DataFileReader, ItemRules)
{
    struct Case { const char* name; std::string text; V items; };
    const Case cases[] = {
        {"plain lines", "a,b\nc,d\n", {"a", "b", "c", "d"}},
        {"quotes removed", "\"A106 B\",20000\n", {"A106 B", "20000"}},
        {"comma inside quotes", "\"Pipe, seamless\",1\n", {"Pipe, seamless", "1"}},
        {"blanks dropped", "  a  ,\t b \n", {"a", "b"}},
        {"blanks inside kept", "a b , c\n", {"a b", "c"}},
        {"two commas give an empty item", "a,,b\n", {"a", "", "b"}},
        {"trailing comma gives one empty item", "a,b,\nc\n", {"a", "b", "", "c"}},
        {"trailing comma at the end", "a,", {"a", ""}},
        {"no final line end", "a,b", {"a", "b"}},
        {"CRLF", "a,b\r\nc\r\n", {"a", "b", "c"}},
        {"CR alone", "a\rb\r", {"a", "b"}},
        {"empty lines give nothing", "a\n\n\r\n\nb\n", {"a", "b"}},
        {"byte-order mark ignored", "\xEF\xBB\xBFx,y\n", {"x", "y"}},
        {"text after closing quote dropped", "\"a\" junk,b\n", {"a", "b"}},
        {"unbalanced quote runs to the end", "\"a,b\nc", {"a,b\nc"}},
        {"quoted empty item", "\"\",x", {"", "x"}},
        {"empty input", "", {}},
        {"only line ends", "\r\n\r\n", {}},
        {"a lone BOM-like byte stays", "\xEF" "a", {"\xEF" "a"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(allItems(c.text), c.items) << c.name;
        EXPECT_EQ(allItemsFromFile(c.text), c.items) << c.name << ", read from a file";
    }
}

TEST(DataFileReader, OverlongItemsAreCutAtTheLimit)
{
    const std::string huge(10 * 1024 * 1024, '7');
    const auto items = allItems(huge + ",next\n\"" + huge + "\",last\n");
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0], std::string(DataFileReader::kMaxItemLength, '7'));
    EXPECT_EQ(items[1], "next");
    EXPECT_EQ(items[2].size(), DataFileReader::kMaxItemLength);
    EXPECT_EQ(items[3], "last");
}

TEST(DataFileReader, NumbersAndCounting)
{
    std::istringstream in("1.5, ,abc,7\n");
    DataFileReader r(in);
    EXPECT_EQ(r.nextNumber(), 1.5);
    EXPECT_EQ(r.nextNumber(), 0.0); // empty numeric item reads 0
    EXPECT_EQ(r.nextNumber(), 0.0);
    EXPECT_EQ(r.itemsRead(), 3);
    EXPECT_FALSE(r.atEnd());
    EXPECT_EQ(r.nextNumber(), 7.0);
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.nextNumber().has_value()); // the file ended: no value, not 0
}

TEST(DataFileReader, TellsMissingFromShortFromUnreadable)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "zentrova_reader_test";
    fs::create_directories(dir / "adir");
    {
        std::ofstream(dir / "short.csv") << "1,2";
    }
    DataFileReader missing((dir / "nothere.csv").string());
    EXPECT_EQ(missing.status(), DataFileReader::Status::Missing);
    EXPECT_FALSE(missing.nextItem().has_value());

    DataFileReader directory((dir / "adir").string());
    EXPECT_EQ(directory.status(), DataFileReader::Status::Unreadable);
    EXPECT_FALSE(directory.nextItem().has_value());

    DataFileReader shortFile((dir / "short.csv").string());
    ASSERT_TRUE(shortFile.isOpen());
    int n = 0;
    while (shortFile.nextItem())
        ++n;
    EXPECT_EQ(n, 2); // ended early: the loader sees no third item
    fs::remove_all(dir);
}
