// The report's figures as PNG pictures on Windows, which has no librsvg:
// the SVG of report/svg_canvas.h is read back (svg_figure_reader.h) and
// drawn with GDI+, antialiased, its texts in the first installed face of
// the figure's font list (Microsoft YaHei on a Chinese Windows), and the
// picture encoded with GDI+'s own PNG encoder.
#include <windows.h>

#include <algorithm>
// GDI+'s headers use min and max unqualified.
using std::max;
using std::min;
#include <objidl.h>
#include <gdiplus.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "i18n/translate.h"
#include "report/render/document_files.h"
#include "report/render/figure_picture.h"
#include "report/render/svg_figure_reader.h"
#include "report/windows_text.h"

namespace report::detail {
namespace {

namespace gp = Gdiplus;

// The largest picture made, in pixels along a side, as the librsvg writer has it.
constexpr double kMaxPixels = 8000;

// The reasons as the librsvg drawing words them, with GDI+'s cause in them.
std::string NotDrawn(std::string_view cause) {
    return i18n::TranslateFormat("图形无法绘制（{1}）", {cause});
}
std::string NotSaved(std::string_view cause) {
    return i18n::TranslateFormat("图形无法保存为图片（{1}）", {cause});
}

// GDI+ is started once, on first use, and left running: shutting it down
// while the program ends would race its own threads.
bool StartGdiPlus() {
    static std::once_flag once;
    static bool started = false;
    std::call_once(once, [] {
        gp::GdiplusStartupInput input;
        ULONG_PTR token = 0;
        started = gp::GdiplusStartup(&token, &input, nullptr) == gp::Ok;
    });
    return started;
}

bool PngEncoder(CLSID& clsid) {
    UINT count = 0, size = 0;
    if (gp::GetImageEncodersSize(&count, &size) != gp::Ok || size == 0) return false;
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[size]);
    auto* encoders = reinterpret_cast<gp::ImageCodecInfo*>(buffer.get());
    if (gp::GetImageEncoders(count, size, encoders) != gp::Ok) return false;
    for (UINT i = 0; i < count; ++i) {
        if (std::wstring_view(encoders[i].MimeType) == L"image/png") {
            clsid = encoders[i].Clsid;
            return true;
        }
    }
    return false;
}

gp::Color ToColor(const SvgColour& colour) { return gp::Color(255, colour.red, colour.green, colour.blue); }

// The drawing's units to the picture's pixels. Every coordinate, width and
// size is scaled here rather than by a world transform: GDI+ implementations
// differ in how a transform scales a pen (Wine's widens it several times).
struct Scale {
    double x = 1, y = 1;
    gp::REAL X(double value) const { return static_cast<gp::REAL>(value * x); }
    gp::REAL Y(double value) const { return static_cast<gp::REAL>(value * y); }
    gp::REAL Length(double value) const { return static_cast<gp::REAL>(value * (x + y) / 2); }
};

// The first face of the list that the system has; a generic or missing one
// falls to the Chinese faces of Windows, then to its Latin ones (GDI+'s own
// generic family is not taken: wx's loader of gdiplus.dll lacks it).
std::unique_ptr<gp::FontFamily> FamilyOf(const std::vector<std::string>& names) {
    std::vector<std::wstring> candidates;
    for (const std::string& name : names) {
        if (name != "sans-serif" && name != "serif") candidates.push_back(WidenUtf8(name));
    }
    for (const wchar_t* fallback : {L"Microsoft YaHei", L"微软雅黑", L"SimSun", L"宋体", L"Segoe UI", L"Arial", L"Tahoma"})
        candidates.emplace_back(fallback);
    for (const std::wstring& name : candidates) {
        auto family = std::make_unique<gp::FontFamily>(name.c_str());
        if (family->GetLastStatus() == gp::Ok && family->IsStyleAvailable(gp::FontStyleRegular)) return family;
    }
    return nullptr;
}

void DrawText(gp::Graphics& graphics, const SvgShape& shape, const Scale& scale) {
    if (shape.text.empty() || !(shape.fontSize > 0)) return;
    const std::unique_ptr<gp::FontFamily> family = FamilyOf(shape.fontFamilies);
    if (!family) return;  // a Windows without any of those faces
    const gp::REAL size = scale.Length(shape.fontSize);
    gp::Font font(family.get(), size, gp::FontStyleRegular, gp::UnitPixel);
    const std::wstring text = WidenUtf8(shape.text);
    gp::StringFormat format(gp::StringFormat::GenericTypographic());
    format.SetFormatFlags(format.GetFormatFlags() | gp::StringFormatFlagsMeasureTrailingSpaces);
    gp::RectF bounds;
    graphics.MeasureString(text.c_str(), static_cast<INT>(text.size()), &font, gp::PointF(0, 0), &format, &bounds);
    // The SVG places the baseline; GDI+ the top of the line.
    const gp::REAL ascent = size * static_cast<gp::REAL>(family->GetCellAscent(gp::FontStyleRegular)) /
                            static_cast<gp::REAL>(family->GetEmHeight(gp::FontStyleRegular));
    gp::REAL left = 0;
    if (shape.anchor == SvgShape::Anchor::Middle) left = -bounds.Width / 2;
    if (shape.anchor == SvgShape::Anchor::End) left = -bounds.Width;
    const gp::GraphicsState state = graphics.Save();
    graphics.TranslateTransform(scale.X(shape.numbers[0]), scale.Y(shape.numbers[1]));
    if (shape.upwards) graphics.RotateTransform(-90);
    gp::SolidBrush brush(ToColor(shape.fill.value_or(SvgColour{})));
    graphics.DrawString(text.c_str(), static_cast<INT>(text.size()), &font, gp::PointF(left, -ascent), &format,
                        &brush);
    graphics.Restore(state);
}

void DrawShape(gp::Graphics& graphics, const SvgShape& shape, const Scale& scale) {
    if (shape.kind == SvgShape::Kind::Text) {
        if (shape.numbers.size() == 2) DrawText(graphics, shape, scale);
        return;
    }
    const std::vector<double>& n = shape.numbers;
    gp::GraphicsPath path;
    switch (shape.kind) {
        case SvgShape::Kind::Rect: {
            if (n.size() != 4 || !(n[2] > 0) || !(n[3] > 0)) return;
            const gp::REAL x = scale.X(n[0]), y = scale.Y(n[1]);
            const gp::REAL w = scale.X(n[2]), h = scale.Y(n[3]);
            const gp::REAL r = scale.Length(std::min({shape.cornerRadius, n[2] / 2, n[3] / 2}));
            if (r > 0) {
                path.AddArc(x, y, 2 * r, 2 * r, 180, 90);
                path.AddArc(x + w - 2 * r, y, 2 * r, 2 * r, 270, 90);
                path.AddArc(x + w - 2 * r, y + h - 2 * r, 2 * r, 2 * r, 0, 90);
                path.AddArc(x, y + h - 2 * r, 2 * r, 2 * r, 90, 90);
                path.CloseFigure();
            } else {
                path.AddRectangle(gp::RectF(x, y, w, h));
            }
            break;
        }
        case SvgShape::Kind::Line:
            if (n.size() != 4) return;
            path.AddLine(scale.X(n[0]), scale.Y(n[1]), scale.X(n[2]), scale.Y(n[3]));
            break;
        case SvgShape::Kind::Circle:
            if (n.size() != 3 || !(n[2] > 0)) return;
            path.AddEllipse(scale.X(n[0] - n[2]), scale.Y(n[1] - n[2]), scale.X(2 * n[2]), scale.Y(2 * n[2]));
            break;
        case SvgShape::Kind::Polyline:
        case SvgShape::Kind::Polygon: {
            if (n.size() < 4) return;
            std::vector<gp::PointF> points;
            for (size_t i = 0; i + 1 < n.size(); i += 2)
                points.emplace_back(scale.X(n[i]), scale.Y(n[i + 1]));
            path.AddLines(points.data(), static_cast<INT>(points.size()));
            if (shape.kind == SvgShape::Kind::Polygon) path.CloseFigure();
            break;
        }
        case SvgShape::Kind::Text:
            return;
    }
    // A line has nothing to fill; SVG fills an open polyline as if closed.
    if (shape.fill && shape.kind != SvgShape::Kind::Line) {
        gp::SolidBrush brush(ToColor(*shape.fill));
        graphics.FillPath(&brush, &path);
    }
    if (shape.stroke && shape.strokeWidth > 0) {
        gp::Pen pen(ToColor(*shape.stroke), scale.Length(shape.strokeWidth));
        pen.SetLineJoin(shape.kind == SvgShape::Kind::Polyline || shape.kind == SvgShape::Kind::Polygon
                            ? gp::LineJoinRound
                            : gp::LineJoinMiter);
        if (!shape.dashes.empty()) {
            // GDI+ counts dashes in pen widths, SVG in the drawing's units.
            std::vector<gp::REAL> pattern;
            for (const double dash : shape.dashes)
                pattern.push_back(static_cast<gp::REAL>(std::max(dash, 1e-3) / shape.strokeWidth));
            if (pattern.size() % 2 != 0) pattern.insert(pattern.end(), pattern.begin(), pattern.end());
            pen.SetDashPattern(pattern.data(), static_cast<INT>(pattern.size()));
        }
        graphics.DrawPath(&pen, &path);
    }
}

std::optional<std::string> EncodePng(gp::Bitmap& bitmap, std::string& png) {
    CLSID encoder{};
    if (!PngEncoder(encoder)) return NotSaved(i18n::Translate("系统没有 PNG 编码器"));
    IStream* stream = nullptr;
    if (CreateStreamOnHGlobal(nullptr, TRUE, &stream) != S_OK) return NotSaved(i18n::Translate("内存不足"));
    std::optional<std::string> failure;
    if (bitmap.Save(stream, &encoder, nullptr) != gp::Ok) {
        failure = NotSaved(i18n::Translate("PNG 编码失败"));
    } else {
        HGLOBAL memory = nullptr;
        GetHGlobalFromStream(stream, &memory);
        STATSTG status{};
        stream->Stat(&status, STATFLAG_NONAME);
        const void* bytes = GlobalLock(memory);
        png.assign(static_cast<const char*>(bytes), static_cast<size_t>(status.cbSize.QuadPart));
        GlobalUnlock(memory);
    }
    stream->Release();
    return failure;
}

}  // namespace

std::optional<FigureSizeMm> FigureSize(const Figure& figure, std::string* reason) {
    std::string failure;
    const std::optional<SvgDrawing> drawing = ReadSvgFigure(figure.svg, failure);
    if (!drawing) {
        if (reason != nullptr) *reason = failure;
        return std::nullopt;
    }
    if (figure.widthMm > 0 && figure.heightMm > 0) return FigureSizeMm{figure.widthMm, figure.heightMm};
    if (!(drawing->widthMm > 0) || !(drawing->heightMm > 0)) {
        if (reason != nullptr) *reason = i18n::Translate("图形没有给出尺寸");
        return std::nullopt;
    }
    return FigureSizeMm{drawing->widthMm, drawing->heightMm};
}

std::optional<std::string> FigurePicture(const Figure& figure, double pixelsPerMm, std::string& png) {
    std::string reason;
    const std::optional<SvgDrawing> drawing = ReadSvgFigure(figure.svg, reason);
    if (!drawing) return reason;
    const std::optional<FigureSizeMm> size = FigureSize(figure, &reason);
    if (!size) return reason;
    const double pixelsWide = std::round(size->width * pixelsPerMm);
    const double pixelsHigh = std::round(size->height * pixelsPerMm);
    if (!(pixelsWide >= 1 && pixelsHigh >= 1 && pixelsWide <= kMaxPixels && pixelsHigh <= kMaxPixels)) {
        return std::string(i18n::Translate("图形的像素尺寸不合理"));
    }
    if (!StartGdiPlus()) return NotDrawn(i18n::Translate("GDI+ 无法启动"));
    gp::Bitmap bitmap(static_cast<INT>(pixelsWide), static_cast<INT>(pixelsHigh), PixelFormat32bppARGB);
    if (bitmap.GetLastStatus() != gp::Ok) return NotDrawn(i18n::Translate("内存不足"));
    {
        gp::Graphics graphics(&bitmap);
        graphics.SetSmoothingMode(gp::SmoothingModeAntiAlias);
        graphics.SetTextRenderingHint(gp::TextRenderingHintAntiAliasGridFit);
        graphics.SetPixelOffsetMode(gp::PixelOffsetModeHalf);
        // White behind the drawing: a transparent picture turns black in some viewers.
        graphics.Clear(gp::Color(255, 255, 255, 255));
        // The viewBox stretched over the picture, as librsvg sets a document.
        const Scale scale{pixelsWide / drawing->viewWidth, pixelsHigh / drawing->viewHeight};
        for (const SvgShape& shape : drawing->shapes) DrawShape(graphics, shape, scale);
    }
    return EncodePng(bitmap, png);
}

}  // namespace report::detail

namespace report {

std::string FigurePng(const Figure& figure, double pixelsPerMm) {
    std::string png;
    if (detail::FigurePicture(figure, pixelsPerMm, png)) return {};
    return png;
}

}  // namespace report
