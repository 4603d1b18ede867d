#include "report/render/pango_text.h"

#include "report/markup.h"
#include "report/render/xml_text.h"

namespace report::detail {
namespace {

std::string Escaped(std::string_view text) {
    const std::string valid = ValidUtf8(text);
    gchar* escaped = g_markup_escape_text(valid.data(), static_cast<gssize>(valid.size()));
    std::string result(escaped);
    g_free(escaped);
    return result;
}

}  // namespace

std::string PangoMarkup(std::string_view markup) {
    std::string pango;
    for (const Run& run : ParseMarkup(ValidUtf8(markup))) {
        switch (run.script) {
            case Script::Normal:
                pango += Escaped(run.text);
                break;
            case Script::Sub:
                pango += "<sub>" + Escaped(run.text) + "</sub>";
                break;
            case Script::Super:
                pango += "<sup>" + Escaped(run.text) + "</sup>";
                break;
        }
    }
    return pango;
}

std::string PangoPlainText(std::string_view text) {
    return Escaped(text);
}

std::shared_ptr<PangoContext> PdfPangoContext(cairo_t* cr) {
    PangoContext* context = pango_cairo_create_context(cr);
    pango_cairo_context_set_resolution(context, 72);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    return std::shared_ptr<PangoContext>(context, [](PangoContext* c) { g_object_unref(c); });
}

Layout MakeLayout(PangoContext* context, const std::string& pangoMarkup, double widthPt,
                  const TextStyle& style) {
    Layout layout(pango_layout_new(context), [](PangoLayout* l) { g_object_unref(l); });
    PangoFontDescription* font = pango_font_description_from_string(kPdfFontFamilies);
    pango_font_description_set_size(font, static_cast<gint>(style.sizePt * PANGO_SCALE));
    if (style.bold) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_width(layout.get(), static_cast<int>(widthPt * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout.get(), style.alignment);
    pango_layout_set_line_spacing(layout.get(), static_cast<float>(style.lineSpacing));
    if (style.hangingPt > 0)
        pango_layout_set_indent(layout.get(), -static_cast<int>(style.hangingPt * PANGO_SCALE));
    std::string markup = pangoMarkup;
    if (!style.color.empty())
        markup = "<span foreground=\"#" + style.color + "\">" + markup + "</span>";
    pango_layout_set_markup(layout.get(), markup.c_str(), static_cast<int>(markup.size()));
    return layout;
}

double LayoutHeight(PangoLayout* layout) {
    int width = 0;
    int height = 0;
    pango_layout_get_size(layout, &width, &height);
    return static_cast<double>(height) / PANGO_SCALE;
}

double LayoutWidth(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

}  // namespace report::detail
