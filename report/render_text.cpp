#include "report/render_text.h"

#include <algorithm>
#include <type_traits>

#include "i18n/translate.h"
#include "report/markup.h"

namespace report {
namespace {

bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Text made literal for Markdown: its punctuation escaped, and a "<" or "&"
// that would open inline HTML or an entity written as an entity (the
// renderer's own <sub> and <sup> are the only tags in the output). The
// relations engineers write ("0.25 mm > 0.20 mm", "x < ξb·h0") stay as
// they read.
std::string MarkdownText(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (c) {
            case '&':
                out += IsAsciiLetterOrDigit(next) || next == '#' ? "&amp;" : "&";
                break;
            case '<':
                out += IsAsciiLetterOrDigit(next) || next == '/' || next == '!' || next == '?'
                           ? "&lt;"
                           : "<";
                break;
            case '\\':
            case '`':
            case '*':
            case '_':
            case '[':
            case ']':
            case '|':
            case '#':
                out += '\\';
                out += c;
                break;
            case '\n':
            case '\r':
                out += ' ';
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string MarkdownMarkup(const std::string& markup) {
    std::string out;
    for (const Run& run : ParseMarkup(markup)) {
        const std::string text = MarkdownText(run.text);
        switch (run.script) {
            case Script::Normal:
                out += text;
                break;
            case Script::Sub:
                out += "<sub>" + text + "</sub>";
                break;
            case Script::Super:
                out += "<sup>" + text + "</sup>";
                break;
        }
    }
    return out;
}

// A paragraph that starts as a list item, a numbered one or a quotation
// would ("- ", "1. ", "> ") is kept a paragraph.
std::string AsParagraph(std::string line) {
    if (!line.empty() && (line[0] == '-' || line[0] == '+' || line[0] == '=' || line[0] == '>')) {
        return "\\" + line;
    }
    size_t digits = 0;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
    if (digits > 0 && digits < line.size() && (line[digits] == '.' || line[digits] == ')')) {
        line.insert(digits, "\\");
    }
    return line;
}

std::string Row(const std::vector<std::string>& cells, size_t columns) {
    std::string row = "|";
    for (size_t i = 0; i < columns; ++i) {
        const std::string cell = i < cells.size() ? MarkdownMarkup(cells[i]) : std::string();
        row += " " + cell + (cell.empty() ? "" : " ") + "|";
    }
    return row + "\n";
}

std::string Separator(size_t columns) {
    std::string row = "|";
    for (size_t i = 0; i < columns; ++i) row += " --- |";
    return row + "\n";
}

std::string TableText(const Table& table) {
    size_t columns = table.header.size();
    for (const auto& row : table.rows) columns = std::max(columns, row.size());
    if (columns == 0) return {};
    // A pipe table needs a header row: an empty one where the table has none.
    std::string text = Row(table.header, columns) + Separator(columns);
    for (const auto& row : table.rows) text += Row(row, columns);
    return text;
}

std::string FormulaText(const Formula& formula, const ReportWords& words) {
    std::string line;
    for (const std::string* part :
         {&formula.symbol, &formula.formula, &formula.substituted, &formula.result}) {
        if (part->empty()) continue;
        line += (line.empty() ? "" : " = ") + MarkdownMarkup(*part);
    }
    if (!formula.clause.empty()) {
        line = i18n::FormatText(words.formulaWithClause,
                                {line, i18n::FormatText(words.clauseNote, {MarkdownText(formula.clause)})});
    }
    return AsParagraph(line);
}

std::string ParagraphText(const Paragraph& paragraph) {
    const std::string text = MarkdownMarkup(paragraph.markup);
    if (text.empty()) return {};
    switch (paragraph.tone) {
        case Tone::Note:
            return "*" + text + "*";
        case Tone::Fail:
            return "**" + text + "**";
        case Tone::Normal:
        case Tone::Pass:
            break;
    }
    return AsParagraph(text);
}

std::string TitleBlockText(const TitleBlock& block, const ReportWords& words) {
    std::string text = Row({words.project, EscapeMarkup(block.project)}, 2) + Separator(2) +
                       Row({words.member, EscapeMarkup(block.member)}, 2) + "\n";
    text += Row({words.designer, words.checker, words.approver, words.date}, 4) + Separator(4) +
            Row({EscapeMarkup(block.designer), EscapeMarkup(block.checker),
                 EscapeMarkup(block.approver), EscapeMarkup(block.date)},
                4);
    return text;
}

}  // namespace

std::string RenderMarkdown(const Document& document) {
    std::string out = "# " + MarkdownText(document.title) + "\n\n";
    out += TitleBlockText(document.titleBlock, document.words) + "\n";
    if (!document.basis.empty()) {
        out += i18n::FormatText(document.words.labelled, {"**" + document.words.basis + "**",
                                             MarkdownText(document.basis)}) +
               "\n\n";
    }
    for (const Block& block : document.blocks) {
        std::string text = std::visit(
            [&document](const auto& item) -> std::string {
                using T = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<T, Heading>) {
                    return std::string(item.level <= 1 ? "## " : "### ") + MarkdownText(item.text) +
                           "\n";
                } else if constexpr (std::is_same_v<T, Paragraph>) {
                    const std::string line = ParagraphText(item);
                    return line.empty() ? line : line + "\n";
                } else if constexpr (std::is_same_v<T, Formula>) {
                    return FormulaText(item, document.words) + "\n";
                } else if constexpr (std::is_same_v<T, Table>) {
                    return TableText(item);
                } else {
                    // The figures are drawn in the HTML, PDF and Word
                    // versions; here their captions keep their place.
                    const std::string caption =
                        item.caption.empty() ? document.words.figure : item.caption;
                    return AsParagraph(i18n::FormatText(document.words.figureElsewhere,
                                                        {MarkdownText(caption)})) +
                           "\n";
                }
            },
            block);
        if (!text.empty()) out += text + "\n";
    }
    // One line end at the end of the file, as diff tools expect.
    while (out.size() >= 2 && out[out.size() - 1] == '\n' && out[out.size() - 2] == '\n')
        out.pop_back();
    return out;
}

}  // namespace report
