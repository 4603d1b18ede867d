// The batch files' CSV reader, by itself: the cells it hands out and its
// bounds on input that does not end.
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/csv_reader.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows ReadAll(const std::string& text, std::uint64_t maxBytes = cli::kMaxCsvBytes) {
    std::istringstream in(text);
    cli::CsvReader reader(in, maxBytes);
    Rows rows;
    for (std::vector<std::string> row; reader.Next(row);) rows.push_back(row);
    EXPECT_FALSE(reader.Error()) << reader.Error()->reason;
    return rows;
}

TEST(CsvReader, CellsAsWritten) {
    const struct {
        std::string csv;
        Rows rows;
    } cases[] = {
        {"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"a,\n,\n", {{"a", ""}, {"", ""}}},
        {"\"1,5\",\"say \"\"hi\"\"\"\n", {{"1,5", "say \"hi\""}}},
        {"\"two\r\nlines\",x\r\n", {{"two\r\nlines", "x"}}},
        {"a\rb\r\n\nc", {{"a"}, {"b"}, {"c"}}},  // CR alone ends a line too
        {"\"\"\n", {{""}}},
        {" 12 ,x\n", {{" 12 ", "x"}}},           // spaces are the cell's own
        {"\xEF\xBB\xBF\xEF\xBB\xBFx\n", {{"\xEF\xBB\xBFx"}}},  // one mark is skipped, not two
        {"\xEF\xBB", {{"\xEF\xBB"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadAll(c.csv), c.rows) << c.csv;
}

TEST(CsvReader, RowLinesCountQuotedLineBreaksAndEmptyLines) {
    std::istringstream in("h\n\"a\nb\"\n\n\nc\n");
    cli::CsvReader reader(in);
    std::vector<int> lines;
    for (std::vector<std::string> row; reader.Next(row);) lines.push_back(reader.RowLine());
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 6}));
}

// Bytes without end, as a pipe or a device may give them.
class Endless : public std::streambuf {
public:
    explicit Endless(std::string pattern) : pattern_(std::move(pattern)) {}

protected:
    int_type underflow() override {
        setg(pattern_.data(), pattern_.data(), pattern_.data() + pattern_.size());
        return traits_type::to_int_type(pattern_[0]);
    }

private:
    std::string pattern_;
};

TEST(CsvReader, InputWithoutEndIsRefused) {
    Endless oneLine("12345678");
    std::istream noLineBreak(&oneLine);
    cli::CsvReader longRow(noLineBreak);
    std::vector<std::string> row;
    EXPECT_FALSE(longRow.Next(row));
    ASSERT_TRUE(longRow.Error());
    EXPECT_EQ(longRow.Error()->reason, "the row is longer than 1 MiB");

    Endless rows("1,2\n");
    std::istream manyRows(&rows);
    cli::CsvReader reader(manyRows, 1000);
    int count = 0;
    while (reader.Next(row)) ++count;
    EXPECT_EQ(count, 250);
    ASSERT_TRUE(reader.Error());
    EXPECT_EQ(reader.Error()->reason, "the file is larger than 1000 bytes");

    // Exactly at the bound is no error.
    EXPECT_EQ(ReadAll("1,2\n3,4\n", 8).size(), 2u);
}

}  // namespace
