// Effective length and stability coefficient φ of compression members.

#include <cmath>

#include "codedata/material_lib.h"
#include "codedata/tables.h"

namespace codedata {

namespace {

// The slenderness column of a section kind: 1 rectangular (l0/b),
// 2 circular (l0/2r), any other value any section (l0/i).
double Ratio(const StabilityRow& row, std::int32_t sectionKind) {
    if (sectionKind == 1) return row.ratioRect;
    if (sectionKind == 2) return row.ratioCirc;
    return row.ratioAny;
}

}  // namespace

void CMaterialLib::CalcEffectiveLength() {
    // l0 = k·l by the end restraint
    switch (m_endRestraint) {
        case 1:  // both ends fixed
            m_l0 = 0.5 * m_length;
            break;
        case 2:  // one end fixed, one hinged
            m_l0 = 0.7 * m_length;
            break;
        case 3:  // both ends hinged
            m_l0 = m_length;
            break;
        default:  // one end fixed, one free, and any other code
            m_l0 = 2.0 * m_length;
            break;
    }
}

bool CMaterialLib::Bracket(std::int32_t sectionKind, double slenderness) {
    if (!std::isfinite(slenderness)) return false;
    for (std::size_t i = 1; i < kStabilityTable.size(); ++i) {
        if (slenderness < Ratio(kStabilityTable[i], sectionKind)) {
            m_lowerRow = kStabilityTable[i - 1];
            m_upperRow = kStabilityTable[i];
            return true;
        }
    }
    return false;
}

void CMaterialLib::FindStabilityRows(std::int32_t sectionKind, double slenderness) {
    Bracket(sectionKind, slenderness);
}

double CMaterialLib::CalcPhi() {
    CalcEffectiveLength();
    const double x = m_l0 / m_sectionSize;  // slenderness
    if (!Bracket(m_sectionKind, x)) {
        // beyond the table or not a number: no bracketing rows
        m_phi = 0;
        return m_phi;
    }
    // linear interpolation between the bracketing rows
    const double lo = Ratio(m_lowerRow, m_sectionKind);
    const double hi = Ratio(m_upperRow, m_sectionKind);
    m_phi = m_lowerRow.phi + (m_upperRow.phi - m_lowerRow.phi) * (x - lo) / (hi - lo);
    return m_phi;
}

}  // namespace codedata
