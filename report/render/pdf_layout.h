#pragma once
// The PDF's layout: the document as pieces that are never cut by a page (a
// line of text, a formula, a table's row, a figure with its caption), then
// the pieces set on pages.

#include <cairo.h>
#include <pango/pango.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "report/document.h"

namespace report::detail::pdf {

// Draws a piece with its top left corner at (x, y), in points from the
// page's top left corner; nullopt when drawn, otherwise the reason.
using Draw = std::function<std::optional<std::string>(cairo_t* cr, double x, double y)>;

struct Piece {
    double height = 0;       // points
    double spaceBefore = 0;  // points; two spaces that meet give the larger, none at a page's top
    double spaceAfter = 0;
    // Set on the same page as the piece after it (a heading, a table's header).
    bool keepWithNext = false;
    // A table's header row, repeated at the top of a page that a table's row begins.
    std::shared_ptr<const Piece> header;
    Draw draw;
    // A heading: its level (1, 2) and text for the PDF's bookmarks; 0 for none.
    int outlineLevel = 0;
    std::string outlineText;
};

using Pieces = std::vector<std::shared_ptr<const Piece>>;

// The pieces of the document for a text width (points).
Pieces DocumentPieces(const Document& document, PangoContext* context, double textWidthPt);

struct Placed {
    std::shared_ptr<const Piece> piece;
    double top = 0;  // points from the page's top edge
};
using Page = std::vector<Placed>;

// The pieces set on pages whose text runs from top to bottom (points from
// the page's top edge). A piece taller than a page gets a page of its own.
std::vector<Page> Paginate(const Pieces& pieces, double top, double bottom);

}  // namespace report::detail::pdf
