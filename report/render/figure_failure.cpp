#include "report/render/figure_failure.h"

#include "i18n/translate.h"

namespace report::detail {

std::string FigureFailure(const Figure& figure, size_t number, const std::string& reason) {
    // Each a sentence of its own: the figure's name, then what went wrong.
    if (!figure.caption.empty()) return i18n::TranslateFormat("“{1}”{2}", {figure.caption, reason});
    if (number > 0) return i18n::TranslateFormat("图{1}{2}", {std::to_string(number), reason});
    return i18n::TranslateFormat("图{1}", {reason});
}

}  // namespace report::detail
