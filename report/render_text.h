#pragma once
// The report as text: Markdown (for diffs and plain-text use) and one
// self-contained HTML file (figures as inline SVG, printed on A4).

#include <string>

#include "report/document.h"

namespace report {

std::string RenderMarkdown(const Document& document);

struct HtmlOptions {
    // For the program's own preview (a simple HTML view without SVG): each
    // figure as <img src="{figurePrefix}{index}.png">, the pictures being
    // provided by the caller; otherwise inline SVG.
    bool figuresAsImages = false;
    std::string figurePrefix = "memory:tavrin-figure-";
};

std::string RenderHtml(const Document& document, const HtmlOptions& options = {});

}  // namespace report
