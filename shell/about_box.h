#pragma once
// The about box (template 100), opened modally by the tool bar's button
// 1046, centred on the mouse pointer.

namespace shell {

// Runs the about box until its OK button, Enter, Esc or its close box ends
// it; returns the id that ended it.
int RunAboutBox();

}  // namespace shell
