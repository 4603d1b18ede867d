#pragma once
// Keeping a window's controls clear of each other when their texts need more
// room than the dialog template gives them (a language whose words are
// longer, a wider font): a caption that grows pushes its box, and everything
// of its column, to the right; a radio button its neighbour; a list grown to
// its longest entry the column beside it; a frame widens to hold what grew
// inside it and pushes what lies beside it in turn. Only the window's
// rendering moves: the template's coordinates stay as they are.
//
// The controls are grouped as the template nests them: a frame (group box)
// holds every control whose template rectangle lies within its own. A
// control is pushed only among the controls of its own frame, so that a
// column of one frame moving leaves the other frames alone until the frame
// itself grows into them.

#include <wx/gdicmn.h>

#include <vector>

namespace shell {

struct PlacedControl {
    // Where the template puts the control, in pixels, and where it is: grown
    // to its text by the view, moved by KeepControlsClear.
    wxRect designed;
    wxRect placed;
    // The point of the template that the control's place hangs on, in the
    // template's pixels: its left edge, the right edge of a right-aligned
    // label, the middle of a centred one. A control moves with the column
    // its anchor lies in.
    int anchor = 0;
    bool frame = false;  // a group box
};

// Moves and widens the controls so that none comes closer than gap pixels
// (or the template's own gap where that is smaller) to a neighbour it kept
// clear of in the template, nor reaches the right line of its frame. What is
// moved is moved to twice that gap from its neighbour, and a frame widened to
// leave the room the template leaves at its right (at most frameGap pixels).
// A layout that is clear already is left as it is.
void KeepControlsClear(std::vector<PlacedControl>& controls, int gap, int frameGap);

}  // namespace shell
