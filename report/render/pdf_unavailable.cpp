// A build without cairo and pango (Windows) writes no PDF: the report is
// saved as Word, HTML or Markdown, and printed to a PDF printer by the
// program's 打印… where one is wanted.
#include "i18n/translate.h"
#include "report/render/document_files.h"

namespace report {

std::optional<std::string> WritePdf(const Document&, const std::string&) {
    return std::string(i18n::Translate(
        "此版本不能直接保存 PDF：请保存为 Word（.docx）、网页（.html）或 Markdown（.md），"
        "或在程序中用“打印…”打印到 PDF 打印机（如 Microsoft Print to PDF）"));
}

}  // namespace report
