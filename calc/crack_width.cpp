#include "calc/crack_width.h"

#include "calc/crack_width_2018.h"
#include "calc/step_record.h"
#include "i18n/translate.h"

namespace calc {

void CCrackWidthCalc::SelectBarSurface(const std::string& rebarName) {
    // Plain round bars crack wider than ribbed ones.
    C1 = rebarName == "R235" || rebarName == "HPB300" ? 1.4 : 1.0;
}

const char* CCrackWidthCalc::WidthSymbol() const {
    return edition == codedata::Edition::jtg2018 ? "W_{cr}" : "W_{fk}";
}

bool CCrackWidthCalc::HasWidth() const {
    return check == CrackCheck::Checked || check == CrackCheck::NoTensionSteel ||
           check == CrackCheck::SteelNotInTension || check == CrackCheck::AxialCompression;
}

void CCrackWidthCalc::EndWithout(CrackCheck outcome) {
    W = 0.0;
    check = outcome;
    if (steps) {
        OffPath([=] {
            if (HasWidth()) {
                steps->Record(TableStep("W", WidthSymbol(), W, "mm", kCrackWidthClause,
                                        CrackCheckNote(outcome)));
            } else {
                steps->Record(NoteStep("W", CrackCheckNote(outcome), kCrackWidthClause));
            }
        });
    }
}

void CCrackWidthCalc::RecordReinfRatio(double ratio, const char* formula,
                                       const std::string& substituted) const {
    steps->Record(FormulaStep("", "ρ", formula, substituted, ratio, "", kCrackWidthClause));
    if (rho != ratio) {
        const std::string limit = rho > ratio ? "ρ < 0.006，取 ρ = 0.006" : "ρ > 0.02，取 ρ = 0.02";
        steps->Record(TableStep("", "ρ", rho, "", kCrackWidthClause, limit));
    }
}

void CCrackWidthCalc::RecordBarSurface(const char* clause) const {
    steps->Record(TableStep("", "C_1", C1, "", clause,
                            C1 == 1.4 ? "光圆钢筋取 C_1 = 1.4" : "带肋钢筋取 C_1 = 1.0"));
}

double CCrackWidthCalc::EffectiveRatio(double ratio, const char* formula,
                                       const std::string& substituted, const char* clause) const {
    const double rhoTe = ClampEffectiveRatio(ratio);
    if (steps) {
        OffPath([=] {
            steps->Record(FormulaStep("", "ρ_{te}", formula, substituted, ratio, "", clause));
            if (rhoTe != ratio) {
                const std::string limit = rhoTe > ratio ? "ρ_{te} < 0.01，取 ρ_{te} = 0.01"
                                                        : "ρ_{te} > 0.1，取 ρ_{te} = 0.1";
                steps->Record(TableStep("", "ρ_{te}", rhoTe, "", kCrackWidthClause2018, limit));
            }
        });
    }
    return rhoTe;
}

double CCrackWidthCalc::EffectiveRatioWidth(double C3, double sigmaMpa, double rhoTe) const {
    // Crack width, frequent combination with the long-term effect.
    const double width = CrackWidth2018(C1, C2, C3, sigmaMpa, Es, c, d, rhoTe);
    if (steps) {
        OffPath([=] {
            const double cover = CrackFormulaCover(c);
            if (c > cover) {  // a cover above the limit (not one that is no number)
                steps->Record(TableStep("", "c", cover, "mm", kCrackWidthClause2018,
                                        i18n::TranslateFormat(
                                            "c = {1} mm > 50 mm，取 c = 50 mm", {Num(c)})));
            }
            steps->Record(FormulaStep("W", "W_{cr}",
                                      "C_1C_2C_3·(σ_{ss}/E_s)·(c + d)/(0.36 + 1.7ρ_{te})",
                                      Substitute("$×$×$×($/$)×($ + $)/(0.36 + 1.7×$)",
                                                 {C1, C2, C3, sigmaMpa, Es, cover, d, rhoTe}),
                                      width, "mm", kCrackWidthClause2018));
        });
    }
    return width;
}

std::string CrackCheckNote(CrackCheck check) {
    switch (check) {
        case CrackCheck::Checked: return {};
        case CrackCheck::NoTensionSteel: return "无受拉钢筋，不验算裂缝宽度";
        case CrackCheck::SteelNotInTension: return "钢筋不受拉，不验算裂缝宽度";
        case CrackCheck::AxialCompression: return "短期弯矩为0，全截面受压，不验算裂缝宽度";
        case CrackCheck::NoShortTermForce: return "短期轴力须大于0，未验算裂缝宽度";
        case CrackCheck::NegativeShortTermMoment: return "短期弯矩不能为负，未验算裂缝宽度";
        case CrackCheck::NotComputable: return "裂缝宽度无法计算";
    }
    return {};
}

void CCrackWidthCalc::TakeLongTermFactor(double longTerm, double shortTerm, char action) {
    C2 = 1.0 + 0.5 * longTerm / shortTerm;
    if (steps) {
        OffPath([=] {
            const std::string formula =
                std::string("1 + 0.5") + action + "_l/" + action + "_s";
            steps->Record(FormulaStep("", "C_2", formula,
                                      Substitute("1 + 0.5×$/$", {longTerm, shortTerm}), C2, "",
                                      kCrackWidthClause));
        });
    }
}

void CCrackWidthCalc::TakeTensionRatio(double bRho, double h) {
    const double ratio = 0.5 * As / (bRho * h);
    rho = ClampCrackRatio(ratio);
    if (steps) {
        OffPath([=] {
            RecordReinfRatio(ratio, "0.5A_s/(b_ρh)", Substitute("0.5×$/($×$)", {As, bRho, h}));
        });
    }
}

double ClampCrackRatio(double rho) {
    if (rho > 0.02) return 0.02;
    if (rho < 0.006) return 0.006;
    return rho;
}

}  // namespace calc
