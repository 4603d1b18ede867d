#include "calc/axial_design.h"

#include "calc/bar_count.h"
#include "calc/compression_checks.h"

namespace calc {

void CAxialCompDesign::Calculate() {
    // Stability coefficient φ by the slenderness l0/b, l0/2r or l0/i (5.3.1).
    stability.m_length = l;
    stability.m_endRestraint = restraint;
    stability.m_sectionKind = sectionKind;
    if (sectionKind == 1) {
        stability.m_sectionSize = b;
    } else if (sectionKind == 2) {
        stability.m_sectionSize = 2.0 * r;
    } else {
        stability.m_sectionSize = i;
    }
    phi = stability.CalcPhi();

    // Gross area; any other section keeps the area it was given.
    if (sectionKind == 1) {
        A = h * b;
    } else if (sectionKind == 2) {
        A = 3.14159265358979 * r * r;
    }

    // Required steel from γ0·N ≤ 0.9·φ·(fcd·(A − A's) + f'sd·A's) (5.3.1);
    // no minimum reinforcement, a negative A's stands.
    Asc = (gamma0 * N * 1.1111111111111112 / phi - 1000.0 * A * fcd) / (fsdc - fcd) * 0.001;
    CalcBarCount();
    MakeChecks();
}

void CAxialCompDesign::CalcBarCount() {
    // Bars of diameter d, rounded up from 1 % of a bar.
    n = BarCount(Asc, BarArea(d), 0.99);
    if (n && *n < 0) n = 0;
}

void CAxialCompDesign::MakeChecks() {
    checks.clear();
    if (!n) {
        // φ = 0 (no section, or a slenderness of 1000 or more) or a force
        // beyond any steel leaves no count.
        Check check;
        check.key = "bar_count";
        check.clause = "JTG D62-2004 5.3.1";
        check.status = CheckStatus::Fail;
        check.text = "无法计算钢筋根数：截面尺寸为0、长细比过大或轴力过大";
        checks.push_back(check);
        return;
    }
    if (!(A > 0)) return;  // no section to take a share of
    checks.push_back(TotalSteelMinCheck(Asc, A, grade));
    // Concrete that carries N alone leaves no steel to limit.
    if (Asc > 0) checks.push_back(TotalSteelMaxCheck(Asc, A));
}

}  // namespace calc
