#include "shell/message_area.h"

#include <wx/stattext.h>

#include <algorithm>
#include <vector>

#include "shell/wx_text.h"

namespace shell {
namespace {

// The toolkit wraps only at spaces, and Chinese text has none: lines break
// between any two Chinese characters, and before a word or number of Latin
// characters ("5.2.9", "2.5m") rather than inside it.
wxString WrapToWidth(const wxString& text, int width, const wxWindow& measurer) {
    std::vector<wxString> units;
    for (size_t i = 0; i < text.length();) {
        size_t end = i + 1;
        const wxUniChar c = text[i];
        if (c.IsAscii() && c != ' ') {
            while (end < text.length() && text[end].IsAscii() && text[end] != ' ') ++end;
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

MessageArea::MessageArea(wxWindow* parent, const wxPoint& pos, int width)
    : wxPanel(parent, wxID_ANY, pos, wxSize(width, 1), wxBORDER_NONE) {
    // Two lines of the dialog's font, and the gap between them.
    const int lineHeight = GetCharHeight();
    SetSize(wxSize(width, 2 * lineHeight + lineHeight / 3));
}

int MessageArea::ShowMessages(const std::vector<forms::DialogMessage>& messages) {
    // Freeze: the old lines go and the new ones come in one repaint.
    Freeze();
    for (wxStaticText* line : lines_) line->Destroy();
    lines_.clear();
    const int width = GetClientSize().x;
    const int gap = GetCharHeight() / 6;
    int y = 0;
    for (const forms::DialogMessage& message : messages) {
        auto* line = new wxStaticText(this, wxID_ANY, wxString(), wxPoint(0, y));
        line->SetForegroundColour(SeverityColour(message.severity));
        line->SetLabelText(WrapToWidth(FromUtf8(message.text), width, *line));
        y += line->GetBestSize().y + gap;
        lines_.push_back(line);
    }
    const int needed = y > 0 ? y - gap : 0;
    const int grown = std::max(0, needed - GetSize().y);
    if (grown > 0) SetSize(wxSize(GetSize().x, needed));
    Thaw();
    return grown;
}

std::vector<MessageArea::ShownLine> MessageArea::ShownLines() const {
    std::vector<ShownLine> shown;
    for (const wxStaticText* line : lines_) {
        // Wrapping put line breaks into the label: the message is without them.
        wxString text = line->GetLabelText();
        text.Replace("\n", wxString());
        shown.push_back({ToUtf8(text), line->GetForegroundColour()});
    }
    return shown;
}

}  // namespace shell
