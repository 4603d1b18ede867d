#pragma once
// The font of every text in a report's figure: a CJK font first, as the
// documents embed it, then those a Windows or another Linux system has.

namespace report {

inline constexpr const char kFigureFontFamily[] =
    "'WenQuanYi Micro Hei', 'Noto Sans CJK SC', 'Microsoft YaHei', sans-serif";

}  // namespace report
