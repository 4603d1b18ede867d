#include "cli/combinations.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "cli/batch.h"
#include "cli/escape.h"
#include "forms/conversion.h"

namespace cli {
namespace {

enum Column { kName, kNd, kMd, kNs, kMs, kMl, kColumns };
constexpr std::array<const char*, kColumns> kColumnNames = {"name", "Nd", "Md", "Ns", "Ms", "Ml"};

// A number of the table, or a value it need not have.
std::string Number(double value, int decimals) {
    return std::isfinite(value) ? forms::FormatFixed(value, decimals) : std::string();
}

CsvError ErrorAt(int line, size_t column, std::string reason) {
    return CsvError{line, column, std::move(reason)};
}

}  // namespace

std::variant<std::vector<dialogs::LoadCombination>, CsvError> ReadCombinations(std::istream& in) {
    CsvReader reader(in);
    std::vector<std::string> header;
    if (!reader.Next(header)) {
        if (reader.Error()) return *reader.Error();
        return ErrorAt(0, 0, "the file is empty: no header row (name,Nd,Md[,Ns,Ms,Ml])");
    }
    const int headerLine = reader.RowLine();
    std::array<int, kColumns> cellOf;  // the cell of each column, -1 where absent
    cellOf.fill(-1);
    for (size_t c = 0; c < header.size(); ++c) {
        const auto known = std::find(kColumnNames.begin(), kColumnNames.end(), header[c]);
        if (known == kColumnNames.end()) {
            return ErrorAt(headerLine, c + 1,
                           "unknown column " + Shown(header[c]) + "; valid: name, Nd, Md, Ns, Ms, Ml");
        }
        int& cell = cellOf[static_cast<size_t>(known - kColumnNames.begin())];
        if (cell >= 0) {
            return ErrorAt(headerLine, c + 1,
                           "the column " + Shown(header[c]) + " is given twice (first: column " +
                               std::to_string(cell + 1) + ")");
        }
        cell = static_cast<int>(c);
    }
    for (Column required : {kName, kNd, kMd}) {
        if (cellOf[required] < 0) {
            return ErrorAt(headerLine, 0,
                           std::string("the header has no column ") + kColumnNames[required] +
                               " (name,Nd,Md[,Ns,Ms,Ml])");
        }
    }

    std::vector<dialogs::LoadCombination> rows;
    std::vector<std::string> cells;
    while (reader.Next(cells)) {
        const int line = reader.RowLine();
        if (cells.size() != header.size()) {
            return ErrorAt(line, 0,
                           "the row has " + std::to_string(cells.size()) + " cells, the header " +
                               std::to_string(header.size()));
        }
        dialogs::LoadCombination row;
        row.name = cells[static_cast<size_t>(cellOf[kName])];
        if (row.name.empty()) return ErrorAt(line, static_cast<size_t>(cellOf[kName]) + 1, "no name");
        for (Column column : {kNd, kMd, kNs, kMs, kMl}) {
            if (cellOf[column] < 0) continue;
            const size_t cell = static_cast<size_t>(cellOf[column]);
            const std::string& text = cells[cell];
            const bool optional = column != kNd && column != kMd;
            if (text.empty() && optional) continue;
            if (forms::ClassifyNumber(text) != forms::NumberText::Number) {
                return ErrorAt(line, cell + 1,
                               (text.empty() ? std::string("no number")
                                             : Shown(text) + " is not a number"));
            }
            const double value = forms::Atof(text);
            switch (column) {
                case kNd: row.Nd = value; break;
                case kMd: row.Md = value; break;
                case kNs: row.Ns = value; break;
                case kMs: row.Ms = value; break;
                case kMl: row.Ml = value; break;
                default: break;
            }
        }
        rows.push_back(std::move(row));
    }
    if (reader.Error()) return *reader.Error();
    if (rows.empty()) return ErrorAt(0, 0, "the file has no combination below its header");
    return rows;
}

std::string CombinationsCsv(const std::vector<dialogs::CombinationResult>& results) {
    std::string csv = "name,Nd,Md,Nu,Mu,ratio,status,governing\n";
    for (const dialogs::CombinationResult& result : results) {
        csv += CsvField(result.name) + ',' + Number(result.Nd, 3) + ',' + Number(result.Md, 3) +
               ',' + Number(result.Nu, 3) + ',' + Number(result.Mu, 3) + ',' +
               Number(result.ratio, 3) + ',' + calc::StatusKey(result.check.status) + ',' +
               (result.governing ? "yes" : "no") + '\n';
    }
    return csv;
}

std::string CurveCsv(const calc::InteractionCurve& curve) {
    std::string csv = "N,M\n";
    std::string previous;
    for (const calc::CapacityPoint& point : curve.points) {
        // Samples closer than the digits written are one row.
        std::string row = Number(point.Nu, 3) + ',' + Number(point.Mu, 3) + '\n';
        if (row != previous) csv += row;
        previous = std::move(row);
    }
    return csv;
}

}  // namespace cli
