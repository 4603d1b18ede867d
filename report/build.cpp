#include "report/build.h"

#include "forms/dialog.h"
#include "report/figures.h"

namespace report {

std::string ClauseNumber(const std::string& clause) { return clause; }

Document BuildReport(const forms::CDialog& dialog, const std::string& calculatorName,
                     const std::vector<calc::Step>& steps, const TitleBlock& titleBlock) {
    (void)calculatorName;
    (void)steps;
    Document document;
    document.title = dialog.GetTemplate().caption;
    document.titleBlock = titleBlock;
    document.basis = kCodeEdition;
    return document;
}

Document BuildReport(forms::CDialog& dialog, const std::string& calculatorName,
                     const TitleBlock& titleBlock) {
    const std::vector<calc::Step> steps = dialog.RecordSteps();
    return BuildReport(static_cast<const forms::CDialog&>(dialog), calculatorName, steps, titleBlock);
}

}  // namespace report
