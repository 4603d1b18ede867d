#pragma once
// The calculation report (计算书) as one document model, written by four
// renderers (Word, HTML, PDF, Markdown): a title block, then blocks in
// order. Texts marked "markup" use the markup of calc/steps.h (h_0, f_{cd},
// x^2); plain texts (a project's name) are written as they are.

#include <string>
#include <variant>
#include <vector>

namespace report {

// The fields of the title block; the user fills them, empty by default.
struct TitleBlock {
    std::string project;   // 项目名称
    std::string member;    // 构件
    std::string designer;  // 计算
    std::string checker;   // 复核
    std::string approver;  // 审核
    std::string date;      // 日期, as the user writes it

    bool operator==(const TitleBlock& other) const {
        return project == other.project && member == other.member && designer == other.designer &&
               checker == other.checker && approver == other.approver && date == other.date;
    }
    bool operator!=(const TitleBlock& other) const { return !(*this == other); }
};

struct Heading {
    int level = 1;  // 1: a section ("一、计算依据"), 2: a part of one
    std::string text;
};

enum class Tone {
    Normal,
    Note,  // a branch taken, a remark: set apart (italic or grey)
    Pass,  // a check's conclusion that holds
    Fail,  // a check's conclusion that does not hold (red)
};

struct Paragraph {
    std::string markup;
    Tone tone = Tone::Normal;
};

// One step of the calculation, set on a line of its own:
//   symbol = formula = substituted = result    (clause)
// Parts that are empty are left out (a value from a table has no formula).
struct Formula {
    std::string symbol;       // markup
    std::string formula;      // markup
    std::string substituted;  // markup
    std::string result;       // markup: the number with its unit ("0.120 m")
    std::string clause;       // "第5.2.2条"; empty when none
};

struct Table {
    std::vector<std::string> header;             // markup; may be empty (no header row)
    std::vector<std::vector<std::string>> rows;  // markup, as many cells as the header
    std::vector<int> widths;                     // relative column widths; empty: equal
};

// A figure drawn once as SVG (width and height attributes in mm, with a
// viewBox), used as it is by HTML, rendered as vectors into the PDF and as a
// picture into Word.
struct Figure {
    std::string svg;
    double widthMm = 0;
    double heightMm = 0;
    std::string caption;  // plain text: "图1 截面配筋图"
};

using Block = std::variant<Heading, Paragraph, Formula, Table, Figure>;

// The fixed words of a report in its language, chosen when it is built
// (report/build.h); a document made by hand reads in Chinese.
struct ReportWords {
    std::string project = "项目名称";
    std::string member = "构件";
    std::string designer = "计算";
    std::string checker = "复核";
    std::string approver = "审核";
    std::string date = "日期";
    std::string basis = "计算依据";
    std::string figure = "图";                            // a figure without a caption
    std::string figureElsewhere = "{1}（图见 HTML/PDF/Word 版）";  // Markdown's placeholder
    std::string pageOfPages = "第 {1} 页 共 {2} 页";
    std::string labelled = "{1}：{2}";                    // "计算依据：…"
    std::string clauseNote = "（{1}）";                   // a formula's clause beside it
    std::string formulaWithClause = "{1}　{2}";           // plain text: the formula, then its clause
    std::string languageTag = "zh-CN";                    // BCP 47, for the formats that state it
};

struct Document {
    std::string title;     // "受弯构件配筋计算书"
    ReportWords words;
    TitleBlock titleBlock;
    std::string basis;     // the 计算依据 line: the code editions the calculation follows
    std::vector<Block> blocks;
};

}  // namespace report
