// The report as a PDF: A4 pages drawn with cairo, the text set with pango
// (selectable, the CJK font embedded), the figures as vectors; laid out
// first so that each footer can say how many pages there are.

#include <cairo-pdf.h>

#include "i18n/translate.h"
#include "report/render/document_files.h"
#include "report/render/output_file.h"
#include "report/render/page_geometry.h"
#include "report/render/pango_text.h"
#include "report/render/pdf_layout.h"
#include "report/render/xml_text.h"

namespace report {
namespace {

using page::kPointsPerMm;
constexpr double kPageWidthPt = page::kWidthMm * kPointsPerMm;
constexpr double kPageHeightPt = page::kHeightMm * kPointsPerMm;
constexpr double kLeftPt = page::kMarginLeftMm * kPointsPerMm;
constexpr double kTextWidthPt = page::kTextWidthMm * kPointsPerMm;

cairo_status_t AppendTo(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void SetMetadata(cairo_surface_t* surface, const Document& document) {
    const auto set = [surface](cairo_pdf_metadata_t field, const std::string& text) {
        if (!text.empty())
            cairo_pdf_surface_set_metadata(surface, field, detail::ValidUtf8(text).c_str());
    };
    set(CAIRO_PDF_METADATA_TITLE, document.title);
    set(CAIRO_PDF_METADATA_SUBJECT, document.titleBlock.project);
    set(CAIRO_PDF_METADATA_AUTHOR, document.titleBlock.designer);
    set(CAIRO_PDF_METADATA_CREATOR, "Tavrin");
}

detail::TextStyle SmallText(PangoAlignment alignment) {
    detail::TextStyle style;
    style.sizePt = page::kFooterPt;
    style.alignment = alignment;
    return style;
}

// The running header (the report's title at the left, the project's at the
// right, a rule below) and the footer "第 i 页 共 n 页".
void DrawHeaderAndFooter(cairo_t* cr, PangoContext* context, const Document& document,
                         size_t number, size_t count) {
    using detail::MakeLayout;
    using detail::PangoPlainText;
    const double headerTop = page::kHeaderDistanceMm * kPointsPerMm;
    const auto title = MakeLayout(context, PangoPlainText(document.title), kTextWidthPt,
                                  SmallText(PANGO_ALIGN_LEFT));
    const auto project = MakeLayout(context, PangoPlainText(document.titleBlock.project),
                                    kTextWidthPt, SmallText(PANGO_ALIGN_RIGHT));
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, kLeftPt, headerTop);
    pango_cairo_show_layout(cr, title.get());
    cairo_move_to(cr, kLeftPt, headerTop);
    pango_cairo_show_layout(cr, project.get());
    const double ruleY = headerTop + detail::LayoutHeight(title.get()) + 2;
    cairo_set_line_width(cr, 0.5);
    cairo_move_to(cr, kLeftPt, ruleY);
    cairo_line_to(cr, kLeftPt + kTextWidthPt, ruleY);
    cairo_stroke(cr);

    const std::string footer =
        i18n::FormatText(document.words.pageOfPages, {std::to_string(number), std::to_string(count)});
    const auto layout =
        MakeLayout(context, PangoPlainText(footer), kTextWidthPt, SmallText(PANGO_ALIGN_CENTER));
    cairo_move_to(cr, kLeftPt,
                  kPageHeightPt - page::kFooterDistanceMm * kPointsPerMm -
                      detail::LayoutHeight(layout.get()));
    pango_cairo_show_layout(cr, layout.get());
}

// A bookmark of the PDF for a heading, a section's parts under the section.
void AddOutline(cairo_surface_t* surface, const detail::pdf::Placed& placed, size_t pageNumber,
                int& sectionId) {
    const int level = placed.piece->outlineLevel;
    if (level == 0) return;
    const std::string target = "page=" + std::to_string(pageNumber) + " pos=[" +
                               std::to_string(static_cast<int>(kLeftPt)) + " " +
                               std::to_string(static_cast<int>(placed.top)) + "]";
    const int parent = level == 1 ? CAIRO_PDF_OUTLINE_ROOT : sectionId;
    const int id = cairo_pdf_surface_add_outline(
        surface, parent, detail::ValidUtf8(placed.piece->outlineText).c_str(), target.c_str(),
        CAIRO_PDF_OUTLINE_FLAG_OPEN);
    if (level == 1) sectionId = id;
}

std::optional<std::string> DrawPages(cairo_t* cr, cairo_surface_t* surface, PangoContext* context,
                                     const Document& document) {
    const detail::pdf::Pieces pieces = detail::pdf::DocumentPieces(document, context, kTextWidthPt);
    const auto pages = detail::pdf::Paginate(pieces, page::kMarginTopMm * kPointsPerMm,
                                             kPageHeightPt - page::kMarginBottomMm * kPointsPerMm);
    int sectionId = CAIRO_PDF_OUTLINE_ROOT;
    for (size_t index = 0; index < pages.size(); ++index) {
        DrawHeaderAndFooter(cr, context, document, index + 1, pages.size());
        for (const detail::pdf::Placed& placed : pages[index]) {
            if (auto failure = placed.piece->draw(cr, kLeftPt, placed.top)) return failure;
            AddOutline(surface, placed, index + 1, sectionId);
        }
        cairo_show_page(cr);
        if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
            return std::string(cairo_status_to_string(cairo_status(cr)));
    }
    return std::nullopt;
}

std::optional<std::string> PdfBytes(const Document& document, std::string& bytes) {
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(AppendTo, &bytes, kPageWidthPt, kPageHeightPt);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        const std::string reason = cairo_status_to_string(cairo_surface_status(surface));
        cairo_surface_destroy(surface);
        return reason;
    }
    SetMetadata(surface, document);
    cairo_t* cr = cairo_create(surface);
    std::optional<std::string> failure;
    {
        const auto context = detail::PdfPangoContext(cr);
        failure = DrawPages(cr, surface, context.get(), document);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    if (!failure && cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        failure = cairo_status_to_string(cairo_surface_status(surface));
    }
    cairo_surface_destroy(surface);
    return failure;
}

}  // namespace

std::optional<std::string> WritePdf(const Document& document, const std::string& path) {
    std::string bytes;
    if (auto reason = PdfBytes(document, bytes))
        return i18n::TranslateFormat("无法保存 PDF 文档：{1}", {*reason});
    return detail::WriteOutputFile(path, bytes);
}

}  // namespace report
