#pragma once
// The report as text: Markdown (for diffs and plain-text use) and one
// self-contained HTML file (figures as inline SVG, printed on A4).

#include <string>

#include "report/document.h"

namespace report {

std::string RenderMarkdown(const Document& document);

// The size of a figure's picture in the preview: its millimetres at 96 dpi.
inline constexpr double kHtmlPixelsPerMm = 96.0 / 25.4;

struct HtmlOptions {
    // For the program's own preview (a simple HTML view without SVG): each
    // figure as <img src="{figurePrefix}{index}.png">, index counting the
    // document's figures from 1 (as their captions do), sized at
    // kHtmlPixelsPerMm, the pictures being provided by the caller; and the
    // rest in the markup such a view shows (tables with border attributes,
    // <font color>, no style sheet). Otherwise inline SVG.
    bool figuresAsImages = false;
    std::string figurePrefix = "memory:tavrin-figure-";
};

std::string RenderHtml(const Document& document, const HtmlOptions& options = {});

}  // namespace report
