#pragma once
// The report as the files an engineer hands in: Word (.docx, Office Open XML
// in a zip container), PDF (A4, text selectable, the CJK font embedded;
// cairo and pango, no display needed), and the HTML and Markdown of
// report/render_text.h; chosen by the file's extension.

#include <optional>
#include <string>

#include "report/document.h"

namespace report {

// Whether the path ends in an extension of a report (.docx, .html, .htm, .pdf, .md).
bool IsReportPath(const std::string& path);

// Writes the report in the format of the path's extension, atomically;
// nullopt when written, otherwise the reason (an unknown extension too).
std::optional<std::string> WriteReport(const Document& document, const std::string& path);

std::optional<std::string> WriteDocx(const Document& document, const std::string& path);
std::optional<std::string> WritePdf(const Document& document, const std::string& path);

// A figure as a PNG picture at the given resolution; empty when it cannot be drawn.
std::string FigurePng(const Figure& figure, double pixelsPerMm);

}  // namespace report
