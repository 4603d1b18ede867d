#pragma once
// The resources of the main tool bar: its buttons (id, picture, hint, what
// the button does, place in the strip), the pictures of the icon, grip and
// cursors, the tray menu and the texts of the shell.
//
// The texts are the Chinese message ids; the shell shows each through
// i18n::Translate. They are data, so each is marked with TextToTranslate,
// which xgettext knows as a keyword (po/UpdateCatalogues.cmake): the
// catalogue's update finds them here.

#include <array>
#include <string>

namespace res::toolbar {

// Marks a text of these tables for the catalogue; it is the text itself.
constexpr const char* TextToTranslate(const char* msgid) {
    return msgid;
}

// A text whose English depends on where it is shown, with the message
// context it is translated in (i18n::TranslateIn).
struct TextInContext {
    const char* context;
    const char* msgid;
};
// Marks a text in a context for the catalogue, as TextToTranslate does.
constexpr TextInContext TextToTranslateIn(const char* context, const char* msgid) {
    return {context, msgid};
}

// The strip: 282 × 30 pixels, its left edge 285 pixels from the right edge
// of the primary screen, at the top.
inline constexpr int kStripWidth = 282;
inline constexpr int kStripHeight = 30;
inline constexpr int kRightOffset = 285;
// Background of the strip and of the grip, RGB(15, 151, 202).
inline constexpr unsigned char kBackRed = 15;
inline constexpr unsigned char kBackGreen = 151;
inline constexpr unsigned char kBackBlue = 202;

// Picture ids.
inline constexpr int IDI_APP = 128;          // application and tray icon
inline constexpr int IDB_GRIP = 149;         // the grip, 10 × 22
inline constexpr int IDC_CURSOR_HOVER = 156; // over the grip
inline constexpr int IDC_CURSOR_DRAG = 158;  // while the grip is pressed
inline constexpr int kLargePicture = 21;     // pixels, square
inline constexpr int kSmallPicture = 11;
inline constexpr int kGripWidth = 10;
inline constexpr int kGripHeight = 22;
inline constexpr int kCursorSize = 32;
inline constexpr int kCursorHotX = 15;       // hot spot of both cursors
inline constexpr int kCursorHotY = 15;

// Control ids of the strip.
inline constexpr int IDC_GRIP = 8000;
inline constexpr int IDC_CLOSE = 1169;
inline constexpr int IDC_HIDE = 1037;
inline constexpr int IDC_ABOUT = 1046;

// The tray menu ("操作"): its two commands.
inline constexpr int ID_SHOW_HIDE = 32771;
inline constexpr int ID_EXIT = 65535;
inline constexpr const char* kMenuTitle = "操作";  // not shown
inline constexpr const char* kMenuShowHide = TextToTranslate("显示/隐藏");
// Ends the program: not the "退出" button that closes a window.
inline constexpr TextInContext kMenuExit = TextToTranslateIn("ends the program", "退出");

inline constexpr const char* kTrayTip = TextToTranslate("Trelvan1.0版");
inline constexpr const char* kAlreadyRunning = TextToTranslate("程序已经运行!");
// String 101: the about item of a system menu (the strip has none).
inline constexpr const char* kAboutMenuItem = "关于 Trelvan(&A)...";

// Hint delay of the buttons; a hint stays ten times as long.
inline constexpr int kHintDelayMs = 500;

enum class Action {
    OpenCalculator,  // opens the calculator of templateId
    OpenAbout,       // opens the about box
    Exit,            // ends the program
    Hide,            // hides the strip
};

// A rectangle in dialog units of the strip's template (185 × 17).
struct DialogRect {
    int x, y, width, height;
};

struct ButtonInfo {
    int id;
    int bitmap;       // picture id
    const char* hint;
    Action action;
    int templateId;   // the calculator's dialog template; 0 for the others
    DialogRect rect;
};

// The fourteen buttons, in the order of the strip's members: a line each.
// clang-format off
inline constexpr std::array<ButtonInfo, 14> kButtons = {{
    {1036, 141, TextToTranslate("单向板的荷载有效分布宽度计算"), Action::OpenCalculator, 134, {7, 1, 14, 14}},
    {1170, 142, TextToTranslate("T型截面梁翼缘有效宽度"), Action::OpenCalculator, 137, {21, 1, 14, 14}},
    {1040, 143, TextToTranslate("箱形断面梁腹板翼缘有效宽度计算"), Action::OpenCalculator, 161, {35, 1, 14, 14}},
    {1041, 140, TextToTranslate("中间支承处负弯矩折减"), Action::OpenCalculator, 177, {49, 1, 14, 14}},
    {1042, 146, TextToTranslate("普通钢筋斜截面抗剪"), Action::OpenCalculator, 183, {63, 1, 14, 14}},
    {1043, 145, TextToTranslate("受弯构件配筋计算及裂缝验算"), Action::OpenCalculator, 182, {77, 1, 14, 14}},
    {1130, 185, TextToTranslate("轴心受压构件"), Action::OpenCalculator, 187, {91, 1, 14, 14}},
    {1044, 151, TextToTranslate("矩形截面偏心受压构件"), Action::OpenCalculator, 188, {105, 1, 14, 14}},
    {1131, 190, TextToTranslate("圆形截面偏心受压构件"), Action::OpenCalculator, 193, {119, 1, 14, 14}},
    {1132, 186, TextToTranslate("受拉构件"), Action::OpenCalculator, 194, {134, 1, 14, 14}},
    {1045, 150, TextToTranslate("查询设计参数"), Action::OpenCalculator, 181, {147, 1, 14, 14}},
    {IDC_ABOUT, 144, "Trelvan", Action::OpenAbout, 0, {161, 1, 14, 14}},
    {IDC_CLOSE, 147, TextToTranslate("关闭"), Action::Exit, 0, {175, 1, 8, 7}},
    {IDC_HIDE, 148, TextToTranslate("缩小"), Action::Hide, 0, {175, 8, 8, 7}},
}};
// clang-format on
// The grip picture.
inline constexpr DialogRect kGripRect = {1, 1, 6, 15};

// Pixels of the strip's client area from dialog units: the template's font
// gives 1.5 pixels per unit both ways, rounded half up as the platform's
// conversion does, inside a frame of 2 pixels. Neighbours of the template
// that touch may so share one pixel; the later one lies on top.
struct PixelRect {
    int x, y, width, height;
};
inline constexpr int kFramePixels = 2;
constexpr int DialogUnitsToPixels(int units) { return (units * 3 + 1) / 2; }
constexpr PixelRect ToPixels(DialogRect rect) {
    return {kFramePixels + DialogUnitsToPixels(rect.x), kFramePixels + DialogUnitsToPixels(rect.y),
            DialogUnitsToPixels(rect.width), DialogUnitsToPixels(rect.height)};
}

// The button of a control id; nullptr when there is none.
constexpr const ButtonInfo* FindButton(int id) {
    for (const ButtonInfo& button : kButtons) {
        if (button.id == id) return &button;
    }
    return nullptr;
}

// The name of the single-instance lock: the application's name and the
// user's, so a copy under another name, or another user, runs on its own.
inline std::string InstanceLockName(const std::string& applicationName, const std::string& user) {
    return applicationName + "-" + user;
}

}  // namespace res::toolbar
