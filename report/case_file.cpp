#include "report/case_file.h"

namespace report {

CaseFile CaptureCase(const forms::CDialog&, const std::string& calculatorName, const TitleBlock& titleBlock) {
    CaseFile file;
    file.calculator = calculatorName;
    file.titleBlock = titleBlock;
    return file;
}
std::string CaseToJson(const CaseFile&) { return "{}"; }
std::variant<CaseFile, std::string> ParseCase(const std::string&) { return std::string("not a case"); }
std::optional<std::string> SaveCase(const std::string&, const CaseFile&) { return std::string("not written"); }
std::variant<CaseFile, std::string> LoadCase(const std::string&) { return std::string("not a case"); }
std::optional<std::string> ApplyCase(forms::CDialog&, const std::string&, const CaseFile&) {
    return std::string("not applied");
}

}  // namespace report
