#include "shell/report_preview.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/fs_mem.h>
#include <wx/gbsizer.h>
#include <wx/html/htmlwin.h>
#include <wx/html/htmprint.h>
#include <wx/cmndata.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/print.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <utility>

#include "i18n/translate.h"
#include "report/build.h"
#include "report/render/document_files.h"
#include "report/render_text.h"
#include "shell/dialog_font.h"
#include "shell/file_prompts.h"
#include "shell/title_block_memory.h"
#include "shell/wx_text.h"

namespace shell {
namespace {

constexpr char kMemoryScheme[] = "memory:";

// The figures' pictures at a little over their size on a screen of 96 dpi,
// so that the labels of their dimensions read as well as the text.
constexpr double kPreviewPixelsPerMm = 5.0;

struct FieldInfo {
    const char* label;  // the report's own word for the field (report/build.cpp)
    std::string report::TitleBlock::*member;
};

// In the order of TitleField; the labels are shown through the translation
// point, in the interface's language.
const std::array<FieldInfo, kTitleFieldCount>& Fields() {
    static const std::array<FieldInfo, kTitleFieldCount> fields = {{
        {"项目名称", &report::TitleBlock::project},
        {"构件", &report::TitleBlock::member},
        {"计算", &report::TitleBlock::designer},
        {"复核", &report::TitleBlock::checker},
        {"审核", &report::TitleBlock::approver},
        {"日期", &report::TitleBlock::date},
    }};
    return fields;
}

void EnsureMemoryFileSystem() {
    static const bool added = [] {
        wxFileSystem::AddHandler(new wxMemoryFSHandler);
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
        return true;
    }();
    (void)added;
}

std::vector<const report::Figure*> FiguresOf(const report::Document& document) {
    std::vector<const report::Figure*> figures;
    for (const report::Block& block : document.blocks) {
        if (const auto* figure = std::get_if<report::Figure>(&block)) figures.push_back(figure);
    }
    return figures;
}

// The report's file types, Word first: the format a report is handed in.
std::vector<FileType> ReportFileTypes() {
    std::vector<FileType> types = {{std::string(i18n::Translate("Word 文档")), "docx"},
                                   {std::string(i18n::Translate("网页")), "html"}};
    // A build without the PDF writer (Windows): 打印… prints to a PDF printer.
#if !defined(TAVRIN_REPORT_NO_PDF)
    types.push_back({"PDF", "pdf"});
#endif
    types.push_back({"Markdown", "md"});
    return types;
}

// A file name from the report's title: what a file system refuses goes.
std::string SuggestedFileName(const std::string& title) {
    wxString name = FromUtf8(title);
    for (const wxUniChar forbidden : wxFileName::GetForbiddenChars()) name.Replace(forbidden, "-");
    name.Replace("/", "-");
    if (name.empty()) name = FromUtf8(i18n::Translate("计算书"));
    return ToUtf8(name) + ".docx";
}

// The report's pages for the printer. Until the toolkit has paginated it
// (once a printer is chosen), the base class offers only the pages it has
// counted, one, and the print dialog then preselects "page 1" instead of
// every page: the range asked for is every page the printout will have.
class ReportPrintout : public wxHtmlPrintout {
public:
    using wxHtmlPrintout::wxHtmlPrintout;

    void OnPreparePrinting() override {
        wxHtmlPrintout::OnPreparePrinting();
        paginated_ = true;
    }
    void GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) override {
        wxHtmlPrintout::GetPageInfo(minPage, maxPage, fromPage, toPage);
        if (!paginated_) {
            *fromPage = *minPage;
            *toPage = *maxPage;
        }
    }

private:
    bool paginated_ = false;
};

}  // namespace

ReportPreview::ReportPreview(wxWindow* parent, report::Document document,
                             report::TitleBlock& titleBlock)
    : ReportPreview(parent, std::move(document), titleBlock, Builder(),
                    report::ReportLanguage::Chinese) {}

ReportPreview::ReportPreview(wxWindow* parent, report::Document document,
                             report::TitleBlock& titleBlock, Builder build,
                             report::ReportLanguage language)
    : document_(std::move(document)), titleBlock_(titleBlock),
      printData_(std::make_unique<wxPrintData>()) {
    build_ = std::move(build);
    printData_->SetPaperId(wxPAPER_A4);
    Create(parent, wxID_ANY, FromUtf8(WindowTitle()), wxDefaultPosition,
           wxDefaultSize, wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER | wxMAXIMIZE_BOX);
    SetFont(DialogFont());
    EnsureMemoryFileSystem();
    AddFigurePictures();

    auto* panel = new wxPanel(this);
    auto* column = new wxBoxSizer(wxVERTICAL);
    const int gap = FromDIP(8);
    CreateFields(panel, *column);

    html_ = new wxHtmlWindow(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxHW_SCROLLBAR_AUTO | wxBORDER_THEME);
    html_->SetStandardFonts(10, DialogFont().GetFaceName());
    column->Add(html_, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, gap));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    if (build_) {
        // The languages of the report, each named by the core.
        languages_ = new wxChoice(panel, wxID_ANY);
        for (const report::ReportLanguage each : report::ReportLanguages())
            languages_->Append(FromUtf8(report::ReportLanguageName(each)));
        languages_->SetSelection(static_cast<int>(language));
        languages_->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
            ShowInLanguage(report::ReportLanguages()[static_cast<size_t>(event.GetSelection())]);
        });
        buttons->Add(languages_, wxSizerFlags().CentreVertical());
    }
    auto* save = new wxButton(panel, wxID_ANY, FromUtf8(i18n::Translate("保存…")));
    auto* print = new wxButton(panel, wxID_ANY, FromUtf8(i18n::Translate("打印…")));
    // The cancel id: Esc and the close box press it.
    auto* close = new wxButton(panel, wxID_CANCEL, FromUtf8(i18n::Translate("关闭")));
    save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SaveWithDialog(); });
    print->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Print(); });
    buttons->AddStretchSpacer();
    buttons->Add(save, wxSizerFlags().Border(wxRIGHT, gap));
    buttons->Add(print, wxSizerFlags().Border(wxRIGHT, gap));
    buttons->Add(close);
    column->Add(buttons, wxSizerFlags().Expand().Border(wxALL, gap));
    panel->SetSizer(column);

    // As wide as an A4 page shows at a reading size, as tall as the screen allows.
    const int display = parent != nullptr ? wxDisplay::GetFromWindow(parent) : wxNOT_FOUND;
    const wxRect screen = wxDisplay(display != wxNOT_FOUND ? display : 0).GetClientArea();
    const wxSize wanted(FromDIP(900), FromDIP(1000));
    SetSize(wxSize(std::min(wanted.x, screen.width * 9 / 10),
                   std::min(wanted.y, screen.height * 9 / 10)));
    SetMinSize(FromDIP(wxSize(560, 420)));
    ShowReport();
    Centre();
}

ReportPreview::~ReportPreview() { RemoveFigurePictures(); }

void ReportPreview::ShowInLanguage(report::ReportLanguage language) {
    if (!build_) return;
    document_ = build_(language);
    if (languages_ != nullptr) languages_->SetSelection(static_cast<int>(language));
    // The figures' texts follow the language: their pictures are drawn anew.
    RemoveFigurePictures();
    AddFigurePictures();
    SetTitle(FromUtf8(WindowTitle()));
    ShowReport();
}

std::string ReportPreview::WindowTitle() const {
    return i18n::TranslateFormat("计算书预览 - {1}", {document_.title});
}

std::string ReportPreview::PrintFooter() const {
    // The report's own words for it, in the report's language; the printout
    // fills in the page's number and the pages' count.
    const std::string pageOfPages =
        i18n::FormatText(document_.words.pageOfPages, {"@PAGENUM@", "@PAGESCNT@"});
    return "<p align=\"center\"><font size=\"2\">" + pageOfPages + "</font></p>";
}

void ReportPreview::CreateFields(wxWindow* parent, wxSizer& sizer) {
    // Two rows: the project and the member, which take long names, each
    // across half the width; then the four short fields.
    auto* grid = new wxGridBagSizer(FromDIP(6), FromDIP(6));
    const std::array<std::pair<wxGBPosition, wxGBSpan>, kTitleFieldCount> places = {{
        {{0, 0}, {1, 3}}, {{0, 4}, {1, 3}},  // 项目名称, 构件
        {{1, 0}, {1, 1}}, {{1, 2}, {1, 1}}, {{1, 4}, {1, 1}}, {{1, 6}, {1, 1}},
    }};
    for (size_t i = 0; i < kTitleFieldCount; ++i) {
        const FieldInfo& info = Fields()[i];
        auto* label = new wxStaticText(parent, wxID_ANY, FromUtf8(i18n::Translate(info.label)));
        auto* field = new wxTextCtrl(parent, wxID_ANY, FromUtf8(titleBlock_.*info.member));
        const wxGBPosition at = places[i].first;
        grid->Add(label, at, wxGBSpan(), wxALIGN_CENTER_VERTICAL);
        grid->Add(field, wxGBPosition(at.GetRow(), at.GetCol() + 1), places[i].second, wxEXPAND);
        const auto which = static_cast<TitleField>(i);
        field->Bind(wxEVT_TEXT, [this, which](wxCommandEvent&) { OnFieldChanged(which); });
        fields_[i] = field;
    }
    for (const int col : {1, 3, 5, 7}) grid->AddGrowableCol(static_cast<size_t>(col));
    const int gap = FromDIP(8);
    sizer.Add(grid, wxSizerFlags().Expand().Border(wxALL, gap));
}

void ReportPreview::AddFigurePictures() {
    const report::HtmlOptions options;
    const std::vector<const report::Figure*> figures = FiguresOf(document_);
    for (size_t i = 0; i < figures.size(); ++i) {
        const std::string png = report::FigurePng(*figures[i], kPreviewPixelsPerMm);
        if (png.empty()) continue;  // the view shows its missing-picture mark
        // Numbered from 1, as the renderer and the captions count them.
        const std::string name = options.figurePrefix + std::to_string(i + 1) + ".png";
        std::string file = name;
        if (file.rfind(kMemoryScheme, 0) == 0) file.erase(0, sizeof kMemoryScheme - 1);
        wxMemoryFSHandler::AddFileWithMimeType(FromUtf8(file), png.data(), png.size(), "image/png");
        figureNames_.push_back(name);
    }
}

void ReportPreview::RemoveFigurePictures() {
    for (const std::string& name : figureNames_) {
        wxMemoryFSHandler::RemoveFile(FromUtf8(name.substr(sizeof kMemoryScheme - 1)));
    }
    figureNames_.clear();
}

void ReportPreview::OnFieldChanged(TitleField field) {
    const size_t index = static_cast<size_t>(field);
    titleBlock_.*Fields()[index].member = ToUtf8(fields_[index]->GetValue());
    ShowReport();
}

void ReportPreview::ShowReport() {
    document_.titleBlock = titleBlock_;
    report::HtmlOptions options;
    options.figuresAsImages = true;
    shownHtml_ = report::RenderHtml(document_, options);
    // The reader keeps the place being read while a field is typed in.
    int x = 0;
    int y = 0;
    html_->GetViewStart(&x, &y);
    html_->Freeze();
    html_->SetPage(FromUtf8(shownHtml_));
    html_->Scroll(x, y);
    html_->Thaw();
}

std::optional<std::string> ReportPreview::SaveReportTo(const std::string& path) {
    document_.titleBlock = titleBlock_;
    return report::WriteReport(document_, path);
}

void ReportPreview::SaveWithDialog() {
    const std::string path = AskFileToSave(this, std::string(i18n::Translate("保存计算书")),
                                           ReportFileTypes(), SuggestedFileName(document_.title));
    if (path.empty()) return;
    if (const std::optional<std::string> reason = SaveReportTo(path)) {
        const wxString name = wxFileName(FromUtf8(path)).GetFullName();
        ShowWarning(this, i18n::TranslateFormat("未能保存计算书“{1}”：\n{2}", {ToUtf8(name), *reason}));
    }
}

void ReportPreview::Print() {
    ReportPrintout printout(FromUtf8(document_.title));
    printout.SetHtmlText(FromUtf8(shownHtml_));
    printout.SetStandardFonts(10, DialogFont().GetFaceName());
    printout.SetMargins(15, 15, 20, 15, 5);  // mm: top, bottom, left (binding), right, footer gap
    printout.SetFooter(FromUtf8(PrintFooter()));
    wxPrintDialogData dialogData(*printData_);
    wxPrinter printer(&dialogData);
    if (printer.Print(this, &printout, /*prompt=*/true)) {
        *printData_ = printer.GetPrintDialogData().GetPrintData();  // the printer chosen, for the next time
    } else if (wxPrinter::GetLastError() == wxPRINTER_ERROR) {
        ShowWarning(this, std::string(i18n::Translate("未能打印计算书。")));
    }
}

void ShowReportPreview(wxWindow* parent, forms::CDialog& dialog, const std::string& calculatorName) {
    report::TitleBlock& titleBlock = RememberedTitleBlock(calculatorName);
    // The report opens in the language of the interface, and can be shown
    // in the others.
    const report::ReportLanguage language = i18n::CurrentLanguage() == i18n::Language::English
                                                ? report::ReportLanguage::English
                                                : report::ReportLanguage::Chinese;
    ReportPreview preview(
        parent, report::BuildReportIn(language, dialog, calculatorName, titleBlock), titleBlock,
        [&dialog, &calculatorName, &titleBlock](report::ReportLanguage chosen) {
            return report::BuildReportIn(chosen, dialog, calculatorName, titleBlock);
        },
        language);
    preview.ShowModal();
}

}  // namespace shell
