#pragma once
// A dialog template: the controls of one dialog, in tab order, with their
// ids, kinds, texts, styles and positions in dialog units. Templates are
// plain data (see res/); the dialog model and the wx view are both built
// from them.

#include <string>
#include <vector>

namespace forms {

// Ids of the two standard buttons, as in every dialog template.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
// Labels and frames the code never addresses carry this id.
inline constexpr int IDC_STATIC = -1;

enum class ControlKind {
    Edit,      // single-line edit box
    Combo,     // drop-down list, with or without a typing field
    Radio,     // automatic radio button
    Check,     // automatic check box
    Button,    // push button
    Label,     // static text
    GroupBox,  // frame around a group of controls, with or without a title
    Picture,   // static picture (an image of res/)
    Custom,    // a control that the view draws itself; text names its class
};

// Style flags of a control; they combine with |.
enum Style : unsigned {
    kNoStyle = 0,
    kDisabled = 1u << 0,    // created disabled (result boxes)
    kHidden = 1u << 1,      // created hidden
    kNumber = 1u << 2,      // edit: digits only
    kDropList = 1u << 3,    // combo: list without typing field
    kGroup = 1u << 4,       // first control of a radio group
    kNotify = 1u << 5,      // label: receives the mouse (for its hint)
    kAlignLeft = 1u << 6,   // edit: text left-aligned (default right)
    kAlignCenter = 1u << 7, // label: centred text
    kAlignRight = 1u << 8,  // label: right-aligned text
    kDefault = 1u << 9,     // button: the default push button
    kReadOnly = 1u << 10,   // edit: read-only, but focusable
    kNoTabStop = 1u << 11,  // not reached by Tab
    kNoAutoScroll = 1u << 12, // edit: no horizontal scrolling; typing stops at the box's width
};

inline constexpr Style operator|(Style a, Style b) {
    return static_cast<Style>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct ControlTemplate {
    int id = IDC_STATIC;
    ControlKind kind = ControlKind::Label;
    std::string text;  // initial text: caption of a label, button or frame; image name of a picture
    Rect rect;         // dialog units
    Style style = kNoStyle;
    std::string key;   // short name for the command line ("M", "concrete"), may be empty
    // The message context of the caption (i18n::TranslateIn), where the same
    // Chinese caption means another thing elsewhere; empty for most.
    std::string captionContext;
};

// Builders that keep the templates of res/ short and readable.
inline ControlTemplate Label(const std::string& text, Rect rect, Style style = kNoStyle,
                             int id = IDC_STATIC) {
    return {id, ControlKind::Label, text, rect, style, {}, {}};
}
inline ControlTemplate Edit(int id, Rect rect, Style style = kNoStyle, const std::string& key = {}) {
    return {id, ControlKind::Edit, {}, rect, style, key, {}};
}
inline ControlTemplate Combo(int id, Rect rect, Style style = kNoStyle,
                             const std::string& key = {}) {
    return {id, ControlKind::Combo, {}, rect, style, key, {}};
}
inline ControlTemplate Radio(int id, const std::string& text, Rect rect, Style style = kNoStyle,
                             const std::string& key = {}) {
    return {id, ControlKind::Radio, text, rect, style, key, {}};
}
inline ControlTemplate Check(int id, const std::string& text, Rect rect, Style style = kNoStyle,
                             const std::string& key = {}) {
    return {id, ControlKind::Check, text, rect, style, key, {}};
}
inline ControlTemplate Button(int id, const std::string& text, Rect rect, Style style = kNoStyle,
                              const std::string& key = {}) {
    return {id, ControlKind::Button, text, rect, style, key, {}};
}
inline ControlTemplate GroupBox(const std::string& text, Rect rect, int id = IDC_STATIC) {
    return {id, ControlKind::GroupBox, text, rect, kNoStyle, {}, {}};
}
// text: the id of the image (res/images.h) as decimal text.
inline ControlTemplate Picture(int id, int imageId, Rect rect, const std::string& key = {}) {
    return {id, ControlKind::Picture, std::to_string(imageId), rect, kNoStyle, key, {}};
}

// A control drawn by the view (the ρ chart); className picks the widget that
// the wx view registers for it (shell/custom_controls.cpp).
inline ControlTemplate Custom(int id, const std::string& className, Rect rect) {
    return {id, ControlKind::Custom, className, rect, kNoStyle, {}, {}};
}

// control with its caption read in a message context: InContext("closes
// the window", Button(IDC_EXIT, "退出", rect)).
inline ControlTemplate InContext(const std::string& context, ControlTemplate control) {
    control.captionContext = context;
    return control;
}

struct DialogTemplate {
    int id = 0;
    std::string caption;
    int width = 0;   // client size in dialog units
    int height = 0;
    std::vector<ControlTemplate> controls;  // in tab order

    const ControlTemplate* Find(int controlId) const;
};

}  // namespace forms
