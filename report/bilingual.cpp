#include "report/bilingual.h"

#include <type_traits>
#include <variant>

#include "i18n/script.h"
#include "i18n/translate.h"

namespace report {
namespace {

// "计算 / Calculated by"; a text that reads alike in both (a symbol, a number) once.
std::string BothTexts(const std::string& chinese, const std::string& english) {
    if (chinese == english || english.empty()) return chinese;
    if (chinese.empty()) return english;
    return chinese + " / " + english;
}

void JoinTexts(std::vector<std::string>& chinese, const std::vector<std::string>& english) {
    if (chinese.size() != english.size()) return;
    for (size_t i = 0; i < chinese.size(); ++i) chinese[i] = BothTexts(chinese[i], english[i]);
}

bool SameKinds(const std::vector<Block>& a, const std::vector<Block>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].index() != b[i].index()) return false;
    }
    return true;
}

}  // namespace

Document BilingualDocument(Document chinese, const Document& english) {
    if (!SameKinds(chinese.blocks, english.blocks)) return chinese;
    Document both;
    both.title = chinese.title;
    both.titleBlock = chinese.titleBlock;
    both.basis = chinese.basis;
    ReportWords& words = both.words;
    const ReportWords& en = english.words;
    for (auto [word, other] : {std::pair{&words.project, &en.project},
                               {&words.member, &en.member},
                               {&words.designer, &en.designer},
                               {&words.checker, &en.checker},
                               {&words.approver, &en.approver},
                               {&words.date, &en.date},
                               {&words.basis, &en.basis},
                               {&words.figure, &en.figure}}) {
        *word = BothTexts(*word, *other);
    }
    words.figureElsewhere = chinese.words.figureElsewhere;
    words.pageOfPages = chinese.words.pageOfPages;
    // The English title and basis open the report, beneath the Chinese ones.
    both.blocks.push_back(Paragraph{english.title, Tone::Note});
    if (!english.basis.empty()) {
        both.blocks.push_back(
            Paragraph{i18n::FormatText(en.labelled, {en.basis, english.basis}), Tone::Note});
    }
    for (size_t i = 0; i < chinese.blocks.size(); ++i) {
        Block& block = chinese.blocks[i];
        const Block& other = english.blocks[i];
        if (auto* heading = std::get_if<Heading>(&block)) {
            const Heading& translated = std::get<Heading>(other);
            both.blocks.push_back(std::move(*heading));
            if (translated.text != std::get<Heading>(both.blocks.back()).text)
                both.blocks.push_back(translated);
        } else if (auto* paragraph = std::get_if<Paragraph>(&block)) {
            const Paragraph& translated = std::get<Paragraph>(other);
            const bool differs = translated.markup != paragraph->markup;
            both.blocks.push_back(std::move(*paragraph));
            if (differs) both.blocks.push_back(translated);
        } else if (auto* table = std::get_if<Table>(&block)) {
            const Table& translated = std::get<Table>(other);
            JoinTexts(table->header, translated.header);
            for (size_t r = 0; r < table->rows.size() && r < translated.rows.size(); ++r)
                JoinTexts(table->rows[r], translated.rows[r]);
            both.blocks.push_back(std::move(*table));
        } else if (auto* figure = std::get_if<Figure>(&block)) {
            figure->caption = BothTexts(figure->caption, std::get<Figure>(other).caption);
            both.blocks.push_back(std::move(*figure));
        } else {
            // A formula: symbols and numbers, once; a note beside a value
            // from a table ("（C30）") reads alike in both. One whose note
            // or symbol holds Chinese words ("γ_0 = 1（二级（大桥、中桥…））")
            // has its English beneath, as a paragraph has.
            const Formula& formula = std::get<Formula>(block);
            const Formula& translated = std::get<Formula>(other);
            const bool words = i18n::HasIdeograph(formula.symbol) || i18n::HasIdeograph(formula.result);
            const bool differs =
                translated.symbol != formula.symbol || translated.result != formula.result;
            both.blocks.push_back(std::move(block));
            if (words && differs) both.blocks.push_back(translated);
        }
    }
    return both;
}

}  // namespace report
