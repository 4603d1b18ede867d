#include "forms/dialog_state_json.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace forms {
namespace {

using Json = nlohmann::json;

constexpr std::array<std::pair<ControlKind, const char*>, 4> kKindNames = {{
    {ControlKind::Edit, "edit"},
    {ControlKind::Combo, "list"},
    {ControlKind::Radio, "radio"},
    {ControlKind::Check, "check"},
}};

const char* NameOf(ControlKind kind) {
    for (const auto& [known, name] : kKindNames) {
        if (known == kind) return name;
    }
    return "";
}

std::optional<ControlKind> KindNamed(const std::string& name) {
    for (const auto& [kind, known] : kKindNames) {
        if (name == known) return kind;
    }
    return std::nullopt;
}

bool HasText(ControlKind kind) { return kind == ControlKind::Edit || kind == ControlKind::Combo; }

std::optional<ControlValue> ValueFrom(const Json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto id = entry.find("id");
    const auto kind = entry.find("kind");
    const auto key = entry.find("key");
    if (id == entry.end() || !id->is_number_integer() || kind == entry.end() ||
        !kind->is_string() || key == entry.end() || !key->is_string()) {
        return std::nullopt;
    }
    const std::optional<ControlKind> known = KindNamed(kind->get<std::string>());
    const auto number = id->get<long long>();
    if (!known || number <= 0 || number > 0xFFFF) return std::nullopt;
    ControlValue value;
    value.id = static_cast<int>(number);
    value.kind = *known;
    value.key = key->get<std::string>();
    if (HasText(value.kind)) {
        const auto text = entry.find("text");
        if (text == entry.end() || !text->is_string()) return std::nullopt;
        value.text = text->get<std::string>();
        if (value.kind == ControlKind::Combo) {
            const auto chosen = entry.find("entry");
            if (chosen != entry.end()) {
                if (!chosen->is_string()) return std::nullopt;
                value.entry = chosen->get<std::string>();
            }
        }
    } else {
        const auto checked = entry.find("checked");
        if (checked == entry.end() || !checked->is_boolean()) return std::nullopt;
        value.checked = checked->get<bool>();
    }
    return value;
}

}  // namespace

std::string DialogStateToJson(const DialogState& state, const std::string& calculator) {
    Json controls = Json::array();
    for (const ControlValue& value : state.controls) {
        Json entry = {{"id", value.id}, {"kind", NameOf(value.kind)}, {"key", value.key}};
        if (HasText(value.kind)) {
            entry["text"] = value.text;
            if (!value.entry.empty()) entry["entry"] = value.entry;
        } else {
            entry["checked"] = value.checked;
        }
        controls.push_back(std::move(entry));
    }
    Json results = Json::array();
    for (const ControlValue& value : state.results) {
        results.push_back({{"id", value.id}, {"key", value.key}, {"text", value.text}});
    }
    const Json file = {{"format", kDialogStateFormat},
                       {"calculator", calculator},
                       {"controls", controls},
                       {"results", results}};
    // A text that is not UTF-8 is written with replacement characters: it
    // then no longer matches what the dialog shows, and the file is refused
    // when it is read.
    return file.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

std::optional<DialogState> DialogStateFromJson(const std::string& text,
                                               const std::string& calculator) {
    const Json file = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (file.is_discarded() || !file.is_object()) return std::nullopt;
    const auto format = file.find("format");
    const auto name = file.find("calculator");
    const auto controls = file.find("controls");
    if (format == file.end() || !format->is_number_integer() ||
        format->get<long long>() != kDialogStateFormat || name == file.end() ||
        !name->is_string() || name->get<std::string>() != calculator ||
        controls == file.end() || !controls->is_array()) {
        return std::nullopt;
    }
    const auto results = file.find("results");
    if (results == file.end() || !results->is_array()) return std::nullopt;
    DialogState state;
    for (const Json& entry : *controls) {
        std::optional<ControlValue> value = ValueFrom(entry);
        if (!value) return std::nullopt;
        state.controls.push_back(std::move(*value));
    }
    for (Json entry : *results) {
        if (entry.is_object()) entry["kind"] = "edit";
        std::optional<ControlValue> value = ValueFrom(entry);
        if (!value) return std::nullopt;
        state.results.push_back(std::move(*value));
    }
    return state;
}

}  // namespace forms
