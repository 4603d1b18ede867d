// Which writer a report's path asks for, and writing it there.

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "i18n/translate.h"
#include "report/render/document_files.h"
#include "report/render/output_file.h"
#include "report/render_text.h"

namespace report {
namespace {

enum class Format { Unknown, Docx, Html, Pdf, Markdown };

// The extension of the file name in lower case, with its dot ("" for none;
// a name that is only ".pdf" has none, as a hidden file of that name).
std::string Extension(const std::string& path) {
    std::string extension = std::filesystem::u8path(path).extension().u8string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

Format FormatOf(const std::string& path) {
    const std::string extension = Extension(path);
    if (extension == ".docx") return Format::Docx;
    if (extension == ".html" || extension == ".htm") return Format::Html;
    if (extension == ".pdf") return Format::Pdf;
    if (extension == ".md") return Format::Markdown;
    return Format::Unknown;
}

}  // namespace

bool IsReportPath(const std::string& path) {
    return FormatOf(path) != Format::Unknown;
}

std::optional<std::string> WriteReport(const Document& document, const std::string& path) {
    switch (FormatOf(path)) {
        case Format::Docx:
            return WriteDocx(document, path);
        case Format::Pdf:
            return WritePdf(document, path);
        case Format::Html:
            return detail::WriteOutputFile(path, RenderHtml(document));
        case Format::Markdown:
            return detail::WriteOutputFile(path, RenderMarkdown(document));
        case Format::Unknown:
            break;
    }
    const std::string extension = Extension(path);
    if (extension.empty()) {
        return i18n::TranslateFormat(
            "文件名“{1}”没有扩展名；"
            "计算书可保存为 Word（.docx）、PDF（.pdf）、网页（.html）或 Markdown（.md）文件",
            {path});
    }
    return i18n::TranslateFormat(
        "不支持“{1}”类型的文件；"
        "计算书可保存为 Word（.docx）、PDF（.pdf）、网页（.html）或 Markdown（.md）文件",
        {extension});
}

}  // namespace report
