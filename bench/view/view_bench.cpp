// What a user waits for: from a real key press (or click) on a calculator's
// window to the moment its result boxes show the new results on the screen.
// The input goes through the X server (XTest), the view forwards it to the model, the results are written back, GTK
// lays out and paints; the time ends when the pixels of the result boxes on
// the X server have changed (polled with XGetImage on a connection of our
// own). The input is sent with XTest directly: wxUIActionSimulator waits some
// 20 ms after each key of its own accord. Every edit changes the results: a digit typed at the end of an input
// and taken back with Backspace, or a click that moves a radio group between
// two buttons whose results differ. Needs a display (bench/run starts Xvfb).
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "dialogs/registry.h"
#include "screen_probe.h"
#include "shell/form_view.h"

namespace {

using Clock = std::chrono::steady_clock;

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// One round of the event loop: what the X server sent, pending and idle work
// (no main loop runs, so the toolkit's events come in through Yield).
void PumpOnce() {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle();
}

void Pump(int milliseconds) {
    const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (Clock::now() < end) {
        PumpOnce();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// One edit and its way back: both change the results.
struct EditPair {
    enum class Kind { Keys, Clicks } kind = Kind::Keys;
    int inputId = 0;               // Keys: the box typed into
    int digit = 0;                 // Keys: the character typed, then Backspace
    int firstRadio = 0;            // Clicks: the two radio buttons
    int secondRadio = 0;
    std::vector<int> watched;      // controls whose texts differ between the two states
};

using States = std::vector<forms::ControlState>;

std::vector<int> Differences(const States& a, const States& b, int except) {
    std::vector<int> ids;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i].id() == except || a[i].id() == forms::IDC_STATIC) continue;
        if (a[i].text != b[i].text || a[i].checked != b[i].checked) ids.push_back(a[i].id());
    }
    return ids;
}

// Finds, on a scratch model, an edit whose results change: a digit at the end
// of an editable box, else two radio buttons of a group.
bool FindEdit(const dialogs::CalculatorEntry& entry, EditPair& pair) {
    forms::SilentHost host;
    std::unique_ptr<forms::CDialog> model = entry.create(&host);
    model->Create();
    const States opened = model->Controls();
    for (const forms::ControlState& state : opened) {
        if (state.kind() != forms::ControlKind::Edit || !state.enabled || !state.visible ||
            (state.control->style & forms::kReadOnly) || state.id() == forms::IDC_STATIC) {
            continue;
        }
        for (int digit : {'5', '1', '9'}) {
            if (!model->UserSetText(state.id(), state.text + static_cast<char>(digit))) break;
            const States typed = model->Controls();
            model->UserSetText(state.id(), state.text);
            std::vector<int> changed = Differences(typed, model->Controls(), state.id());
            if (!changed.empty()) {
                pair = {EditPair::Kind::Keys, state.id(), digit, 0, 0, changed};
                return true;
            }
        }
    }
    for (const forms::ControlState& state : opened) {
        if (state.kind() != forms::ControlKind::Radio || !state.enabled || !state.visible) continue;
        for (int other : model->RadioGroupOf(state.id())) {
            if (other == state.id() || !model->UserClick(other)) continue;
            const States second = model->Controls();
            model->UserClick(state.id());
            std::vector<int> changed = Differences(second, model->Controls(), -1);
            changed.erase(std::remove_if(changed.begin(), changed.end(),
                                         [&](int id) { return id == state.id() || id == other; }),
                          changed.end());
            if (!changed.empty()) {
                pair = {EditPair::Kind::Clicks, 0, 0, state.id(), other, changed};
                return true;
            }
        }
    }
    return false;
}

void EditToRepaint(benchmark::State& state, const dialogs::CalculatorEntry* entry) {
    EditPair pair;
    if (!FindEdit(*entry, pair)) {
        state.SkipWithError("no edit that changes the results");
        return;
    }
    bench_support::ScreenProbe probe;
    if (!probe.Usable()) {
        state.SkipWithError("no display");
        return;
    }
    forms::SilentHost host;
    std::unique_ptr<forms::CDialog> model = entry->create(&host);
    model->Create();
    auto* view = new shell::FormView(nullptr, *model, true);
    view->Move(20, 20);
    view->Show();
    view->Raise();
    Pump(300);

    std::vector<bench_support::ScreenRect> rects;
    for (int id : pair.watched) {
        wxWindow* widget = view->Widget(id);
        if (widget == nullptr || !widget->IsShownOnScreen()) continue;
        const wxRect rect = widget->GetScreenRect();
        rects.push_back({rect.x, rect.y, rect.width, rect.height});
    }
    if (rects.empty()) state.SkipWithError("no result box on the screen");
    auto clickOn = [&probe, view](int id) {
        const wxRect rect = view->Widget(id)->GetScreenRect();
        probe.ClickAt(rect.x + 6, rect.y + rect.height / 2);
    };
    if (pair.kind == EditPair::Kind::Keys) {
        auto* edit = dynamic_cast<wxTextCtrl*>(view->Widget(pair.inputId));
        if (edit == nullptr) {
            state.SkipWithError("the input box has no text widget");
        } else {
            edit->SetFocus();
            edit->SetInsertionPointEnd();
        }
    } else {
        // the pointer rests on the first button; the first click is no change
        clickOn(pair.firstRadio);
    }
    Pump(200);

    bool typed = false;  // the digit is in the box
    for (auto _ : state) {
        const std::vector<unsigned long> before = probe.Read(rects);
        const auto start = Clock::now();
        if (pair.kind == EditPair::Kind::Keys) {
            if (typed) {
                probe.PressBackSpace();
            } else {
                probe.PressCharacter(static_cast<char>(pair.digit));
            }
        } else {
            clickOn(typed ? pair.firstRadio : pair.secondRadio);
        }
        typed = !typed;
        const auto deadline = start + std::chrono::seconds(2);
        bool repainted = false;
        while (!repainted && Clock::now() < deadline) {
            PumpOnce();
            repainted = probe.Read(rects) != before;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (!repainted) {
            state.SkipWithError("the results were not repainted within 2 s");
            break;
        }
        state.SetIterationTime(seconds);
        // the pause between two keys of a person typing briskly, in which
        // the toolkit's frame clock comes to rest
        Pump(80);
    }
    view->Destroy();
    Pump(50);
}

}  // namespace

int main(int argc, char** argv) {
    // as the program does: GTK's GL context costs start-up time and memory
    setenv("GDK_GL", "disable", 0);
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv)) return 1;
    wxTheApp->SetAppName("tavrin");
    wxTheApp->CallOnInit();
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        benchmark::RegisterBenchmark(("view/" + entry.name).c_str(), EditToRepaint, &entry)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
