#include "shell/message_area.h"

#include <wx/settings.h>
#include <wx/stattext.h>

#include <algorithm>
#include <vector>

#include "forms/check_text.h"
#include "shell/wx_text.h"

namespace shell {
namespace {

const wxUniChar kNoBreakSpace(0xA0);

// A character of a word or number that a line keeps whole: Latin, Greek and
// the signs between them ("5.2.9", "2.5m", "γ0·Md", "≤"), and the no-break
// space that holds a clause or a value together. Chinese characters (from
// U+2E80 on) are units of their own.
bool IsWordCharacter(const wxUniChar& c) {
    return c == kNoBreakSpace || (c != ' ' && c.GetValue() < 0x2E80);
}

// The toolkit wraps only at spaces, and Chinese text has none: lines break
// between any two Chinese characters, and before a word or number of Latin
// characters ("5.2.9", "2.5m") rather than inside it.
wxString WrapToWidth(const wxString& text, int width, const wxWindow& measurer) {
    std::vector<wxString> units;
    for (size_t i = 0; i < text.length();) {
        size_t end = i + 1;
        const wxUniChar c = text[i];
        if (IsWordCharacter(c)) {
            while (end < text.length() && IsWordCharacter(text[end])) ++end;
        }
        units.push_back(text.Mid(i, end - i));
        i = end;
    }
    wxString wrapped;
    wxString line;
    auto fits = [&](const wxString& candidate) {
        return measurer.GetTextExtent(candidate).x <= width;
    };
    for (const wxString& unit : units) {
        if (fits(line + unit)) {
            line += unit;
            continue;
        }
        if (!line.empty()) {
            wrapped += line + '\n';
            line.clear();
            if (unit == " ") continue;
        }
        // A unit wider than a whole line breaks where it must.
        for (const wxUniChar c : unit) {
            if (!line.empty() && !fits(line + c)) {
                wrapped += line + '\n';
                line.clear();
            }
            line += c;
        }
    }
    return wrapped + line;
}

}  // namespace

wxColour SeverityColour(forms::MessageSeverity severity) {
    // Dark enough to read on the light grey of a dialog.
    switch (severity) {
        case forms::MessageSeverity::Error: return wxColour(0xb0, 0x00, 0x20);
        case forms::MessageSeverity::Warning: return wxColour(0x9a, 0x5b, 0x00);
        case forms::MessageSeverity::Info: break;
    }
    return wxColour(0x1f, 0x4e, 0x8c);
}

wxColour StatusColour(calc::CheckStatus status) {
    switch (status) {
        case calc::CheckStatus::Fail: return SeverityColour(forms::MessageSeverity::Error);
        case calc::CheckStatus::Detailing: return SeverityColour(forms::MessageSeverity::Warning);
        case calc::CheckStatus::Ok: return wxColour(0x1b, 0x6e, 0x2a);
        case calc::CheckStatus::NotApplicable: break;
    }
    return wxColour(0x5f, 0x5f, 0x5f);
}

std::string StatusMark(calc::CheckStatus status) {
    // The marks are in the dialog's font (WenQuanYi Micro Hei has them all).
    const char* mark = "–";
    switch (status) {
        case calc::CheckStatus::Ok: mark = "✔"; break;
        case calc::CheckStatus::Fail: mark = "✘"; break;
        case calc::CheckStatus::Detailing: mark = "◆"; break;
        case calc::CheckStatus::NotApplicable: break;
    }
    return std::string(mark) + " " + calc::StatusText(status);
}

namespace {

// The parts of a check's line; a plain message is one part.
std::vector<std::string> LineParts(const forms::DialogMessage& line) {
    if (!line.IsCheck()) return {line.text};
    std::vector<std::string> parts{StatusMark(line.check.status), line.check.text};
    const std::string value = forms::ValueAgainstLimit(line.check);
    if (!value.empty()) parts.push_back(value);
    if (!line.check.clause.empty()) parts.push_back(line.check.clause);
    return parts;
}

// The line as laid out: the status, the value and the clause each held
// together by no-break spaces, so a wrapped line breaks between the parts
// or inside the text, never inside "JTG D62-2004 5.2.9".
wxString LayoutText(const forms::DialogMessage& line) {
    const std::vector<std::string> parts = LineParts(line);
    if (parts.size() == 1) return FromUtf8(parts.front());
    wxString text;
    for (size_t i = 0; i < parts.size(); ++i) {
        wxString part = FromUtf8(parts[i]);
        if (i != 1) part.Replace(" ", wxString(kNoBreakSpace));
        if (i > 0) text += "  ";
        text += part;
    }
    return text;
}

}  // namespace

std::string CheckLineText(const forms::DialogMessage& line) {
    // Two spaces between the parts, which read apart.
    std::string text;
    for (const std::string& part : LineParts(line)) text += (text.empty() ? "" : "  ") + part;
    return text;
}

MessageArea::MessageArea(wxWindow* parent, const wxPoint& pos, int width) {
    Create(parent, wxID_ANY, pos, wxSize(width, 1), wxBORDER_NONE | wxVSCROLL);
    // Two lines of the dialog's font, and the gap between them.
    const int lineHeight = GetCharHeight();
    SetSize(wxSize(width, 2 * lineHeight + lineHeight / 3));
    ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_DEFAULT);
    SetScrollRate(0, lineHeight);
}

int MessageArea::LayOut(int width) {
    for (wxStaticText* line : lines_) line->Destroy();
    lines_.clear();
    const int gap = GetCharHeight() / 6;
    int y = 0;
    for (const ShownLine& shown : shown_) {
        auto* line = new wxStaticText(this, wxID_ANY, wxString(), wxPoint(0, y));
        line->SetForegroundColour(shown.colour);
        line->SetLabelText(WrapToWidth(layoutTexts_[static_cast<size_t>(&shown - shown_.data())],
                                       width, *line));
        y += line->GetBestSize().y + gap;
        lines_.push_back(line);
    }
    return y > 0 ? y - gap : 0;
}

int MessageArea::ShowMessages(const std::vector<forms::DialogMessage>& messages) {
    // Freeze: the old lines go and the new ones come in one repaint.
    Freeze();
    shown_.clear();
    layoutTexts_.clear();
    for (const forms::DialogMessage& message : messages) {
        const wxColour colour = message.IsCheck() ? StatusColour(message.check.status)
                                                  : SeverityColour(message.severity);
        shown_.push_back({message.text, CheckLineText(message), colour});
        layoutTexts_.push_back(LayoutText(message));
    }
    Scroll(0, 0);
    const int width = GetSize().x;
    const int most = kMostVisibleLines * GetCharHeight();
    int needed = LayOut(width);
    int height = needed;
    if (needed > most) {
        // More lines than the window should grow for: they scroll, in the
        // width that the scroll bar leaves.
        needed = LayOut(width - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this));
        height = most;
    }
    const int grown = std::max(0, height - GetSize().y);
    if (grown > 0) SetSize(wxSize(width, height));
    SetVirtualSize(wxSize(width, needed > GetSize().y ? needed : GetSize().y));
    Thaw();
    return grown;
}

std::vector<MessageArea::ShownLine> MessageArea::ShownLines() const { return shown_; }

}  // namespace shell
