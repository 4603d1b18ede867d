// From a user edit reaching the wx view to the result widgets holding their
// new texts, for every calculator. Needs a display (bench/run starts Xvfb).
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/textctrl.h>

#include "../model/edit_input.h"
#include "dialogs/registry.h"
#include "shell/form_view.h"

namespace {

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

void EditToWidget(benchmark::State& state, const dialogs::CalculatorEntry* entry) {
    forms::SilentHost host;
    std::unique_ptr<forms::CDialog> model = entry->create(&host);
    model->Create();
    auto* view = new shell::FormView(nullptr, *model);
    view->Show();
    wxTheApp->Yield();
    const forms::ControlState* input = bench_support::FirstInput(*model);
    auto* edit = input ? dynamic_cast<wxTextCtrl*>(view->Widget(input->id())) : nullptr;
    const auto click = bench_support::ClickInstead().find(entry->name);
    if (click != bench_support::ClickInstead().end()) {
        // a click on the radio button, as the toolkit delivers it
        wxWindow* radio = view->Widget(click->second);
        for (auto _ : state) {
            wxCommandEvent event(wxEVT_RADIOBUTTON, click->second);
            event.SetEventObject(radio);
            radio->GetEventHandler()->ProcessEvent(event);
        }
    } else if (edit == nullptr) {
        state.SkipWithError("no input box");
    } else {
        const wxString texts[2] = {wxString::FromUTF8(input->text),
                                   wxString::FromUTF8(bench_support::SameValueVariant(input->text))};
        size_t i = 0;
        for (auto _ : state) {
            // SetValue raises the text event as typing does; the view forwards
            // it and writes the results back before it returns.
            edit->SetValue(texts[i ^= 1]);
        }
    }
    view->Destroy();
    wxTheApp->Yield();
}

}  // namespace

int main(int argc, char** argv) {
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv)) return 1;
    wxTheApp->CallOnInit();
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        benchmark::RegisterBenchmark(("view/" + entry.name).c_str(), EditToWidget, &entry);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
