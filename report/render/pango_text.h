#pragma once
// The report's texts as pango layouts for the PDF: the markup's runs below
// and above the line as pango's <sub> and <sup>, in a CJK font.

#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <string_view>

namespace report::detail {

// The families asked of fontconfig, the first that has a glyph giving it.
inline constexpr const char kPdfFontFamilies[] =
    "WenQuanYi Micro Hei,Noto Sans CJK SC,Noto Serif CJK SC,sans-serif";

// Pango markup of a text in the report's markup (h_0, f_{cd}), or of plain text.
std::string PangoMarkup(std::string_view markup);
std::string PangoPlainText(std::string_view text);

struct TextStyle {
    double sizePt = 10.5;
    bool bold = false;
    PangoAlignment alignment = PANGO_ALIGN_LEFT;
    std::string color;         // RGB hex; empty: black
    double lineSpacing = 1.2;  // of the font's height
    double hangingPt = 0;      // lines after the first set in by this much
};

using Layout = std::shared_ptr<PangoLayout>;

// A pango context for the PDF surface's units (points: 72 to the inch),
// without hinting so that what is measured is what is drawn.
std::shared_ptr<PangoContext> PdfPangoContext(cairo_t* cr);

// A layout of pango markup wrapped at the width (points).
Layout MakeLayout(PangoContext* context, const std::string& pangoMarkup, double widthPt,
                  const TextStyle& style);

// The layout's logical height and width in points.
double LayoutHeight(PangoLayout* layout);
double LayoutWidth(PangoLayout* layout);

}  // namespace report::detail
