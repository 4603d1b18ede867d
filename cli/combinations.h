#pragma once
// The section check of the command line: a table of load combinations read
// from a CSV file (--combinations), its results as CSV, and the interaction
// curve of the section as CSV (--curve).

#include <istream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/section_capacity.h"
#include "cli/csv_reader.h"
#include "dialogs/load_combinations.h"

namespace cli {

// The header names the columns: name, Nd, Md, and optionally Ns, Ms, Ml,
// each once, in any order. Every row has a name and the numbers Nd and Md
// (kN, kN·m, as the dialog's 组合轴力 and 组合弯矩 take them); a crack
// column may be left empty. A number is one as a dialog's box reads it
// whole ("1e3", not "1,5" nor "12kN"). Anything else is an error naming
// the row and the column.
std::variant<std::vector<dialogs::LoadCombination>, CsvError> ReadCombinations(std::istream& in);

// "name,Nd,Md,Nu,Mu,ratio,status,governing" and one row per combination:
// the forces as the dialog counts them (kN, kN·m), the ratio γ0·Nd/Nu,
// the status key of its check ("ok", "fail") and "yes" for the governing
// row ("no" for the others); a value the row has none of is empty.
std::string CombinationsCsv(const std::vector<dialogs::CombinationResult>& results);

// "N,M" and one row per point of the curve, from tension to compression
// (kN, kN·m; N positive in compression, M about mid-height).
std::string CurveCsv(const calc::InteractionCurve& curve);

}  // namespace cli
