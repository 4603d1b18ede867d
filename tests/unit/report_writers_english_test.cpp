// The Word and PDF writers in both languages: the reasons they give for a
// report they cannot write are in the interface's language (the Chinese as
// they always were), and an English Word document numbers its pages and
// names its figures in English.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "dialogs/registry.h"
#include "forms/dialog.h"
#include "i18n/script.h"
#include "i18n/translate.h"
#include "report/build.h"
#include "report/document.h"
#include "report/render/document_files.h"
#include "zip_parts.h"

namespace {

namespace fs = std::filesystem;

constexpr const char kSvgNamespace[] = "xmlns=\"http://www.w3.org/2000/svg\"";

// A figure whose SVG breaks off in a tag: librsvg cannot read it.
report::Figure BrokenFigure(const std::string& caption) {
    return {std::string("<svg ") + kSvgNamespace + "><rect", 50, 30, caption};
}
// A figure drawn well, which gives no size of its own or in its SVG.
report::Figure SizelessFigure() {
    return {std::string("<svg ") + kSvgNamespace + " viewBox=\"0 0 10 5\"><rect width=\"10\" "
                                                    "height=\"5\"/></svg>",
            0, 0, ""};
}
// A figure of 10 mm × 5 mm, set at the size given.
report::Figure SmallFigure(double widthMm = 10, double heightMm = 5) {
    return {std::string("<svg ") + kSvgNamespace + " width=\"10mm\" height=\"5mm\" viewBox=\"0 0 "
                                                    "10 5\"><rect width=\"10\" height=\"5\"/></svg>",
            widthMm, heightMm, ""};
}
// A figure far larger than a page could ever want as a picture.
report::Figure HugeFigure() { return SmallFigure(100000, 50000); }

report::Document DocumentWith(std::vector<report::Figure> figures) {
    report::Document document;
    document.title = "Flexural members";
    document.blocks.push_back(report::Paragraph{"Text."});
    for (report::Figure& figure : figures) document.blocks.push_back(std::move(figure));
    return document;
}

std::string FreshDirectory() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path directory =
        fs::path(::testing::TempDir()) / (std::string("report_writers.") + test->name());
    fs::remove_all(directory);
    fs::create_directories(directory);
    return directory.string();
}

struct Refusal {
    const char* what;
    std::string path;
    report::Document document;
    // The reason in Chinese and in English: whole, or its beginning where the
    // rest is librsvg's own words.
    std::string chinese;
    std::string english;
    bool whole = true;
};

void ExpectReason(const std::string& reason, const std::string& expected, bool whole) {
    if (whole) {
        EXPECT_EQ(reason, expected);
    } else {
        EXPECT_EQ(reason.substr(0, expected.size()), expected) << reason;
    }
}

TEST(ReportWritersInEnglish, EveryReasonIsInTheInterfacesLanguage) {
    const std::string directory = FreshDirectory();
    const std::string formats = "计算书可保存为 Word（.docx）、PDF（.pdf）、网页（.html）或 Markdown（.md）文件";
    const std::string englishFormats =
        "a report can be saved as a Word (.docx), PDF (.pdf), web page (.html) or Markdown (.md) "
        "file";
    const std::string missing = directory + "/missing/report.docx";
    const std::string docx = directory + "/report.docx";
    [[maybe_unused]] const std::string pdf = directory + "/report.pdf";  // not without the PDF writer
    const std::vector<Refusal> refusals = {
        {"an unknown type", directory + "/report.txt", DocumentWith({}),
         "不支持“.txt”类型的文件；" + formats,
         "Files of the type “.txt” are not supported; " + englishFormats},
        {"no extension", directory + "/report", DocumentWith({}),
         "文件名“" + directory + "/report”没有扩展名；" + formats,
         "The file name “" + directory + "/report” has no extension; " + englishFormats},
        {"a folder that is not there", missing, DocumentWith({}),
         "无法写入文件“" + missing + "”：文件或文件夹不存在",
         "Cannot write the file “" + missing + "”: No such file or folder"},
        {"Word: an uncaptioned figure without a size", docx,
         DocumentWith({SizelessFigure()}), "无法保存 Word 文档：图1图形没有给出尺寸",
         "Could not save the Word document: Figure 1: the figure gives no size"},
        {"Word: the second figure, uncaptioned, cannot be read", docx,
         DocumentWith({SmallFigure(), BrokenFigure("")}),
         "无法保存 Word 文档：图2图形无法绘制（",
         "Could not save the Word document: Figure 2: the figure cannot be drawn (", false},
        {"Word: the figure too large", docx, DocumentWith({HugeFigure()}),
         "无法保存 Word 文档：图1图形的像素尺寸不合理",
         "Could not save the Word document: Figure 1: the figure's size in pixels is out of "
         "range"},
        {"Word: a captioned figure that cannot be read", docx,
         DocumentWith({BrokenFigure("Figure 2 Elevation")}),
         "无法保存 Word 文档：“Figure 2 Elevation”图形无法绘制（",
         "Could not save the Word document: “Figure 2 Elevation”: the figure cannot be drawn (",
         false},
#if !defined(TAVRIN_REPORT_NO_PDF)  // a build without the PDF writer refuses every PDF alike
        {"PDF: an uncaptioned figure without a size", pdf, DocumentWith({SizelessFigure()}),
         "无法保存 PDF 文档：图图形没有给出尺寸",
         "Could not save the PDF document: the figure gives no size"},
        {"PDF: an uncaptioned figure that cannot be read", pdf, DocumentWith({BrokenFigure("")}),
         "无法保存 PDF 文档：图图形无法绘制（",
         "Could not save the PDF document: the figure cannot be drawn (", false},
#endif
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        const std::optional<std::string> chinese =
            report::WriteReport(refusal.document, refusal.path);
        ASSERT_TRUE(chinese.has_value());
        ExpectReason(*chinese, refusal.chinese, refusal.whole);

        std::string failure;
        const i18n::LanguageScope english(i18n::Language::English, &failure);
        ASSERT_TRUE(english.Holds()) << failure;
        const std::optional<std::string> reason =
            report::WriteReport(refusal.document, refusal.path);
        ASSERT_TRUE(reason.has_value());
        EXPECT_FALSE(i18n::HasCjk(*reason)) << *reason;
        ExpectReason(*reason, refusal.english, refusal.whole);
        EXPECT_FALSE(fs::exists(refusal.path));
    }
}

using test_support::ZipParts;

// The footer's paragraph as Word reads it: its texts, and its fields as
// "[PAGE]".
std::string FooterLine(const std::string& footer) {
    static const std::regex piece(
        R"(<w:t xml:space="preserve">([^<]*)</w:t>|<w:instrText xml:space="preserve"> (\w+) </w:instrText>)");
    std::string line;
    for (auto it = std::sregex_iterator(footer.begin(), footer.end(), piece);
         it != std::sregex_iterator(); ++it) {
        line += (*it)[1].matched ? (*it)[1].str() : "[" + (*it)[2].str() + "]";
    }
    return line;
}

// The names Word gives the document's pictures.
std::vector<std::string> PictureNames(const std::string& documentXml) {
    static const std::regex docPr(R"re(<wp:docPr id="\d+" name="([^"]*)")re");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(documentXml.begin(), documentXml.end(), docPr);
         it != std::sregex_iterator(); ++it) {
        names.push_back((*it)[1].str());
    }
    return names;
}

TEST(ReportWritersInEnglish, WordsPageNumbersAndPictureNamesAreInTheReportsLanguage) {
    const std::string directory = FreshDirectory();
    forms::SilentHost host;
    std::unique_ptr<forms::CDialog> dialog = dialogs::FindCalculator("flexural")->create(&host);
    dialog->Create();
    const struct {
        report::ReportLanguage language;
        const char* footer;
        const char* figure;
    } languages[] = {
        {report::ReportLanguage::Chinese, "第 [PAGE] 页 共 [NUMPAGES] 页", "图 1"},
        {report::ReportLanguage::English, "Page [PAGE] of [NUMPAGES]", "Figure 1"},
        // Two languages on each page: the footer of the Chinese; the
        // picture named in both.
        {report::ReportLanguage::Bilingual, "第 [PAGE] 页 共 [NUMPAGES] 页", nullptr},
    };
    for (const auto& each : languages) {
        SCOPED_TRACE(report::ReportLanguageCode(each.language));
        const report::Document document =
            report::BuildReportIn(each.language, *dialog, "flexural", {});
        const std::string path = directory + "/" + report::ReportLanguageCode(each.language) + ".docx";
        ASSERT_EQ(report::WriteReport(document, path), std::nullopt);
        const std::map<std::string, std::string> parts = ZipParts(path);
        EXPECT_EQ(FooterLine(parts.at("word/footer1.xml")), each.footer);
        const std::vector<std::string> names = PictureNames(parts.at("word/document.xml"));
        ASSERT_FALSE(names.empty()) << "the flexural report has its section's figure";
        EXPECT_EQ(names.front(), document.words.figure + " 1");
        if (each.figure != nullptr) {
            EXPECT_EQ(names.front(), each.figure);
        }
    }

    // A language that names the count first, and a footer with no text after
    // the last field.
    report::Document reordered = DocumentWith({});
    reordered.words.pageOfPages = "{2} pages: page {1}";
    const std::string path = directory + "/reordered.docx";
    ASSERT_EQ(report::WriteReport(reordered, path), std::nullopt);
    EXPECT_EQ(FooterLine(ZipParts(path).at("word/footer1.xml")), "[NUMPAGES] pages: page [PAGE]");
}

}  // namespace
