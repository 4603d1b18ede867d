// Case files: written from a dialog's captured state, read whole before
// anything is used, and applied through forms::ApplyState, after a trial on
// a dialog of their own.
#include "report/case_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "dialogs/registry.h"
#include "forms/dialog.h"
#include "forms/dialog_host.h"
#include "i18n/translate.h"
#include "report/atomic_file.h"
#include "report/build.h"

#ifndef TAVRIN_VERSION
#error "TAVRIN_VERSION (the project version) is defined for the core by CMakeLists.txt"
#endif

namespace report {
namespace {

using Json = nlohmann::ordered_json;
using forms::ControlKind;
using forms::ControlState;
using forms::ControlValue;
using forms::DialogState;

constexpr char kProgram[] = "Tavrin " TAVRIN_VERSION;

// The fields of the title block, in the order of the file.
constexpr std::array<std::pair<const char*, std::string TitleBlock::*>, 6> kTitleFields = {{
    {"project", &TitleBlock::project},
    {"member", &TitleBlock::member},
    {"designer", &TitleBlock::designer},
    {"checker", &TitleBlock::checker},
    {"approver", &TitleBlock::approver},
    {"date", &TitleBlock::date},
}};

// A name from the file in a message: quoted, and cut where it is long (a
// file may hold anything).
std::string Named(const std::string& name) {
    constexpr size_t kMaxCharacters = 40;
    size_t characters = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        // Counts UTF-8 lead bytes, so a Chinese name is not cut inside a character.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && ++characters > kMaxCharacters) {
            return "“" + name.substr(0, i) + "…”";
        }
    }
    return "“" + name + "”";
}

// A calculator in a message: "“rect-ecc”（矩形截面偏心受压构件）", its name with
// the caption of its window without the units, in the language shown; the
// name alone where the program has no such calculator.
std::string CalculatorNamed(const std::string& calculator) {
    const dialogs::CalculatorEntry* entry = dialogs::FindCalculator(calculator);
    if (entry == nullptr) return Named(calculator);
    std::string caption(i18n::Translate(entry->dialogTemplate().caption));
    caption = caption.substr(0, std::min(caption.find('('), caption.find("（")));
    // "Flexural members: … (units: …)": the English caption's gap before its units.
    while (!caption.empty() && caption.back() == ' ') caption.pop_back();
    if (caption.empty()) return Named(calculator);
    return i18n::TranslateFormat("{1}（{2}）", {Named(calculator), caption});
}

// The name of a control in the file: its key, or its id where it has none.
std::string FileKey(const ControlValue& value) {
    return value.key.empty() ? std::to_string(value.id) : value.key;
}

Json InputValue(const ControlValue& value) {
    switch (value.kind) {
        case ControlKind::Edit:
            return value.text;
        case ControlKind::Combo: {
            Json list = Json::object();
            if (!value.entry.empty()) list["entry"] = value.entry;
            list["text"] = value.text;
            return list;
        }
        default:
            return value.checked;
    }
}

// An input of the file, its control known by key only; nullopt when its
// value is none of a text, a state or a list's entry.
std::optional<ControlValue> InputFrom(const std::string& key, const Json& value) {
    ControlValue input;
    input.key = key;
    if (value.is_string()) {
        input.kind = ControlKind::Edit;
        input.text = value.get<std::string>();
    } else if (value.is_boolean()) {
        input.kind = ControlKind::Check;
        input.checked = value.get<bool>();
    } else if (value.is_object()) {
        input.kind = ControlKind::Combo;
        const auto entry = value.find("entry");
        const auto text = value.find("text");
        if ((entry != value.end() && !entry->is_string()) ||
            (text != value.end() && !text->is_string()) ||
            (entry == value.end() && text == value.end())) {
            return std::nullopt;
        }
        if (entry != value.end()) input.entry = entry->get<std::string>();
        if (text != value.end()) input.text = text->get<std::string>();
    } else {
        return std::nullopt;
    }
    return input;
}

// The combinations' fields that are numbers, in the order of the file.
constexpr std::array<std::pair<const char*, std::optional<double> dialogs::LoadCombination::*>, 3>
    kCrackFields = {{
        {"Ns", &dialogs::LoadCombination::Ns},
        {"Ms", &dialogs::LoadCombination::Ms},
        {"Ml", &dialogs::LoadCombination::Ml},
    }};

Json CombinationsJson(const std::vector<dialogs::LoadCombination>& rows) {
    Json array = Json::array();
    for (const dialogs::LoadCombination& row : rows) {
        Json entry = Json::object();
        entry["name"] = row.name;
        entry["Nd"] = row.Nd;
        entry["Md"] = row.Md;
        for (const auto& [name, field] : kCrackFields) {
            if (row.*field) entry[name] = *(row.*field);
        }
        array.push_back(std::move(entry));
    }
    return array;
}

// A number of a combination: finite, as a dialog's box would read it.
std::optional<double> FiniteNumber(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

// Why a field of the number-th load combination, named name, is refused.
std::string NotANumber(const std::string& number, const std::string& name, const char* field) {
    return i18n::TranslateFormat("算例中第 {1} 个荷载组合 {2} 的 {3} 应为数值",
                                 {number, Named(name), field});
}

std::optional<std::string> ReadCombinations(const Json& array,
                                            std::vector<dialogs::LoadCombination>& rows) {
    if (!array.is_array()) {
        return std::string(i18n::Translate("算例文件的荷载组合（combinations）应为列表"));
    }
    for (size_t i = 0; i < array.size(); ++i) {
        const Json& entry = array[i];
        const std::string number = std::to_string(i + 1);
        if (!entry.is_object())
            return i18n::TranslateFormat("算例中第 {1} 个荷载组合格式不对", {number});
        dialogs::LoadCombination row;
        for (const auto& [key, value] : entry.items()) {
            const bool crack =
                std::any_of(kCrackFields.begin(), kCrackFields.end(),
                            [&key = key](const auto& field) { return key == field.first; });
            if (key != "name" && key != "Nd" && key != "Md" && !crack) {
                return i18n::TranslateFormat("算例中第 {1} 个荷载组合的 {2} 不是荷载组合的一项",
                                             {number, Named(key)});
            }
        }
        const auto name = entry.find("name");
        if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
            return i18n::TranslateFormat("算例中第 {1} 个荷载组合没有名称（name）", {number});
        }
        row.name = name->get<std::string>();
        for (const char* force : {"Nd", "Md"}) {
            const auto found = entry.find(force);
            const std::optional<double> value =
                found == entry.end() ? std::nullopt : FiniteNumber(*found);
            if (!value) return NotANumber(number, row.name, force);
            (std::string(force) == "Nd" ? row.Nd : row.Md) = *value;
        }
        for (const auto& [field, member] : kCrackFields) {
            const auto found = entry.find(field);
            if (found == entry.end()) continue;
            const std::optional<double> value = FiniteNumber(*found);
            if (!value) return NotANumber(number, row.name, field);
            row.*member = *value;
        }
        rows.push_back(std::move(row));
    }
    return std::nullopt;
}

std::optional<std::string> ReadTitleBlock(const Json& title, TitleBlock& block) {
    if (!title.is_object())
        return std::string(i18n::Translate("算例文件的标题栏（title）格式不对"));
    for (const auto& [name, field] : kTitleFields) {
        const auto value = title.find(name);
        if (value == title.end()) continue;
        if (!value->is_string()) {
            return i18n::TranslateFormat("算例文件标题栏中的 {1} 应为文字", {name});
        }
        block.*field = value->get<std::string>();
    }
    return std::nullopt;
}

// --- applying ----------------------------------------------------------------

bool IsResultBox(const ControlState& state) {
    return state.kind() == ControlKind::Edit &&
           (state.control->style & (forms::kDisabled | forms::kReadOnly)) != 0;
}

bool IsInput(const ControlState& state) {
    switch (state.kind()) {
        case ControlKind::Edit:
            return !IsResultBox(state);
        case ControlKind::Combo:
        case ControlKind::Radio:
        case ControlKind::Check:
            return true;
        default:
            return false;
    }
}

// The control a name of the file stands for: the control of that key, or
// of that id where no control has the key (as the command line names them).
const ControlState* ControlNamed(const forms::CDialog& dialog, const std::string& name) {
    for (const ControlState& state : dialog.Controls()) {
        if (state.id() != forms::IDC_STATIC && state.control->key == name) return &state;
    }
    if (name.empty() || name.size() > 6 ||
        !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return nullptr;
    }
    const ControlState* state = dialog.State(std::stoi(name));
    return state != nullptr && state->id() != forms::IDC_STATIC ? state : nullptr;
}

bool KindFits(ControlKind inFile, ControlKind control) {
    switch (inFile) {
        case ControlKind::Edit:
            return control == ControlKind::Edit || control == ControlKind::Combo;
        case ControlKind::Combo:
            return control == ControlKind::Combo;
        case ControlKind::Check:
        case ControlKind::Radio:  // a case captured from a dialog, not read from a file
            return control == ControlKind::Radio || control == ControlKind::Check;
        default:
            return false;
    }
}

// Why an input of the file does not fit its control, named name.
std::string WrongValue(ControlKind control, const std::string& name) {
    switch (control) {
        case ControlKind::Edit:
            return i18n::TranslateFormat("算例中 {1} 的值应为文字", {name});
        case ControlKind::Combo:
            return i18n::TranslateFormat("算例中 {1} 的值应为列表的选项", {name});
        default:
            return i18n::TranslateFormat("算例中 {1} 的值应为 true 或 false", {name});
    }
}

std::unique_ptr<forms::CDialog> FreshDialog(const dialogs::CalculatorEntry& entry,
                                            forms::DialogHost& host, codedata::Edition edition) {
    std::unique_ptr<forms::CDialog> dialog = entry.Make(&host, edition);
    dialog->Create();
    return dialog;
}

size_t TemplateIndex(const forms::CDialog& dialog, int id) {
    const auto& controls = dialog.Controls();
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [id](const ControlState& state) { return state.id() == id; });
    return static_cast<size_t>(found - controls.begin());
}

void SortInTemplateOrder(const forms::CDialog& dialog, std::vector<ControlValue>& values) {
    std::stable_sort(values.begin(), values.end(),
                     [&](const ControlValue& a, const ControlValue& b) {
                         return TemplateIndex(dialog, a.id) < TemplateIndex(dialog, b.id);
                     });
}

// Each list's entry by key, the entry found from its text where the file
// gives only that, as the lists read once the options of the case are set
// (an option can fill a list) and the lists before it are chosen.
std::optional<std::string> ResolveEntries(const dialogs::CalculatorEntry& entry,
                                          codedata::Edition edition,
                                          std::vector<ControlValue>& controls) {
    forms::SilentHost host;
    std::unique_ptr<forms::CDialog> trial = FreshDialog(entry, host, edition);
    DialogState options;
    for (const ControlValue& value : controls) {
        if (value.kind == ControlKind::Radio || value.kind == ControlKind::Check) {
            options.controls.push_back(value);
        }
    }
    forms::ApplyState(*trial, options);  // whether it holds is judged on the whole case
    for (ControlValue& value : controls) {
        if (value.kind != ControlKind::Combo) continue;
        // The key decides; a list given by its text alone (or by a key in
        // place of the text) is found by it. A text that is no entry is
        // refused even where the list has a typing field: the calculators
        // read a list's entry, not a typed text.
        int index = -1;
        if (!value.entry.empty()) {
            index = trial->FindKeyExact(value.id, value.entry);
        } else {
            index = trial->FindStringExact(value.id, value.text);
            if (index < 0) index = trial->FindKeyExact(value.id, value.text);
        }
        if (index < 0) {
            return i18n::TranslateFormat(
                "算例中 {1} 的选项 {2} 不在列表中",
                {Named(value.key), Named(value.entry.empty() ? value.text : value.entry)});
        }
        // An entry reworded since reads as it reads now.
        value.entry = trial->GetItemKey(value.id, index);
        value.text = trial->GetLBText(value.id, index);
        trial->UserSelect(value.id, index);
    }
    return std::nullopt;
}

// The case's inputs as a state of the dialog's controls; otherwise the reason.
std::variant<DialogState, std::string> ResolveState(const dialogs::CalculatorEntry& entry,
                                                    const CaseFile& file) {
    forms::SilentHost host;
    const std::unique_ptr<forms::CDialog> probe = FreshDialog(entry, host, CaseEdition(file));
    DialogState state;
    for (const ControlValue& input : file.state.controls) {
        const ControlState* control = ControlNamed(*probe, input.key);
        if (control != nullptr && IsResultBox(*control)) {
            return i18n::TranslateFormat("算例中的 {1} 是计算结果，不是输入", {Named(input.key)});
        }
        if (control == nullptr || !IsInput(*control)) {
            return i18n::TranslateFormat("算例中的 {1} 不是本计算器的输入", {Named(input.key)});
        }
        if (!KindFits(input.kind, control->kind())) {
            return WrongValue(control->kind(), Named(input.key));
        }
        const bool twice =
            std::any_of(state.controls.begin(), state.controls.end(),
                        [&](const ControlValue& v) { return v.id == control->id(); });
        if (twice) return i18n::TranslateFormat("算例中 {1} 出现了两次", {Named(input.key)});
        ControlValue value = input;
        value.id = control->id();
        value.kind = control->kind();
        value.key = control->control->key;
        state.controls.push_back(std::move(value));
    }
    for (const ControlValue& result : file.state.results) {
        // Results are a hint only: one this version no longer shows is left out.
        const ControlState* control = ControlNamed(*probe, result.key);
        if (control == nullptr || !IsResultBox(*control)) continue;
        const bool twice =
            std::any_of(state.results.begin(), state.results.end(),
                        [&](const ControlValue& v) { return v.id == control->id(); });
        if (twice) continue;
        ControlValue value = result;
        value.id = control->id();
        value.kind = ControlKind::Edit;
        value.key = control->control->key;
        state.results.push_back(std::move(value));
    }
    SortInTemplateOrder(*probe, state.controls);
    SortInTemplateOrder(*probe, state.results);
    if (auto failure = ResolveEntries(entry, CaseEdition(file), state.controls)) return *failure;
    return state;
}

// Why a dialog that took the state does not show it: the first input that
// is not as the case has it.
std::string NotTaken(const forms::CDialog& dialog, const DialogState& state) {
    const DialogState shown = forms::CaptureState(dialog);
    for (const ControlValue& value : state.controls) {
        const auto found = std::find_if(shown.controls.begin(), shown.controls.end(),
                                        [&](const ControlValue& v) { return v.id == value.id; });
        const std::string name = Named(FileKey(value));
        if (found == shown.controls.end()) {
            return i18n::TranslateFormat("本计算器不接受该算例：{1} 在算例的选项下不可输入",
                                         {name});
        }
        if (*found == value) continue;
        if (value.kind != ControlKind::Radio && value.kind != ControlKind::Check) {
            return i18n::TranslateFormat("本计算器不接受该算例：{1} 不能设为 {2}",
                                         {name, Named(value.text)});
        }
        return value.checked
                   ? i18n::TranslateFormat("本计算器不接受该算例：{1} 不能设为 选中", {name})
                   : i18n::TranslateFormat("本计算器不接受该算例：{1} 不能设为 不选", {name});
    }
    return std::string(i18n::Translate("本计算器不接受该算例的输入"));
}

std::string Unreadable(int error) {
    return i18n::TranslateFormat("无法读取算例文件：{1}", {FileErrorText(error)});
}

// The text of a case file; nullopt with the reason when it cannot be one.
std::optional<std::string> ReadCaseText(const std::string& path, std::string& reason) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        reason = Unreadable(errno);
        return std::nullopt;
    }
    std::string text;
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        reason = Unreadable(errno);
    } else if (S_ISDIR(info.st_mode)) {
        reason = Unreadable(EISDIR);
    } else if (!S_ISREG(info.st_mode)) {
        reason = i18n::Translate("不是 Tavrin 算例文件");
    } else {
        char buffer[8192];
        for (;;) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                reason = Unreadable(errno);
                break;
            }
            if (n == 0) break;
            text.append(buffer, static_cast<size_t>(n));
            if (text.size() > kMaxCaseFileSize) {
                reason = i18n::Translate("不是 Tavrin 算例文件：文件大于 1 MiB");
                break;
            }
        }
    }
    close(fd);
    if (!reason.empty()) return std::nullopt;
    return text;
}

}  // namespace

codedata::Edition CaseEdition(const CaseFile& file) {
    return codedata::ParseEdition(file.codeEdition).value_or(codedata::kDefaultEdition);
}

CaseFile CaptureCase(const forms::CDialog& dialog, const std::string& calculatorName,
                     const TitleBlock& titleBlock) {
    CaseFile file;
    file.calculator = calculatorName;
    file.programVersion = kProgram;
    file.codeEdition = codedata::EditionName(dialog.GetEdition());
    file.state = forms::CaptureState(dialog);
    file.titleBlock = titleBlock;
    if (const auto* table = dynamic_cast<const dialogs::LoadCombinationTable*>(&dialog)) {
        file.combinations = table->Combinations();
    }
    return file;
}

std::string CaseToJson(const CaseFile& file) {
    Json inputs = Json::object();
    for (const ControlValue& value : file.state.controls)
        inputs[FileKey(value)] = InputValue(value);
    Json title = Json::object();
    for (const auto& [name, field] : kTitleFields) title[name] = file.titleBlock.*field;
    Json results = Json::object();
    for (const ControlValue& value : file.state.results) results[FileKey(value)] = value.text;
    Json json = Json::object();
    json["format"] = kCaseFormat;
    json["version"] = kCaseVersion;
    json["calculator"] = file.calculator;
    json["program"] = file.programVersion.empty() ? std::string(kProgram) : file.programVersion;
    json["code"] = codedata::EditionName(CaseEdition(file));
    json["inputs"] = std::move(inputs);
    json["title"] = std::move(title);
    json["results"] = std::move(results);
    if (!file.combinations.empty()) json["combinations"] = CombinationsJson(file.combinations);
    // A text that is not UTF-8 is written with replacement characters: it
    // then no longer matches what the dialog shows, and applying the case
    // says which input it is.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::variant<CaseFile, std::string> ParseCase(const std::string& text) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& error) {
        return i18n::TranslateFormat("不是 Tavrin 算例文件：内容不是有效的 JSON（第 {1} 个字节处）",
                                     {std::to_string(error.byte)});
    }
    if (!json.is_object()) return std::string(i18n::Translate("不是 Tavrin 算例文件"));
    const auto format = json.find("format");
    if (format == json.end() || !format->is_string() || format->get<std::string>() != kCaseFormat) {
        return std::string(i18n::Translate("不是 Tavrin 算例文件"));
    }
    // A case without a version is one of the first: it reads as version 1.
    if (const auto version = json.find("version"); version != json.end()) {
        if (!version->is_number_integer() || version->get<long long>() < 1) {
            return std::string(i18n::Translate("算例文件的格式版本（version）应为正整数"));
        }
        if (version->get<long long>() > kCaseVersion) {
            return i18n::TranslateFormat(
                "算例文件的格式版本为 {1}，本程序（{2}）只能打开版本 {3} 及以前的算例；请用较新的 Tavrin 打开",
                {std::to_string(version->get<long long>()), kProgram,
                 std::to_string(kCaseVersion)});
        }
    }
    CaseFile file;
    const auto calculator = json.find("calculator");
    if (calculator == json.end() || !calculator->is_string() ||
        calculator->get<std::string>().empty()) {
        return std::string(i18n::Translate("算例文件没有写明计算器（calculator）"));
    }
    file.calculator = calculator->get<std::string>();
    if (const auto program = json.find("program"); program != json.end()) {
        if (!program->is_string()) {
            return std::string(i18n::Translate("算例文件的程序版本（program）应为文字"));
        }
        file.programVersion = program->get<std::string>();
    }
    if (const auto code = json.find("code"); code != json.end()) {
        if (!code->is_string())
            return std::string(i18n::Translate("算例文件的规范（code）应为文字"));
        const std::optional<codedata::Edition> edition = codedata::ParseEdition(code->get<std::string>());
        if (!edition) {
            return i18n::TranslateFormat(
                "该算例按 {1} 计算，本程序只按 {2} 或 {3} 计算，不能打开",
                {Named(code->get<std::string>()), codedata::EditionName(codedata::Edition::jtg2004),
                 codedata::EditionName(codedata::Edition::jtg2018)});
        }
        file.codeEdition = codedata::EditionName(*edition);
    }
    const auto inputs = json.find("inputs");
    if (inputs == json.end() || !inputs->is_object()) {
        return std::string(i18n::Translate("算例文件没有输入（inputs）"));
    }
    for (const auto& [key, value] : inputs->items()) {
        if (key.empty()) return std::string(i18n::Translate("算例文件中有一项输入没有名称"));
        std::optional<ControlValue> input = InputFrom(key, value);
        if (!input) {
            return i18n::TranslateFormat(
                "算例中 {1} 的值格式不对：应为文字、true/false 或列表的选项", {Named(key)});
        }
        file.state.controls.push_back(std::move(*input));
    }
    if (const auto results = json.find("results"); results != json.end()) {
        if (!results->is_object()) {
            return std::string(i18n::Translate("算例文件的计算结果（results）格式不对"));
        }
        for (const auto& [key, value] : results->items()) {
            if (!value.is_string()) {
                return i18n::TranslateFormat("算例文件的计算结果 {1} 应为文字", {Named(key)});
            }
            ControlValue result;
            result.key = key;
            result.text = value.get<std::string>();
            file.state.results.push_back(std::move(result));
        }
    }
    if (const auto title = json.find("title"); title != json.end()) {
        if (auto failure = ReadTitleBlock(*title, file.titleBlock)) return *failure;
    }
    if (const auto rows = json.find("combinations"); rows != json.end()) {
        if (auto failure = ReadCombinations(*rows, file.combinations)) return *failure;
    }
    return file;
}

std::optional<std::string> SaveCase(const std::string& path, const CaseFile& file) {
    return WriteFileAtomically(path, CaseToJson(file));
}

std::variant<CaseFile, std::string> LoadCase(const std::string& path) {
    std::string reason;
    const std::optional<std::string> text = ReadCaseText(path, reason);
    if (!text) return reason;
    return ParseCase(*text);
}

std::optional<std::string> ApplyCase(forms::CDialog& dialog, const std::string& calculatorName,
                                     const CaseFile& file) {
    if (file.calculator != calculatorName) {
        return i18n::TranslateFormat(
            "这是计算器 {1}的算例，不是 {2}的",
            {CalculatorNamed(file.calculator), CalculatorNamed(calculatorName)});
    }
    const dialogs::CalculatorEntry* entry = dialogs::FindCalculator(calculatorName);
    if (entry == nullptr) {
        return i18n::TranslateFormat("算例的计算器 {1} 不是本程序的计算器",
                                     {Named(calculatorName)});
    }
    if (dialog.GetTemplate().id != entry->templateId) {
        return i18n::TranslateFormat("算例不是此对话框的：它属于计算器 {1}",
                                     {Named(calculatorName)});
    }
    if (dialog.GetEdition() != CaseEdition(file)) {
        return i18n::TranslateFormat(
            "该算例按 {1} 计算，而此计算器按 {2} 计算",
            {codedata::EditionName(CaseEdition(file)), codedata::EditionName(dialog.GetEdition())});
    }
    auto* table = dynamic_cast<dialogs::LoadCombinationTable*>(&dialog);
    if (table == nullptr && !file.combinations.empty()) {
        return i18n::TranslateFormat("算例中有荷载组合，而计算器 {1}不按荷载组合验算截面",
                                     {CalculatorNamed(calculatorName)});
    }
    std::variant<DialogState, std::string> resolved = ResolveState(*entry, file);
    if (resolved.index() == 1) return std::get<1>(std::move(resolved));
    const DialogState& state = std::get<0>(resolved);

    // Tried first on a dialog of its own, so that one it would not take
    // leaves the user's dialog as it was.
    forms::SilentHost host;
    const std::unique_ptr<forms::CDialog> trial = FreshDialog(*entry, host, dialog.GetEdition());
    if (!forms::ApplyState(*trial, state)) return NotTaken(*trial, state);

    if (!forms::RestoreDefaults(dialog, entry->create) || !forms::ApplyState(dialog, state)) {
        return NotTaken(dialog, state);
    }
    if (table != nullptr) table->SetCombinations(file.combinations);
    return std::nullopt;
}

}  // namespace report
