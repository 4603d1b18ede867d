#include "shell/trelvan_app.h"

#include "res/neg_moment_template.h"
#include "shell/wx_dialog_host.h"

bool CTrelvanApp::OnInit() {
    // Until the tool bar exists the program opens the support-moment
    // calculator and ends when it closes.
    shell::RunCalculatorModal(res::neg_moment::IDD);
    return false;
}
