#include "cli/csv_reader.h"

namespace cli {
namespace {

std::string SizeText(std::uint64_t bytes) {
    if (bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

CsvReader::CsvReader(std::istream& in, std::uint64_t maxBytes)
    : in_(in.rdbuf()), maxBytes_(maxBytes) {}

int CsvReader::Get() {
    if (!replay_.empty()) {
        const auto c = static_cast<unsigned char>(replay_.front());
        replay_.erase(0, 1);
        return c;
    }
    if (in_ == nullptr) return kEnd;
    if (bytesRead_ >= maxBytes_) {
        if (in_->sgetc() != std::char_traits<char>::eof()) tooLarge_ = true;
        return kEnd;
    }
    const int c = in_->sbumpc();
    if (c == std::char_traits<char>::eof()) return kEnd;
    ++bytesRead_;
    return static_cast<unsigned char>(c);
}

int CsvReader::Peek() {
    if (!replay_.empty()) return static_cast<unsigned char>(replay_.front());
    if (in_ == nullptr || bytesRead_ >= maxBytes_) return kEnd;
    const int c = in_->sgetc();
    return c == std::char_traits<char>::eof() ? kEnd : static_cast<unsigned char>(c);
}

void CsvReader::Fail(size_t column, std::string reason) {
    error_ = CsvError{rowLine_, column, std::move(reason)};
}

bool CsvReader::Next(std::vector<std::string>& cells) {
    cells.clear();
    if (done_ || error_) return false;
    if (!started_) {
        started_ = true;
        // The byte-order mark that spreadsheets write before "CSV UTF-8".
        std::string start;
        for (const int expected : {0xef, 0xbb, 0xbf}) {
            if (Peek() != expected) break;
            start += static_cast<char>(Get());
        }
        if (start != "\xef\xbb\xbf") replay_ = start;
    }

    enum class State { CellStart, Unquoted, Quoted, AfterQuote };
    State state = State::CellStart;
    std::string cell;
    size_t rowBytes = 0;
    int quoteLine = 0;
    rowLine_ = line_;
    auto endOfLine = [&](int c) {
        if (c == '\r' && Peek() == '\n') Get();
        ++line_;
    };
    for (;;) {
        const int c = Get();
        if (c == kEnd) {
            if (tooLarge_) {
                error_ = CsvError{0, 0, "the file is larger than " + SizeText(maxBytes_)};
                return false;
            }
            done_ = true;
            if (state == State::Quoted) {
                Fail(cells.size() + 1,
                     "the quote opened on line " + std::to_string(quoteLine) + " is never closed");
                return false;
            }
            if (cells.empty() && state == State::CellStart) return false;
            cells.push_back(std::move(cell));
            return true;
        }
        if (c == 0) {
            Fail(cells.size() + 1, "a NUL byte: this is not a text file");
            return false;
        }
        if (++rowBytes > kMaxCsvRowBytes) {
            Fail(cells.size() + 1, "the row is longer than 1 MiB");
            return false;
        }
        const bool lineBreak = c == '\n' || c == '\r';
        switch (state) {
            case State::Quoted:
                if (c == '"') {
                    state = State::AfterQuote;
                } else {
                    if (c == '\n' || (c == '\r' && Peek() != '\n')) ++line_;
                    cell += static_cast<char>(c);
                }
                break;
            case State::AfterQuote:
                if (c == '"') {
                    cell += '"';
                    state = State::Quoted;
                    break;
                }
                if (c != ',' && !lineBreak) {
                    Fail(cells.size() + 1, "text after the closing quote");
                    return false;
                }
                [[fallthrough]];
            case State::CellStart:
            case State::Unquoted:
                if (c == ',') {
                    cells.push_back(std::move(cell));
                    cell.clear();
                    state = State::CellStart;
                } else if (lineBreak) {
                    endOfLine(c);
                    if (cells.empty() && state == State::CellStart) {
                        rowLine_ = line_;  // an empty line
                        rowBytes = 0;
                        break;
                    }
                    cells.push_back(std::move(cell));
                    return true;
                } else if (c == '"') {
                    if (state != State::CellStart) {
                        Fail(cells.size() + 1,
                             "a quote inside an unquoted cell (quote the whole cell and double "
                             "the quote)");
                        return false;
                    }
                    state = State::Quoted;
                    quoteLine = line_;
                } else {
                    cell += static_cast<char>(c);
                    state = State::Unquoted;
                }
                break;
        }
    }
}

}  // namespace cli
