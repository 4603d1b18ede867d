#pragma once
// What a dialog model needs from the outside world: message boxes and the
// running of other dialogs. The wx view implements it with real modal
// windows; the command line and the tests record what was asked, in order.

#include <string>
#include <vector>

namespace forms {

class CDialog;

enum class MessageIcon { None, Information, Warning, Error };

struct Message {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::None;
};

class DialogHost {
public:
    virtual ~DialogHost() = default;

    // The title of every message box: the application's name.
    virtual std::string ApplicationName() const = 0;

    // Shows a message box with one OK button; returns once it is dismissed.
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
