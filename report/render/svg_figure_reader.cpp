#include "report/render/svg_figure_reader.h"

#include <cstdlib>
#include <map>

#include "forms/conversion.h"
#include "i18n/translate.h"

namespace report::detail {
namespace {

using Attributes = std::map<std::string, std::string, std::less<>>;

struct Tag {
    std::string name;  // "rect", "/svg" for a closing tag
    Attributes attributes;
    bool selfClosing = false;
};

std::string Unescaped(std::string_view text) {
    static const std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&') {
            for (const auto& [entity, c] : kEntities) {
                if (text.substr(i, entity.size()) == entity) {
                    out += c;
                    i += entity.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// The tag that starts at `at` (a '<'); advances past it.
std::optional<Tag> ReadTag(std::string_view svg, size_t& at) {
    const size_t end = svg.find('>', at);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view body = svg.substr(at + 1, end - at - 1);
    at = end + 1;
    Tag tag;
    if (!body.empty() && body.back() == '/') {
        tag.selfClosing = true;
        body.remove_suffix(1);
    }
    size_t i = 0;
    while (i < body.size() && !IsSpace(body[i])) ++i;
    tag.name = std::string(body.substr(0, i));
    while (i < body.size()) {
        while (i < body.size() && IsSpace(body[i])) ++i;
        const size_t equals = body.find('=', i);
        if (equals == std::string_view::npos) break;
        const std::string name(body.substr(i, equals - i));
        if (equals + 1 >= body.size() || (body[equals + 1] != '"' && body[equals + 1] != '\'')) return std::nullopt;
        const char quote = body[equals + 1];
        const size_t close = body.find(quote, equals + 2);
        if (close == std::string_view::npos) return std::nullopt;
        tag.attributes[name] = Unescaped(body.substr(equals + 2, close - equals - 2));
        i = close + 1;
    }
    return tag;
}

// The numbers of a list ("1.5,2 3 4"), commas and spaces between them.
std::vector<double> Numbers(const std::string& text) {
    std::vector<double> numbers;
    std::string item;
    auto flush = [&] {
        if (!item.empty()) numbers.push_back(forms::Atof(item));
        item.clear();
    };
    for (const char c : text) {
        if (c == ',' || IsSpace(c)) {
            flush();
        } else {
            item += c;
        }
    }
    flush();
    return numbers;
}

double Number(const Attributes& attributes, std::string_view name, double fallback = 0) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return fallback;
    const std::vector<double> numbers = Numbers(found->second);
    return numbers.empty() ? fallback : numbers.front();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rgb" or "#rrggbb"; nullopt for "none" (and for any other word).
std::optional<SvgColour> Colour(const Attributes& attributes, std::string_view name,
                                std::optional<SvgColour> fallback) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return fallback;
    const std::string& text = found->second;
    std::vector<int> digits;
    for (size_t i = 1; i < text.size(); ++i) digits.push_back(HexDigit(text[i]));
    for (const int digit : digits) {
        if (digit < 0) return std::nullopt;
    }
    if (text.empty() || text[0] != '#') return std::nullopt;
    if (digits.size() == 3) {
        return SvgColour{static_cast<unsigned char>(digits[0] * 17), static_cast<unsigned char>(digits[1] * 17),
                         static_cast<unsigned char>(digits[2] * 17)};
    }
    if (digits.size() == 6) {
        return SvgColour{static_cast<unsigned char>(digits[0] * 16 + digits[1]),
                         static_cast<unsigned char>(digits[2] * 16 + digits[3]),
                         static_cast<unsigned char>(digits[4] * 16 + digits[5])};
    }
    return std::nullopt;
}

std::vector<std::string> FontFamilies(const std::string& list) {
    std::vector<std::string> families;
    std::string item;
    auto flush = [&] {
        size_t first = 0, last = item.size();
        while (first < last && (IsSpace(item[first]) || item[first] == '\'' || item[first] == '"')) ++first;
        while (last > first && (IsSpace(item[last - 1]) || item[last - 1] == '\'' || item[last - 1] == '"')) --last;
        if (last > first) families.push_back(item.substr(first, last - first));
        item.clear();
    };
    for (const char c : list) {
        if (c == ',') {
            flush();
        } else {
            item += c;
        }
    }
    flush();
    return families;
}

// The style every shape has: fill, stroke, stroke width and dashes.
void ReadStyle(const Attributes& attributes, SvgShape& shape) {
    shape.fill = Colour(attributes, "fill", SvgColour{});
    shape.stroke = Colour(attributes, "stroke", std::nullopt);
    shape.strokeWidth = Number(attributes, "stroke-width", 1);
    const auto dashes = attributes.find("stroke-dasharray");
    if (dashes != attributes.end()) shape.dashes = Numbers(dashes->second);
}

// A length in millimetres ("12.5mm", or a bare number, taken as mm too).
double Millimetres(const Attributes& attributes, std::string_view name) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return 0;
    return forms::Atof(found->second);
}

}  // namespace

std::optional<SvgDrawing> ReadSvgFigure(std::string_view svg, std::string& reason) {
    SvgDrawing drawing;
    bool inSvg = false;
    size_t at = svg.find('<');
    while (at != std::string_view::npos && at < svg.size()) {
        std::optional<Tag> tag = ReadTag(svg, at);
        if (!tag) {
            reason = i18n::TranslateFormat("图形无法绘制（{1}）", {i18n::Translate("SVG 的标签不完整")});
            return std::nullopt;
        }
        const Attributes& a = tag->attributes;
        if (tag->name == "svg") {
            inSvg = true;
            drawing.widthMm = Millimetres(a, "width");
            drawing.heightMm = Millimetres(a, "height");
            const auto view = a.find("viewBox");
            const std::vector<double> box = view != a.end() ? Numbers(view->second) : std::vector<double>{};
            drawing.viewWidth = box.size() == 4 ? box[2] : drawing.widthMm;
            drawing.viewHeight = box.size() == 4 ? box[3] : drawing.heightMm;
        } else if (inSvg && !tag->name.empty() && tag->name[0] != '/' && tag->name[0] != '?' &&
                   tag->name[0] != '!') {
            SvgShape shape;
            ReadStyle(a, shape);
            if (tag->name == "rect") {
                shape.kind = SvgShape::Kind::Rect;
                shape.numbers = {Number(a, "x"), Number(a, "y"), Number(a, "width"), Number(a, "height")};
                shape.cornerRadius = Number(a, "rx");
            } else if (tag->name == "line") {
                shape.kind = SvgShape::Kind::Line;
                shape.numbers = {Number(a, "x1"), Number(a, "y1"), Number(a, "x2"), Number(a, "y2")};
            } else if (tag->name == "circle") {
                shape.kind = SvgShape::Kind::Circle;
                shape.numbers = {Number(a, "cx"), Number(a, "cy"), Number(a, "r")};
            } else if (tag->name == "polyline" || tag->name == "polygon") {
                shape.kind = tag->name == "polyline" ? SvgShape::Kind::Polyline : SvgShape::Kind::Polygon;
                const auto points = a.find("points");
                if (points != a.end()) shape.numbers = Numbers(points->second);
                if (shape.numbers.size() % 2 != 0) shape.numbers.pop_back();
            } else if (tag->name == "text") {
                shape.kind = SvgShape::Kind::Text;
                shape.numbers = {Number(a, "x"), Number(a, "y")};
                shape.fontSize = Number(a, "font-size", 3);
                const auto family = a.find("font-family");
                if (family != a.end()) shape.fontFamilies = FontFamilies(family->second);
                const auto anchor = a.find("text-anchor");
                if (anchor != a.end() && anchor->second == "middle") shape.anchor = SvgShape::Anchor::Middle;
                if (anchor != a.end() && anchor->second == "end") shape.anchor = SvgShape::Anchor::End;
                const auto transform = a.find("transform");
                shape.upwards = transform != a.end() && transform->second.rfind("rotate(-90", 0) == 0;
                if (!tag->selfClosing) {
                    const size_t close = svg.find("</text>", at);
                    if (close == std::string_view::npos) {
                        reason = i18n::TranslateFormat("图形无法绘制（{1}）",
                                                       {i18n::Translate("SVG 的文字没有结束")});
                        return std::nullopt;
                    }
                    shape.text = Unescaped(svg.substr(at, close - at));
                    at = close + 7;
                }
            } else {
                at = svg.find('<', at);
                continue;  // an element of no figure: left out
            }
            drawing.shapes.push_back(std::move(shape));
        }
        at = svg.find('<', at);
    }
    if (!inSvg || !(drawing.viewWidth > 0) || !(drawing.viewHeight > 0)) {
        reason = i18n::TranslateFormat("图形无法绘制（{1}）", {i18n::Translate("不是 SVG 图形")});
        return std::nullopt;
    }
    return drawing;
}

}  // namespace report::detail
