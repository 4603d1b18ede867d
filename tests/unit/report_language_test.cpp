// The report in Chinese, English and both: Chinese exactly as it was, English
// without a Chinese character of the report's own, and the bilingual report
// pairing each text with its English.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "dialogs/registry.h"
#include "forms/dialog.h"
#include "i18n/script.h"
#include "i18n/translate.h"
#include "report/build.h"
#include "report/render_text.h"
#include "res/flexural_template.h"

namespace {

using report::Document;
using report::ReportLanguage;

std::unique_ptr<forms::CDialog> OpenFlexural(forms::DialogHost& host) {
    const dialogs::CalculatorEntry* entry = dialogs::FindCalculator("flexural");
    std::unique_ptr<forms::CDialog> dialog = entry->create(&host);
    dialog->Create();
    return dialog;
}

template <typename T>
std::vector<const T*> Blocks(const Document& document) {
    std::vector<const T*> found;
    for (const report::Block& block : document.blocks) {
        if (const T* item = std::get_if<T>(&block)) found.push_back(item);
    }
    return found;
}

TEST(ReportLanguage, CodesNameTheThreeLanguages) {
    for (ReportLanguage language : report::ReportLanguages()) {
        EXPECT_EQ(report::ReportLanguageOfCode(report::ReportLanguageCode(language)), language);
    }
    EXPECT_EQ(report::ReportLanguageOfCode("zh+en"), ReportLanguage::Bilingual);
    EXPECT_FALSE(report::ReportLanguageOfCode("en+zh").has_value());
    EXPECT_FALSE(report::ReportLanguageOfCode("").has_value());
}

TEST(ReportLanguage, ChineseIsTheReportAsBeforeAndEnglishHasNoChineseOfItsOwn) {
    forms::SilentHost host;
    auto dialog = OpenFlexural(host);
    report::TitleBlock titleBlock;
    titleBlock.project = "某大桥";
    const std::string before = report::RenderMarkdown(report::BuildReport(*dialog, "flexural", titleBlock));
    EXPECT_EQ(report::RenderMarkdown(
                  report::BuildReportIn(ReportLanguage::Chinese, *dialog, "flexural", titleBlock)),
              before);

    const Document english =
        report::BuildReportIn(ReportLanguage::English, *dialog, "flexural", titleBlock);
    EXPECT_EQ(english.words.project, "Project");
    EXPECT_EQ(english.titleBlock.project, "某大桥");  // typed by the user, kept
    EXPECT_FALSE(i18n::HasCjk(english.title)) << english.title;
    EXPECT_FALSE(i18n::HasCjk(english.basis)) << english.basis;
    EXPECT_NE(english.basis.find("Specifications for Design of Highway Reinforced Concrete and "
                                 "Prestressed Concrete Bridges and Culverts (JTG D62-2004)"),
              std::string::npos);
    for (const report::Heading* heading : Blocks<report::Heading>(english))
        EXPECT_FALSE(i18n::HasCjk(heading->text)) << heading->text;
    for (const report::Formula* formula : Blocks<report::Formula>(english)) {
        EXPECT_FALSE(i18n::HasCjk(formula->result + formula->clause)) << formula->result;
    }
    for (const report::Table* table : Blocks<report::Table>(english)) {
        for (const auto& row : table->rows)
            for (const std::string& cell : row) EXPECT_FALSE(i18n::HasCjk(cell)) << cell;
    }
    for (const report::Figure* figure : Blocks<report::Figure>(english)) {
        EXPECT_FALSE(i18n::HasCjk(figure->caption)) << figure->caption;
        // Its legend may space its lines with an ideographic space, no word.
        EXPECT_FALSE(i18n::HasIdeograph(figure->svg));
    }
    // The step notes; the checks' own texts are their dialog's.
    const auto paragraphs = Blocks<report::Paragraph>(english);
    const size_t checks = dialog->Messages().size();
    ASSERT_GE(paragraphs.size(), checks);
    for (size_t i = 0; i + checks < paragraphs.size(); ++i)
        EXPECT_FALSE(i18n::HasCjk(paragraphs[i]->markup)) << paragraphs[i]->markup;
    EXPECT_NE(paragraphs.back()->markup.find("satisfies Clause 9.1.12 of the Specifications."),
              std::string::npos)
        << paragraphs.back()->markup;
}

// A report in the other language than the window's reads as the report of
// a window opened in that language: its table of inputs names them, its
// modes and its list entries in the report's language, not the window's.
TEST(ReportLanguage, AReportInTheOtherLanguageReadsAsOneOfAWindowInIt) {
    forms::SilentHost host;
    const auto reportOf = [&](const dialogs::CalculatorEntry& entry, i18n::Language window,
                              ReportLanguage language) {
        const i18n::LanguageScope scope(window);
        std::unique_ptr<forms::CDialog> dialog = entry.create(&host);
        dialog->Create();
        if (entry.name == "flexural") dialog->UserSelect(res::flexural::IDC_SAFETY_CLASS, 2);
        return report::RenderMarkdown(report::BuildReportIn(language, *dialog, entry.name, {}));
    };
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        EXPECT_EQ(reportOf(entry, i18n::Language::English, ReportLanguage::Chinese),
                  reportOf(entry, i18n::Language::Chinese, ReportLanguage::Chinese))
            << entry.name;
        EXPECT_EQ(reportOf(entry, i18n::Language::Chinese, ReportLanguage::English),
                  reportOf(entry, i18n::Language::English, ReportLanguage::English))
            << entry.name;
    }
}

TEST(ReportLanguage, TheWebPageStatesItsLanguage) {
    forms::SilentHost host;
    auto dialog = OpenFlexural(host);
    for (const auto& [language, tag] : {std::pair{ReportLanguage::Chinese, "<html lang=\"zh-CN\">"},
                                        std::pair{ReportLanguage::English, "<html lang=\"en\">"},
                                        std::pair{ReportLanguage::Bilingual, "<html lang=\"zh-CN\">"}}) {
        const std::string html =
            report::RenderHtml(report::BuildReportIn(language, *dialog, "flexural", {}));
        EXPECT_NE(html.find(tag), std::string::npos) << tag;
    }
}

TEST(ReportLanguage, BilingualPairsEachTextWithItsEnglishAndSetsFormulasOnce) {
    forms::SilentHost host;
    auto dialog = OpenFlexural(host);
    const Document chinese = report::BuildReportIn(ReportLanguage::Chinese, *dialog, "flexural", {});
    const Document both = report::BuildReportIn(ReportLanguage::Bilingual, *dialog, "flexural", {});
    EXPECT_EQ(both.title, chinese.title);
    EXPECT_EQ(both.words.project, "项目名称 / Project");
    // Formulas stand once, but for those whose notes have words (the safety
    // class of γ0, the reasons of C1 and C3): their English follows them.
    const auto formulas = Blocks<report::Formula>(both);
    EXPECT_EQ(formulas.size(), Blocks<report::Formula>(chinese).size() + 3);
    ASSERT_GE(formulas.size(), 3u);
    EXPECT_EQ(formulas[0]->result, "1（安全等级二级（大中桥、重要小桥））");
    EXPECT_EQ(formulas[1]->result,
              "1 (safety class 2 (Large and medium bridges, important small bridges))");
    EXPECT_EQ(formulas[2]->result, "13.8 MPa（C30）");  // no words: once

    const auto headings = Blocks<report::Heading>(both);
    ASSERT_EQ(headings.size(), 2 * Blocks<report::Heading>(chinese).size());
    EXPECT_EQ(headings[0]->text, "一、设计资料");
    EXPECT_EQ(headings[1]->text, "1. Design data");
    const report::Table* inputs = Blocks<report::Table>(both).front();
    EXPECT_EQ(inputs->header.front(), "符号 / Symbol");
    EXPECT_EQ(inputs->rows[1][2], "C30");  // a value once
    EXPECT_EQ(Blocks<report::Figure>(both).front()->caption,
              "图1 截面配筋图（注：22Φ20 排成 3 层，按保护层 30 mm 排列时重心距受拉边 85.5 mm，"
              "大于计算所取 as=50 mm） / Figure 1 Reinforcement of the section (Note: 22Φ20 in 3 "
              "layers: with a cover of 30 mm its centroid lies 85.5 mm from the tension face, more "
              "than the as=50 mm assumed in the calculation)");
}

}  // namespace
