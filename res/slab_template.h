#pragma once
// Template 134: load distribution width of a monolithic one-way slab.

#include "forms/dialog_template.h"

namespace res::slab {

inline constexpr int IDD = 134;
// Position of the wheel load (one radio group).
inline constexpr int IDC_MIDDLE = 1001;      // middle of the span
inline constexpr int IDC_SUPPORT = 1002;     // at the support
inline constexpr int IDC_CANTILEVER = 1011;  // on the cantilever
// Inputs.
inline constexpr int IDC_L = 1003;   // computed span l
inline constexpr int IDC_H = 1012;   // pavement thickness h
inline constexpr int IDC_T = 1010;   // slab thickness t
inline constexpr int IDC_D = 1006;   // distance between outer wheel centres d
inline constexpr int IDC_X = 1009;   // distance x from the support / the bottom slab's edge
inline constexpr int IDC_B1 = 1004;  // contact dimension parallel to the span b1
inline constexpr int IDC_A1 = 1005;  // contact dimension perpendicular to the span a1
// Results.
inline constexpr int IDC_B = 1007;  // distribution width parallel to the span b
inline constexpr int IDC_A = 1008;  // distribution width perpendicular to the span a
// Labels that the dialog enables, disables or renames.
inline constexpr int IDC_LABEL_L = 1015;
inline constexpr int IDC_LABEL_H = 1016;
inline constexpr int IDC_LABEL_T = 1017;
inline constexpr int IDC_LABEL_D = 1018;
inline constexpr int IDC_LABEL_X = 1019;

// Texts of the x label by position.
inline constexpr const char* kLabelXFromSupport = "距支点距离";
inline constexpr const char* kLabelXFromBottomSlab = "距底板边距";
// Warning when the cantilever distance c exceeds 2.5 m.
inline constexpr const char* kMessageCantilever = "C值已超过2.5m!";
// The same check when c stays within 2.5 m.
inline constexpr const char* kCantileverWithinLimit = "悬臂板荷载分布宽度公式适用(c≤2.5m)";

const forms::DialogTemplate& Template();

}  // namespace res::slab
