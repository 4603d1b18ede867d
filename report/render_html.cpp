#include <cctype>
#include <cmath>
#include <string>
#include <type_traits>

#include "i18n/translate.h"
#include "report/markup.h"
#include "report/render_text.h"

namespace report {
namespace {

// Printed on A4 with 20 mm margins: the text is 170 mm wide. A table, a
// formula or a figure is kept on one page, a heading with what follows it.
constexpr char kStyle[] = R"(@page { size: A4; margin: 20mm; }
html { font-family: "Noto Sans CJK SC", "WenQuanYi Micro Hei", "Microsoft YaHei", "SimSun", sans-serif;
  font-size: 10.5pt; line-height: 1.6; color: #000; background: #fff; }
body { max-width: 170mm; margin: 0 auto; }
@media screen { body { padding: 12mm 0; } }
h1 { font-size: 18pt; text-align: center; letter-spacing: 0.08em; margin: 0 0 5mm; }
h2 { font-size: 13pt; margin: 6mm 0 2mm; }
h3 { font-size: 11pt; margin: 4mm 0 1.5mm; }
h2, h3 { break-after: avoid; page-break-after: avoid; }
p { margin: 1.2mm 0; orphans: 3; widows: 3; }
table { border-collapse: collapse; width: 100%; margin: 2mm 0; }
table.data { break-inside: avoid; page-break-inside: avoid; }
thead { display: table-header-group; }
tr { break-inside: avoid; page-break-inside: avoid; }
th, td { border: 0.3mm solid #000; padding: 0.8mm 2mm; vertical-align: middle; }
table.data th { background: #eee; font-weight: bold; }
table.data th, table.data td { text-align: center; }
table.titleblock { margin-bottom: 4mm; table-layout: fixed; }
table.titleblock th { padding: 0.8mm 1mm; font-weight: normal; text-align: center; white-space: nowrap; }
table.titleblock td { height: 7mm; }
.basis { margin-bottom: 3mm; }
.formula { display: flex; justify-content: space-between; align-items: baseline; margin: 1.5mm 0 1.5mm 2em;
  break-inside: avoid; page-break-inside: avoid; }
.formula .clause { white-space: nowrap; margin-left: 4mm; color: #333; }
.formula .result, .code { white-space: nowrap; }
.note { color: #555; margin-left: 2em; }
.fail { color: #c00; }
figure { margin: 3mm 0; text-align: center; break-inside: avoid; page-break-inside: avoid; }
figure svg { max-width: 100%; height: auto; }
figcaption { font-size: 9.5pt; margin-top: 1mm; }
sub, sup { font-size: 70%; line-height: 0; }
)";

std::string Escape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The program's simple HTML view breaks lines only at spaces: after the
// punctuation that ends a phrase of Chinese text it gets a space to break
// at, so a long clause list or check line wraps instead of running off the
// page.
std::string BreakableInSimpleView(const std::string& html) {
    static const char* const stops[] = {"、", "，", "；", "：", "。"};
    std::string out;
    for (size_t at = 0; at < html.size();) {
        bool stop = false;
        for (const char* mark : stops) {
            const size_t length = std::char_traits<char>::length(mark);
            if (html.compare(at, length, mark) == 0) {
                out.append(mark, length);
                out += ' ';
                at += length;
                stop = true;
                break;
            }
        }
        if (!stop) out += html[at++];
    }
    return out;
}

std::string Markup(const std::string& markup) {
    std::string out;
    for (const Run& run : ParseMarkup(markup)) {
        switch (run.script) {
            case Script::Normal:
                out += Escape(run.text);
                break;
            case Script::Sub:
                out += "<sub>" + Escape(run.text) + "</sub>";
                break;
            case Script::Super:
                out += "<sup>" + Escape(run.text) + "</sup>";
                break;
        }
    }
    return out;
}

// The figure's SVG as an element of the page: without the XML prolog that
// only a file of its own has.
std::string InlineSvg(const std::string& svg) {
    const size_t start = svg.find("<svg");
    return start == std::string::npos ? std::string() : svg.substr(start);
}

// The editions named in a text ("JTG D62-2004") are not broken at their
// hyphen at the end of a line.
std::string KeepCodesWhole(const std::string& html) {
    std::string out;
    size_t at = 0;
    for (size_t found; (found = html.find("JTG ", at)) != std::string::npos;) {
        size_t end = found + 4;
        while (end < html.size() &&
               (std::isalnum(static_cast<unsigned char>(html[end])) || html[end] == '-'))
            ++end;
        out += html.substr(at, found - at) + "<span class=\"code\">" +
               html.substr(found, end - found) + "</span>";
        at = end;
    }
    return out + html.substr(at);
}

// Where the preview, without a style sheet, sets formulas and notes in.
constexpr char kIndent[] = "&nbsp;&nbsp;&nbsp;&nbsp;";

long Pixels(double mm) {
    return std::lround(mm * kHtmlPixelsPerMm);
}

class HtmlWriter {
public:
    explicit HtmlWriter(const HtmlOptions& options)
        : options_(options), simple_(options.figuresAsImages) {}

    std::string Write(const Document& document) {
        words_ = document.words;
        Head(document);
        out_ += simple_ ? "<center><h2>" + Escape(document.title) + "</h2></center>\n"
                        : "<h1>" + Escape(document.title) + "</h1>\n";
        TitleBlockTable(document.titleBlock, document.words);
        if (!document.basis.empty()) {
            out_ += "<p class=\"basis\"><b>" +
                    Escape(i18n::FormatText(document.words.labelled, {document.words.basis, ""})) + "</b>" +
                    (simple_ ? BreakableInSimpleView(Escape(document.basis)) : KeepCodesWhole(Escape(document.basis))) +
                    "</p>\n";
        }
        for (const Block& block : document.blocks) {
            std::visit([this](const auto& item) { Put(item); }, block);
        }
        out_ += "</body>\n</html>\n";
        return std::move(out_);
    }

private:
    void Head(const Document& document) {
        if (simple_) {
            // The program's own preview reads HTML of the older kind: no
            // style sheet, the look in the elements' attributes.
            out_ +=
                "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
                "charset=utf-8\">\n";
        } else {
            out_ += "<!DOCTYPE html>\n<html lang=\"" + Escape(document.words.languageTag) +
                    "\">\n<head>\n<meta charset=\"utf-8\">\n";
        }
        out_ += "<title>" + Escape(document.title) + "</title>\n";
        if (!simple_) out_ += std::string("<style>\n") + kStyle + "</style>\n";
        out_ += "</head>\n<body>\n";
    }

    std::string TableStart(const char* cssClass) const {
        return simple_ ? "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">\n"
                       : std::string("<table class=\"") + cssClass + "\">\n";
    }

    std::string HeaderCell(const std::string& html, const std::string& attributes = {}) const {
        const std::string shade = simple_ ? " bgcolor=\"#eeeeee\"" : "";
        return "<th" + attributes + shade + ">" + html + "</th>";
    }

    void TitleBlockTable(const TitleBlock& block, const ReportWords& words) {
        out_ += TableStart("titleblock");
        // Four sign-offs side by side, each a caption and an equal blank.
        if (!simple_) {
            out_ += "<colgroup>";
            for (int i = 0; i < 4; ++i)
                out_ += "<col style=\"width: 12%\"><col style=\"width: 13%\">";
            out_ += "</colgroup>\n";
        }
        const std::string wide = " colspan=\"7\"";
        out_ += "<tr>" + HeaderCell(words.project) + "<td" + wide + ">" + Escape(block.project) +
                "</td></tr>\n";
        out_ += "<tr>" + HeaderCell(words.member) + "<td" + wide + ">" + Escape(block.member) +
                "</td></tr>\n";
        // Each sign-off has its blank to sign by hand when no name is given.
        out_ += "<tr>";
        const std::pair<const std::string*, const std::string*> signOffs[] = {
            {&words.designer, &block.designer},
            {&words.checker, &block.checker},
            {&words.approver, &block.approver},
            {&words.date, &block.date}};
        for (const auto& [title, name] : signOffs) {
            out_ += HeaderCell(*title) + "<td" + (simple_ ? " width=\"14%\"" : "") + ">" +
                    (name->empty() && simple_ ? "&nbsp;" : Escape(*name)) + "</td>";
        }
        out_ += "</tr>\n</table>\n";
    }

    void Put(const Heading& heading) {
        // The preview's headings are a size smaller: its h2 is a poster's.
        const char* tag = heading.level <= 1 ? (simple_ ? "h3" : "h2") : (simple_ ? "h4" : "h3");
        out_ += std::string("<") + tag + ">" + Escape(heading.text) + "</" + tag + ">\n";
    }

    void Put(const Paragraph& paragraph) {
        const std::string html =
            simple_ ? BreakableInSimpleView(Markup(paragraph.markup)) : Markup(paragraph.markup);
        if (simple_) {
            switch (paragraph.tone) {
                case Tone::Note:
                    out_ += "<p>" + std::string(kIndent) + "<font color=\"#555555\">" + html +
                            "</font></p>\n";
                    return;
                case Tone::Fail:
                    out_ += "<p><font color=\"#cc0000\">" + html + "</font></p>\n";
                    return;
                case Tone::Normal:
                case Tone::Pass:
                    out_ += "<p>" + html + "</p>\n";
                    return;
            }
        }
        const char* cssClass = nullptr;
        switch (paragraph.tone) {
            case Tone::Note:
                cssClass = "note";
                break;
            case Tone::Fail:
                cssClass = "fail";
                break;
            case Tone::Pass:
                cssClass = "pass";
                break;
            case Tone::Normal:
                break;
        }
        out_ += cssClass ? std::string("<p class=\"") + cssClass + "\">" + html + "</p>\n"
                         : "<p>" + html + "</p>\n";
    }

    void Put(const Formula& formula) {
        std::string expression;
        for (const std::string* part : {&formula.symbol, &formula.formula, &formula.substituted}) {
            if (part->empty()) continue;
            expression += (expression.empty() ? "" : " = ") + Markup(*part);
        }
        if (!formula.result.empty()) {
            // A long formula may wrap, but never between a number and its unit.
            const std::string result = (expression.empty() ? "" : "= ") + Markup(formula.result);
            expression += (expression.empty() ? "" : " ") +
                          (simple_ ? "<nobr>" + result + "</nobr>"
                                   : "<span class=\"result\">" + result + "</span>");
        }
        const std::string clause =
            formula.clause.empty() ? "" : i18n::FormatText(words_.clauseNote, {Escape(formula.clause)});
        if (simple_) {
            out_ += "<p>" + std::string(kIndent) + expression +
                    (clause.empty() ? "" : kIndent + clause) + "</p>\n";
        } else {
            out_ += "<p class=\"formula\"><span class=\"expression\">" + expression + "</span>" +
                    (clause.empty() ? "" : "<span class=\"clause\">" + clause + "</span>") +
                    "</p>\n";
        }
    }

    void Put(const Table& table) {
        out_ += TableStart("data");
        const auto widthOf = [&table](size_t column) -> std::string {
            if (table.widths.empty() || column >= table.widths.size()) return {};
            int total = 0;
            for (const int width : table.widths) total += width;
            if (total <= 0) return {};
            return " width=\"" + std::to_string(100 * table.widths[column] / total) + "%\"";
        };
        if (!table.header.empty()) {
            out_ += simple_ ? "<tr>" : "<thead><tr>";
            for (size_t i = 0; i < table.header.size(); ++i)
                out_ += HeaderCell(Markup(table.header[i]), widthOf(i));
            out_ += simple_ ? "</tr>\n" : "</tr></thead>\n";
        }
        if (!simple_) out_ += "<tbody>\n";
        for (const auto& row : table.rows) {
            out_ += "<tr>";
            for (size_t i = 0; i < row.size(); ++i) {
                const std::string width = table.header.empty() ? widthOf(i) : std::string();
                const std::string html = Markup(row[i]);
                out_ += "<td" + width + ">" + (html.empty() && simple_ ? "&nbsp;" : html) + "</td>";
            }
            out_ += "</tr>\n";
        }
        if (!simple_) out_ += "</tbody>\n";
        out_ += "</table>\n";
    }

    void Put(const Figure& figure) {
        ++figures_;
        const std::string caption = Escape(figure.caption);
        if (simple_) {
            out_ += "<center><img src=\"" +
                    Escape(options_.figurePrefix + std::to_string(figures_) + ".png") +
                    "\" width=\"" + std::to_string(Pixels(figure.widthMm)) + "\" height=\"" +
                    std::to_string(Pixels(figure.heightMm)) + "\">" +
                    (caption.empty() ? "" : "<br>" + caption) + "</center>\n";
            return;
        }
        out_ += "<figure>\n" + InlineSvg(figure.svg) + "\n" +
                (caption.empty() ? "" : "<figcaption>" + caption + "</figcaption>\n") +
                "</figure>\n";
    }

    const HtmlOptions& options_;
    const bool simple_;
    ReportWords words_;
    std::string out_;
    int figures_ = 0;
};

}  // namespace

std::string RenderHtml(const Document& document, const HtmlOptions& options) {
    return HtmlWriter(options).Write(document);
}

}  // namespace report
