#pragma once
// The parts of the report's Word document (Office Open XML): the package's
// fixed parts, its properties, and the body made from the document model.

#include <string>
#include <vector>

#include "report/document.h"
#include "report/render/page_geometry.h"

namespace report::detail::docx {

constexpr int Twips(double mm) {
    return static_cast<int>(mm * 1440 / 25.4 + 0.5);
}
inline constexpr int kTextWidthTwips = Twips(page::kTextWidthMm);
// English Metric Units of DrawingML: 36 000 to the millimetre.
constexpr long long Emu(double mm) {
    return static_cast<long long>(mm * 36000 + 0.5);
}

// A figure's picture in the package, in the order of the figures in the document.
struct Picture {
    std::string relationshipId;  // "rIdFigure1"
    std::string target;          // "media/figure1.png", relative to word/
    long long widthEmu = 0;
    long long heightEmu = 0;
    std::string png;
};

std::string ContentTypesXml();
std::string PackageRelationshipsXml();
std::string DocumentRelationshipsXml(const std::vector<Picture>& pictures);
std::string StylesXml();
std::string SettingsXml();
std::string HeaderXml(const Document& document);
// The page's number of the pages' count, in the words of the report's language.
std::string FooterXml(const ReportWords& words);
// createdUtc: "2024-05-01T08:00:00Z"
std::string CorePropertiesXml(const Document& document, const std::string& createdUtc);
std::string AppPropertiesXml();

// word/document.xml: the title, the title block, the basis and the blocks.
std::string DocumentXml(const Document& document, const std::vector<Picture>& pictures);

}  // namespace report::detail::docx
