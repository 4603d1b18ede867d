#include "shell/main_bar_dlg.h"

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/utils.h>

#include "dialogs/registry.h"
#include "i18n/translate.h"
#include "shell/about_box.h"
#include "shell/edition_choice.h"
#include "shell/file_prompts.h"
#include "shell/hover_button.h"
#include "shell/interface_language.h"
#include "shell/menu_look.h"
#include "shell/toolbar_art.h"
#include "shell/tray_icon.h"
#include "shell/wx_dialog_host.h"
#include "shell/wx_text.h"

namespace shell {

using namespace res::toolbar;

namespace {

const wxColour kStripColour(kBackRed, kBackGreen, kBackBlue);
constexpr int kLoopEndTickMs = 10;

wxRect ToWxRect(const DialogRect& units) {
    const PixelRect r = ToPixels(units);
    return wxRect(r.x, r.y, r.width, r.height);
}

// The grip picture: it draws the grip and leaves its mouse to the strip.
class CGripPicture : public wxWindow {
public:
    CGripPicture(wxWindow* parent, const wxRect& rect)
        : wxWindow(parent, IDC_GRIP, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE),
          picture_(ImageBundle(IDB_GRIP)) {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxAutoBufferedPaintDC dc(this);
            dc.SetBackground(wxBrush(kStripColour));
            dc.Clear();
            if (picture_.IsOk()) dc.DrawBitmap(picture_.GetBitmapFor(this), 0, 0, true);
        });
    }
    bool AcceptsFocus() const override { return false; }

private:
    wxBitmapBundle picture_;
};

}  // namespace

// wx menu ids stay below 0x7fff, where the menu's commands 32771 and 65535
// are not; they take the first free ids (a stock id would bring a stock
// accelerator with it).
constexpr int kShowHideMenuId = wxID_HIGHEST + 1;
constexpr int kExitMenuId = wxID_HIGHEST + 2;
constexpr int kFirstEditionMenuId = wxID_HIGHEST + 3;  // then one per edition, in menu order
constexpr int kFirstLanguageMenuId = wxID_HIGHEST + 20;  // then one per language

int ToMenuId(int commandId) {
    if (commandId == ID_EXIT) return kExitMenuId;
    if (commandId == ID_SHOW_HIDE) return kShowHideMenuId;
    return commandId;
}

int FromMenuId(int menuId) {
    if (menuId == kExitMenuId) return ID_EXIT;
    if (menuId == kShowHideMenuId) return ID_SHOW_HIDE;
    return menuId;
}

wxDialog* InnermostModalDialog() {
    // The newest modal dialog runs the active loop: the others wait under it.
    for (auto node = wxTopLevelWindows.GetLast(); node; node = node->GetPrevious()) {
        auto* dialog = dynamic_cast<wxDialog*>(node->GetData());
        if (dialog != nullptr && dialog->IsModal()) return dialog;
    }
    return nullptr;
}

int EditionMenuId(codedata::Edition edition) {
    const std::vector<codedata::Edition>& editions = codedata::Editions();
    for (size_t i = 0; i < editions.size(); ++i) {
        if (editions[i] == edition) return kFirstEditionMenuId + static_cast<int>(i);
    }
    return wxID_NONE;
}

std::optional<codedata::Edition> EditionOfMenuId(int menuId) {
    const std::vector<codedata::Edition>& editions = codedata::Editions();
    const int index = menuId - kFirstEditionMenuId;
    if (index < 0 || index >= static_cast<int>(editions.size())) return std::nullopt;
    return editions[static_cast<size_t>(index)];
}

int LanguageMenuId(i18n::Language language) {
    for (size_t i = 0; i < std::size(i18n::kLanguages); ++i) {
        if (i18n::kLanguages[i] == language) return kFirstLanguageMenuId + static_cast<int>(i);
    }
    return wxID_NONE;
}

std::optional<i18n::Language> LanguageOfMenuId(int menuId) {
    const int index = menuId - kFirstLanguageMenuId;
    if (index < 0 || index >= static_cast<int>(std::size(i18n::kLanguages))) return std::nullopt;
    return i18n::kLanguages[static_cast<size_t>(index)];
}

bool EndInnermostModalDialog() {
    wxDialog* dialog = InnermostModalDialog();
    if (dialog == nullptr) return false;
    dialog->EndModal(wxID_CANCEL);
    return true;
}

void CMainBarDlg::CLoopEnder::Notify() {
    // One loop per tick: a dialog's loop ends only while it is the active
    // one, and it returns before the next tick (a handler that then opens
    // another box gets it ended on the tick after).
    if (EndInnermostModalDialog()) return;
    Stop();
    EndMainLoop();
}

void EndMainLoop() {
    if (wxTheApp == nullptr) return;
    // ExitMainLoop() acts only while the main loop is the active one; from
    // inside a modal loop the main loop is told to end once it runs again.
    // (The application holds a main loop only while it runs.)
    if (wxEventLoopBase* loop = wxTheApp->GetMainLoop()) loop->ScheduleExit(0);
}

CMainBarDlg::CMainBarDlg(TrayMode trayMode) {
    // A frame without caption or border, always on top, with a task-bar
    // button of its own.
    Create(nullptr, wxID_ANY, wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Tavrin"),
           wxDefaultPosition, wxSize(kStripWidth, kStripHeight), wxBORDER_NONE | wxSTAY_ON_TOP);
    m_trayAvailable = trayMode == TrayMode::Detect ? wxTaskBarIcon::IsAvailable()
                                                   : trayMode == TrayMode::Available;
    OnCreate();
    OnInitDialog();
}

CMainBarDlg::~CMainBarDlg() {
    if (m_tray) m_tray->RemoveIcon();
}

bool CMainBarDlg::OnCreate() {
    // The tray icon lives from the strip's creation to the exit command.
    m_tray = std::make_unique<CTrayIcon>(*this);
    m_tray->Add();
    return true;
}

bool CMainBarDlg::OnInitDialog() {
    m_panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    m_panel->SetBackgroundColour(kStripColour);
    m_panel->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_panel->Bind(wxEVT_PAINT, &CMainBarDlg::OnPaintFrame, this);

    // At the top right corner of the primary screen, above all windows. On
    // Windows the corner of the work area: a task bar at the top or the
    // right keeps its place.
#if defined(__WXMSW__)
    const wxRect screen = wxDisplay().GetClientArea();
#else
    const wxRect screen = wxDisplay().GetGeometry();
#endif
    m_nScreenWidth = screen.width;
    SetSize(screen.x + m_nScreenWidth - kRightOffset, screen.y, kStripWidth, kStripHeight);
    m_panel->SetSize(GetClientSize());

    m_hCurDrag = ImageCursor(IDC_CURSOR_DRAG);
    m_hCurHover = ImageCursor(IDC_CURSOR_HOVER);
    m_bVisible = 1;
    // The strip has no system menu, so no about item is added to one; the
    // about button opens the box.
    SetIcons(AppIcons());

    const PixelRect grip = ToPixels(kGripRect);
    // A picture control takes the size of its bitmap.
    m_grip = new CGripPicture(m_panel, wxRect(grip.x, grip.y, kGripWidth, kGripHeight));
    m_grip->SetCursor(m_hCurHover);
    m_grip->Bind(wxEVT_LEFT_DOWN, &CMainBarDlg::OnGripDown, this);
    m_grip->Bind(wxEVT_MOTION, &CMainBarDlg::OnGripMove, this);
    m_grip->Bind(wxEVT_LEFT_UP, &CMainBarDlg::OnGripUp, this);
    m_grip->Bind(wxEVT_MOUSE_CAPTURE_LOST, &CMainBarDlg::OnGripCaptureLost, this);
    CreateButtons();

    Bind(wxEVT_CHAR_HOOK, &CMainBarDlg::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainBarDlg::OnClose, this);
    Bind(wxEVT_ICONIZE, &CMainBarDlg::OnIconize, this);
    // A right click anywhere on the strip (its buttons pass it up): where
    // the desktop has no notification area, the only way to the menu.
    Bind(wxEVT_CONTEXT_MENU, &CMainBarDlg::OnContextMenu, this);
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
        if (!OnMenuCommand(event.GetId())) event.Skip();
    });
    Show();
    Raise();
    return true;
}

void CMainBarDlg::CreateButtons() {
    for (size_t i = 0; i < kButtons.size(); ++i) {
        const ButtonInfo& info = kButtons[i];
        auto* button = new CHoverButton(m_panel, info.id, ToWxRect(info.rect));
        button->SetBitmaps(info.bitmap, 0, 0, 0, 0, false, 0, 0);
        // A calculator that is not there yet leaves its button disabled.
        if (info.action == Action::OpenCalculator) {
            button->Enable(dialogs::FindCalculatorByTemplate(info.templateId) != nullptr);
        }
        button->Bind(wxEVT_BUTTON, [this, &info](wxCommandEvent&) { OnButton(info); });
        m_buttons[i] = button;
    }
    ApplyTexts();
}

void CMainBarDlg::ApplyTexts() {
    for (size_t i = 0; i < kButtons.size(); ++i) {
        const std::string hint(i18n::Translate(kButtons[i].hint));
        m_buttons[i]->SetHint(hint.c_str(), kHintDelayMs, true);
    }
}

CHoverButton* CMainBarDlg::Button(int id) const {
    for (CHoverButton* button : m_buttons) {
        if (button != nullptr && button->GetId() == id) return button;
    }
    return nullptr;
}

wxMenu* CMainBarDlg::CreateTrayMenu() {
    auto* menu = new wxMenu;
    menu->Append(ToMenuId(ID_SHOW_HIDE), FromUtf8(i18n::Translate(kMenuShowHide)));
    auto* editions = new wxMenu;
    const codedata::Edition chosen = ChosenEdition();
    for (codedata::Edition edition : codedata::Editions()) {
        editions->AppendRadioItem(EditionMenuId(edition), FromUtf8(codedata::EditionName(edition)))
            ->Check(edition == chosen);
    }
    menu->AppendSubMenu(editions, FromUtf8(i18n::Translate("规范版本")));
    auto* languages = new wxMenu;
    for (i18n::Language language : i18n::kLanguages) {
        languages->AppendRadioItem(LanguageMenuId(language), FromUtf8(LanguageEntry(language)))
            ->Check(language == i18n::CurrentLanguage());
    }
    menu->AppendSubMenu(languages, FromUtf8(kMenuLanguage));
    menu->Append(ToMenuId(ID_EXIT),
                 FromUtf8(i18n::TranslateIn(kMenuExit.context, kMenuExit.msgid)));
    // Plain commands and a submenu: no room kept for check marks or
    // pictures (the editions' radio marks have theirs in the submenu).
    DropToggleColumn(*menu);
    return menu;
}

bool CMainBarDlg::OnMenuCommand(int menuId) {
    if (const std::optional<codedata::Edition> edition = EditionOfMenuId(menuId)) {
        OnChooseEdition(*edition);
        return true;
    }
    if (const std::optional<i18n::Language> language = LanguageOfMenuId(menuId)) {
        OnChooseLanguage(*language);
        return true;
    }
    switch (FromMenuId(menuId)) {
        case ID_SHOW_HIDE: OnShowHide(); return true;
        case ID_EXIT: OnExit(); return true;
        default: return false;
    }
}

void CMainBarDlg::OnChooseEdition(codedata::Edition edition) {
    if (m_ending) return;
    ChooseEdition(edition);
}

void CMainBarDlg::OnChooseLanguage(i18n::Language language) {
    if (m_ending) return;
    std::string failure;
    if (!ChooseLanguage(language, &failure)) {
        ShowWarning(nullptr, i18n::TranslateFormat("未能切换界面语言：{1}", {failure}));
        return;
    }
    ApplyTexts();
    if (m_tray && m_tray->IsAdded()) m_tray->Add();  // its tip
}

void CMainBarDlg::OnContextMenu(wxContextMenuEvent&) {
    if (m_ending) return;
    std::unique_ptr<wxMenu> menu(CreateTrayMenu());
    PopupMenu(menu.get());
}

void CMainBarDlg::OnButton(const ButtonInfo& button) {
    if (m_ending) return;
    switch (button.action) {
        case Action::OpenCalculator: OnOpenCalculator(button.templateId); break;
        case Action::OpenAbout: OnAbout(); break;
        case Action::Exit: OnExit(); break;
        case Action::Hide: OnHide(); break;
    }
}

void CMainBarDlg::OnOpenCalculator(int templateId) {
    // Modal with no parent; the strip is disabled under it until it closes.
    RunModalOverStrip([templateId] { RunCalculatorModal(templateId); });
}

void CMainBarDlg::OnAbout() {
    RunModalOverStrip([] { RunAboutBox(); });
}

void CMainBarDlg::RunModalOverStrip(const std::function<void()>& run) {
    // The clicked button goes unlit as its dialog opens: the strip lies
    // disabled under the dialog and hears nothing of the pointer.
    for (CHoverButton* button : m_buttons) button->ResetLook();
    Disable();
    run();
    Enable();
    // The pointer has been on the dialog: no button stays lit.
    for (CHoverButton* button : m_buttons) button->ResetLook();
}

void CMainBarDlg::ShowStrip(bool show) {
    if (m_trayAvailable) {
        if (show) {
            Show();
            Raise();
        } else {
            Hide();
        }
        return;
    }
    // No notification area: minimise to the task-bar button instead.
    if (show) {
        Iconize(false);
        Show();
        Raise();
    } else {
        Iconize(true);
    }
}

void CMainBarDlg::OnTrayNotify(TrayMouse message) {
    switch (message) {
        case TrayMouse::LeftDown:
            OnShowHide();
            break;
        case TrayMouse::RightDown:
            if (IsShown()) Raise();
            if (m_tray) m_tray->OpenMenu();
            break;
        case TrayMouse::Other:
            break;
    }
}

void CMainBarDlg::OnShowHide() {
    if (m_ending) return;
    ShowStrip(m_bVisible == 0);
    m_bVisible = m_bVisible ? 0 : 1;
}

void CMainBarDlg::OnHide() {
    if (m_ending) return;
    ShowStrip(false);
    m_bVisible = 0;
}

void CMainBarDlg::OnExit() {
    if (m_ending) return;
    m_ending = true;
    // A calculator asked to open again in another edition stays closed.
    DialogHostInstance().CancelReopening();
    if (m_tray) m_tray->RemoveIcon();
    Hide();
    // Every modal loop ends (a message box's, a calculator's, the about
    // box's), innermost first, then the program's own loop; the application
    // destroys the strip afterwards.
    m_loopEnder.Start(kLoopEndTickMs);
}

void CMainBarDlg::OnCharHook(wxKeyEvent& event) {
    // Enter and Esc do nothing on the strip.
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_ESCAPE) return;
    event.Skip();
}

void CMainBarDlg::OnClose(wxCloseEvent& event) {
    // Nothing closes the strip but the exit command; a close that cannot be
    // refused (the user logs out) is one.
    if (event.CanVeto()) {
        event.Veto();
        return;
    }
    OnExit();
    Destroy();
}

void CMainBarDlg::OnIconize(wxIconizeEvent& event) {
    // Restored from its task-bar button.
    if (!m_trayAvailable && !event.IsIconized()) m_bVisible = 1;
    event.Skip();
}

void CMainBarDlg::OnGripDown(wxMouseEvent&) {
    m_grip->SetCursor(m_hCurDrag);
    m_dragOffset = wxGetMousePosition() - GetPosition();
    m_dragging = true;
    if (!m_grip->HasCapture()) m_grip->CaptureMouse();
}

void CMainBarDlg::OnGripMove(wxMouseEvent& event) {
    if (m_dragging && event.LeftIsDown()) {
        Move(wxGetMousePosition() - m_dragOffset);
    } else {
        m_grip->SetCursor(m_hCurHover);
    }
    event.Skip();
}

void CMainBarDlg::OnGripUp(wxMouseEvent&) {
    if (m_dragging) Move(wxGetMousePosition() - m_dragOffset);
    m_dragging = false;
    if (m_grip->HasCapture()) m_grip->ReleaseMouse();
    m_grip->SetCursor(m_hCurHover);
}

void CMainBarDlg::OnGripCaptureLost(wxMouseCaptureLostEvent&) {
    m_dragging = false;
    m_grip->SetCursor(m_hCurHover);
}

void CMainBarDlg::OnPaintFrame(wxPaintEvent&) {
    // The blue ground inside a raised frame, as a dialog frame draws it.
    wxAutoBufferedPaintDC dc(m_panel);
    dc.SetBackground(wxBrush(kStripColour));
    dc.Clear();
    const wxRect r = m_panel->GetClientRect();
    dc.SetPen(wxPen(wxColour(255, 255, 255)));
    dc.DrawLine(r.GetLeft(), r.GetBottom(), r.GetLeft(), r.GetTop());
    dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetRight(), r.GetTop());
    dc.SetPen(wxPen(wxColour(10, 90, 125)));
    dc.DrawLine(r.GetRight(), r.GetTop(), r.GetRight(), r.GetBottom());
    dc.DrawLine(r.GetRight(), r.GetBottom(), r.GetLeft() - 1, r.GetBottom());
}

}  // namespace shell
