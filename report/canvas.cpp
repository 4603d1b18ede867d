#include "report/canvas.h"

#include <algorithm>

namespace report {
namespace {

// The next code point of a UTF-8 text; a broken sequence counts as one
// character of its lead byte.
char32_t NextCodePoint(const std::string& text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    int following = 0;
    char32_t code = lead;
    if (lead >= 0xF0) {
        following = 3;
        code = lead & 0x07;
    } else if (lead >= 0xE0) {
        following = 2;
        code = lead & 0x0F;
    } else if (lead >= 0xC0) {
        following = 1;
        code = lead & 0x1F;
    }
    for (int i = 0; i < following && at < text.size(); ++i) {
        const auto next = static_cast<unsigned char>(text[at]);
        if ((next & 0xC0) != 0x80) break;
        code = (code << 6) | (next & 0x3F);
        ++at;
    }
    return code;
}

// Widths in em, measured roughly on WenQuanYi Micro Hei and rounded up.
double EmWidth(char32_t code) {
    if (code >= 0x2E80) return 1.0;  // CJK, full-width forms
    if (code == U' ') return 0.32;
    if (code == U'.' || code == U',' || code == U':' || code == U';' || code == U'·') return 0.32;
    if (code == U'(' || code == U')' || code == U'[' || code == U']') return 0.38;
    if (code >= U'0' && code <= U'9') return 0.58;
    if (code >= U'A' && code <= U'Z') return 0.7;
    if (code >= U'a' && code <= U'z') return 0.58;
    if (code >= 0x2080 && code <= 0x209F) return 0.45;  // subscript digits
    return 0.65;                                       // Greek, signs: ξ, φ, −, =, ′
}

}  // namespace

double Canvas::EstimatedTextWidth(const std::string& text, double size) {
    double ems = 0;
    for (size_t at = 0; at < text.size();) ems += EmWidth(NextCodePoint(text, at));
    return ems * size;
}

std::vector<double> DashPattern(Dash dash, double width) {
    const double unit = std::max(width, 1.0);
    switch (dash) {
        case Dash::Solid: return {};
        case Dash::Dashed: return {5 * unit, 3 * unit};
        case Dash::Dotted: return {1 * unit, 2 * unit};
    }
    return {};
}

Box TextBox(Point at, double width, const TextStyle& style) {
    double left = at.x;
    if (style.anchor == TextAnchor::Middle) left -= width / 2;
    if (style.anchor == TextAnchor::End) left -= width;
    // A CJK face's glyphs reach about 0.88 em above the baseline and 0.12
    // em below it; a little more below for the descenders of Latin text.
    return {left, at.y - 0.9 * style.size, left + width, at.y + 0.22 * style.size};
}

}  // namespace report
