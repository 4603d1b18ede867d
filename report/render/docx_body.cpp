// word/document.xml: the report's body in WordprocessingML.

#include <string_view>

#include "report/markup.h"
#include "report/render/common_layout.h"
#include "report/render/docx_parts.h"
#include "report/render/xml_text.h"

namespace report::detail::docx {
namespace {

struct RunLook {
    bool bold = false;
    std::string color;  // RGB hex; empty: the style's
};

// A run's text: a line break and a tab of the text become Word's own.
std::string RunText(std::string_view text) {
    std::string xml;
    std::string piece;
    const auto flush = [&] {
        if (!piece.empty()) xml += "<w:t xml:space=\"preserve\">" + EscapeXml(piece) + "</w:t>";
        piece.clear();
    };
    for (const char c : text) {
        if (c == '\n' || c == '\t') {
            flush();
            xml += c == '\n' ? "<w:br/>" : "<w:tab/>";
        } else {
            piece += c;
        }
    }
    flush();
    return xml;
}

std::string Run(std::string_view text, const RunLook& look, Script script = Script::Normal) {
    std::string properties;
    if (look.bold) properties += "<w:b/><w:bCs/>";
    if (!look.color.empty()) properties += "<w:color w:val=\"" + look.color + "\"/>";
    if (script == Script::Sub) properties += "<w:vertAlign w:val=\"subscript\"/>";
    if (script == Script::Super) properties += "<w:vertAlign w:val=\"superscript\"/>";
    return "<w:r>" + (properties.empty() ? "" : "<w:rPr>" + properties + "</w:rPr>") +
           RunText(text) + "</w:r>";
}

std::string MarkupRuns(std::string_view markup, const RunLook& look = {}) {
    std::string xml;
    for (const report::Run& run : ParseMarkup(ValidUtf8(markup)))
        xml += Run(run.text, look, run.script);
    return xml;
}

std::string Paragraph(const std::string& properties, const std::string& runs) {
    return "<w:p>" + (properties.empty() ? "" : "<w:pPr>" + properties + "</w:pPr>") + runs +
           "</w:p>";
}

std::string Style(const char* id) {
    return std::string("<w:pStyle w:val=\"") + id + "\"/>";
}

// Column widths in twips over the text's width, the last column taking what
// rounding left.
std::vector<int> ColumnTwips(const std::vector<double>& shares) {
    std::vector<int> twips;
    int used = 0;
    for (size_t column = 0; column < shares.size(); ++column) {
        const int width = column + 1 == shares.size()
                              ? kTextWidthTwips - used
                              : static_cast<int>(shares[column] * kTextWidthTwips + 0.5);
        twips.push_back(width);
        used += width;
    }
    return twips;
}

std::string TableStart(const std::vector<int>& columns) {
    std::string xml = "<w:tbl><w:tblPr><w:tblStyle w:val=\"TableGrid\"/><w:tblW w:w=\"" +
                      std::to_string(kTextWidthTwips) +
                      "\" w:type=\"dxa\"/><w:jc w:val=\"center\"/><w:tblBorders>";
    // The borders set on the table itself too, for readers that ignore table styles.
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        xml += std::string("<w:") + side +
               " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>";
    }
    xml +=
        "</w:tblBorders><w:tblLayout w:type=\"fixed\"/>"
        "<w:tblCellMar><w:left w:w=\"85\" w:type=\"dxa\"/><w:right w:w=\"85\" "
        "w:type=\"dxa\"/></w:tblCellMar>"
        "<w:tblLook w:val=\"04A0\" w:firstRow=\"1\" w:lastRow=\"0\" w:firstColumn=\"0\""
        " w:lastColumn=\"0\" w:noHBand=\"1\" w:noVBand=\"1\"/></w:tblPr><w:tblGrid>";
    for (const int width : columns) xml += "<w:gridCol w:w=\"" + std::to_string(width) + "\"/>";
    return xml + "</w:tblGrid>";
}

// A table is followed by a paragraph: Word joins two tables that touch, and
// the body must not end in one.
constexpr const char kTableEnd[] =
    "</w:tbl><w:p><w:pPr>"
    "<w:spacing w:before=\"0\" w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>"
    "</w:pPr></w:p>";
// After formulas, the paragraph that parts their table from what follows
// is a hairline, so that it adds no space of its own.
constexpr const char kFormulaTableEnd[] =
    "</w:tbl><w:p><w:pPr>"
    "<w:spacing w:before=\"0\" w:after=\"0\" w:line=\"20\" w:lineRule=\"exact\"/>"
    "<w:rPr><w:sz w:val=\"2\"/><w:szCs w:val=\"2\"/></w:rPr></w:pPr></w:p>";

std::string Cell(int widthTwips, int span, const std::string& alignment, const std::string& runs) {
    std::string properties = "<w:tcW w:w=\"" + std::to_string(widthTwips) + "\" w:type=\"dxa\"/>";
    if (span > 1) properties += "<w:gridSpan w:val=\"" + std::to_string(span) + "\"/>";
    properties += "<w:vAlign w:val=\"center\"/>";
    return "<w:tc><w:tcPr>" + properties + "</w:tcPr>" +
           Paragraph(Style("TableText") + "<w:jc w:val=\"" + alignment + "\"/>", runs) + "</w:tc>";
}

std::string TitleBlockXml(const TitleBlock& block, const ReportWords& words) {
    const std::vector<int> columns = ColumnTwips(TitleBlockShares());
    std::string xml = TableStart(columns);
    for (const auto& row : TitleBlockRows(block, words)) {
        xml += "<w:tr><w:trPr><w:cantSplit/><w:trHeight w:val=\"" +
               std::to_string(Twips(page::kTitleBlockRowMm)) + "\" w:hRule=\"atLeast\"/></w:trPr>";
        size_t column = 0;
        for (const TitleCell& cell : row) {
            int width = 0;
            for (int i = 0; i < cell.span; ++i) width += columns[column++];
            xml += Cell(width, cell.span, cell.label ? "center" : "left", Run(cell.text, {}));
        }
        xml += "</w:tr>";
    }
    return xml + kTableEnd;
}

std::string TableXml(const Table& table) {
    const int columnCount = ColumnCount(table);
    if (columnCount == 0) return {};
    const std::vector<int> columns = ColumnTwips(ColumnShares(table));
    std::string xml = TableStart(columns);
    const auto row = [&](const std::vector<std::string>& cells, bool header) {
        // A row is never cut by a page; the header row repeats on each page.
        std::string tr = std::string("<w:tr><w:trPr><w:cantSplit/>") +
                         (header ? "<w:tblHeader/>" : "") + "</w:trPr>";
        for (int column = 0; column < columnCount; ++column) {
            const std::string text = static_cast<size_t>(column) < cells.size()
                                         ? cells[static_cast<size_t>(column)]
                                         : "";
            RunLook look;
            look.bold = header;
            tr += Cell(columns[static_cast<size_t>(column)], 1, header ? "center" : "left",
                       MarkupRuns(text, look));
        }
        return tr + "</w:tr>";
    };
    if (!table.header.empty()) xml += row(table.header, true);
    for (const auto& cells : table.rows) xml += row(cells, false);
    return xml + kTableEnd;
}

// Formulas that follow one another as the rows of one table without rules:
// the formula at the left, wrapping within its column with its continuation
// lines set in, and its clause at the right margin on the formula's last
// line, never broken (a tab stop would put the clause of a long formula
// wherever its text ends).
constexpr int kClauseColumnTwips = Twips(30);
constexpr int kFormulaColumnTwips = kTextWidthTwips - kClauseColumnTwips;

std::string FormulaRowsXml(const std::vector<const Formula*>& formulas, const ReportWords& words) {
    const std::string formulaWidth = std::to_string(kFormulaColumnTwips);
    const std::string clauseWidth = std::to_string(kClauseColumnTwips);
    std::string xml =
        Fill(R"(<w:tbl><w:tblPr><w:tblW w:w="{width}" w:type="dxa"/><w:tblBorders>)"
             R"(<w:top w:val="nil"/><w:left w:val="nil"/><w:bottom w:val="nil"/>)"
             R"(<w:right w:val="nil"/><w:insideH w:val="nil"/><w:insideV w:val="nil"/>)"
             R"(</w:tblBorders><w:tblLayout w:type="fixed"/><w:tblCellMar>)"
             R"(<w:left w:w="0" w:type="dxa"/><w:right w:w="0" w:type="dxa"/>)"
             R"(</w:tblCellMar><w:tblLook w:val="0000"/></w:tblPr><w:tblGrid>)"
             R"(<w:gridCol w:w="{formula}"/><w:gridCol w:w="{clause}"/></w:tblGrid>)",
             {{"width", std::to_string(kTextWidthTwips)},
              {"formula", formulaWidth},
              {"clause", clauseWidth}});
    for (const Formula* formula : formulas) {
        xml += Fill(
            R"(<w:tr><w:trPr><w:cantSplit/></w:trPr>)"
            R"(<w:tc><w:tcPr><w:tcW w:w="{formulaWidth}" w:type="dxa"/></w:tcPr>{formula}</w:tc>)"
            R"(<w:tc><w:tcPr><w:tcW w:w="{clauseWidth}" w:type="dxa"/>)"
            R"(<w:vAlign w:val="bottom"/></w:tcPr>{clause}</w:tc></w:tr>)",
            {{"formulaWidth", formulaWidth},
             {"clauseWidth", clauseWidth},
             {"formula", Paragraph(Style("Formula"), MarkupRuns(FormulaMarkup(*formula)))},
             {"clause", Paragraph(Style("Formula") + R"(<w:ind w:left="0" w:hanging="0"/>)"
                                                     R"(<w:jc w:val="right"/>)",
                                  Run(ClauseLabel(formula->clause, words), {}))}});
    }
    return xml + kFormulaTableEnd;
}

std::string ParagraphXml(const report::Paragraph& paragraph) {
    RunLook look;
    look.color = ToneColor(paragraph.tone);
    return Paragraph("", MarkupRuns(paragraph.markup, look));
}

// The picture's name, which Word shows for it (its alternative text,
// the selection pane): the report's word for a figure and its number.
std::string PictureXml(const Picture& picture, int number, const std::string& caption,
                       const ReportWords& words) {
    const std::string drawing = Fill(
        R"(<w:r><w:drawing><wp:inline distT="0" distB="0" distL="0" distR="0">)"
        R"(<wp:extent cx="{cx}" cy="{cy}"/><wp:effectExtent l="0" t="0" r="0" b="0"/>)"
        R"(<wp:docPr id="{id}" name="{figure} {id}" descr="{caption}"/>)"
        R"(<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect="1"/></wp:cNvGraphicFramePr>)"
        R"(<a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture">)"
        R"(<pic:pic><pic:nvPicPr><pic:cNvPr id="{id}" name="figure{id}.png"/><pic:cNvPicPr/>)"
        R"(</pic:nvPicPr><pic:blipFill><a:blip r:embed="{relationship}"/><a:stretch><a:fillRect/>)"
        R"(</a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x="0" y="0"/>)"
        R"(<a:ext cx="{cx}" cy="{cy}"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom>)"
        R"(</pic:spPr></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>)",
        {{"cx", std::to_string(picture.widthEmu)},
         {"cy", std::to_string(picture.heightEmu)},
         {"id", std::to_string(number)},
         {"figure", EscapeXml(words.figure)},
         {"caption", EscapeXml(caption)},
         {"relationship", picture.relationshipId}});
    // The picture is kept on the page of its caption.
    std::string xml = Paragraph(
        R"(<w:keepNext/><w:spacing w:before="120" w:after="0"/><w:jc w:val="center"/>)", drawing);
    if (!caption.empty()) xml += Paragraph(Style("Caption"), Run(caption, {}));
    return xml;
}

std::string SectionXml() {
    return Fill(R"(<w:sectPr><w:headerReference w:type="default" r:id="rIdHeader"/>)"
                R"(<w:footerReference w:type="default" r:id="rIdFooter"/>)"
                R"(<w:pgSz w:w="{width}" w:h="{height}"/><w:pgMar w:top="{top}" w:right="{right}")"
                R"( w:bottom="{bottom}" w:left="{left}" w:header="{header}" w:footer="{footer}")"
                R"( w:gutter="0"/><w:cols w:space="425"/></w:sectPr>)",
                {{"width", std::to_string(Twips(page::kWidthMm))},
                 {"height", std::to_string(Twips(page::kHeightMm))},
                 {"top", std::to_string(Twips(page::kMarginTopMm))},
                 {"right", std::to_string(Twips(page::kMarginRightMm))},
                 {"bottom", std::to_string(Twips(page::kMarginBottomMm))},
                 {"left", std::to_string(Twips(page::kMarginLeftMm))},
                 {"header", std::to_string(Twips(page::kHeaderDistanceMm))},
                 {"footer", std::to_string(Twips(page::kFooterDistanceMm))}});
}

}  // namespace

std::string DocumentXml(const Document& document, const std::vector<Picture>& pictures) {
    std::string body = Paragraph(Style("Title"), Run(document.title, {}));
    body += TitleBlockXml(document.titleBlock, document.words);
    const std::string basis = BasisLine(document);
    if (!basis.empty())
        body += Paragraph("<w:spacing w:before=\"120\" w:after=\"60\"/>", Run(basis, {}));

    size_t figure = 0;
    std::vector<const Formula*> formulas;  // the formulas set together, while within them
    for (size_t index = 0; index < document.blocks.size(); ++index) {
        const Block& block = document.blocks[index];
        if (!std::holds_alternative<Formula>(block)) formulas.clear();
        if (const auto* heading = std::get_if<Heading>(&block)) {
            body += Paragraph(Style(heading->level <= 1 ? "Heading1" : "Heading2"),
                              Run(heading->text, {}));
        } else if (const auto* paragraph = std::get_if<report::Paragraph>(&block)) {
            body += ParagraphXml(*paragraph);
        } else if (std::holds_alternative<Formula>(block)) {
            // Set with the formulas that follow it.
            if (!formulas.empty()) continue;
            for (size_t next = index; next < document.blocks.size() &&
                                      std::holds_alternative<Formula>(document.blocks[next]);
                 ++next) {
                formulas.push_back(&std::get<Formula>(document.blocks[next]));
            }
            body += FormulaRowsXml(formulas, document.words);
        } else if (const auto* table = std::get_if<Table>(&block)) {
            body += TableXml(*table);
        } else if (const auto* picture = std::get_if<Figure>(&block)) {
            if (figure < pictures.size()) {
                body +=
                    PictureXml(pictures[figure], static_cast<int>(figure) + 1, picture->caption,
                               document.words);
            }
            ++figure;
        }
    }
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n") +
           "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
           " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
           " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
           " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
           " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body>" +
           body + SectionXml() + "</w:body></w:document>";
}

}  // namespace report::detail::docx
