#pragma once
// The preview of a calculator's report (计算书): the title block's fields
// above the report as a simple HTML view (figures as pictures kept in the
// memory file system), and buttons to save it as Word, HTML, PDF or
// Markdown, to print it on A4, and to close it. A change of a field shows
// in the report at once and stays the calculator's title block.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "report/document.h"
#include "report/report_language.h"
#include "shell/loop_modal_dialog.h"

class wxChoice;
class wxHtmlWindow;
class wxPrintData;
class wxSizer;
class wxTextCtrl;

namespace forms {
class CDialog;
}

namespace shell {

// The fields of the title block, in the order they are shown.
enum class TitleField { Project, Member, Designer, Checker, Approver, Date };
inline constexpr size_t kTitleFieldCount = 6;

class ReportPreview : public LoopModalDialog {
public:
    // The document as built from the dialog; the fields show and edit the
    // title block, which must outlive the preview.
    ReportPreview(wxWindow* parent, report::Document document, report::TitleBlock& titleBlock);
    // The same with a choice of the report's languages, each built by build;
    // shown first in language (which document is in).
    using Builder = std::function<report::Document(report::ReportLanguage)>;
    ReportPreview(wxWindow* parent, report::Document document, report::TitleBlock& titleBlock,
                  Builder build, report::ReportLanguage language);
    ~ReportPreview() override;

    // Writes the report, with the title block as the fields show it, in the
    // format of the path's extension; nullopt when written, else the reason.
    std::optional<std::string> SaveReportTo(const std::string& path);
    // Asks for the file ("保存…"), writes it, and tells why when it failed.
    void SaveWithDialog();
    // Prints through the toolkit's print dialog, on A4 ("打印…").
    void Print();

    wxTextCtrl* Field(TitleField field) const { return fields_[static_cast<size_t>(field)]; }
    wxHtmlWindow* HtmlView() const { return html_; }
    // The list of the report's languages; nullptr without a builder.
    wxChoice* LanguageChoice() const { return languages_; }
    // Shows the report in another language, as the list's choice does.
    void ShowInLanguage(report::ReportLanguage language);
    // The HTML the view shows now.
    const std::string& ShownHtml() const { return shownHtml_; }
    // The window's title, the report's title in it ("计算书预览 - …").
    std::string WindowTitle() const;
    // The HTML of each printed page's footer, in the report's language.
    std::string PrintFooter() const;
    // The memory file system's names of the figures' pictures ("memory:…").
    const std::vector<std::string>& FigureNames() const { return figureNames_; }

private:
    void CreateFields(wxWindow* parent, wxSizer& sizer);
    void AddFigurePictures();
    void RemoveFigurePictures();
    void OnFieldChanged(TitleField field);
    void ShowReport();

    Builder build_;
    wxChoice* languages_ = nullptr;

    report::Document document_;
    report::TitleBlock& titleBlock_;
    std::array<wxTextCtrl*, kTitleFieldCount> fields_{};
    wxHtmlWindow* html_ = nullptr;
    std::string shownHtml_;
    std::vector<std::string> figureNames_;  // as added to the memory file system
    std::unique_ptr<wxPrintData> printData_;  // A4; the printer chosen, while the preview is open
};

// Builds the report of the calculator's dialog as it stands (its steps
// recorded by running it once more) and shows it modally, over the parent.
void ShowReportPreview(wxWindow* parent, forms::CDialog& dialog, const std::string& calculatorName);

}  // namespace shell
