#include "i18n/catalogue.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace i18n {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::size_t kHeaderBytes = 28;  // magic, revision, N, O, T, S, H
// Ends the context of a message in its key (msgfmt writes msgctxt so).
constexpr char kContextEnd = '\x04';

class MoReader {
public:
    explicit MoReader(std::string_view bytes) : bytes_(bytes) {}

    bool ReadByteOrder() {
        if (bytes_.size() < kHeaderBytes) return false;
        swapped_ = false;
        if (Word(0) == kMagic) return true;
        swapped_ = true;
        return Word(0) == kMagic;
    }

    std::uint32_t Word(std::size_t offset) const {
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[offset + i]));
        };
        return swapped_ ? byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3)
                        : byte(3) << 24 | byte(2) << 16 | byte(1) << 8 | byte(0);
    }

    // The string of entry index of the table at tableOffset (length, offset
    // pairs); false when the entry or its string lies outside the file.
    bool String(std::uint32_t tableOffset, std::uint32_t index, std::string_view& text) const {
        const std::uint64_t entry = std::uint64_t{tableOffset} + std::uint64_t{index} * 8;
        if (entry + 8 > bytes_.size()) return false;
        const std::uint32_t length = Word(static_cast<std::size_t>(entry));
        const std::uint32_t offset = Word(static_cast<std::size_t>(entry) + 4);
        if (std::uint64_t{offset} + length > bytes_.size()) return false;
        text = bytes_.substr(offset, length);
        return true;
    }

private:
    std::string_view bytes_;
    bool swapped_ = false;
};

// The part before the first NUL: the singular id, or the first plural form.
std::string_view FirstForm(std::string_view text) { return text.substr(0, text.find('\0')); }

// The character set that the header names ("Content-Type: text/plain;
// charset=UTF-8"); empty when it names none.
std::string CharsetOf(std::string_view header) {
    const std::string_view key = "charset=";
    const std::size_t at = header.find(key);
    if (at == std::string_view::npos) return {};
    std::string charset;
    for (std::size_t i = at + key.size(); i < header.size(); ++i) {
        const char c = header[i];
        if (c == '\n' || c == ';' || c == ' ') break;
        charset += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    return charset;
}

}  // namespace

std::variant<Catalogue, std::string> Catalogue::Parse(std::string_view bytes) {
    MoReader reader(bytes);
    if (!reader.ReadByteOrder()) return std::string("not a compiled message catalogue (MO file)");
    // Major revisions 0 and 1 share the tables read here (1 adds strings
    // that depend on the system, which msgfmt writes for C format macros only).
    if ((reader.Word(4) >> 16) > 1) return std::string("a MO file of an unknown revision");
    const std::uint32_t count = reader.Word(8);
    const std::uint32_t originals = reader.Word(12);
    const std::uint32_t translations = reader.Word(16);
    Catalogue catalogue;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string_view msgid;
        std::string_view translation;
        if (!reader.String(originals, i, msgid) || !reader.String(translations, i, translation)) {
            return "message " + std::to_string(i + 1) + " of " + std::to_string(count) +
                   " lies outside the file";
        }
        if (msgid.empty()) {
            const std::string charset = CharsetOf(translation);
            if (!charset.empty() && charset != "UTF-8") {
                return "the catalogue is in " + charset + ", not UTF-8";
            }
            continue;
        }
        const std::string_view text = FirstForm(translation);
        if (!text.empty()) catalogue.Add(std::string(FirstForm(msgid)), std::string(text));
    }
    return catalogue;
}

std::variant<Catalogue, std::string> Catalogue::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot read " + file.u8string();
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return "cannot read " + file.u8string();
    std::variant<Catalogue, std::string> parsed = Parse(bytes);
    if (auto* reason = std::get_if<std::string>(&parsed)) *reason = file.u8string() + ": " + *reason;
    return parsed;
}

const std::string* Catalogue::Find(std::string_view msgid) const {
    const auto it = messages_.find(msgid);
    return it == messages_.end() ? nullptr : &it->second;
}

const std::string* Catalogue::Find(std::string_view context, std::string_view msgid) const {
    return context.empty() ? Find(msgid) : Find(KeyOf(context, msgid));
}

std::string Catalogue::KeyOf(std::string_view context, std::string_view msgid) {
    if (context.empty()) return std::string(msgid);
    std::string key;
    key.reserve(context.size() + 1 + msgid.size());
    key.append(context).append(1, kContextEnd).append(msgid);
    return key;
}

void Catalogue::Add(std::string msgid, std::string translation) {
    messages_.insert_or_assign(std::move(msgid), std::move(translation));
}

}  // namespace i18n
