#include "report/render/document_files.h"

namespace report {

bool IsReportPath(const std::string&) { return false; }
std::optional<std::string> WriteReport(const Document&, const std::string&) { return std::string("not written"); }
std::optional<std::string> WriteDocx(const Document&, const std::string&) { return std::string("not written"); }
std::optional<std::string> WritePdf(const Document&, const std::string&) { return std::string("not written"); }
std::string FigurePng(const Figure&, double) { return {}; }

}  // namespace report
