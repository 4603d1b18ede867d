#include "calc/rect_ecc_design.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "calc/bar_count.h"
#include "calc/code_threshold.h"
#include "calc/compression_checks.h"

namespace calc {
namespace {

// Rectangular stress block of the concrete: β and the ultimate strain εcu
// by grade.
struct BlockConstants {
    const char* concrete;
    double beta;
    double epsCu;
};

constexpr BlockConstants kBlockConstants[] = {
    {"C15", 0.80, 0.0033},  {"C20", 0.80, 0.0033}, {"C25", 0.80, 0.0033},  {"C30", 0.80, 0.0033},
    {"C35", 0.80, 0.0033},  {"C40", 0.80, 0.0033}, {"C45", 0.80, 0.0033},  {"C50", 0.80, 0.0033},
    {"C55", 0.79, 0.00325}, {"C60", 0.78, 0.0032}, {"C65", 0.77, 0.00315}, {"C70", 0.76, 0.0031},
    {"C75", 0.75, 0.00305}, {"C80", 0.74, 0.003},
};

// Bars rounded up from 0.99 of a bar.
constexpr double kBarRoundUp = 0.99;

// 1/1400 of the eccentricity amplification.
constexpr double kEtaFactor = 0.0007142857142857143;

constexpr char kGivenSmallEccNotice[] = "该构件为小偏心，受压钢筋需要计算!";
constexpr char kTensionDetailing[] = "受拉钢筋按构造配筋";
constexpr char kCompDetailing[] = "受压钢筋按构造配筋";
constexpr char kBothDetailing[] = "钢筋按构造配筋";
// A count beyond the range of an int is not shown.
constexpr char kTooManyBars[] = "钢筋根数过多，无法计算";

// "受压钢筋不足，需要A's=0.00123 m²": the given compression steel is short.
std::string CompSteelShortText(double required) {
    char text[96];
    std::snprintf(text, sizeof text, "受压钢筋不足，需要A's=%.5f m²", required);
    return text;
}

bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

const char* CRectEccCompDesign::TypeText(int eccType) {
    if (eccType == 1) return "小偏心";
    if (eccType == 2) return "大偏心";
    return "大小偏心";
}

void CRectEccCompDesign::Calculate() {
    smallEccNotice = false;
    hasResult = true;
    message.clear();
    messageIsWarning = false;
    notices_.clear();
    Design();
    checks = notices_;
    const Checks code = CodeChecks();
    checks.insert(checks.end(), code.begin(), code.end());
}

void CRectEccCompDesign::GiveCompressionBars(int count) {
    given = 1;
    nPrime = count;
    AsPrime = count * BarArea(dPrime);
}

void CRectEccCompDesign::SetTensionBars(int count) {
    n = count;
    As = count * BarArea(d);
}

double CRectEccCompDesign::GrossArea() const { return b * (h - hfPrime) + bfPrime * hfPrime; }

Checks CRectEccCompDesign::CodeChecks() const {
    Checks code;
    if (!hasResult) return code;
    Check zone;
    zone.key = "xi_b";
    zone.clause = "JTG D62-2004 5.3.5";
    zone.symbol = "ξ";
    zone.value = x / h0;
    zone.limit = xib;
    zone.relation = "≤";
    if (!(xib > 0)) {
        // The code's table holds no ξb for this pair (C75, C80 with HRB335):
        // the type, and so the steel shown, rest on no limit of the code.
        zone.clause = "JTG D62-2004 5.2.1";
        zone.value = zone.limit = kNoValue;
        zone.relation.clear();
        zone.status = CheckStatus::Fail;
        zone.text = "规范未给出此混凝土与钢筋组合的ξb";
    } else if (type == 2) {
        zone.status = CheckStatus::Ok;
        zone.text = "ξ ≤ ξb，按大偏心受压设计";
    } else {
        // A zone beyond ξb·h0 is no fault of a compression member: it is
        // designed as of small eccentricity.
        zone.status = CheckStatus::NotApplicable;
        zone.relation = type == 1 ? ">" : "";
        zone.text = type == 1 ? "ξ > ξb，按小偏心受压设计" : "大小偏心两种情况均按计算取较大配筋";
    }
    code.push_back(zone);

    const double gross = GrossArea();
    const int grade = static_cast<int>(CMaterialLib().GetConcreteGrade(concreteName));
    code.push_back(TotalSteelMinCheck(As + AsPrime, gross, grade));
    // A side that shows its detailing minimum is checked by its notice.
    const auto noticeOf = [this](const char* key) -> std::string {
        for (const Check& check : notices_) {
            if (check.key == key) return check.text;
        }
        return {};
    };
    if (noticeOf("side_min").empty()) {
        if (noticeOf("as_min").empty()) code.push_back(SideSteelMinCheck("as_min", "As", As, gross, {}));
        if (noticeOf("asc_min").empty()) {
            code.push_back(SideSteelMinCheck("asc_min", "A's", AsPrime, gross, {}));
        }
    }
    code.push_back(TotalSteelMaxCheck(As + AsPrime, gross));
    return code;
}

void CRectEccCompDesign::PrepareCrackCheck(CEccCompressionCrack& crack, double Ms, double Ml,
                                           double Ns) {
    crack.As = As;
    crack.as = as;
    crack.Es = library.GetRebarEs(steelName);
    crack.d = d;
    crack.h = h;
    crack.hf = hfPrime;
    crack.l0 = l0;
    crack.Ms = Ms;
    crack.Ml = Ml;
    crack.Ns = Ns;
    crack.b = b;
    crack.bf = bfPrime;
    crack.ys = CentroidToTensionSteel();
}

void CRectEccCompDesign::Design() {
    if (const std::string problem = InputProblem(); !problem.empty()) {
        // No design: the owner shows the reason and no result.
        hasResult = false;
        AddMessage("input", CheckStatus::Fail, problem, true);
        x = As = 0;
        if (given != 1) AsPrime = 0;
        n = std::nullopt;
        nPrime = std::nullopt;
        type = 0;
        return;
    }
    CalcEccentricity();
    Es = library.GetRebarEs(steelName);
    for (const BlockConstants& row : kBlockConstants) {
        if (concreteName == row.concrete) {
            beta = row.beta;
            epsCu = row.epsCu;
            break;
        }
    }
    CalcMaterials();
    if (given == 1) {
        CalcGivenCompSteel();
    } else if (mode == 1) {
        CalcSymmetric();
    } else {
        DesignAsymmetric();
    }
}

std::string CRectEccCompDesign::InputProblem() const {
    if (!AllFinite({N, M, h, b, as, asPrime, l, bfPrime, hfPrime, gamma0, d, dPrime}) ||
        (given == 1 && !std::isfinite(AsPrime))) {
        return "输入的数值无效";
    }
    if (!(N > 0)) return "组合轴力须大于0";
    if (M < 0) return "组合弯矩不能为负";
    if (!(b > 0) || !(h > 0) || (IsTee() && (!(bfPrime > 0) || !(hfPrime > 0)))) {
        return "截面尺寸须大于0";
    }
    if (as < 0 || asPrime < 0 || !(as + asPrime < h)) return "钢筋位置须满足 as + a's < h";
    if (l < 0) return "构件长度不能为负";
    if (!(gamma0 > 0)) return "安全等级无效";
    if (!(d > 0) || !(dPrime > 0)) return "钢筋直径须大于0";
    if (given == 1 && AsPrime < 0) return "受压钢筋根数不能为负";
    return {};
}

void CRectEccCompDesign::AddMessage(const std::string& key, CheckStatus status,
                                    const std::string& text, bool warning) {
    if (!message.empty()) message += "；";
    message += text;
    messageIsWarning = messageIsWarning || warning;
    Check notice;
    notice.key = key;
    notice.status = status;
    notice.text = text;
    notices_.push_back(notice);
}

void CRectEccCompDesign::DesignAsymmetric() {
    CalcLargeEcc();
    CalcSmallEcc();
    SelectAsymmetric();
    ApplyDetailingMinimum(false, false);
    CalcBarCount();
}

void CRectEccCompDesign::AddDetailingNotice(const char* key, const char* symbol, double area,
                                            const char* text) {
    AddMessage(key, CheckStatus::Detailing, text, false);
    // The notice is the side's minimum-ratio check: its share of the section
    // against the code's 0.2 %.
    notices_.back() = SideSteelMinCheck(key, symbol, area, GrossArea(), text);
}

void CRectEccCompDesign::ApplyDetailingMinimum(bool symmetric, bool compSteelGiven) {
    // An area of zero or less from the equilibrium means that side needs no
    // steel: the code's minimum (JTG D62-2004, 9.1.12) is shown instead.
    const double tensionMin =
        type == 1 ? rhoMin * (b * (h - hfPrime) + bfPrime * hfPrime) : rhoMin * b * h0;
    const bool noAsPrime = !(AsPrime > 0) && !compSteelGiven;
    const bool noAs = !(As > 0);
    if (symmetric) {
        if (noAs) {
            As = AsPrime = std::max(AsPrimeMin, tensionMin);
            AddDetailingNotice("side_min", "As", As, kBothDetailing);
        }
        return;
    }
    if (noAsPrime) {
        AsPrime = AsPrimeMin;
        AddDetailingNotice("asc_min", "A's", AsPrime, kCompDetailing);
    }
    if (noAs) {
        As = tensionMin;
        AddDetailingNotice("as_min", "As", As, kTensionDetailing);
    }
}

double CRectEccCompDesign::CentroidToTensionSteel() const {
    if (!IsTee()) return h / 2 - as;
    // Centroid of the web b over h and the flange overhang (b'f − b) over
    // h'f, measured from the compression edge.
    const double area = b * h + (bfPrime - b) * hfPrime;
    const double firstMoment = b * h * h / 2 + (bfPrime - b) * hfPrime * hfPrime / 2;
    return h - as - firstMoment / area;
}

void CRectEccCompDesign::CalcEccentricity() {
    e0 = M / N;
    h0 = h - as;
    h0Prime = h - asPrime;
    library.m_length = l;
    library.m_endRestraint = restraint;
    library.CalcEffectiveLength();
    l0 = library.m_l0;
    // Eccentricity amplification (JTG D62-2004, 5.3.10).
    zeta1 = 0.2 + 2.7 * e0 / h0;
    if (zeta1 > 1) zeta1 = 1;
    zeta2 = 1.15 - 0.01 * l0 / h;
    if (zeta2 > 1) zeta2 = 1;
    const double slenderness = l0 / h;
    if (Exceeds(slenderness, 5)) {
        // η·e0 = e0 + h0·(l0/h)²·ζ1·ζ2/1400 stays finite at e0 = 0, where η
        // itself has no value (it is left at 1 there).
        const double amplification = kEtaFactor * slenderness * slenderness * zeta1 * zeta2;
        etaE0 = e0 + amplification * h0;
        eta = e0 > 0 ? 1 + amplification * h0 / e0 : 1;
    } else {
        eta = 1;
        etaE0 = e0;
    }
    e = etaE0 + h / 2 - as;
}

void CRectEccCompDesign::CalcMaterials() {
    fcd = library.GetConcreteFcd(concreteName);
    ftd = library.GetConcreteFtd(concreteName);
    fsd = library.GetRebarFsd(steelName);
    fsdPrime = library.GetRebarFsdc(steelName);
    xib = library.GetXib(steelName, concreteName);
    // Minimum reinforcement ratio 0.45·ftd/fsd, not less than 0.2 %.
    rhoMin = ftd * 45 / fsd * 0.01;
    if (!(rhoMin > 0.002)) rhoMin = 0.002;
    const double grossArea = b * (h - hfPrime) + bfPrime * hfPrime;
    AsPrimeMin = rhoMin * grossArea;
}

double CRectEccCompDesign::CompressionWidth() const {
    return IsTee() ? bfPrime : b;
}

double CRectEccCompDesign::CompSteelFromX(double xc) const {
    // (E1) moment about the tension steel.
    double sc = CompressionWidth() * xc * (h0 - xc / 2);
    if (Exceeds(xc, hfPrime)) {
        sc = b * xc * (h0 - xc / 2) + (bfPrime - b) * hfPrime * (h0 - hfPrime / 2);
    }
    return (gamma0 * N * e - 1000 * fcd * sc) / fsdPrime * 0.001 / (h0 - asPrime);
}

double CRectEccCompDesign::TensionSteelFromX(double xc, double compSteel) const {
    // (E2) sum of forces.
    double ac = CompressionWidth() * xc;
    if (Exceeds(xc, hfPrime)) ac = b * xc + (bfPrime - b) * hfPrime;
    return (1000 * (fcd * ac + fsdPrime * compSteel) - gamma0 * N) / fsd * 0.001;
}

std::optional<double> CRectEccCompDesign::XFromCompSteel(double compSteel) const {
    // (E4) moment about the tension steel solved for x. A negative number
    // under the root means the concrete of the whole depth h0 cannot carry
    // the moment with this compression steel.
    const double q = 2 * gamma0 * N * e - 2000 * fsdPrime * compSteel * (h0 - asPrime);
    const double flangeRoot = h0 * h0 - q * 0.001 / (fcd * CompressionWidth());
    if (flangeRoot >= 0) {
        const double xc = h0 - std::sqrt(flangeRoot);
        if (!Exceeds(xc, hfPrime)) return xc;
    }
    const double qWeb = q - 2000 * fcd * (bfPrime - b) * hfPrime * (h0 - hfPrime / 2);
    const double webRoot = h0 * h0 - qWeb * 0.001 / (fcd * b);
    if (!(webRoot >= 0)) return std::nullopt;
    return h0 - std::sqrt(webRoot);
}

double CRectEccCompDesign::TensionSteelAboutCompSteel() const {
    const double esPrime = etaE0 - h / 2 + asPrime;
    return gamma0 * N * esPrime / (1000 * fsd * (h0 - asPrime));
}

void CRectEccCompDesign::CalcLargeEcc() {
    x = xib * h0;
    AsMin = rhoMin * b * h0;
    AsPrimeL = CompSteelFromX(x);
    if (AsPrimeL > AsPrimeMin) {
        AsL = TensionSteelFromX(x, AsPrimeL);
        largeValid = AsL > AsMin;
        if (!largeValid) AsL = AsMin;
        return;
    }
    AsPrimeL = AsPrimeMin;
    const std::optional<double> xFromMin = XFromCompSteel(AsPrimeL);
    if (xFromMin && Below(*xFromMin, xib * h0)) {
        x = *xFromMin;
        largeValid = true;
        if (Exceeds(x, 2 * asPrime)) {
            AsL = TensionSteelFromX(x, AsPrimeL);
        } else if (const std::optional<double> xWithout = XFromCompSteel(0)) {
            // The compression steel is not reached: design without it.
            x = *xWithout;
            AsL = TensionSteelFromX(x, 0);
            if (AsL < 0) largeValid = false;
        } else {
            // Without it no x holds: moments about the compression steel.
            AsL = TensionSteelAboutCompSteel();
        }
    } else {
        // The minimum compression steel still leaves x at or above ξb·h0:
        // the trial fails; its tension steel in the comparison is the minimum.
        largeValid = false;
        AsL = AsMin;
        x = xFromMin ? *xFromMin : h0;
    }
}

void CRectEccCompDesign::CalcSmallEcc() {
    AsMin = rhoMin * (b * (h - hfPrime) + bfPrime * hfPrime);
    if (Below(h / 2 - asPrime, e0)) {
        AsS = AsMin;
    } else {
        ePrime = h / 2 - e0 - asPrime;
        // Tension steel needed on the far side: moment about the compression
        // steel.
        double sf = b * h * (h0Prime - h / 2);
        if (IsTee()) sf += (bfPrime - b) * hfPrime * (hfPrime / 2 - asPrime);
        AsS = (gamma0 * N * ePrime - 1000 * fcd * sf) / (1000 * fsdPrime * (h0Prime - as));
        if (AsS < AsMin) AsS = AsMin;
    }
    SolveSmallEccCubic();
    smallValid = Exceeds(xS / h0, xib);
}

void CRectEccCompDesign::SolveSmallEccCubic() {
    // Tension steel stress σs = Es·εcu·(β·h0/x − 1) in the moment equation
    // about the compression steel, multiplied by 2000·x.
    const double k = Es * epsCu * AsS * (h0 - asPrime);
    const double a3 = 1000 * fcd * b;
    const double a2 = -2000 * fcd * b * asPrime;
    double a1 = 2 * gamma0 * N * (e - h0 + asPrime) + 2000 * k;
    if (IsTee()) a1 += 2000 * fcd * (bfPrime - b) * hfPrime * (hfPrime / 2 - asPrime);
    const double a0 = -2000 * beta * h0 * k;
    xS = SolveCubic(a3, a2, a1, a0, 2 * h);
    // No root below 2·h: the whole section is compressed, and the code takes
    // x = h for the capacity.
    if (!(xS > 0)) xS = h;
    sigmaS = 1000 * Es * epsCu * (beta * h0 / xS - 1);
    double ac = b * xS;
    if (IsTee()) ac += (bfPrime - b) * hfPrime;
    AsPrimeS = (gamma0 * N - 1000 * fcd * ac + sigmaS * AsS) / fsdPrime * 0.001;
}

namespace {

constexpr double kCubicStep = 0.01;

double CubicAt(double a3, double a2, double a1, double a0, double xc) {
    return ((a3 * xc + a2) * xc + a1) * xc + a0;
}

// The root of a cubic that changes sign on [lo, hi], by bisection down to
// the resolution of the numbers.
double BisectRoot(double a3, double a2, double a1, double a0, double lo, double hi) {
    double fLo = CubicAt(a3, a2, a1, a0, lo);
    for (int i = 0; i < 200; ++i) {
        const double mid = lo + (hi - lo) / 2;
        if (!(mid > lo && mid < hi)) break;
        const double fMid = CubicAt(a3, a2, a1, a0, mid);
        if ((fMid < 0) == (fLo < 0) && fMid != 0) {
            lo = mid;
            fLo = fMid;
        } else {
            hi = mid;
        }
    }
    return lo + (hi - lo) / 2;
}

}  // namespace

double CRectEccCompDesign::SolveCubic(double a3, double a2, double a1, double a0, double X) {
    if (!(X > 0)) return 0;
    // Grid steps k = 1, 2, … end at k·0.01; a step counts while its end is
    // below X and within kMaxCubicSteps.
    const double top = std::min(X, kMaxCubicSteps * kCubicStep + kCubicStep / 2);
    // Monotone pieces of (0, top) between the turning points, the roots of
    // 3·a3·x² + 2·a2·x + a1.
    double cuts[4] = {0, 0, 0, 0};
    int cutCount = 0;
    cuts[cutCount++] = 0;
    if (a3 != 0) {
        const double disc = a2 * a2 - 3 * a3 * a1;
        if (disc > 0) {
            const double r = std::sqrt(disc);
            double t1 = (-a2 - r) / (3 * a3);
            double t2 = (-a2 + r) / (3 * a3);
            if (t1 > t2) std::swap(t1, t2);
            if (t1 > 0 && t1 < top) cuts[cutCount++] = t1;
            if (t2 > 0 && t2 < top) cuts[cutCount++] = t2;
        }
    } else if (a2 != 0) {
        const double t = -a1 / (2 * a2);
        if (t > 0 && t < top) cuts[cutCount++] = t;
    }
    cuts[cutCount++] = top;

    const auto changesSignAt = [&](long k) {
        if (k < 1 || k > kMaxCubicSteps) return false;
        const double end = k * kCubicStep;
        if (!(end < X)) return false;
        const double f0 = CubicAt(a3, a2, a1, a0, (k - 1) * kCubicStep);
        const double f1 = CubicAt(a3, a2, a1, a0, end);
        return f0 * f1 < 0;
    };
    long lastStep = 0;
    for (int i = 0; i + 1 < cutCount; ++i) {
        const double lo = cuts[i];
        const double hi = cuts[i + 1];
        const double fLo = CubicAt(a3, a2, a1, a0, lo);
        const double fHi = CubicAt(a3, a2, a1, a0, hi);
        if (!(fLo * fHi <= 0) || (fLo == 0 && fHi == 0)) continue;
        const double root = BisectRoot(a3, a2, a1, a0, lo, hi);
        // The grid step holding the root, or a neighbour where the rounding
        // of the grid puts the sign change.
        const long k = static_cast<long>(std::ceil(root / kCubicStep));
        for (long candidate = k + 1; candidate >= k - 1; --candidate) {
            if (candidate > lastStep && changesSignAt(candidate)) {
                lastStep = candidate;
                break;
            }
        }
    }
    if (lastStep == 0) return 0;
    return lastStep == 1 ? kCubicStep : (lastStep - 1) * kCubicStep;
}

void CRectEccCompDesign::SelectAsymmetric() {
    // Of two equal values the small-trial one is taken.
    const double largerAs = AsL > AsS ? AsL : AsS;
    const double largerAsPrime = AsPrimeL > AsPrimeS ? AsPrimeL : AsPrimeS;
    if (largeValid && smallValid) {
        As = largerAs;
        AsPrime = largerAsPrime;
        type = 3;  // x stays that of the large trial
    } else if (largeValid) {
        As = AsL;
        AsPrime = AsPrimeL;
        type = 2;
    } else if (smallValid) {
        As = AsS;
        AsPrime = AsPrimeS;
        x = xS;
        type = 1;
    } else {
        As = largerAs;
        AsPrime = largerAsPrime;
        x = xS;
        type = 3;
    }
}

void CRectEccCompDesign::CalcSymmetric() {
    // Compression zone from the sum of forces with As = A's.
    x = gamma0 * N / (1000 * fcd * CompressionWidth());
    if (Exceeds(x, hfPrime))
        x = (gamma0 * N - 1000 * fcd * (bfPrime - b) * hfPrime) / (1000 * fcd * b);
    if (Exceeds(x / h0, xib)) {
        // Small eccentricity: ξ by the code's approximation for symmetric
        // reinforcement (JTG D62-2004, 5.3.5).
        xi = xib +
             (gamma0 * N - 1000 * xib * fcd * b * h0) /
                 ((gamma0 * N * e - 430 * fcd * b * h0 * h0) / ((beta - xib) * (h0 - asPrime)) +
                  1000 * fcd * b * h0);
        if (!std::isfinite(xi) || !(xi > 0)) {
            hasResult = false;
            AddMessage("xi_formula", CheckStatus::Fail, "对称配筋小偏心的ξ近似公式对此截面不适用",
                       true);
            x = As = AsPrime = 0;
            n = nPrime = std::nullopt;
            type = 0;
            return;
        }
        x = xi * h0;
        As = (gamma0 * N * e - 1000 * fcd * b * h0 * h0 * xi * (1 - 0.5 * xi)) /
             (1000 * fsdPrime * (h0 - asPrime));
        AsPrime = As;
        type = 1;
    } else {
        if (Below(x, 2 * asPrime)) {
            // The compression steel is not reached: moment about it, with the
            // force at e's = η·e0 − h/2 + a's from the compression steel.
            AsPrime = TensionSteelAboutCompSteel();
        } else {
            AsPrime = CompSteelFromX(x);
        }
        As = AsPrime;
        type = 2;
    }
    ApplyDetailingMinimum(true, false);
    CalcBarCount();
}

void CRectEccCompDesign::DesignGivenAsSmallEcc() {
    smallEccNotice = true;
    AddMessage("given_small_ecc", CheckStatus::Detailing, kGivenSmallEccNotice, true);
    CalcSmallEcc();
    As = AsS;
    AsPrime = AsPrimeS;
    x = xS;
    type = 1;
    ApplyDetailingMinimum(false, false);  // A's is designed here
    CalcBarCount();
}

void CRectEccCompDesign::CalcGivenCompSteel() {
    // Small eccentricity by the eccentricity (JTG D62-2004, 5.3.5): A's is
    // designed.
    if (AtMost(etaE0, 0.3 * h0)) {
        DesignGivenAsSmallEcc();
        return;
    }
    const double givenAsPrime = AsPrime;
    const std::optional<double> xGiven = XFromCompSteel(givenAsPrime);
    if (!xGiven || Exceeds(*xGiven, xib * h0)) {
        // The given A's leaves x beyond ξb·h0 (or beyond h0): it is short.
        // Both steels are designed; the result says which case holds.
        DesignAsymmetric();
        if (type == 1) {
            smallEccNotice = true;
            AddMessage("given_small_ecc", CheckStatus::Detailing, kGivenSmallEccNotice, true);
        } else {
            AddMessage("asc_given", CheckStatus::Fail, CompSteelShortText(AsPrime), true);
        }
        return;
    }
    // The given A's suffices; x follows from the moments about As.
    x = *xGiven;
    if (Below(x, 2 * asPrime)) {
        // More A's than needed: the compression steel is not reached, moments
        // about it. A zone below zero carries nothing.
        As = TensionSteelAboutCompSteel();
        if (x < 0) x = 0;
    } else {
        As = TensionSteelFromX(x, givenAsPrime);
    }
    type = 2;
    ApplyDetailingMinimum(false, true);
    // A's and its bar count stay as the owner gave them.
    n = BarCount(As, BarArea(d), kBarRoundUp);
    if (!n) AddMessage("bar_count", CheckStatus::Fail, kTooManyBars, true);
}

void CRectEccCompDesign::CalcBarCount() {
    n = BarCount(As, BarArea(d), kBarRoundUp);
    nPrime = BarCount(AsPrime, BarArea(dPrime), kBarRoundUp);
    if (!n || !nPrime) AddMessage("bar_count", CheckStatus::Fail, kTooManyBars, true);
}

}  // namespace calc
