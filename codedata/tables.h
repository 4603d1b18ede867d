#pragma once
// The constant tables of the design code as CMaterialLib looks them up, and
// the texts of the drop-down lists that name their rows. Rows are in list
// order; the texts are the keys, compared byte for byte.

#include <array>

#include "codedata/material_lib.h"

namespace codedata {

// Concrete grades "C15" … "C80".
extern const std::array<ConcreteGrade, 14> kConcreteTable;
// Reinforcing steel "R235", "HRB335", "HRB400", "KL400".
extern const std::array<RebarGrade, 4> kRebarTable;
// Prestressing steel "精轧螺纹钢", "钢绞线", "光面钢丝", "螺旋肋钢丝", "刻痕钢丝".
extern const std::array<TendonGrade, 5> kTendonTable;
// ξb per concrete grade; columns in the order of kXibSteelNames.
extern const std::array<XibRow, 14> kXibTable;
// The steel names of the ξb columns.
extern const std::array<const char*, kXibColumns> kXibSteelNames;
// Stability coefficients: row 0 and row 23 bound the 22 rows of the code
// (φ = 1.0 below the first coded row, falling linearly to 0 at 1000).
extern const std::array<StabilityRow, 24> kStabilityTable;

// One entry of the f_pk → f_pd table of prestressing steel.
struct TendonStrength {
    int fpk;
    double fpd;
};
extern const std::array<TendonStrength, 9> kTendonFpdTable;

// One bridge safety class and its structural-importance factor γ0.
struct SafetyClass {
    const char* text;
    double gamma0;
};
extern const std::array<SafetyClass, 3> kSafetyClasses;

// The end-restraint texts of the restraint lists, in list order; entry i has
// the code i + 1 of CMaterialLib::m_endRestraint.
extern const std::array<const char*, 4> kEndRestraintTexts;

}  // namespace codedata
