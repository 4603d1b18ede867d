#pragma once
// The reason a writer gives for a figure it could not set, with the figure
// named: by its caption where it has one, else by its number. In the
// interface's language, as every reason a writer gives.

#include <cstddef>
#include <string>

#include "report/document.h"

namespace report::detail {

// number counts the figures from 1; 0 where the writer does not count them
// (the PDF's pieces), which names an uncaptioned figure by no number.
std::string FigureFailure(const Figure& figure, size_t number, const std::string& reason);

}  // namespace report::detail
