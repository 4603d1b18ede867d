/*
 * Reads a figure's SVG with librsvg to find its size in millimetres, to draw it on a cairo context
 * or to turn it into PNG bytes. FigurePicture ties these together: it takes the size, converts it
 * to pixels and draws on a white surface through DrawFigure. Each step loads the SVG afresh, so no
 * state passes between calls. Drawing functions return nullopt on success and the reason on
 * failure.
 */
#include "report/render/figure_picture.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

#include "i18n/translate.h"
#include "report/render/document_files.h"

namespace report::detail {
namespace {

struct HandleRelease {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleRelease>;

// The largest picture made, in pixels along a side: a figure of an A4 page
// at 600 dpi, and no allocation of gigabytes for a wrong size.
constexpr double kMaxPixels = 8000;

// Takes ownership of error: the message is copied before the error is freed, so the caller must
// not use it afterwards. A null error gives the "unknown" wording.
std::string TakeReason(GError* error) {
    // librsvg's own words, in the language of its messages.
    const std::string reason =
        error != nullptr ? std::string(error->message) : std::string(i18n::Translate("未知错误"));
    if (error != nullptr) g_error_free(error);
    return i18n::TranslateFormat("图形无法绘制（{1}）", {reason});
}

Handle LoadSvg(const Figure& figure, std::string& reason) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(figure.svg.data()), figure.svg.size(), &error);
    if (handle == nullptr) {
        reason = TakeReason(error);
        return nullptr;
    }
    // One pixel to the millimetre, so that the SVG's own size in pixels is in mm.
    rsvg_handle_set_dpi(handle, 25.4);
    return Handle(handle);
}

}  // namespace

// The SVG is loaded even when the figure states its size, so a broken one is reported here. The
// stated size counts only if both sides are above zero; otherwise the SVG's own is used, where a
// width of 80mm reads as 80.
std::optional<FigureSizeMm> FigureSize(const Figure& figure, std::string* reason) {
    std::string failure;
    const Handle handle = LoadSvg(figure, failure);
    if (!handle) {
        if (reason != nullptr) *reason = failure;
        return std::nullopt;
    }
    if (figure.widthMm > 0 && figure.heightMm > 0)
        return FigureSizeMm{figure.widthMm, figure.heightMm};
    double width = 0;
    double height = 0;
    // Fails for an SVG sized in percent, for instance. Writing !(width > 0) refuses NaN along with
    // zero and negative sizes.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || !(width > 0) ||
        !(height > 0)) {
        if (reason != nullptr) *reason = i18n::Translate("图形没有给出尺寸");
        return std::nullopt;
    }
    return FigureSizeMm{width, height};
}

// The rectangle is in the units of cr, whatever those are; FigurePicture passes pixels. cr stays
// the caller's.
std::optional<std::string> DrawFigure(cairo_t* cr, const Figure& figure, double x, double y,
                                      double width, double height) {
    std::string reason;
    const Handle handle = LoadSvg(figure, reason);
    if (!handle) return reason;
    const RsvgRectangle viewport{x, y, width, height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle.get(), cr, &viewport, &error)) return TakeReason(error);
    return std::nullopt;
}

std::optional<std::string> FigurePicture(const Figure& figure, double pixelsPerMm,
                                         std::string& png) {
    std::string reason;
    const std::optional<FigureSizeMm> size = FigureSize(figure, &reason);
    if (!size) return reason;
    const double pixelsWide = std::round(size->width * pixelsPerMm);
    const double pixelsHigh = std::round(size->height * pixelsPerMm);
    // The range is checked before the casts to int, and in a form that NaN fails too. At 12 pixels
    // per mm, 160 mm gives 1920, while 700 mm gives 8400 and is refused.
    if (!(pixelsWide >= 1 && pixelsHigh >= 1 && pixelsWide <= kMaxPixels &&
          pixelsHigh <= kMaxPixels)) {
        return std::string(i18n::Translate("图形的像素尺寸不合理"));
    }
    // cairo reports a failed allocation through an error state and not a null pointer, so it shows
    // up in the status check after the drawing.
    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(pixelsWide), static_cast<int>(pixelsHigh));
    cairo_t* cr = cairo_create(surface);
    // White behind the drawing: a transparent picture turns black in some viewers.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    std::optional<std::string> failure = DrawFigure(cr, figure, 0, 0, pixelsWide, pixelsHigh);
    if (!failure && cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        failure = cairo_status_to_string(cairo_status(cr));
    cairo_destroy(cr);
    if (!failure) {
        std::string bytes;
        // A lambda without captures converts to the C callback cairo expects; the string travels
        // through closure.
        const cairo_status_t status = cairo_surface_write_to_png_stream(
            surface,
            [](void* closure, const unsigned char* data, unsigned int length) {
                static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data),
                                                           length);
                return CAIRO_STATUS_SUCCESS;
            },
            &bytes);
        if (status == CAIRO_STATUS_SUCCESS) {
            // Handed over only when complete, so a failed write leaves the caller's png as it was.
            png = std::move(bytes);
        } else {
            failure = i18n::TranslateFormat("图形无法保存为图片（{1}）",
                                            {cairo_status_to_string(status)});
        }
    }
    cairo_surface_destroy(surface);
    return failure;
}

}  // namespace report::detail

namespace report {

// Gives an empty string on failure and drops the reason.
std::string FigurePng(const Figure& figure, double pixelsPerMm) {
    std::string png;
    if (detail::FigurePicture(figure, pixelsPerMm, png)) return {};
    return png;
}

}  // namespace report
