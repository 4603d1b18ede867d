#include "dialogs/section_check_mode.h"

#include <cstdio>

#include "forms/conversion.h"

#include "i18n/translate.h"

namespace dialogs {

forms::Quantity EnteredCount(const forms::Description& description, const char* key) {
    forms::Quantity quantity = *description.Find(key);
    quantity.role = forms::QuantityRole::Input;
    return quantity;
}

std::string SteelText(const char* symbol, double area, const std::optional<int>& bars,
                      double diameter) {
    char text[96];
    std::snprintf(text, sizeof text, "%s = %.5f m²", symbol, area);
    if (!bars) return text;
    return i18n::TranslateFormat(
        "{1}（{2}）",
        {text, std::to_string(*bars) + "Φ" + forms::Format("%d", static_cast<int>(diameter))});
}

calc::Check MessageCheck(const char* key, const std::string& message, calc::CheckStatus status) {
    calc::Check check;
    check.key = key;
    check.status = status;
    check.text = message;
    return check;
}

calc::Check MessageCheck(const char* key, const char* msgid, calc::CheckStatus status) {
    return MessageCheck(key, std::string(i18n::Translate(msgid)), status);
}

std::vector<CombinationResult> UncheckedRows(const LoadCombinations& combinations,
                                             const std::string& reason) {
    std::vector<CombinationResult> results;
    for (const LoadCombination& row : combinations.Get()) {
        results.push_back(UncheckedRow(row, reason));
    }
    MarkGoverning(results);
    return results;
}

CombinationResult CheckRow(const calc::InteractionCurve& curve, const calc::DesignPoint& point,
                           const calc::CheckTexts& texts) {
    const calc::DesignPointCheck check = calc::CheckPoint(curve, point, texts, nullptr);
    CombinationResult result;
    result.eta = point.eta;
    result.N = point.N;
    result.M = point.M;
    if (check.capacity) {
        result.Nu = texts.tension ? -check.capacity->Nu : check.capacity->Nu;
        result.Mu = check.capacity->Mu;
    }
    result.ratio = check.ratio;
    result.check = check.check;
    return result;
}

std::optional<calc::Check> PointCheckLine(const std::vector<CombinationResult>& combinations,
                                          bool sectionChecked,
                                          const calc::DesignPointCheck& pointCheck) {
    if (!combinations.empty()) return GoverningCheck(combinations);
    if (sectionChecked) return pointCheck.check;
    return std::nullopt;
}

DiagramPoint OwnDesignPoint(const calc::InteractionCurve& curve, const calc::DesignPoint& point,
                            const calc::CheckTexts& texts) {
    const calc::DesignPointCheck check = calc::CheckPoint(curve, point, texts, nullptr);
    DiagramPoint own;
    own.name = "设计荷载";
    own.N = point.N;
    own.M = point.M;
    own.ratio = check.ratio;
    own.status = check.check.status;
    own.governing = true;
    return own;
}

DiagramPoint CrackLoadPoint(double N, double M) {
    DiagramPoint crack;
    crack.name = "裂缝验算荷载";
    crack.N = N;
    crack.M = M;
    return crack;
}

void ShowCrackNotice(forms::DialogHost* host, const calc::CCrackWidthCalc& crack) {
    const std::string note(i18n::Translate(calc::CrackCheckNote(crack.check)));
    if (note.empty() || host == nullptr) return;
    host->ShowMessage(forms::Message{note, host->ApplicationName(),
                                     crack.HasWidth() ? forms::MessageIcon::Information
                                                      : forms::MessageIcon::Warning});
}

void ShowDesignNotice(forms::DialogHost* host, const std::string& notice, bool designed,
                      bool warning) {
    if (notice.empty() || host == nullptr) return;
    const forms::MessageIcon severity = !designed ? forms::MessageIcon::Error
                                        : warning ? forms::MessageIcon::Warning
                                                  : forms::MessageIcon::Information;
    host->ShowMessage(forms::Message{notice, host->ApplicationName(), severity});
}

}  // namespace dialogs
