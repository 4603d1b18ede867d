// Design coefficients of CMaterialLib: γ0, f_pd of prestressing steel and ξb.

#include <cstring>

#include "codedata/lookup.h"
#include "codedata/material_lib.h"
#include "codedata/tables.h"

namespace codedata {

double CMaterialLib::GetGamma0(std::string safetyClass) {
    for (const SafetyClass& entry : kSafetyClasses) {
        if (std::strcmp(safetyClass.c_str(), entry.text) == 0) return entry.gamma0;
    }
    return 0;
}

double CMaterialLib::GetTendonFpd(std::int32_t fpk) {
    for (const TendonStrength& entry : kTendonFpdTable) {
        if (entry.fpk == fpk) return entry.fpd;
    }
    return 0;
}

void CMaterialLib::SelectXibRow(std::string concrete) {
    SelectRow(kXibTable, concrete, m_xibRow);
}

double CMaterialLib::GetXib(std::string steel, std::string concrete) {
    SelectXibRow(concrete);
    for (int column = 0; column < kXibColumns; ++column) {
        if (std::strcmp(steel.c_str(), kXibSteelNames[column]) == 0) return m_xibRow.xib[column];
    }
    return 0;
}

}  // namespace codedata
