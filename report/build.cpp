#include "report/build.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "dialogs/load_combinations.h"
#include "dialogs/registry.h"
#include "forms/dialog_host.h"
#include "forms/description.h"
#include "forms/dialog.h"
#include "i18n/translate.h"
#include "report/bilingual.h"
#include "report/case_file.h"
#include "report/check_lines.h"
#include "report/clauses.h"
#include "report/figures.h"
#include "report/markup.h"
#include "report/symbol_text.h"

namespace report {
namespace {

using forms::ControlKind;
using forms::ControlState;
using forms::Quantity;
using forms::QuantityRole;

// The sections of the report, numbered as they come: a calculator without
// steps or without checks has fewer of them, and the numbers stay in a row.
class SectionNumbers {
public:
    // title: the heading in the report's language ("设计资料").
    Heading Next(std::string_view title) {
        // Each number a whole pattern (each a literal, for xgettext): Chinese
        // counts in its numerals, English in digits.
        switch (count_++) {
            case 0: return Heading{1, i18n::TranslateFormat("一、{1}", {title})};
            case 1: return Heading{1, i18n::TranslateFormat("二、{1}", {title})};
            case 2: return Heading{1, i18n::TranslateFormat("三、{1}", {title})};
            case 3: return Heading{1, i18n::TranslateFormat("四、{1}", {title})};
            case 4: return Heading{1, i18n::TranslateFormat("五、{1}", {title})};
            case 5: return Heading{1, i18n::TranslateFormat("六、{1}", {title})};
            case 6: return Heading{1, i18n::TranslateFormat("七、{1}", {title})};
            case 7: return Heading{1, i18n::TranslateFormat("八、{1}", {title})};
            default: break;
        }
        return Heading{1, i18n::TranslateFormat("九、{1}", {title})};
    }

private:
    size_t count_ = 0;
};

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// "受弯构件钢筋计算及裂缝验算(单位MPa、kN、m)" → "受弯构件钢筋计算及裂缝验算计算书
// （JTG D62-2004）": the units the caption names are stated beside each
// quantity instead, a caption that ends in 计算 gets no second one, and the
// edition stands in the title, as two reports of one member to the two
// editions differ in their numbers.
std::string ReportTitle(std::string caption, codedata::Edition edition) {
    caption = std::string(i18n::Translate(caption));
    for (const char* open : {"(", "（"}) {
        const size_t at = caption.rfind(open);
        if (at != std::string::npos && at > 0 &&
            (EndsWith(caption, ")") || EndsWith(caption, "）"))) {
            caption.erase(at);
            break;
        }
    }
    while (!caption.empty() && caption.back() == ' ') caption.pop_back();
    return EndsWith(caption, "计算")
               ? i18n::TranslateFormat("{1}书（{2}）", {caption, codedata::EditionName(edition)})
               : i18n::TranslateFormat("{1}计算书（{2}）", {caption, codedata::EditionName(edition)});
}

// The spaces that spread a caption of few characters over its box
// ("边  跨") are no part of the word.
std::string WithoutSpreadingSpaces(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') {
            const size_t next = text.find_first_not_of(' ', i);
            const bool between = !out.empty() && static_cast<unsigned char>(out.back()) >= 0x80 &&
                                 next != std::string::npos &&
                                 static_cast<unsigned char>(text[next]) >= 0x80;
            if (between) {
                i = next - 1;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// A number with its unit: "0.120 m", a percentage and an angle without the space.
std::string WithUnit(const std::string& number, const std::string& unit) {
    if (unit.empty()) return number;
    if (unit == "%" || unit == "°" || unit == "‰") return number + unit;
    return number + " " + unit;
}

bool IsUsable(const ControlState& state) {
    return state.visible && state.enabled;
}

const Quantity* QuantityOfKey(const forms::CDialog& dialog, const std::string& key) {
    if (key.empty()) return nullptr;
    for (const ControlState& state : dialog.Controls()) {
        if (state.control->key == key) {
            if (const Quantity* quantity = dialog.QuantityShownIn(state.id())) return quantity;
        }
    }
    const forms::Description* description = dialog.GetDescription();
    return description != nullptr ? description->Find(key) : nullptr;
}

// The number a step computed, as the dialog would show it: in the format of
// the quantity of its key, else in the step's decimals, else as a number
// is put into a formula. A result stands after "=" without parentheses.
std::string StepResult(const forms::CDialog& dialog, const calc::Step& step) {
    std::string number;
    const Quantity* quantity = QuantityOfKey(dialog, step.key);
    if (quantity != nullptr && !quantity->format.empty()) {
        number = forms::FormatQuantity(*quantity, step.value);
    } else {
        number = step.decimals >= 0 ? calc::Num(step.value, step.decimals) : calc::Num(step.value);
        if (number.size() > 2 && number.front() == '(' && number.back() == ')') {
            number = number.substr(1, number.size() - 2);
        }
    }
    return EscapeMarkup(WithUnit(number, step.unit));
}

std::set<std::string> ComputedKeys(const std::vector<calc::Step>& steps) {
    std::set<std::string> keys;
    for (const calc::Step& step : steps) {
        if (!step.key.empty() && step.HasValue()) keys.insert(step.key);
    }
    return keys;
}

// The text of a box or the entry a list shows.
std::string ShownText(const ControlState& state) {
    if (state.kind() == ControlKind::Combo && state.currentSelection >= 0 &&
        state.currentSelection < static_cast<int>(state.items.size())) {
        return state.items[static_cast<size_t>(state.currentSelection)];
    }
    return state.text;
}

// Whether the control holds an input of the calculation now. A box that is
// an input in one mode and a result in another counts as an input while
// the user can type into it and it holds what the user typed (a number or
// not), not what the dialog or the calculation wrote.
bool HoldsInput(const forms::CDialog& dialog, const ControlState& state, const Quantity& quantity,
                const std::set<std::string>& computed) {
    if (!IsUsable(state)) return false;
    if (state.kind() == ControlKind::Combo) return quantity.role != QuantityRole::Result;
    if (state.kind() != ControlKind::Edit || (state.control->style & forms::kReadOnly))
        return false;
    switch (quantity.role) {
        case QuantityRole::Input:
            return true;
        case QuantityRole::Result:
            return false;
        case QuantityRole::Both:
            break;
    }
    return dialog.InputStateOf(state.id()) != forms::InputState::NotInput &&
           !state.writtenByDialog && computed.count(state.control->key) == 0;
}

// The name of the quantity as the dialog's caption reads now: a mode may
// rename a box ("受拉区宽度" becomes "截面宽度" for a rectangle); the
// description's name where the caption is no longer the quantity's.
std::string ShownName(const forms::CDialog& dialog, size_t index, const Quantity& quantity) {
    const int caption = dialog.CaptionIndexOf(index);
    if (caption < 0 || dialog.CaptionedQuantity(index) != &quantity) return forms::QuantityLabel(quantity);
    Quantity unnamed = quantity;
    unnamed.label.clear();
    const std::string suffix = forms::LabelWithUnit(unnamed);  // " b (m)"
    std::string text = dialog.Controls()[static_cast<size_t>(caption)].text;
    if (suffix.empty() || !EndsWith(text, suffix) || text.size() == suffix.size())
        return forms::QuantityLabel(quantity);
    text.erase(text.size() - suffix.size());
    return WithoutSpreadingSpaces(text);
}

std::vector<std::string> QuantityRow(const Quantity& quantity, const std::string& name,
                                     const std::string& shown) {
    return {SymbolText(quantity.symbol), EscapeMarkup(std::string(i18n::Translate(name))),
            shown.empty() ? std::string("—") : EscapeMarkup(shown), EscapeMarkup(quantity.unit)};
}

Table QuantityTable() {
    Table table;
    table.header = {std::string(i18n::Translate("符号")), std::string(i18n::Translate("名称")),
                    std::string(i18n::Translate("数值")), std::string(i18n::Translate("单位"))};
    table.widths = {2, 5, 3, 2};
    return table;
}

// The quantities of the description that are inputs now, as the dialog
// shows them: a list by the text of its entry.
struct InputRows {
    Table table = QuantityTable();
    bool usesSafetyFactor = false;  // γ0 (of the loads code, JTG D60) is among them
};

InputRows Inputs(const forms::CDialog& dialog, const std::set<std::string>& computed) {
    InputRows inputs;
    std::set<std::string> listed;
    for (const ControlState& state : dialog.Controls()) {
        const Quantity* quantity = dialog.QuantityShownIn(state.id());
        if (quantity == nullptr || !HoldsInput(dialog, state, *quantity, computed)) continue;
        if (!listed.insert(quantity->key).second) continue;
        const size_t index = static_cast<size_t>(&state - dialog.Controls().data());
        inputs.table.rows.push_back(
            QuantityRow(*quantity, ShownName(dialog, index, *quantity),
                        std::string(i18n::Translate(ShownText(state)))));
        const std::string clause = dialog.ClauseOfEdition(quantity->clause);
        if (quantity->symbol == "γ0" ||
            SplitClause(clause).code == codedata::LoadsCodeName(dialog.GetEdition())) {
            inputs.usesSafetyFactor = true;
        }
    }
    return inputs;
}

// The results the dialog's boxes show, with their texts.
Table Results(const forms::CDialog& dialog, const std::set<std::string>& computed) {
    Table table = QuantityTable();
    for (const ControlState& state : dialog.Controls()) {
        if (state.kind() != ControlKind::Edit || !state.visible || state.text.empty()) continue;
        const Quantity* quantity = dialog.QuantityShownIn(state.id());
        if (quantity == nullptr || quantity->role == QuantityRole::Input) continue;
        if (quantity->role == QuantityRole::Both && HoldsInput(dialog, state, *quantity, computed))
            continue;
        const size_t index = static_cast<size_t>(&state - dialog.Controls().data());
        table.rows.push_back(
            QuantityRow(*quantity, ShownName(dialog, index, *quantity), state.text));
    }
    return table;
}

// The title of the frame around a radio group, when it has one.
std::string GroupTitle(const forms::CDialog& dialog, int firstRadioId) {
    const std::vector<ControlState>& controls = dialog.Controls();
    for (size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].id() != firstRadioId) continue;
        if (i > 0 && controls[i - 1].kind() == ControlKind::GroupBox) return controls[i - 1].text;
        break;
    }
    return {};
}

// The modes the radio buttons and check boxes choose: "截面类型：矩形截面；
// 对称配筋；矩形截面：是". Empty for a dialog without any.
std::string ModeLine(const forms::CDialog& dialog) {
    std::vector<std::string> parts;
    std::set<int> groupsSeen;
    for (const ControlState& state : dialog.Controls()) {
        if (!IsUsable(state)) continue;
        if (state.kind() == ControlKind::Check) {
            parts.push_back(i18n::TranslateFormat(
                "{1}：{2}", {i18n::Translate(WithoutSpreadingSpaces(state.text)),
                            state.checked ? i18n::Translate("是") : i18n::Translate("否")}));
        } else if (state.kind() == ControlKind::Radio && state.checked &&
                   state.control->key != "design") {
            // "配筋设计" is what a calculator does unless told to check
            // given bars ("截面复核"): the report of a design needs no word of it.
            const std::vector<int> group = dialog.RadioGroupOf(state.id());
            if (group.empty() || !groupsSeen.insert(group.front()).second) continue;
            const std::string title = GroupTitle(dialog, group.front());
            const std::string choice(i18n::Translate(WithoutSpreadingSpaces(state.text)));
            parts.push_back(title.empty() ? choice
                                          : i18n::TranslateFormat(
                                                "{1}：{2}", {i18n::Translate(title), choice}));
        }
    }
    return i18n::JoinTexts(parts, i18n::TextToTranslate("{1}；{2}"));
}

// The 计算依据 line: the codes of the dialog's edition, then the clauses
// that the steps and the checks name, in the order of the codes.
std::string Basis(const forms::CDialog& dialog, const std::vector<calc::Step>& steps,
                  bool usesSafetyFactor) {
    const codedata::Edition edition = dialog.GetEdition();
    std::vector<std::string> clauses;
    for (const calc::Step& step : steps) clauses.push_back(dialog.ClauseOfEdition(step.clause));
    for (const forms::DialogMessage& message : dialog.Messages()) {
        if (message.IsCheck()) clauses.push_back(dialog.ClauseOfEdition(message.check.clause));
    }
    clauses = ClausesInCodeOrder(std::move(clauses), edition);

    std::vector<std::string> codes = {codedata::EditionName(edition)};
    if (usesSafetyFactor) codes.push_back(codedata::LoadsCodeName(edition));
    for (const std::string& clause : clauses) {
        const std::string code = SplitClause(clause).code;
        if (!code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end()) {
            codes.push_back(code);
        }
    }
    std::vector<std::string> titled;
    for (const std::string& code : codes) titled.push_back(CodeWithTitle(code));
    std::string basis = i18n::JoinTexts(titled, i18n::TextToTranslate("{1}、{2}"));
    if (!clauses.empty()) {
        std::vector<std::string> numbers;
        for (const std::string& clause : clauses) numbers.push_back(ClauseNumber(clause, edition));
        basis = i18n::TranslateFormat("{1}；所用条文：{2}",
                                      {basis, i18n::JoinTexts(numbers, i18n::TextToTranslate("{1}、{2}"))});
    }
    return basis;
}

void AddSteps(const forms::CDialog& dialog, const std::vector<calc::Step>& steps,
              std::vector<Block>& blocks) {
    for (const calc::Step& step : steps) {
        const std::string clause = ClauseNumber(step.clause, dialog.GetEdition());
        // A value taken from a table reads with what it was taken for on its
        // own line ("f_{cd} = 13.8 MPa（C30）"), not with a line of its own.
        const bool noteBesideValue = step.HasValue() && step.formula.empty() && !step.note.empty();
        // A note recorded in Chinese (a fixed text) is shown in the report's
        // language here; one recorded with TranslateFormat is in it already.
        const std::string note(i18n::Translate(step.note));
        if (step.HasValue()) {
            std::string result = StepResult(dialog, step);
            if (noteBesideValue) result = i18n::TranslateFormat("{1}（{2}）", {result, note});
            blocks.push_back(Formula{step.symbol, step.formula, step.substituted, result, clause});
        }
        if (!step.note.empty() && !noteBesideValue) {
            // A branch without a value of its own names its clause itself.
            const bool namesClause = !step.HasValue() && !clause.empty();
            blocks.push_back(Paragraph{
                namesClause ? i18n::TranslateFormat("{1}（{2}）", {note, EscapeMarkup(clause)}) : note,
                Tone::Note});
        }
    }
}

// A number of the table of combinations in the format of the dialog's own
// quantity of that key; "—" for none.
std::string TableNumber(const forms::CDialog& dialog, const char* key, double value) {
    if (!std::isfinite(value)) return "—";
    const Quantity* quantity = QuantityOfKey(dialog, key);
    return EscapeMarkup(quantity != nullptr && !quantity->format.empty()
                            ? forms::FormatQuantity(*quantity, value)
                            : calc::Num(value, 3));
}

// The dialog's load combinations, each checked against the section as
// shown, the governing one marked; nothing for a dialog without a table.
std::vector<Block> CombinationBlocks(const forms::CDialog& dialog) {
    const auto* table = dynamic_cast<const dialogs::LoadCombinationTable*>(&dialog);
    if (table == nullptr || table->Combinations().empty()) return {};
    Table rows;
    rows.header = {std::string(i18n::Translate("荷载组合")), "N_d (kN)", "M_d (kN·m)", "η", "N_u (kN)", "M_u (kN·m)",
                   "γ_0N_d/N_u", std::string(i18n::Translate("结论"))};
    rows.widths = {4, 3, 3, 2, 3, 3, 2, 2};
    for (const dialogs::CombinationResult& result : table->CombinationResults()) {
        const std::string name = EscapeMarkup(std::string(i18n::Translate(result.name)));
        rows.rows.push_back({result.governing ? i18n::TranslateFormat("{1}（控制）", {name}) : name,
                             TableNumber(dialog, "Nu", result.Nd),
                             TableNumber(dialog, "Mu", result.Md),
                             std::isfinite(result.ratio) ? calc::Num(result.eta, 3) : "—",
                             TableNumber(dialog, "Nu", result.Nu),
                             TableNumber(dialog, "Mu", result.Mu),
                             TableNumber(dialog, "ratio", result.ratio),
                             std::string(i18n::Translate(calc::StatusText(result.check.status)))});
    }
    return {Paragraph{std::string(
                i18n::Translate("各荷载组合按所示截面验算（η按各组合的内力计算）："))},
            std::move(rows)};
}

ReportWords WordsInLanguage() {
    // Each a literal, for xgettext; a document made by hand has their Chinese.
    ReportWords words;
    words.project = i18n::Translate("项目名称");
    words.member = i18n::Translate("构件");
    words.designer = i18n::Translate("计算");
    words.checker = i18n::Translate("复核");
    words.approver = i18n::Translate("审核");
    words.date = i18n::Translate("日期");
    words.basis = i18n::Translate("计算依据");
    words.figure = i18n::Translate("图");
    words.figureElsewhere = i18n::Translate("{1}（图见 HTML/PDF/Word 版）");
    words.pageOfPages = i18n::Translate("第 {1} 页 共 {2} 页");
    words.labelled = i18n::Translate("{1}：{2}");
    words.clauseNote = i18n::Translate("（{1}）");
    // The clause of a formula stands apart from it already: no space before.
    words.clauseNote.erase(0, words.clauseNote.find_first_not_of(' '));
    words.formulaWithClause = i18n::Translate("{1}　{2}");
    words.languageTag = i18n::CurrentLanguage() == i18n::Language::Chinese ? "zh-CN" : "en";
    return words;
}

}  // namespace

std::string ClauseNumber(const std::string& clause, codedata::Edition edition) {
    // Numbered by the edition here too (it changes nothing twice): a step
    // given from elsewhere than the dialog's recording reads as its own.
    const ClauseReference reference = SplitClause(codedata::ClauseIn(edition, clause));
    const std::string number = NumberedClause(reference.number);
    if (reference.code.empty() || reference.code == codedata::EditionName(edition)) return number;
    return i18n::TranslateFormat("{1} {2}", {reference.code, number});
}

Document BuildReport(const forms::CDialog& dialog, const std::string& calculatorName,
                     const std::vector<calc::Step>& steps, const TitleBlock& titleBlock) {
    Document document;
    document.title = ReportTitle(dialog.GetTemplate().caption, dialog.GetEdition());
    document.titleBlock = titleBlock;
    document.words = WordsInLanguage();

    const std::set<std::string> computed = ComputedKeys(steps);
    const bool complete = dialog.InputsAreNumbers();
    InputRows inputs = Inputs(dialog, computed);
    document.basis = Basis(dialog, steps, inputs.usesSafetyFactor);

    SectionNumbers sections;
    std::vector<Block>& blocks = document.blocks;
    blocks.push_back(sections.Next(i18n::Translate("设计资料")));
    if (const std::string mode = ModeLine(dialog); !mode.empty()) {
        blocks.push_back(Paragraph{i18n::TranslateFormat("计算条件：{1}", {EscapeMarkup(mode)})});
    }
    blocks.push_back(std::move(inputs.table));
    for (Figure& figure : CalculatorFigures(dialog, calculatorName))
        blocks.push_back(std::move(figure));

    if (!complete) {
        blocks.push_back(sections.Next(i18n::Translate("计算过程")));
        blocks.push_back(Paragraph{std::string(i18n::Translate("输入不完整，未能计算")), Tone::Fail});
    } else if (!steps.empty()) {
        blocks.push_back(sections.Next(i18n::Translate("计算过程")));
        AddSteps(dialog, steps, blocks);
    }

    Table results = Results(dialog, computed);
    if (!results.rows.empty()) {
        blocks.push_back(sections.Next(i18n::Translate("计算结果")));
        blocks.push_back(std::move(results));
    }

    if (!dialog.Messages().empty()) {
        blocks.push_back(sections.Next(i18n::Translate("验算")));
        for (const forms::DialogMessage& message : dialog.Messages()) {
            blocks.push_back(CheckParagraph(message, dialog.GetEdition()));
        }
        for (Block& block : CombinationBlocks(dialog)) blocks.push_back(std::move(block));
    }
    return document;
}

Document BuildReport(forms::CDialog& dialog, const std::string& calculatorName,
                     const TitleBlock& titleBlock) {
    const std::vector<calc::Step> steps = dialog.RecordSteps();
    return BuildReport(static_cast<const forms::CDialog&>(dialog), calculatorName, steps,
                       titleBlock);
}

Document BuildReportIn(ReportLanguage language, forms::CDialog& dialog,
                       const std::string& calculatorName, const TitleBlock& titleBlock) {
    // The steps are recorded once more in each language, so that a note
    // recorded with its values reads in the report's language. The dialog's
    // own texts (its labels, its lists' entries) are those of the language
    // it was opened in: a report in another language is built from a dialog
    // of the same case opened in that one.
    const i18n::Language dialogLanguage = i18n::CurrentLanguage();
    auto inLanguage = [&](i18n::Language shown) {
        const i18n::LanguageScope scope(shown);
        if (shown != dialogLanguage) {
            if (const dialogs::CalculatorEntry* entry = dialogs::FindCalculator(calculatorName)) {
                forms::SilentHost host;
                std::unique_ptr<forms::CDialog> twin = entry->Make(&host, dialog.GetEdition());
                twin->Create();
                if (!ApplyCase(*twin, calculatorName, CaptureCase(dialog, calculatorName, titleBlock))) {
                    return BuildReport(*twin, calculatorName, titleBlock);
                }
            }
        }
        return BuildReport(dialog, calculatorName, titleBlock);
    };
    switch (language) {
        case ReportLanguage::Chinese:
            return inLanguage(i18n::Language::Chinese);
        case ReportLanguage::English:
            return inLanguage(i18n::Language::English);
        case ReportLanguage::Bilingual:
            break;
    }
    return BilingualDocument(inLanguage(i18n::Language::Chinese),
                             inLanguage(i18n::Language::English));
}

}  // namespace report
