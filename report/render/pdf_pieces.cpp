// The document model as the PDF's pieces: text set with pango, tables and
// the title block ruled with cairo, figures drawn from their SVG.

#include <algorithm>

#include "report/render/common_layout.h"
#include "report/render/figure_failure.h"
#include "report/render/figure_picture.h"
#include "report/render/page_geometry.h"
#include "report/render/pango_text.h"
#include "report/render/pdf_layout.h"

namespace report::detail::pdf {
namespace {

constexpr double kRuleWidthPt = 0.5;
constexpr double kCellPaddingXPt = 4;
constexpr double kCellPaddingYPt = 3;
// A formula stands two characters in from the text, its continuation lines two more.
constexpr double kFormulaIndentPt = 2 * page::kTextPt;
constexpr double kClauseGapPt = 8;
constexpr double kCaptionGapPt = 4;
constexpr double kFigureMaxHeightPt = (page::kTextHeightMm - 40) * page::kPointsPerMm;

void Show(cairo_t* cr, PangoLayout* layout, double x, double y) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
}

std::shared_ptr<Piece> TextPiece(Layout layout, double spaceBefore, double spaceAfter) {
    auto piece = std::make_shared<Piece>();
    piece->height = LayoutHeight(layout.get());
    piece->spaceBefore = spaceBefore;
    piece->spaceAfter = spaceAfter;
    piece->draw = [layout](cairo_t* cr, double x, double y) -> std::optional<std::string> {
        Show(cr, layout.get(), x, y);
        return std::nullopt;
    };
    return piece;
}

// One row of a ruled table: its cells side by side, each framed, the text
// centred on the row's height.
struct Cell {
    Layout layout;
    double x = 0;  // from the table's left edge
    double width = 0;
};

std::shared_ptr<Piece> RowPiece(std::vector<Cell> cells, double minHeight) {
    double height = minHeight;
    for (const Cell& cell : cells)
        height = std::max(height, LayoutHeight(cell.layout.get()) + 2 * kCellPaddingYPt);
    auto piece = std::make_shared<Piece>();
    piece->height = height;
    piece->draw = [cells = std::move(cells), height](cairo_t* cr, double x,
                                                     double y) -> std::optional<std::string> {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, kRuleWidthPt);
        for (const Cell& cell : cells) {
            cairo_rectangle(cr, x + cell.x, y, cell.width, height);
            cairo_stroke(cr);
            const double textHeight = LayoutHeight(cell.layout.get());
            Show(cr, cell.layout.get(), x + cell.x + kCellPaddingXPt,
                 y + (height - textHeight) / 2);
        }
        return std::nullopt;
    };
    return piece;
}

TextStyle CellStyle(bool bold, bool centred) {
    TextStyle style;
    style.bold = bold;
    style.alignment = centred ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT;
    style.lineSpacing = 1.1;
    return style;
}

void AddTitleBlock(Pieces& pieces, const TitleBlock& block, const ReportWords& words,
                   PangoContext* context, double width) {
    const std::vector<double> shares = TitleBlockShares();
    const auto rows = TitleBlockRows(block, words);
    for (size_t r = 0; r < rows.size(); ++r) {
        std::vector<Cell> cells;
        size_t column = 0;
        double x = 0;
        for (const TitleCell& cell : rows[r]) {
            double share = 0;
            for (int i = 0; i < cell.span; ++i) share += shares[column++];
            const double cellWidth = share * width;
            cells.push_back(
                {MakeLayout(context, PangoPlainText(cell.text), cellWidth - 2 * kCellPaddingXPt,
                            CellStyle(false, cell.label)),
                 x, cellWidth});
            x += cellWidth;
        }
        auto piece = RowPiece(std::move(cells), page::kTitleBlockRowMm * page::kPointsPerMm);
        // The block is one piece on the page: its rows keep together.
        piece->keepWithNext = r + 1 < rows.size();
        if (r + 1 == rows.size()) piece->spaceAfter = 8;
        pieces.push_back(std::move(piece));
    }
}

void AddTable(Pieces& pieces, const Table& table, PangoContext* context, double width) {
    const int columns = ColumnCount(table);
    if (columns == 0) return;
    const std::vector<double> shares = ColumnShares(table);
    const auto row = [&](const std::vector<std::string>& texts, bool header) {
        std::vector<Cell> cells;
        double x = 0;
        for (int column = 0; column < columns; ++column) {
            const double cellWidth = shares[static_cast<size_t>(column)] * width;
            const std::string text = static_cast<size_t>(column) < texts.size()
                                         ? texts[static_cast<size_t>(column)]
                                         : "";
            cells.push_back({MakeLayout(context, PangoMarkup(text), cellWidth - 2 * kCellPaddingXPt,
                                        CellStyle(header, header)),
                             x, cellWidth});
            x += cellWidth;
        }
        return RowPiece(std::move(cells), 0);
    };
    std::shared_ptr<const Piece> header;
    if (!table.header.empty()) {
        auto headerRow = row(table.header, true);
        headerRow->keepWithNext = true;
        headerRow->spaceBefore = 6;
        header = headerRow;
        pieces.push_back(header);
    }
    for (size_t r = 0; r < table.rows.size(); ++r) {
        auto bodyRow = row(table.rows[r], false);
        bodyRow->header = header;
        if (r == 0 && !header) bodyRow->spaceBefore = 6;
        if (r + 1 == table.rows.size()) bodyRow->spaceAfter = 8;
        pieces.push_back(std::move(bodyRow));
    }
}

std::shared_ptr<Piece> FormulaPiece(const Formula& formula, const ReportWords& words,
                                    PangoContext* context, double width) {
    TextStyle clauseStyle;
    const std::string clause = ClauseLabel(formula.clause, words);
    Layout clauseLayout =
        clause.empty() ? nullptr : MakeLayout(context, PangoPlainText(clause), width, clauseStyle);
    const double clauseWidth = clauseLayout ? LayoutWidth(clauseLayout.get()) : 0;

    TextStyle style;
    style.hangingPt = kFormulaIndentPt;
    const double formulaWidth =
        width - kFormulaIndentPt - (clauseLayout ? clauseWidth + kClauseGapPt : 0);
    Layout layout = MakeLayout(context, PangoMarkup(FormulaMarkup(formula)), formulaWidth, style);

    auto piece = std::make_shared<Piece>();
    piece->height =
        std::max(LayoutHeight(layout.get()), clauseLayout ? LayoutHeight(clauseLayout.get()) : 0.0);
    piece->spaceBefore = 2;
    piece->spaceAfter = 2;
    piece->draw = [=](cairo_t* cr, double x, double y) -> std::optional<std::string> {
        Show(cr, layout.get(), x + kFormulaIndentPt, y);
        // The clause at the right margin, on the formula's last line (as in Word).
        if (clauseLayout) {
            const double below = LayoutHeight(layout.get()) - LayoutHeight(clauseLayout.get());
            Show(cr, clauseLayout.get(), x + width - clauseWidth, y + std::max(0.0, below));
        }
        return std::nullopt;
    };
    return piece;
}

std::shared_ptr<Piece> FigurePiece(const Figure& figure, PangoContext* context, double width) {
    auto piece = std::make_shared<Piece>();
    piece->spaceBefore = 8;
    piece->spaceAfter = 8;
    std::string reason;
    const std::optional<FigureSizeMm> size = FigureSize(figure, &reason);
    if (!size) {
        piece->draw = [failure = FigureFailure(figure, 0, reason)](
                          cairo_t*, double, double) -> std::optional<std::string> {
            return failure;
        };
        return piece;
    }
    const double naturalWidth = size->width * page::kPointsPerMm;
    const double naturalHeight = size->height * page::kPointsPerMm;
    const double scale = std::min({1.0, width / naturalWidth, kFigureMaxHeightPt / naturalHeight});
    const double figureWidth = naturalWidth * scale;
    const double figureHeight = naturalHeight * scale;

    TextStyle captionStyle;
    captionStyle.sizePt = page::kCaptionPt;
    captionStyle.alignment = PANGO_ALIGN_CENTER;
    Layout caption = figure.caption.empty()
                         ? nullptr
                         : MakeLayout(context, PangoPlainText(figure.caption), width, captionStyle);
    piece->height = figureHeight + (caption ? kCaptionGapPt + LayoutHeight(caption.get()) : 0);
    piece->draw = [=](cairo_t* cr, double x, double y) -> std::optional<std::string> {
        cairo_save(cr);
        auto failure =
            DrawFigure(cr, figure, x + (width - figureWidth) / 2, y, figureWidth, figureHeight);
        cairo_restore(cr);
        if (failure) return FigureFailure(figure, 0, *failure);
        if (caption) Show(cr, caption.get(), x, y + figureHeight + kCaptionGapPt);
        return std::nullopt;
    };
    return piece;
}

}  // namespace

Pieces DocumentPieces(const Document& document, PangoContext* context, double width) {
    Pieces pieces;
    TextStyle title;
    title.sizePt = page::kTitlePt;
    title.bold = true;
    title.alignment = PANGO_ALIGN_CENTER;
    pieces.push_back(
        TextPiece(MakeLayout(context, PangoPlainText(document.title), width, title), 0, 12));
    AddTitleBlock(pieces, document.titleBlock, document.words, context, width);
    const std::string basis = BasisLine(document);
    if (!basis.empty())
        pieces.push_back(TextPiece(MakeLayout(context, PangoPlainText(basis), width, {}), 4, 4));

    for (const Block& block : document.blocks) {
        if (const auto* heading = std::get_if<Heading>(&block)) {
            const bool section = heading->level <= 1;
            TextStyle style;
            style.bold = true;
            style.sizePt = section ? page::kHeading1Pt : page::kHeading2Pt;
            auto piece = TextPiece(MakeLayout(context, PangoPlainText(heading->text), width, style),
                                   section ? 14 : 8, section ? 6 : 4);
            piece->keepWithNext = true;
            piece->outlineLevel = section ? 1 : 2;
            piece->outlineText = heading->text;
            pieces.push_back(std::move(piece));
        } else if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
            TextStyle style;
            style.color = ToneColor(paragraph->tone);
            pieces.push_back(
                TextPiece(MakeLayout(context, PangoMarkup(paragraph->markup), width, style), 3, 3));
        } else if (const auto* formula = std::get_if<Formula>(&block)) {
            pieces.push_back(FormulaPiece(*formula, document.words, context, width));
        } else if (const auto* table = std::get_if<Table>(&block)) {
            AddTable(pieces, *table, context, width);
        } else if (const auto* figure = std::get_if<Figure>(&block)) {
            pieces.push_back(FigurePiece(*figure, context, width));
        }
    }
    return pieces;
}

}  // namespace report::detail::pdf
