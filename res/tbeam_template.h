#pragma once
// Template 137: effective flange width of a T-section girder.

#include "forms/dialog_template.h"

namespace res::tbeam {

inline constexpr int IDD = 137;
// Girder (radio group).
inline constexpr int IDC_INNER = 1033;  // flange of an inner girder
inline constexpr int IDC_OUTER = 1032;  // flange of an outer girder
// Support (radio group).
inline constexpr int IDC_SIMPLE = 1021;      // simply supported girder
inline constexpr int IDC_CONTINUOUS = 1022;  // continuous girder
// Moment region of a continuous girder (radio group).
inline constexpr int IDC_INNER_SPAN = 1023;  // positive moment, inner span
inline constexpr int IDC_END_SPAN = 1024;    // positive moment, end span
inline constexpr int IDC_OVER_SUPPORT = 1026;  // negative moment over an intermediate support
// Inputs.
inline constexpr int IDC_L = 1003;   // computed span l
inline constexpr int IDC_D = 1006;   // girder spacing d
inline constexpr int IDC_B = 1007;   // web width b
inline constexpr int IDC_BH = 1029;  // haunch length bh
inline constexpr int IDC_HF = 1030;  // slab thickness at the cantilever end hf
inline constexpr int IDC_HH = 1031;  // slab thickness at the haunch root hh
inline constexpr int IDC_W = 1034;   // cantilever width w
// Labels addressed by the code.
inline constexpr int IDC_LABEL_L = 1015;  // carries the hint
inline constexpr int IDC_LABEL_W = 1016;  // enabled with the outer girder
// Results.
inline constexpr int IDC_RESULT1 = 1048;
inline constexpr int IDC_RESULT2 = 1049;
inline constexpr int IDC_RESULT3 = 1050;  // empty for an outer girder
inline constexpr int IDC_FINAL = 1051;

inline constexpr const char* kHintSpan = "单跨为计算跨径，支点时填跨径和的一半";

const forms::DialogTemplate& Template();

}  // namespace res::tbeam
