#pragma once
// A message catalogue of one language, read from the file that msgfmt
// compiles from a .po file (GNU gettext's MO format): for each message id,
// the text in the language. Read by the program itself rather than through
// the C library's gettext, so that the language does not depend on which
// locales a machine has generated, can be chosen apart from the system's
// locale, and works alike in the Windows build (mingw-w64 has no libintl).

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace i18n {

class Catalogue {
public:
    Catalogue() = default;

    // The catalogue held in the bytes of a MO file, of either byte order;
    // the reason when they are not one (a truncated file, a string outside
    // the file, a character set other than UTF-8). A message with plural
    // forms is read by its singular id and first form (the interface has
    // none). The header entry (the empty id) is not a message. A message
    // with a context is kept under KeyOf(context, msgid), as the file has it.
    static std::variant<Catalogue, std::string> Parse(std::string_view bytes);
    // The same for a file; the reason names the file when it cannot be read.
    static std::variant<Catalogue, std::string> Load(const std::filesystem::path& file);

    // The translation of a message id; nullptr where the catalogue has none.
    const std::string* Find(std::string_view msgid) const;
    // The translation of a message id in a context (a .po file's msgctxt):
    // the same Chinese text read in two places that mean two things in
    // another language has one entry for each meaning. An entry with a
    // context is found only with it; an empty context is none.
    const std::string* Find(std::string_view context, std::string_view msgid) const;
    // The key under which a MO file holds a message of a context: the context,
    // EOT, the message id (gettext's layout); msgid itself without a context.
    static std::string KeyOf(std::string_view context, std::string_view msgid);
    std::size_t Size() const { return messages_.size(); }
    const std::map<std::string, std::string, std::less<>>& Messages() const { return messages_; }

private:
    void Add(std::string msgid, std::string translation);

    std::map<std::string, std::string, std::less<>> messages_;
};

}  // namespace i18n
