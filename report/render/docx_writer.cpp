// The report as a Word document: the parts of report/render/docx_parts.h and
// the figures' pictures in a zip container, written whole.

#include <algorithm>
#include <ctime>

#include "i18n/translate.h"
#include "report/render/document_files.h"
#include "report/render/docx_parts.h"
#include "report/render/figure_failure.h"
#include "report/render/figure_picture.h"
#include "report/render/output_file.h"
#include "report/render/zip_package.h"

namespace report {
namespace {

using detail::docx::Picture;

// About 300 dpi: sharp in print, a few hundred kilobytes a figure.
constexpr double kPicturePixelsPerMm = 12;
// A figure fills at most the text's width and most of its height.
constexpr double kPictureMaxHeightMm = page::kTextHeightMm - 40;

// The Z in the format claims UTC, so the time has to come from gmtime_r and not from local time.
// The result has 20 characters for a four-digit year, well within the buffer.
std::string NowUtc() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// The pictures of the document's figures in their order; nullopt when all
// were drawn, otherwise the reason.
std::optional<std::string> MakePictures(const Document& document, std::vector<Picture>& pictures) {
    for (const Block& block : document.blocks) {
        const auto* figure = std::get_if<Figure>(&block);
        if (figure == nullptr) continue;
        // Counts figures, not blocks. Since a failure ends the loop, the pictures made so far give
        // the number, provided the caller passes an empty vector.
        const size_t number = pictures.size() + 1;
        std::string reason;
        const std::optional<detail::FigureSizeMm> size = detail::FigureSize(*figure, &reason);
        Picture picture;
        if (size) {
            if (auto failure = detail::FigurePicture(*figure, kPicturePixelsPerMm, picture.png))
                reason = *failure;
        }
        // FigurePicture fills png only when it succeeds, so an empty one marks a failed drawing.
        if (!size || picture.png.empty()) return detail::FigureFailure(*figure, number, reason);
        // One factor for both sides keeps the proportions, and the 1.0 keeps small figures from
        // being enlarged. A figure twice as wide as the text gets 0.5, if its height does not ask
        // for less. Only the size on the page shrinks; the PNG keeps its pixels.
        const double scale =
            std::min({1.0, page::kTextWidthMm / size->width, kPictureMaxHeightMm / size->height});
        picture.widthEmu = detail::docx::Emu(size->width * scale);
        picture.heightEmu = detail::docx::Emu(size->height * scale);
        picture.relationshipId = "rIdFigure" + std::to_string(number);
        picture.target = "media/figure" + std::to_string(number) + ".png";
        pictures.push_back(std::move(picture));
    }
    return std::nullopt;
}

}  // namespace

// Pictures come first, because the body and its relationships refer to them. The whole package is
// built in memory, so a figure or zip failure returns before path is touched.
std::optional<std::string> WriteDocx(const Document& document, const std::string& path) {
    const auto failed = [](const std::string& reason) {
        return i18n::TranslateFormat("无法保存 Word 文档：{1}", {reason});
    };
    std::vector<Picture> pictures;
    if (auto reason = MakePictures(document, pictures)) return failed(*reason);

    namespace docx = detail::docx;
    // These names must agree with the overrides in ContentTypesXml, less their slash, and with the
    // relationship targets.
    std::vector<detail::ZipEntry> entries = {
        {"[Content_Types].xml", docx::ContentTypesXml()},
        {"_rels/.rels", docx::PackageRelationshipsXml()},
        {"word/document.xml", docx::DocumentXml(document, pictures)},
        {"word/_rels/document.xml.rels", docx::DocumentRelationshipsXml(pictures)},
        {"word/styles.xml", docx::StylesXml()},
        {"word/settings.xml", docx::SettingsXml()},
        {"word/header1.xml", docx::HeaderXml(document)},
        {"word/footer1.xml", docx::FooterXml(document.words)},
        {"docProps/core.xml", docx::CorePropertiesXml(document, NowUtc())},
        {"docProps/app.xml", docx::AppPropertiesXml()},
    };
    // Runs after DocumentXml has used the pictures, as moving the bytes out empties them. Targets
    // are relative to word/, hence the prefix.
    for (Picture& picture : pictures)
        entries.push_back({"word/" + picture.target, std::move(picture.png)});

    std::string bytes;
    if (auto reason = detail::ZipEntries(entries, bytes))
        return failed(i18n::TranslateFormat("压缩包无法生成（{1}）", {*reason}));
    return detail::WriteOutputFile(path, bytes);
}

}  // namespace report
