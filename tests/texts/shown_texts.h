#pragma once
// Every text the interface shows, read off the dialog models as a user
// finds them: each calculator of the tool bar (and the box girder's chart
// window, the about box) in each code edition, in every combination of its
// radio buttons, each of those with each check box clicked and with each
// entry of each list chosen. What is read of each dialog state is a list of
// text sources, so that a kind of text that comes to pass through the
// translation point (the messages, the checks, the report) is one source
// more: the catalogue's completeness test and the list of message ids for
// the translators (tavrin-msgids) both read the sources named here.

#include <functional>
#include <string>
#include <vector>

#include "forms/dialog.h"

namespace texts {

// A text a user reads, and where.
struct ShownText {
    std::string place;  // "flexural (JTG D62-2004), 选项 1035: 1092 的列表项"
    std::string text;
};

// Reads the texts of one kind off a dialog as it stands (a reader may
// compute with the dialog, as its report does, but leaves it as it was).
using DialogTextReader = void (*)(forms::CDialog& dialog, const std::string& place,
                                  std::vector<ShownText>& texts);

struct TextSource {
    const char* name;  // what it reads, for a failure's line: "list entries"
    DialogTextReader read;
};

// The sources of the texts that the translation point shows in the
// interface's language: window captions; the captions of labels, frames,
// buttons, radio buttons and check boxes (with the name of the quantity a
// label describes); the entries of the lists; the hints; the messages and
// checks; the words written into boxes; a calculator's calculation report
// (each line of its Markdown: headings, title block, basis, steps with
// their notes, conclusions).
const std::vector<TextSource>& DialogTextSources();

// The place of a dialog state, and the dialog itself.
using DialogVisitor = std::function<void(const std::string& place, forms::CDialog& dialog)>;

// Opens every dialog in every state named above and hands each to visit.
// placeOpened is told the place of each dialog before it is created, so that
// what the dialog asks of the translation point while it opens and changes
// can be told apart (i18n::MsgidRecorder::SetPlace).
void VisitDialogStates(const DialogVisitor& visit,
                       const std::function<void(const std::string& place)>& placeOpened = {});

// The texts of every dialog state, read by each of the sources.
std::vector<ShownText> ReadShownTexts(const std::vector<TextSource>& sources);

}  // namespace texts
