#pragma once
// The bilingual report: the Chinese report with the English of each text
// beneath it.

#include "report/document.h"

namespace report {

// chinese and english are one report built in each language (the same
// blocks in the same order). Each heading and paragraph is followed by its
// English, a table's header and its cells of words read "中文 / English",
// a formula (numbers and symbols) and a figure's drawing stand once (a
// formula with Chinese words in its note has its English beneath). When
// the two do not pair block by block, the Chinese report is returned.
Document BilingualDocument(Document chinese, const Document& english);

}  // namespace report
