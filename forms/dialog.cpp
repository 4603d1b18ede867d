#include "forms/dialog.h"

#include <algorithm>
#include <cassert>

#include "forms/conversion.h"
#include "forms/description.h"
#include "forms/hint_tooltip.h"
#include "i18n/translate.h"

namespace forms {
namespace {

// Keeps notifications from the dialog's own controls away while it writes
// into them.
class NotificationLock {
public:
    explicit NotificationLock(int& counter) : counter_(counter) { ++counter_; }
    ~NotificationLock() { --counter_; }
    NotificationLock(const NotificationLock&) = delete;
    NotificationLock& operator=(const NotificationLock&) = delete;

private:
    int& counter_;
};

bool IsUsable(const ControlState* state) {
    return state != nullptr && state->enabled && state->visible;
}

// The controls whose text is a caption a person reads (a label, a frame's
// title, a button's), shown in the interface's language; the text of a box
// or a list is a value, that of a picture an image's id.
bool ShowsCaption(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
        case ControlKind::GroupBox:
        case ControlKind::Radio:
        case ControlKind::Check:
        case ControlKind::Button: return true;
        default: return false;
    }
}

std::string CaptionText(ControlKind kind, const std::string& text) {
    return ShowsCaption(kind) ? std::string(i18n::Translate(text)) : text;
}

// The template's own caption, in its context where it has one.
std::string CaptionText(const ControlTemplate& control) {
    return ShowsCaption(control.kind)
               ? std::string(i18n::TranslateIn(control.captionContext, control.text))
               : control.text;
}

}  // namespace

CDialog::CDialog(const DialogTemplate& dialogTemplate, DialogHost* host,
                 const Description* description)
    : template_(&dialogTemplate),
      constructedTemplate_(&dialogTemplate),
      host_(host),
      description_(description),
      constructedDescription_(description) {}

CDialog::~CDialog() {
    if (host_ != nullptr) host_->DialogDestroyed(*this);
}

void CDialog::Create() {
    assert(!created_ && "a dialog is created once");
    if (created_) return;
    controls_.clear();
    controls_.reserve(template_->controls.size());
    for (const ControlTemplate& control : template_->controls) {
        ControlState state;
        state.control = &control;
        state.text = CaptionText(control);
        state.enabled = (control.style & kDisabled) == 0;
        state.visible = (control.style & kHidden) == 0;
        controls_.push_back(std::move(state));
    }
    LabelControlsWithUnits();
    created_ = true;
    Touch();
    OnInitDialog();
    // What the boxes hold as the dialog opens are its inputs, not results.
    for (ControlState& state : controls_) state.writtenByDialog = false;
}

int CDialog::DoModal() {
    if (host_ != nullptr) return host_->RunModal(*this);
    if (!created_) Create();
    return IDCANCEL;
}

void CDialog::ShowModeless(bool show) {
    if (!created_) Create();
    if (show) endResult_.reset();  // a hidden modeless dialog can be shown again
    modelessShown_ = show;
    Touch();
    if (host_ != nullptr) host_->ModelessVisibilityChanged(*this, show);
}

// --- users ---------------------------------------------------------------

bool CDialog::UserSetText(int id, const std::string& text) {
    ControlState* state = MutableState(id);
    if (!IsUsable(state)) return false;
    if (state->kind() == ControlKind::Edit) {
        if (state->control->style & kReadOnly) return false;
        ForgetHeldResult(id);  // what the user types replaces what the box held
        state->text = text;
        state->writtenByDialog = false;
        Touch();
        DeliverUserAction(Notification::EN_CHANGE, id);
        return true;
    }
    if (state->kind() == ControlKind::Combo && !(state->control->style & kDropList)) {
        // Typing into the field of a drop-down selects the entry it matches
        // exactly, or none.
        state->text = text;
        auto match = std::find(state->items.begin(), state->items.end(), text);
        state->currentSelection =
            match == state->items.end() ? -1 : static_cast<int>(match - state->items.begin());
        Touch();
        DeliverUserAction(Notification::CBN_EDITCHANGE, id);
        return true;
    }
    return false;
}

bool CDialog::UserSelect(int id, int index) {
    ControlState* state = MutableState(id);
    if (!IsUsable(state) || state->kind() != ControlKind::Combo) return false;
    if (index < 0 || index >= static_cast<int>(state->items.size())) return false;
    state->currentSelection = index;
    state->text = state->items[static_cast<size_t>(index)];
    Touch();
    DeliverUserAction(Notification::CBN_SELCHANGE, id);
    return true;
}

bool CDialog::UserSelectText(int id, const std::string& entryText) {
    const int index = FindStringExact(id, entryText);
    return index >= 0 && UserSelect(id, index);
}

bool CDialog::UserClick(int id) {
    ControlState* state = MutableState(id);
    if (!IsUsable(state)) return false;
    switch (state->kind()) {
        case ControlKind::Radio:
            for (int member : RadioGroupOf(id)) MutableState(member)->checked = (member == id);
            break;
        case ControlKind::Check:
            state->checked = !state->checked;
            break;
        case ControlKind::Button:
            if (id == IDOK) {
                OnOK();
                return true;
            }
            if (id == IDCANCEL) {
                OnCancel();
                return true;
            }
            break;
        default:
            return false;
    }
    Touch();
    DeliverUserAction(Notification::BN_CLICKED, id);
    return true;
}

void CDialog::UserPressEnter() {
    // A dialog without a default button of its own treats Enter as OK.
    for (const ControlState& state : controls_) {
        if (state.kind() == ControlKind::Button && (state.control->style & kDefault) &&
            state.id() != IDOK && IsUsable(&state)) {
            UserClick(state.id());
            return;
        }
    }
    OnOK();
}

void CDialog::UserPressEscape() { OnCancel(); }

// --- state -----------------------------------------------------------------

const ControlState* CDialog::State(int id) const {
    if (id == IDC_STATIC) return nullptr;
    for (const ControlState& state : controls_) {
        if (state.id() == id) return &state;
    }
    return nullptr;
}

ControlState* CDialog::MutableState(int id) {
    return const_cast<ControlState*>(static_cast<const CDialog*>(this)->State(id));
}

std::string CDialog::LabelFor(int id) const {
    auto it = std::find_if(controls_.begin(), controls_.end(),
                           [id](const ControlState& s) { return s.id() == id; });
    if (it == controls_.end()) return {};
    switch (it->kind()) {
        case ControlKind::Edit:
        case ControlKind::Combo:
        case ControlKind::Picture:
            break;
        default:
            return it->text;
    }
    const int label = CaptionIndexOf(static_cast<size_t>(it - controls_.begin()));
    return label < 0 ? std::string() : controls_[static_cast<size_t>(label)].text;
}

int CDialog::CaptionIndexOf(size_t index) const {
    // The caption of an edit box or a list is the label just before it in
    // the template (a group box may stand between them).
    while (index > 0) {
        --index;
        if (controls_[index].kind() == ControlKind::Label) return static_cast<int>(index);
        if (controls_[index].kind() != ControlKind::GroupBox) break;
    }
    return -1;
}

void CDialog::LabelControlsWithUnits() {
    // The table names every quantity with its symbol and unit: the caption
    // of a box or list that the table describes reads "计算跨径 l (m)"
    // instead of the template's text. A box without a caption of its own
    // keeps what it has; a dialog without a table is unchanged.
    if (description_ == nullptr) return;
    for (size_t i = 0; i < controls_.size(); ++i) {
        const int label = CaptionIndexOf(i);
        if (const Quantity* quantity = CaptionedQuantity(i); quantity != nullptr && label >= 0) {
            controls_[static_cast<size_t>(label)].text = LabelWithUnit(*quantity);
        }
    }
}

const Quantity* CDialog::CaptionedQuantity(size_t index) const {
    if (description_ == nullptr) return nullptr;
    const ControlState& state = controls_[index];
    if (state.kind() != ControlKind::Edit && state.kind() != ControlKind::Combo) return nullptr;
    if (state.control->key.empty()) return nullptr;
    const Quantity* quantity = description_->Find(state.control->key);
    // A list that picks a grade or a class has no unit of its own: its
    // caption stays the template's (a list of diameters reads "d (mm)").
    if (quantity == nullptr || (state.kind() == ControlKind::Combo && quantity->unit.empty())) {
        return nullptr;
    }
    return quantity;
}

std::string CDialog::CaptionWithUnit(int labelId, const std::string& text) const {
    // A caption that the dialog's code rewrites (a width that becomes a
    // diameter) keeps the symbol and unit of the quantity it names, unless
    // the new text states its own.
    if (text.find('(') != std::string::npos) return std::string(i18n::Translate(text));
    for (size_t i = 0; i < controls_.size(); ++i) {
        const int label = CaptionIndexOf(i);
        if (label < 0 || controls_[static_cast<size_t>(label)].id() != labelId) continue;
        if (const Quantity* quantity = CaptionedQuantity(i)) {
            Quantity renamed = *quantity;
            renamed.label = text;
            return LabelWithUnit(renamed);
        }
    }
    return std::string(i18n::Translate(text));
}

// --- the dialog's code -----------------------------------------------------

bool CDialog::UpdateData(bool saveAndValidate) {
    NotificationLock lock(notificationLock_);
    CDataExchange dx(*this, saveAndValidate);
    DoDataExchange(&dx);
    return true;
}

std::string CDialog::GetDlgItemText(int id) const {
    const ControlState* state = State(id);
    return state ? state->text : std::string();
}

void CDialog::SetDlgItemText(int id, const std::string& text) {
    ControlState* state = MutableState(id);
    if (state == nullptr) return;
    ForgetHeldResult(id);
    const std::string shown = state->kind() == ControlKind::Label && id != IDC_STATIC
                                  ? CaptionWithUnit(id, text)
                                  : CaptionText(state->kind(), text);
    if (state->text != shown) state->writtenByDialog = true;
    state->text = shown;
    if (state->kind() == ControlKind::Combo) {
        state->currentSelection = FindStringExact(id, text);
    }
    Touch();
    // Setting the text of an edit box raises its change notification, as a
    // user's edit does; inside a data exchange it is held back.
    if (state->kind() == ControlKind::Edit) Deliver(Notification::EN_CHANGE, id);
}

void CDialog::EnableWindow(int id, bool enable) {
    if (ControlState* state = MutableState(id); state && state->enabled != enable) {
        state->enabled = enable;
        Touch();
    }
}

bool CDialog::IsWindowEnabled(int id) const {
    const ControlState* state = State(id);
    return state && state->enabled;
}

void CDialog::ShowWindow(int id, bool show) {
    if (ControlState* state = MutableState(id); state && state->visible != show) {
        state->visible = show;
        Touch();
    }
}

bool CDialog::IsWindowVisible(int id) const {
    const ControlState* state = State(id);
    return state && state->visible;
}

void CDialog::CheckRadioButton(int firstId, int lastId, int checkId) {
    for (ControlState& state : controls_) {
        if (state.kind() != ControlKind::Radio && state.kind() != ControlKind::Check) continue;
        if (state.id() >= firstId && state.id() <= lastId) state.checked = (state.id() == checkId);
    }
    Touch();
}

int CDialog::GetCheckedRadioButton(int firstId, int lastId) const {
    for (int id = firstId; id <= lastId; ++id) {
        const ControlState* state = State(id);
        if (state && state->checked) return id;
    }
    return 0;
}

void CDialog::CheckDlgButton(int id, bool check) {
    if (ControlState* state = MutableState(id); state && state->checked != check) {
        state->checked = check;
        Touch();
    }
}

bool CDialog::IsDlgButtonChecked(int id) const {
    const ControlState* state = State(id);
    return state && state->checked;
}

void CDialog::GotoDlgCtrl(int id) {
    const ControlState* state = State(id);
    RequestFocus(id, state && state->kind() == ControlKind::Edit);
}

void CDialog::SetFocus(int id) { RequestFocus(id, false); }

// Selecting the whole text of a box gives it the focus too (a selection
// shows only in the box that has the focus).
void CDialog::SetSel(int id) { RequestFocus(id, true); }

void CDialog::RequestFocus(int id, bool selectAll) {
    // Selecting the text of the box the user is typing in would make the
    // next key replace what was typed so far.
    if (id == typingControlId_) selectAll = false;
    const unsigned serial = focusRequest_ ? focusRequest_->serial + 1 : 1;
    focusRequest_ = FocusRequest{id, selectAll, serial};
    Touch();
}

MessageSeverity SeverityOf(calc::CheckStatus status) {
    switch (status) {
        case calc::CheckStatus::Fail: return MessageSeverity::Error;
        case calc::CheckStatus::Detailing: return MessageSeverity::Warning;
        case calc::CheckStatus::Ok:
        case calc::CheckStatus::NotApplicable: break;
    }
    return MessageSeverity::Info;
}

namespace {

MessageIcon IconOf(MessageSeverity severity) {
    switch (severity) {
        case MessageSeverity::Error: return MessageIcon::Error;
        case MessageSeverity::Warning: return MessageIcon::Warning;
        case MessageSeverity::Info: break;
    }
    return MessageIcon::Information;
}

}  // namespace

calc::Check DialogMessage::AsCheck() const {
    if (IsCheck()) return check;
    calc::Check plain;
    plain.text = text;
    plain.status = severity == MessageSeverity::Error ? calc::CheckStatus::Fail
                                                      : calc::CheckStatus::NotApplicable;
    return plain;
}

void CDialog::AddLine(const DialogMessage& line) {
    if (raisedMessages_ != nullptr) {
        raisedMessages_->push_back(line);
    } else {
        // Raised outside a user's action (initialisation, a caller's own
        // operation): it joins the current ones.
        messages_.push_back(line);
        ++messagesRevision_;
        Touch();
    }
}

void CDialog::TellHost(const Message& message) {
    if (host_ == nullptr || recording_) return;
    if (heldHostMessages_ != nullptr) {
        heldHostMessages_->push_back(message);
    } else {
        host_->ShowMessage(message);
    }
}

void CDialog::MessageBox(const std::string& text, MessageIcon icon) {
    AddLine(DialogMessage(text, SeverityOf(icon)));
    if (host_ != nullptr) TellHost(Message{text, host_->ApplicationName(), icon});
}

void CDialog::SetEdition(codedata::Edition edition) {
    if (created_) return;
    edition_ = edition;
    template_ = &TemplateOf(edition);
    description_ = DescriptionOf(edition);
}

const DialogTemplate& CDialog::TemplateOf(codedata::Edition) const {
    return *constructedTemplate_;
}

const Description* CDialog::DescriptionOf(codedata::Edition) const {
    return constructedDescription_;
}

std::string CDialog::ClauseOfEdition(const std::string& clause) const {
    return codedata::ClauseIn(edition_, clause);
}

std::string CDialog::Caption() const { return std::string(i18n::Translate(template_->caption)); }

std::string CDialog::CaptionWithEdition() const {
    return Caption() + " — " + codedata::EditionName(edition_);
}

void CDialog::ReportCheck(const calc::Check& check, bool asMessage) {
    calc::Check numbered = check;
    numbered.clause = ClauseOfEdition(check.clause);
    const DialogMessage line(check.text, SeverityOf(check.status), numbered);
    AddLine(line);
    if (asMessage && host_ != nullptr) {
        TellHost(Message{check.text, host_->ApplicationName(), IconOf(line.severity)});
    }
}

// --- inputs that are not numbers ----------------------------------------------

const Quantity* CDialog::QuantityShownIn(int id) const {
    const ControlState* state = State(id);
    if (state == nullptr || description_ == nullptr || state->control->key.empty()) return nullptr;
    return description_->Find(state->control->key);
}

const Quantity* CDialog::QuantityOf(const ControlState& state) const {
    // The quantity shown now decides whether a box is an input: a count
    // that one mode computes and another takes from the user.
    return QuantityShownIn(state.id());
}

bool CDialog::IsNumberInput(const ControlState& state) const {
    if (state.kind() != ControlKind::Edit || !IsUsable(&state)) return false;
    if (state.control->style & kReadOnly) return false;
    if (description_ == nullptr) return true;
    const Quantity* quantity = QuantityOf(state);
    return quantity != nullptr && !quantity->freeText &&
           (quantity->role == QuantityRole::Input || quantity->role == QuantityRole::Both);
}

bool CDialog::IsResult(const ControlState& state) const {
    if (state.kind() != ControlKind::Edit) return false;
    const Quantity* quantity = QuantityOf(state);
    // A described input keeps its text, also while its mode disables it.
    if (quantity != nullptr && (quantity->role == QuantityRole::Input || quantity->freeText)) {
        return false;
    }
    // Any box shows a result when the dialog wrote it.
    if (state.writtenByDialog) return true;
    if (IsNumberInput(state)) return false;
    if (quantity != nullptr) return true;  // Result, or Both shown as a result now
    // A box of the template's results; one that opens enabled and is
    // disabled by a mode holds the input of another mode, which stays.
    return (state.control->style & (kDisabled | kReadOnly)) != 0;
}

namespace {

NumberText ClassifyBox(const ControlState& state) {
    // A box limited to digits holds a count, which the dialogs read whole.
    const NumberKind kind =
        (state.control->style & kNumber) ? NumberKind::Integer : NumberKind::Decimal;
    return ClassifyNumber(state.text, kind);
}

}  // namespace

InputState CDialog::InputStateOf(int id) const {
    const ControlState* state = State(id);
    if (state == nullptr || !IsNumberInput(*state)) return InputState::NotInput;
    const NumberText text = ClassifyBox(*state);
    // What the dialog wrote there it answers for (an empty share box that
    // says detailing governs); only what a user typed is judged.
    if (state->writtenByDialog) {
        return text == NumberText::Number ? InputState::Number : InputState::NotInput;
    }
    // An empty box that is an input in one mode and a result in the other
    // (the share or the spacing of the shear calculator) gives nothing: the
    // dialog computes from the other one. It is how a reopened calculator
    // restores such a box that its dialog had emptied.
    if (state->text.empty()) {
        const Quantity* quantity = QuantityOf(*state);
        if (quantity != nullptr && quantity->role == QuantityRole::Both) return InputState::NotInput;
    }
    switch (text) {
        case NumberText::Number: return InputState::Number;
        case NumberText::Partial: return InputState::Partial;
        case NumberText::Invalid: break;
    }
    return InputState::Invalid;
}

bool CDialog::InputsAreNumbers() const {
    return std::all_of(controls_.begin(), controls_.end(), [this](const ControlState& state) {
        const InputState input = InputStateOf(state.id());
        return input == InputState::NotInput || input == InputState::Number;
    });
}

void CDialog::EmptyResults() {
    // Written directly, without the change notification of SetDlgItemText:
    // no handler may read an emptied result as a value.
    for (ControlState& state : controls_) {
        if (IsResult(state) && !state.text.empty()) {
            heldResults_.push_back({state.id(), std::move(state.text), state.writtenByDialog});
            state.text.clear();
            Touch();
        }
    }
}

void CDialog::RestoreHeldResults() {
    for (HeldResult& held : heldResults_) {
        if (ControlState* state = MutableState(held.id)) {
            state->text = std::move(held.text);
            state->writtenByDialog = held.writtenByDialog;
        }
    }
    if (!heldResults_.empty()) Touch();
    heldResults_.clear();
}

void CDialog::ForgetHeldResult(int id) {
    heldResults_.erase(std::remove_if(heldResults_.begin(), heldResults_.end(),
                                      [id](const HeldResult& held) { return held.id == id; }),
                       heldResults_.end());
}

std::vector<DialogMessage> CDialog::InvalidInputLines() const {
    std::vector<DialogMessage> lines;
    for (const ControlState& state : controls_) {
        if (InputStateOf(state.id()) != InputState::Invalid) continue;
        const Quantity* quantity = QuantityOf(state);
        std::string label =
            quantity != nullptr ? std::string(i18n::Translate(quantity->label)) : LabelFor(state.id());
        const std::string& key = state.control->key;
        if (label.empty()) label = key.empty() ? std::to_string(state.id()) : key;
        calc::Check check;
        check.key = "input_" + (key.empty() ? std::to_string(state.id()) : key);
        check.status = calc::CheckStatus::Fail;
        check.symbol = quantity != nullptr ? quantity->symbol : std::string();
        check.text = i18n::TranslateFormat("「{1}」不是数字", {label});
        lines.emplace_back(check.text, SeverityOf(check.status), check);
    }
    return lines;
}

void CDialog::EndDialog(int result) {
    endResult_ = result;
    Touch();
}

int CDialog::AddString(int id, const std::string& entry, const std::string& key) {
    ControlState* state = MutableState(id);
    if (state == nullptr || state->kind() != ControlKind::Combo) return -1;
    // The entry's text in the interface's language; its key, the text as
    // written where no key is given, the same in every language.
    state->items.emplace_back(i18n::Translate(entry));
    state->itemKeys.push_back(key.empty() ? entry : key);
    Touch();
    return static_cast<int>(state->items.size()) - 1;
}

void CDialog::ResetContent(int id) {
    ControlState* state = MutableState(id);
    if (state == nullptr || state->kind() != ControlKind::Combo) return;
    state->items.clear();
    state->itemKeys.clear();
    state->currentSelection = -1;
    state->text.clear();
    Touch();
}

int CDialog::SetCurSel(int id, int index) {
    ControlState* state = MutableState(id);
    if (state == nullptr || state->kind() != ControlKind::Combo) return -1;
    if (index < 0 || index >= static_cast<int>(state->items.size())) {
        state->currentSelection = -1;
        state->text.clear();
        Touch();
        return -1;
    }
    state->currentSelection = index;
    state->text = state->items[static_cast<size_t>(index)];
    Touch();
    return index;
}

int CDialog::GetCurSel(int id) const {
    const ControlState* state = State(id);
    return state ? state->currentSelection : -1;
}

int CDialog::GetCount(int id) const {
    const ControlState* state = State(id);
    return state ? static_cast<int>(state->items.size()) : 0;
}

std::string CDialog::GetLBText(int id, int index) const {
    const ControlState* state = State(id);
    if (state == nullptr || index < 0 || index >= static_cast<int>(state->items.size())) return {};
    return state->items[static_cast<size_t>(index)];
}

int CDialog::FindStringExact(int id, const std::string& entry) const {
    const ControlState* state = State(id);
    if (state == nullptr) return -1;
    auto match = std::find(state->items.begin(), state->items.end(), entry);
    return match == state->items.end() ? -1 : static_cast<int>(match - state->items.begin());
}

std::string CDialog::GetItemKey(int id, int index) const {
    const ControlState* state = State(id);
    if (state == nullptr || index < 0 || index >= static_cast<int>(state->itemKeys.size())) {
        return {};
    }
    return state->itemKeys[static_cast<size_t>(index)];
}

int CDialog::FindKeyExact(int id, const std::string& key) const {
    const ControlState* state = State(id);
    if (state == nullptr) return -1;
    auto match = std::find(state->itemKeys.begin(), state->itemKeys.end(), key);
    return match == state->itemKeys.end() ? -1 : static_cast<int>(match - state->itemKeys.begin());
}

std::vector<int> CDialog::RadioGroupOf(int id) const {
    // A group runs from a radio button with the group style through the
    // radio buttons that follow it in the template, up to the next group.
    std::vector<int> group;
    bool found = false;
    for (const ControlState& state : controls_) {
        const bool isRadio = state.kind() == ControlKind::Radio;
        const bool startsGroup = (state.control->style & kGroup) != 0 || !isRadio;
        if (startsGroup) {
            if (found) break;
            group.clear();
        }
        if (isRadio) {
            group.push_back(state.id());
            if (state.id() == id) found = true;
        }
    }
    if (!found) group.clear();
    return group;
}

// --- defaults of the framework ---------------------------------------------

void CDialog::DoDataExchange(CDataExchange* pDX) { (void)pDX; }

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    UpdateData(true);
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

bool CDialog::OnCommand(Notification code, int id) {
    (void)code;
    (void)id;
    return false;
}

bool CDialog::Deliver(Notification code, int id) {
    if (notificationLock_ > 0) return false;
    return OnCommand(code, id);
}

void CDialog::DeliverUserAction(Notification code, int id) {
    const bool typing = code == Notification::EN_CHANGE || code == Notification::CBN_EDITCHANGE;
    DeliverAction([&] { return Deliver(code, id); }, typing ? id : 0);
}

void CDialog::RunAsUserAction(const std::function<void()>& change) {
    DeliverAction(
        [&] {
            change();
            return true;
        },
        0);
}

void CDialog::DeliverAction(const std::function<bool()>& deliver, int typingId) {
    // A handler may act as a user would (rarely): the outer action's set
    // collects the messages of both.
    if (raisedMessages_ != nullptr) {
        deliver();
        return;
    }
    // The handler sees the results as the dialog last wrote them, as if
    // they had never been emptied: what it does not write again stands.
    RestoreHeldResults();
    std::vector<DialogMessage> raised;
    std::vector<Message> heard;
    bool handled = false;
    {
        // Restored however the handler leaves.
        struct ActionScope {
            CDialog& dialog;
            int previousTyping;
            ~ActionScope() {
                dialog.raisedMessages_ = nullptr;
                dialog.heldHostMessages_ = nullptr;
                dialog.typingControlId_ = previousTyping;
            }
        } scope{*this, typingControlId_};
        raisedMessages_ = &raised;
        // With a box that is no number, the host hears the handler's texts
        // only if its mode switch leaves every box a number; otherwise at
        // once, as they are raised (a message shows before the results).
        heldHostMessages_ = InputsAreNumbers() ? nullptr : &heard;
        if (typingId != 0) typingControlId_ = typingId;
        handled = deliver();
    }
    // Decided after the handler: its mode switch may disable a box or
    // enable one. The handler ran on what the boxes read (0 for "abc", 12
    // for "12abc"), so what it showed and said is no result of the inputs.
    if (!InputsAreNumbers()) {
        EmptyResults();
        raised = InvalidInputLines();
        heard.clear();
        handled = true;
    } else if (!handled && showsInvalidInputs_) {
        handled = true;  // a box without a handler is a number again: its line goes
    }
    if (handled) showsInvalidInputs_ = !InputsAreNumbers();
    if (host_ != nullptr) {
        for (const Message& message : heard) host_->ShowMessage(message);
    }
    if (!handled || raised == messages_) return;
    messages_ = std::move(raised);
    ++messagesRevision_;
    Touch();
}

// --- the hosts without a display ------------------------------------------------------

int SilentHost::RunModal(CDialog& dialog) {
    if (!dialog.IsCreated()) dialog.Create();
    return IDCANCEL;
}

int RecordingHost::RunModal(CDialog& dialog) {
    modalRuns.push_back(dialog.GetTemplate().id);
    return SilentHost::RunModal(dialog);
}

std::vector<std::string> RecordingHost::MessageTexts() const {
    std::vector<std::string> texts;
    for (const Message& message : messages) texts.push_back(message.text);
    return texts;
}

}  // namespace forms

namespace forms {

std::vector<calc::Step> CDialog::RecordSteps() {
    if (!created_ || recording_ || !InputsAreNumbers()) return {};
    // Everything a view or a caller can see, put back afterwards: the
    // calculation writes the same results again, but it may also raise its
    // lines once more, move the focus or count revisions.
    const std::vector<ControlState> controls = controls_;
    const std::vector<DialogMessage> messages = messages_;
    const unsigned messagesRevision = messagesRevision_;
    const unsigned revision = revision_;
    const std::optional<FocusRequest> focusRequest = focusRequest_;
    const std::optional<int> endResult = endResult_;
    calc::StepLog log;
    stepSink_ = &log;
    recording_ = true;
    RunCalculation();
    recording_ = false;
    stepSink_ = nullptr;
    controls_ = controls;
    messages_ = messages;
    messagesRevision_ = messagesRevision;
    revision_ = revision;
    focusRequest_ = focusRequest;
    endResult_ = endResult;
    std::vector<calc::Step> steps = log.Take();
    for (calc::Step& step : steps) step.clause = ClauseOfEdition(step.clause);
    return steps;
}

}  // namespace forms
