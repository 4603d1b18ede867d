#pragma once
// What a dialog model needs from the outside world: a witness of its
// messages and the running of other dialogs. The dialog itself holds and
// shows its current messages (CDialog::Messages); the host hears each one
// at the moment it is raised: the command line and the tests record them in
// order, the wx host leaves them to the dialog's message line.

#include <string>
#include <vector>

namespace forms {

class CDialog;

enum class MessageIcon { None, Information, Warning, Error };

// The weight of a dialog's message, which its colour shows:
//  - Info: a fact about the result that needs no action (stirrups by
//    detailing only);
//  - Warning: the results stand, but the engineer must act or check beyond
//    them (a limit of the design code's tables exceeded, a part of the
//    design left to be computed);
//  - Error: an input refused or a section that fails the code's checks; the
//    results shown are not a design.
enum class MessageSeverity { Info, Warning, Error };

// A message box without an icon is plain information.
constexpr MessageSeverity SeverityOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Warning: return MessageSeverity::Warning;
        case MessageIcon::Error: return MessageSeverity::Error;
        case MessageIcon::None:
        case MessageIcon::Information: break;
    }
    return MessageSeverity::Info;
}

struct Message {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::None;
};

class DialogHost {
public:
    virtual ~DialogHost() = default;

    // The title of every message: the application's name.
    virtual std::string ApplicationName() const = 0;

    // A dialog raised a message (CDialog::MessageBox). It must not take the
    // keyboard: the user may be typing, and the dialog shows the message.
    virtual void ShowMessage(const Message& message) = 0;

    // Runs another dialog modally (it is created from its template and
    // initialised by the host) and returns the id that ended it.
    virtual int RunModal(CDialog& dialog) = 0;

    // A modeless dialog (owned by another dialog, as the box girder owns its
    // chart window) was shown or hidden through CDialog::ShowModeless.
    virtual void ModelessVisibilityChanged(CDialog& dialog, bool visible) {
        (void)dialog;
        (void)visible;
    }

    // A dialog model is being destroyed: a view of it must go first.
    virtual void DialogDestroyed(CDialog& dialog) { (void)dialog; }
};

// A host without a display that keeps nothing: a nested modal run
// initialises the dialog and ends it at once with IDCANCEL. For long runs
// (benchmarks, fuzzing) that must not grow.
class SilentHost : public DialogHost {
public:
    explicit SilentHost(std::string applicationName = "tavrin")
        : applicationName_(std::move(applicationName)) {}

    std::string ApplicationName() const override { return applicationName_; }
    void ShowMessage(const Message& message) override { (void)message; }
    int RunModal(CDialog& dialog) override;

private:
    std::string applicationName_;
};

// A host without a display that records every message and every dialog run.
class RecordingHost : public SilentHost {
public:
    using SilentHost::SilentHost;

    void ShowMessage(const Message& message) override { messages.push_back(message); }
    int RunModal(CDialog& dialog) override;

    std::vector<std::string> MessageTexts() const;

    std::vector<Message> messages;
    std::vector<int> modalRuns;  // template ids, in order
};

}  // namespace forms
