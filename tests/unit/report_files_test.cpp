// The report's Word, PDF and picture files: read back with libzip, with
// poppler's pdftotext and pdfinfo, and opened by LibreOffice where those
// programs are installed (scripts/setup test installs them).

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "report/document.h"
#include "report/render/document_files.h"
#include "zip_parts.h"

namespace {

namespace fs = std::filesystem;

// A small section with its two bars and a dimension, 60 mm × 40 mm.
constexpr const char kSectionSvg[] =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60mm\" height=\"40mm\" viewBox=\"0 0 60 "
    "40\">"
    "<rect x=\"10\" y=\"5\" width=\"40\" height=\"30\" fill=\"none\" stroke=\"black\" "
    "stroke-width=\"0.5\"/>"
    "<circle cx=\"18\" cy=\"30\" r=\"2\" fill=\"black\"/><circle cx=\"42\" cy=\"30\" r=\"2\" "
    "fill=\"black\"/>"
    "<text x=\"30\" y=\"4\" font-size=\"3\" text-anchor=\"middle\">b = 400</text></svg>";

// The 60 and 40 are millimetres and equal the width and height written in the SVG, so a test can
// clear them and still expect the same proportions.
report::Figure SectionFigure() {
    return {kSectionSvg, 60, 40, "图1 截面配筋图"};
}

// Nearly every test writes this document and searches the output for its strings literally, so a
// changed text has to change in the tests too. The project name carries <, > and & to exercise
// escaping, and the content must stay short enough for one page, because two tests expect "第 1 页 共
// 1 页".
report::Document SampleDocument() {
    report::Document document;
    document.title = "受弯构件配筋计算书";
    document.titleBlock.project = "某高速公路桥 K12+300 <东> & 西";
    document.titleBlock.member = "预制T梁";
    document.titleBlock.designer = "张三";
    document.titleBlock.date = "2024年5月";
    document.basis = "《公路钢筋混凝土及预应力混凝土桥涵设计规范》JTG D62-2004";
    // A formula's third and fourth strings come out joined by an equals sign, "1.300 − 0.060 =
    // 1.240 m", and its last is the clause, empty where there is none. The h_0, x^2 and f_{cd}
    // notations are there to be turned into subscripts and superscripts.
    document.blocks = {
        report::Heading{1, "一、截面设计"},
        report::Paragraph{"按单筋矩形截面计算。", report::Tone::Normal},
        report::Formula{"h_0", "h − a_s", "1.300 − 0.060", "1.240 m", "第5.2.2条"},
        report::Formula{"M_u", "f_{cd}·b·x^2", "11.5 × 0.4 × 0.12^2", "66.240 kN·m", ""},
        report::Heading{2, "1. 配筋"},
        report::Table{{"项目", "符号", "数值"},
                      {{"有效高度", "h_0", "1.240 m"}, {"钢筋面积", "A_s", "2454 mm²"}},
                      {3, 1, 2}},
        report::Paragraph{"裂缝宽度 W_{fk} = 0.25 mm > 0.20 mm，不满足要求", report::Tone::Fail},
        SectionFigure(),
    };
    return document;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, so callers see a failed comparison and not an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A directory of the test's own, empty at the start.
std::string FreshDirectory() {
    // There is a current test only while one is running, so this must be called from a test body.
    // A second call in the same test names the same directory and empties it again.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path directory =
        fs::path(::testing::TempDir()) / (std::string("report_files.") + test->name());
    // Files left by an earlier run would otherwise show up in the directory listings that some
    // tests compare exactly.
    fs::remove_all(directory);
    fs::create_directories(directory);
    return directory.string();
}

// Gives bare names, without descending into subdirectories. The iterator's order is unspecified,
// so they are sorted for comparison with a literal list.
std::vector<std::string> DirectoryEntries(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The shell's own lookup succeeds only for a command it can find. The name goes in unquoted, so it
// must be a plain program name.
bool HasProgram(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// The standard output of a shell command; nullopt when it fails.
std::optional<std::string> Output(const std::string& command) {
    // Only standard output comes through the pipe; what the command writes to standard error is
    // not collected.
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string output;
    char buffer[4096];
    size_t read;
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, read);
    // The exit status is known only once the pipe is closed. On a non-zero status the output
    // already read is dropped, so a partial result is never taken for a whole one.
    if (pclose(pipe) != 0) return std::nullopt;
    return output;
}

// Page 0 stands for the whole file; page 3 adds " -f 3 -l 3", making it both first and last. A
// failed extraction gives an empty text, which then fails the caller's expectations.
std::string PdfText(const std::string& path, int page = 0) {
    const std::string pages =
        page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    // The final dash sends the text to standard output instead of a file beside the PDF. The path
    // is in single quotes, so it must not contain one itself.
    return Output("pdftotext -enc UTF-8" + pages + " '" + path + "' -").value_or("");
}

// Whether the text holds the expected, spaces and line breaks aside: text
// extraction guesses the spaces from the gaps between glyphs (and puts in
// some between Chinese and Latin letters), and sets a superscript on a line
// of its own.
std::string WithoutSpaces(const std::string& text) {
    // Working byte by byte is sound for UTF-8, as these ASCII values never occur inside a
    // multi-byte character. The form feed is what pdftotext puts at the end of a page.
    std::string compact;
    for (const char c : text) {
        if (c != ' ' && c != '\n' && c != '\f') compact += c;
    }
    return compact;
}

// Both sides are squeezed, so "第 1 页 共 1 页" is looked for as "第1页共1页". A match may therefore run
// across line and page breaks.
bool HoldsText(const std::string& text, const std::string& expected) {
    return WithoutSpaces(text).find(WithoutSpaces(expected)) != std::string::npos;
}

// Returns -1 when pdfinfo fails or prints no page count.
int PdfPages(const std::string& path) {
    const std::string info = Output("pdfinfo '" + path + "'").value_or("");
    const size_t at = info.find("Pages:");
    // The 6 steps over "Pages:", and atoi skips the padding before the number.
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

using test_support::ZipParts;

// The width and height in a PNG's header; {-1, -1} when it is no PNG.
std::pair<int, int> PngSize(const std::string& png) {
    // The 24 bytes are the 8-byte signature, the chunk's 4-byte length, its type "IHDR" at 12, and
    // the width and height of 4 bytes each. The size is tested first, so the reads below stay
    // within the string.
    if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        png.compare(12, 4, "IHDR") != 0) {
        return {-1, -1};
    }
    // PNG numbers are big-endian: the bytes 00 00 02 58 give 600. The casts keep a byte above 0x7F
    // from being sign-extended into the higher ones.
    const auto big = [&](size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) |
               (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) |
               static_cast<unsigned char>(png[at + 3]);
    };
    return {big(16), big(20)};
}

TEST(ReportFiles, WordDocumentHoldsTheTextsScriptsTablesAndPicture) {
    const std::string path = FreshDirectory() + "/计算书.docx";
    // The writers return nullopt on success and a reason on failure, so a failure here prints that
    // reason.
    ASSERT_EQ(report::WriteDocx(SampleDocument(), path), std::nullopt);
    const auto parts = ZipParts(path);
    for (const char* part : {"[Content_Types].xml", "_rels/.rels", "word/document.xml",
                             "word/styles.xml", "word/_rels/document.xml.rels", "docProps/core.xml",
                             "docProps/app.xml", "word/footer1.xml", "word/media/figure1.png"}) {
        EXPECT_EQ(parts.count(part), 1u) << part;
    }
    // An absent part becomes an empty string, because at() would throw; the searches below then
    // fail one by one.
    const std::string body = parts.count("word/document.xml") ? parts.at("word/document.xml") : "";
    // The title, headings as Word's headings, the project's name escaped.
    EXPECT_NE(body.find("<w:pStyle w:val=\"Title\"/></w:pPr><w:r><w:t "
                        "xml:space=\"preserve\">受弯构件配筋计算书"),
              std::string::npos);
    EXPECT_NE(
        body.find(
            "<w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:t xml:space=\"preserve\">一、截面设计"),
        std::string::npos);
    EXPECT_NE(body.find("<w:pStyle w:val=\"Heading2\"/>"), std::string::npos);
    EXPECT_NE(body.find("某高速公路桥 K12+300 &lt;东&gt; &amp; 西"), std::string::npos);
    // h_0 and x^2 as runs below and above the line; the clause beside its formula.
    EXPECT_NE(body.find("<w:t xml:space=\"preserve\">h</w:t></w:r><w:r><w:rPr><w:vertAlign "
                        "w:val=\"subscript\"/>"
                        "</w:rPr><w:t xml:space=\"preserve\">0</w:t>"),
              std::string::npos);
    EXPECT_NE(
        body.find(
            "<w:vertAlign w:val=\"superscript\"/></w:rPr><w:t xml:space=\"preserve\">2</w:t>"),
        std::string::npos);
    // The closing tags tie the formula to the end of a table cell. Its position is kept so that
    // the clause is searched for only after it; were it npos, that search would find nothing
    // either.
    const size_t formula = body.find("1.300 − 0.060 = 1.240 m</w:t></w:r></w:p></w:tc>");
    EXPECT_NE(formula, std::string::npos);
    EXPECT_NE(
        body.find("<w:jc w:val=\"right\"/></w:pPr><w:r><w:t xml:space=\"preserve\">（第5.2.2条）",
                  formula),
        std::string::npos);
    // The failed check in red, the tables with their header row and borders.
    EXPECT_NE(
        body.find("<w:color w:val=\"C00000\"/></w:rPr><w:t xml:space=\"preserve\">裂缝宽度 W"),
        std::string::npos);
    EXPECT_NE(body.find("<w:tblHeader/>"), std::string::npos);
    EXPECT_NE(body.find("<w:insideV w:val=\"single\""), std::string::npos);
    EXPECT_NE(body.find("钢筋面积"), std::string::npos);
    // The picture at its size (60 mm × 40 mm in EMU), related to its part.
    EXPECT_NE(body.find("<wp:extent cx=\"2160000\" cy=\"1440000\"/>"), std::string::npos);
    // The id must be the same as in the relationships part checked next, since that is how the
    // drawing reaches its image file.
    EXPECT_NE(body.find("<a:blip r:embed=\"rIdFigure1\"/>"), std::string::npos);
    const std::string relations =
        parts.count("word/_rels/document.xml.rels") ? parts.at("word/_rels/document.xml.rels") : "";
    EXPECT_NE(relations.find(
                  "Id=\"rIdFigure1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                  "relationships/image\" Target=\"media/figure1.png\""),
              std::string::npos);
    EXPECT_NE(
        PngSize(parts.count("word/media/figure1.png") ? parts.at("word/media/figure1.png") : "")
            .first,
        -1);
    // A4 and the fonts of a Chinese report.
    EXPECT_NE(body.find("<w:pgSz w:w=\"11906\" w:h=\"16838\"/>"), std::string::npos);
    const std::string styles = parts.count("word/styles.xml") ? parts.at("word/styles.xml") : "";
    EXPECT_NE(styles.find("w:eastAsia=\"宋体\""), std::string::npos);
    // Outline levels count from zero, so 1 belongs to the second heading level.
    EXPECT_NE(styles.find("<w:outlineLvl w:val=\"1\"/>"), std::string::npos);
    EXPECT_NE(parts.count("docProps/core.xml")
                  ? parts.at("docProps/core.xml").find("<dc:title>受弯构件配筋计算书</dc:title>")
                  : std::string::npos,
              std::string::npos);
}

TEST(ReportFiles, WordDocumentPartsAreWellFormedXml) {
    if (!HasProgram("xmllint")) GTEST_SKIP() << "xmllint is not installed";
    const std::string directory = FreshDirectory();
    const std::string path = directory + "/report.docx";
    // The added text is split after \x01 because a hex escape takes in every hex digit that
    // follows, and the b would become part of it. The write has to succeed in spite of these bytes
    // and still give valid XML.
    report::Document document = SampleDocument();
    // Characters XML does not allow, and bytes that are no UTF-8.
    document.blocks.push_back(
        report::Paragraph{"a\x01"
                          "b \xff\xfe <c> \"d\" 'e'",
                          report::Tone::Note});
    ASSERT_EQ(report::WriteDocx(document, path), std::nullopt);
    int checked = 0;
    for (const auto& [name, bytes] : ZipParts(path)) {
        if (name.size() < 4 || (name.compare(name.size() - 4, 4, ".xml") != 0 &&
                                name.compare(name.size() - 5, 5, ".rels") != 0)) {
            continue;
        }
        // One scratch file is overwritten for each part. The temporary stream closes at the end of
        // its statement, so the bytes are on disk before xmllint reads them.
        const std::string part = directory + "/part.xml";
        std::ofstream(part, std::ios::binary) << bytes;
        EXPECT_EQ(std::system(("xmllint --noout '" + part + "' 2>/dev/null").c_str()), 0) << name;
        ++checked;
    }
    // Keeps the test from passing with nothing checked. The test above names eight XML parts, so
    // nine asks for at least one more.
    EXPECT_GE(checked, 9);
}

TEST(ReportFiles, LibreOfficeOpensTheWordDocument) {
    if (!HasProgram("soffice") || !HasProgram("pdftotext"))
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    const std::string directory = FreshDirectory();
    ASSERT_EQ(report::WriteDocx(SampleDocument(), directory + "/report.docx"), std::nullopt);
    // A profile of its own, so that a LibreOffice already running is not asked.
    const std::string command =
        "cd '" + directory + "' && timeout 180 soffice -env:UserInstallation=file://" + directory +
        "/profile --headless --convert-to pdf report.docx >/dev/null 2>&1";
    // A conversion that runs past the 180 seconds also ends here, as timeout then returns a
    // non-zero status. The command changes into the directory first, so report.pdf is written
    // there.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string text = PdfText(directory + "/report.pdf");
    for (const char* expected :
         {"受弯构件配筋计算书", "一、截面设计", "1.300 − 0.060 = 1.240 m", "（第5.2.2条）",
          "钢筋面积", "不满足要求", "某高速公路桥 K12+300 <东> & 西", "图1 截面配筋图",
          "第 1 页 共 1 页"}) {
        EXPECT_TRUE(HoldsText(text, expected)) << expected << "\n" << text;
    }
}

TEST(ReportFiles, PdfGivesBackItsTextsAndTitle) {
    if (!HasProgram("pdftotext") || !HasProgram("pdfinfo"))
        GTEST_SKIP() << "poppler-utils are not installed";
    const std::string path = FreshDirectory() + "/report.pdf";
    ASSERT_EQ(report::WritePdf(SampleDocument(), path), std::nullopt);
    EXPECT_EQ(ReadFile(path).compare(0, 5, "%PDF-"), 0);
    const std::string text = PdfText(path);
    // The product stops at 0.12, before its exponent, because the extracted superscript may stand
    // on another line.
    for (const char* expected : {"受弯构件配筋计算书", "项目名称", "某高速公路桥 K12+300 <东> & 西",
                                 "计算依据：", "一、截面设计", "1.300 − 0.060 = 1.240 m",
                                 "（第5.2.2条）", "11.5 × 0.4 × 0.12", "66.240 kN·m", "钢筋面积",
                                 "2454 mm²", "不满足要求", "图1 截面配筋图", "第 1 页 共 1 页"}) {
        EXPECT_TRUE(HoldsText(text, expected)) << expected << "\n" << text;
    }
    // pdfinfo pads its labels with spaces, which the comparison leaves out.
    EXPECT_TRUE(
        HoldsText(Output("pdfinfo '" + path + "'").value_or(""), "Title:受弯构件配筋计算书"));
}

TEST(ReportFiles, LongPdfBreaksPagesBetweenRowsAndRepeatsTheHeader) {
    if (!HasProgram("pdftotext") || !HasProgram("pdfinfo"))
        GTEST_SKIP() << "poppler-utils are not installed";
    report::Document document = SampleDocument();
    for (int i = 1; i <= 60; ++i) {
        // For i = 5 this gives x_{5}, "1 + 5" and "6 m". The sixty formulas add length ahead of
        // the table.
        document.blocks.push_back(report::Formula{"x_{" + std::to_string(i) + "}", "a + b",
                                                  "1 + " + std::to_string(i),
                                                  std::to_string(i + 1) + " m", "第5.2.2条"});
    }
    report::Table table{{"编号", "数值"}, {}, {}};
    // Each row has a value of its own, 84 kN for row 12, so a label can be matched with the one
    // cell that belongs to it.
    for (int i = 1; i <= 80; ++i)
        table.rows.push_back({"行" + std::to_string(i), std::to_string(i * 7) + " kN"});
    document.blocks.push_back(table);
    const std::string path = FreshDirectory() + "/long.pdf";
    ASSERT_EQ(report::WritePdf(document, path), std::nullopt);

    const int pages = PdfPages(path);
    // Also stops the test when the page count could not be read and came back as -1.
    ASSERT_GE(pages, 3);
    int headers = 0;
    int rows = 0;
    for (int page = 1; page <= pages; ++page) {
        const std::string text = PdfText(path, page);
        EXPECT_TRUE(HoldsText(
            text, "第 " + std::to_string(page) + " 页 共 " + std::to_string(pages) + " 页"))
            << page;
        // Whole lines are compared, not substrings, since "行1" is also found inside "行10". This
        // relies on the extraction giving each cell a line of its own.
        std::set<std::string> lines;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) lines.insert(line);
        bool tableHere = false;
        for (int i = 1; i <= 80; ++i) {
            // Each row whole on one page: its two cells together.
            if (lines.count("行" + std::to_string(i)) == 0) continue;
            tableHere = true;
            ++rows;
            EXPECT_EQ(lines.count(std::to_string(i * 7) + " kN"), 1u)
                << "row " << i << " on page " << page;
        }
        // Every page that holds the table's rows begins them with its header.
        if (tableHere) {
            ++headers;
            EXPECT_EQ(lines.count("编号"), 1u) << page;
        }
    }
    // At least two pages with rows means that the table was really broken, without which the
    // repeated header would go untested.
    EXPECT_GE(headers, 2);
    // Rows are counted page by page, so a lost row makes the sum smaller than 80 and one repeated
    // on a second page makes it larger.
    EXPECT_EQ(rows, 80);
}

TEST(ReportFiles, FigurePngIsDrawnAtTheResolutionAsked) {
    // The second argument is pixels per millimetre: 60 mm × 10 gives 600 and 40 mm × 10 gives 400.
    EXPECT_EQ(PngSize(report::FigurePng(SectionFigure(), 10)), std::make_pair(600, 400));
    // Without its size in the figure, the SVG's own.
    report::Figure unsized = SectionFigure();
    // Zero stands for a size not given; the SVG's 60 mm × 40 mm at 2 pixels each then makes 120 ×
    // 80.
    unsized.widthMm = unsized.heightMm = 0;
    EXPECT_EQ(PngSize(report::FigurePng(unsized, 2)), std::make_pair(120, 80));
    // A picture that cannot be drawn comes back as an empty string, here for broken SVG and below
    // for a size of 60 million by 40 million pixels.
    EXPECT_EQ(report::FigurePng(report::Figure{"<svg", 60, 40, ""}, 10), "");
    EXPECT_EQ(report::FigurePng(SectionFigure(), 1e6), "");
}

// Case does not matter and only the last extension counts, so "a.pdf.bak" is refused. A name that
// is nothing but ".pdf" has no extension, and neither has "docx".
TEST(ReportFiles, ReportPathsByExtension) {
    const struct {
        const char* path;
        bool report;
    } cases[] = {
        {"a.docx", true},          {"a.DOCX", true}, {"a.pdf", true}, {"a.Pdf", true},
        {"a.html", true},          {"a.htm", true},  {"a.md", true},  {"a.doc", false},
        {"a.txt", false},          {"docx", false},  {".pdf", false}, {"a.pdf.bak", false},
        {"目录/计算书.pdf", true},
    };
    for (const auto& c : cases) EXPECT_EQ(report::IsReportPath(c.path), c.report) << c.path;
}

TEST(ReportFiles, WriteReportChoosesTheFormatByExtension) {
    const std::string directory = FreshDirectory();
    // The start is left empty for the two text formats, whose prefix comparison then always holds;
    // for them the test asks only that the file is not empty.
    const struct {
        const char* name;
        const char* start;
    } cases[] = {{"a.DOCX", "PK\x03\x04"}, {"a.Pdf", "%PDF-"}, {"a.html", ""}, {"a.md", ""}};
    for (const auto& c : cases) {
        const std::string path = directory + "/" + c.name;
        ASSERT_EQ(report::WriteReport(SampleDocument(), path), std::nullopt) << c.name;
        const std::string bytes = ReadFile(path);
        EXPECT_FALSE(bytes.empty()) << c.name;
        EXPECT_EQ(bytes.compare(0, std::string(c.start).size(), c.start), 0) << c.name;
    }
    // Capitals sort before small letters, hence this order. The exact list also shows that writing
    // leaves no other file behind.
    EXPECT_EQ(DirectoryEntries(directory),
              (std::vector<std::string>{"a.DOCX", "a.Pdf", "a.html", "a.md"}));
}

TEST(ReportFiles, FailedWritesSayWhyAndLeaveNoFile) {
    const std::string directory = FreshDirectory();
    // An ordinary file to be used as a folder in one path below, and a folder whose name ends in
    // .pdf, so that it passes the extension check and fails as a target.
    std::ofstream(directory + "/file") << "x";
    fs::create_directory(directory + "/folder.pdf");
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {directory + "/report.txt", "不支持“.txt”类型的文件"},
        {directory + "/report", "没有扩展名"},
        {directory + "/missing/report.docx", "文件或文件夹不存在"},
        {directory + "/file/report.pdf", "路径中有一项不是文件夹"},
        {directory + "/folder.pdf", "这是一个文件夹"},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> reason = report::WriteReport(SampleDocument(), c.path);
        // Must be an assertion that ends the test, because the reason is dereferenced next.
        ASSERT_TRUE(reason.has_value()) << c.path;
        EXPECT_NE(reason->find(c.reason), std::string::npos) << *reason;
    }
    // Neither a partial file nor the missing folder may have been created by the failed writes.
    EXPECT_EQ(DirectoryEntries(directory), (std::vector<std::string>{"file", "folder.pdf"}));
    EXPECT_TRUE(fs::is_empty(directory + "/folder.pdf"));
}

TEST(ReportFiles, AFigureThatCannotBeDrawnFailsTheWriteAndKeepsTheOldFile) {
    const std::string directory = FreshDirectory();
    report::Document document = SampleDocument();
    // This SVG breaks off inside its rect, while the sample's own figure stays drawable. The
    // reason must therefore carry the caption of the figure that failed.
    document.blocks.push_back(
        report::Figure{"<svg xmlns=\"http://www.w3.org/2000/svg\"><rect", 50, 30, "图2 立面图"});
    for (const char* name : {"old.docx", "old.pdf"}) {
        const std::string path = directory + "/" + name;
        std::ofstream(path) << "old";
        const std::optional<std::string> reason = report::WriteReport(document, path);
        ASSERT_TRUE(reason.has_value()) << name;
        EXPECT_NE(reason->find("图2 立面图"), std::string::npos) << *reason;
        // The writer may not touch the existing file until every figure has been drawn, or a
        // failed export would cost the user the previous report.
        EXPECT_EQ(ReadFile(path), "old");
    }
    EXPECT_EQ(DirectoryEntries(directory), (std::vector<std::string>{"old.docx", "old.pdf"}));
}

}  // namespace
