// The reader of compiled catalogues (MO files) and the catalogue the build
// compiles from po/en.po.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "i18n/catalogue.h"
#include "i18n/catalogue_files.h"

namespace {

using Messages = std::vector<std::pair<std::string, std::string>>;

// The bytes of a MO file as msgfmt lays them out: header, the two tables of
// (length, offset), then the strings, each ending in NUL.
std::string MoBytes(const Messages& messages, bool bigEndian = false) {
    std::string bytes;
    const auto word = [&](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            const int shift = bigEndian ? 24 - 8 * i : 8 * i;
            bytes += static_cast<char>((value >> shift) & 0xFF);
        }
    };
    const auto count = static_cast<std::uint32_t>(messages.size());
    const std::uint32_t originals = 28;
    const std::uint32_t translations = originals + 8 * count;
    std::uint32_t offset = translations + 8 * count;
    word(0x950412de);
    word(0);
    word(count);
    word(originals);
    word(translations);
    word(0);
    word(0);
    std::string strings;
    for (int table = 0; table < 2; ++table) {
        for (const auto& message : messages) {
            const std::string& text = table == 0 ? message.first : message.second;
            word(static_cast<std::uint32_t>(text.size()));
            word(offset);
            offset += static_cast<std::uint32_t>(text.size()) + 1;
            strings += text + '\0';
        }
    }
    return bytes + strings;
}

const Messages kSample = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"确定", "OK"},
    {"钢筋根数", "Number of bars"},
    {std::string("根\0根", 7), std::string("bar\0bars", 8)},
};

TEST(Catalogue, ReadsTheMessagesOfEitherByteOrder) {
    for (bool bigEndian : {false, true}) {
        auto parsed = i18n::Catalogue::Parse(MoBytes(kSample, bigEndian));
        ASSERT_EQ(parsed.index(), 0u) << std::get<1>(parsed);
        const i18n::Catalogue& catalogue = std::get<0>(parsed);
        // The header is no message; a plural entry reads by its singular.
        EXPECT_EQ(catalogue.Size(), 3u);
        ASSERT_NE(catalogue.Find("确定"), nullptr);
        EXPECT_EQ(*catalogue.Find("确定"), "OK");
        EXPECT_EQ(*catalogue.Find("钢筋根数"), "Number of bars");
        EXPECT_EQ(*catalogue.Find("根"), "bar");
        EXPECT_EQ(catalogue.Find("钢筋"), nullptr);
        EXPECT_EQ(catalogue.Find(""), nullptr);
    }
}

// msgfmt keeps a message of a context (msgctxt) under the context, EOT and
// the id: the same Chinese text in and out of a context are two messages,
// and neither stands in for the other.
TEST(Catalogue, FindsAMessageOfAContextOnlyInItsContext) {
    const Messages messages = {
        {"", "Content-Type: text/plain; charset=UTF-8\n"},
        {"退出", "Close"},
        {"ends the program\x04"
         "退出",
         "Exit"},
        {"relative balanced depth\x04"
         "受压区高度",
         "Relative balanced depth"},
    };
    for (bool bigEndian : {false, true}) {
        auto parsed = i18n::Catalogue::Parse(MoBytes(messages, bigEndian));
        ASSERT_EQ(parsed.index(), 0u) << std::get<1>(parsed);
        const i18n::Catalogue& catalogue = std::get<0>(parsed);
        EXPECT_EQ(catalogue.Size(), 3u);
        ASSERT_NE(catalogue.Find("ends the program", "退出"), nullptr);
        EXPECT_EQ(*catalogue.Find("ends the program", "退出"), "Exit");
        EXPECT_EQ(*catalogue.Find("退出"), "Close");
        EXPECT_EQ(*catalogue.Find("", "退出"), "Close");  // an empty context is none
        // A context the catalogue lacks finds nothing, as gettext's pgettext:
        // the context-free English may mean the other thing.
        EXPECT_EQ(catalogue.Find("closes the window", "退出"), nullptr);
        // A text that has its English in a context only has none without.
        EXPECT_EQ(catalogue.Find("受压区高度"), nullptr);
        EXPECT_EQ(*catalogue.Find("relative balanced depth", "受压区高度"),
                  "Relative balanced depth");
    }
}

TEST(Catalogue, RefusesWhatIsNoCatalogue) {
    const std::string good = MoBytes(kSample);
    std::string outside = good;
    outside[28 + 7] = '\x7f';  // the first id's offset far past the end
    std::string revision = good;
    revision[6] = 2;  // major revision 2
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "not a compiled message catalogue"},
        {"text", std::string(40, 'x'), "not a compiled message catalogue"},
        {"truncated tables", good.substr(0, 40), "lies outside the file"},
        {"string outside", outside, "lies outside the file"},
        {"revision", revision, "unknown revision"},
        {"charset", MoBytes({{"", "Content-Type: text/plain; charset=GB2312\n"}}), "GB2312"},
    };
    for (const auto& c : cases) {
        auto parsed = i18n::Catalogue::Parse(c.bytes);
        ASSERT_EQ(parsed.index(), 1u) << c.what;
        EXPECT_NE(std::get<1>(parsed).find(c.reason), std::string::npos)
            << c.what << ": " << std::get<1>(parsed);
    }
    auto missing = i18n::Catalogue::Load("/nonexistent/tavrin.mo");
    ASSERT_EQ(missing.index(), 1u);
    EXPECT_NE(std::get<1>(missing).find("/nonexistent/tavrin.mo"), std::string::npos);
}

// The build writes po/en.po's catalogue where the programs of the build tree
// look for it, beside the folders of the programs.
TEST(Catalogue, TheBuildsEnglishCatalogueIsFoundBesideThePrograms) {
    auto loaded = i18n::LoadCatalogue(i18n::Language::English);
    ASSERT_EQ(loaded.index(), 0u) << std::get<1>(loaded);
    const i18n::Catalogue& catalogue = std::get<0>(loaded);
    ASSERT_NE(catalogue.Find("确定"), nullptr);
    EXPECT_EQ(*catalogue.Find("确定"), "OK");
    // msgfmt's layout of po/en.po's entries with msgctxt is the one read.
    ASSERT_NE(catalogue.Find("ends the program", "退出"), nullptr);
    EXPECT_EQ(*catalogue.Find("ends the program", "退出"), "Exit");
    EXPECT_EQ(i18n::CatalogueFile("/usr/share/locale", i18n::Language::English),
              std::filesystem::path("/usr/share/locale/en/LC_MESSAGES/tavrin.mo"));
}

}  // namespace
