#include "report/render_text.h"

namespace report {

std::string RenderMarkdown(const Document& document) { return "# " + document.title + "\n"; }

std::string RenderHtml(const Document& document, const HtmlOptions&) {
    return "<!DOCTYPE html><html><body><h1>" + document.title + "</h1></body></html>\n";
}

}  // namespace report
