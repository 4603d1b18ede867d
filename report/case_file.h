#pragma once
// A case (算例): what a user set in one calculator, in a small JSON file
// (.tavrin) that reopens it: the calculator's name, the program's version,
// the code edition, every input by key, and the report's title block.

#include <optional>
#include <string>
#include <variant>

#include "forms/dialog_state.h"
#include "report/document.h"

namespace report {

struct CaseFile {
    std::string calculator;      // the command line's name ("rect-ecc")
    std::string programVersion;  // of the program that wrote it
    std::string codeEdition;     // "JTG D62-2004"
    forms::DialogState state;    // the inputs
    TitleBlock titleBlock;
};

// The case of a dialog as it stands.
CaseFile CaptureCase(const forms::CDialog& dialog, const std::string& calculatorName,
                     const TitleBlock& titleBlock);

std::string CaseToJson(const CaseFile& file);
// The case in a file's text; otherwise the reason it is none, for the user.
std::variant<CaseFile, std::string> ParseCase(const std::string& json);

// Writes atomically; nullopt when written, otherwise the reason.
std::optional<std::string> SaveCase(const std::string& path, const CaseFile& file);
std::variant<CaseFile, std::string> LoadCase(const std::string& path);

// Applies the case to the dialog of its calculator as a user would type it.
// A case for another calculator, with a key the dialog has no control for,
// a list entry the list has not, or inputs the dialog would not take is
// refused with the reason, and the dialog is left unchanged.
std::optional<std::string> ApplyCase(forms::CDialog& dialog, const std::string& calculatorName,
                                     const CaseFile& file);

}  // namespace report
