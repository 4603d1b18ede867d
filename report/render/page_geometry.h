#pragma once
// The page of the report, alike in Word and in PDF: A4 upright, a wider
// margin on the left for binding, the page number in the footer.

namespace report::page {

inline constexpr double kWidthMm = 210;
inline constexpr double kHeightMm = 297;
inline constexpr double kMarginTopMm = 25;
inline constexpr double kMarginBottomMm = 22;
inline constexpr double kMarginLeftMm = 25;
inline constexpr double kMarginRightMm = 20;
inline constexpr double kHeaderDistanceMm = 13;  // from the top edge to the running header
inline constexpr double kFooterDistanceMm = 11;  // from the bottom edge to the footer
inline constexpr double kTextWidthMm = kWidthMm - kMarginLeftMm - kMarginRightMm;
inline constexpr double kTextHeightMm = kHeightMm - kMarginTopMm - kMarginBottomMm;

// The title block's rows are tall enough to sign by hand on a printed page.
inline constexpr double kTitleBlockRowMm = 8;

// Type sizes in points: 五号 for the text, 四号 and 小四 for headings, 小二 for the title.
inline constexpr double kTextPt = 10.5;
inline constexpr double kCaptionPt = 9;
inline constexpr double kHeading1Pt = 14;
inline constexpr double kHeading2Pt = 12;
inline constexpr double kTitlePt = 18;
inline constexpr double kFooterPt = 9;

inline constexpr double kPointsPerMm = 72.0 / 25.4;

}  // namespace report::page
