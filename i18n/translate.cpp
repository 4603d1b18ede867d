#include "i18n/translate.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <utility>

#include "i18n/catalogue_files.h"

namespace i18n {
namespace {

Language current = Language::Chinese;
MsgidRecorder* recorder = nullptr;

// A catalogue once read is kept to the end, so that the views Translate
// returns stay valid.
std::unique_ptr<Catalogue>& CatalogueSlot(Language language) {
    static std::unique_ptr<Catalogue> english;
    static std::unique_ptr<Catalogue> none;
    return language == Language::English ? english : none;
}

// The placeholder that starts at pattern[at] ("{12}"): its number and length;
// 0 when none starts there.
std::pair<int, std::size_t> PlaceholderAt(std::string_view pattern, std::size_t at) {
    if (pattern[at] != '{') return {0, 0};
    int number = 0;
    std::size_t i = at + 1;
    while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9' && i - at <= 3) {
        number = number * 10 + (pattern[i] - '0');
        ++i;
    }
    if (i == at + 1 || i >= pattern.size() || pattern[i] != '}' || number == 0) return {0, 0};
    return {number, i - at + 1};
}

}  // namespace

Language CurrentLanguage() { return current; }

bool SetLanguage(Language language, std::string* failure) {
    if (language != Language::Chinese && CatalogueOf(language) == nullptr) {
        std::variant<Catalogue, std::string> loaded = LoadCatalogue(language);
        if (auto* reason = std::get_if<std::string>(&loaded)) {
            if (failure != nullptr) *failure = std::move(*reason);
            return false;
        }
        CatalogueSlot(language) =
            std::make_unique<Catalogue>(std::get<Catalogue>(std::move(loaded)));
    }
    current = language;
    return true;
}

const Catalogue* CatalogueOf(Language language) {
    return language == Language::Chinese ? nullptr : CatalogueSlot(language).get();
}

std::string_view Translate(std::string_view msgid) {
    return TranslateIn({}, msgid);
}

std::string_view TranslateIn(std::string_view context, std::string_view msgid) {
    if (recorder != nullptr) recorder->Record(context, msgid);
    if (current == Language::Chinese) return msgid;
    const Catalogue* catalogue = CatalogueOf(current);
    const std::string* translation =
        catalogue != nullptr ? catalogue->Find(context, msgid) : nullptr;
    return translation != nullptr ? std::string_view(*translation) : msgid;
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size();) {
        const auto [number, length] = PlaceholderAt(pattern, i);
        if (number > 0 && static_cast<std::size_t>(number) <= arguments.size()) {
            text += *(arguments.begin() + (number - 1));
            i += length;
        } else {
            text += pattern[i++];
        }
    }
    return text;
}

std::string TranslateFormat(std::string_view msgid,
                            std::initializer_list<std::string_view> arguments) {
    return FormatText(Translate(msgid), arguments);
}

std::vector<int> PlaceholdersOf(std::string_view text) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const int number = PlaceholderAt(text, i).first; number > 0) numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

LanguageScope::LanguageScope(Language language, std::string* failure)
    : previous_(current), holds_(SetLanguage(language, failure)) {}

LanguageScope::~LanguageScope() { current = previous_; }

MsgidRecorder::MsgidRecorder() {
    assert(recorder == nullptr && "one recorder at a time");
    recorder = this;
}

MsgidRecorder::~MsgidRecorder() { recorder = nullptr; }

void MsgidRecorder::Record(std::string_view context, std::string_view msgid) {
    // Most texts have no context: their key is the id itself, looked up
    // without a copy.
    const std::string keyWithContext =
        context.empty() ? std::string() : Catalogue::KeyOf(context, msgid);
    const std::string_view key = context.empty() ? msgid : std::string_view(keyWithContext);
    const auto at = std::lower_bound(sorted_.begin(), sorted_.end(), key);
    if (at != sorted_.end() && *at == key) return;
    sorted_.insert(at, std::string(key));
    entries_.push_back(Entry{std::string(context), std::string(msgid), place_});
}

std::string JoinTexts(const std::vector<std::string>& texts, std::string_view joinPattern) {
    std::string joined;
    for (size_t i = 0; i < texts.size(); ++i) {
        joined = i == 0 ? texts[i] : TranslateFormat(joinPattern, {joined, texts[i]});
    }
    return joined;
}

std::vector<std::string> SplitChineseList(std::string_view list) {
    static constexpr std::string_view kEnumerationComma = "、";
    std::vector<std::string> items;
    size_t start = 0;
    for (size_t at; (at = list.find(kEnumerationComma, start)) != std::string_view::npos;
         start = at + kEnumerationComma.size()) {
        items.emplace_back(list.substr(start, at - start));
    }
    items.emplace_back(list.substr(start));
    return items;
}

}  // namespace i18n
