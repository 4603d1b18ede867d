#pragma once
// The look of the program's menus: no empty column at their left. GTK keeps
// one in every ordinary menu, as wide as a check mark, so that menus with and
// without check marks or pictures line up; the tray menu has neither, and the
// column only pushed its two texts to the right.

class wxMenu;

namespace shell {

// Drops the column (where the toolkit keeps one).
void DropToggleColumn(wxMenu& menu);
// Whether the menu keeps the column; false where the toolkit keeps none.
bool KeepsToggleColumn(const wxMenu& menu);

}  // namespace shell
