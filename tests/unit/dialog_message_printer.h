#pragma once
// How GoogleTest prints a dialog's message in a failure: text and severity.

#include <ostream>

#include "forms/dialog.h"

namespace forms {

inline void PrintTo(const DialogMessage& message, std::ostream* out) {
    static const char* const kSeverities[] = {"info", "warning", "error"};
    *out << '"' << message.text << "\" (" << kSeverities[static_cast<int>(message.severity)] << ')';
}

}  // namespace forms
