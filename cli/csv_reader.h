#pragma once
// A strict CSV reader that hands out one row at a time, so that a batch file
// of any length is read in constant memory. Anything it cannot read without
// guessing is an error naming the row and the column: a quote that is never
// closed, text after a closing quote, a quote inside an unquoted cell, a NUL
// byte, a row longer than kMaxCsvRowBytes, input beyond the byte limit.
// Cells are separated by commas; quoted cells may hold commas, doubled quotes
// and line breaks; lines end in LF, CRLF or CR; a UTF-8 byte-order mark at
// the start is skipped; empty lines are skipped.

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace cli {

inline constexpr std::uint64_t kMaxCsvBytes = 64ull << 20;  // 64 MiB
inline constexpr size_t kMaxCsvRowBytes = 1u << 20;        // 1 MiB

struct CsvError {
    int line = 0;       // the row's first line in the file, counted from 1; 0 for the whole file
    size_t column = 0;  // the cell, counted from 1; 0 for the whole row
    std::string reason;
};

class CsvReader {
public:
    explicit CsvReader(std::istream& in, std::uint64_t maxBytes = kMaxCsvBytes);

    // Reads the next row into cells. False at the end of the input and on an
    // error (then Error() says what).
    bool Next(std::vector<std::string>& cells);

    // The line on which the row last read begins, counted from 1.
    int RowLine() const { return rowLine_; }
    const std::optional<CsvError>& Error() const { return error_; }

private:
    static constexpr int kEnd = -1;
    int Get();
    int Peek();
    void Fail(size_t column, std::string reason);

    std::streambuf* in_;
    std::uint64_t maxBytes_;
    std::uint64_t bytesRead_ = 0;
    bool started_ = false;
    bool done_ = false;
    bool tooLarge_ = false;
    int line_ = 1;
    int rowLine_ = 0;
    std::optional<CsvError> error_;
    std::string replay_;  // bytes read ahead at the start that are not a byte-order mark
};

}  // namespace cli
