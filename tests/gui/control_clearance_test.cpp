// How a window's controls make room for texts longer than the template
// foresees (shell/control_clearance.h): the cases of the calculators' windows
// in English, on plain rectangles.
#include "shell/control_clearance.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using shell::PlacedControl;

constexpr int kGap = 3;
constexpr int kFrameGap = 10;

PlacedControl Control(const wxRect& designed, int grownWidth = -1) {
    PlacedControl control;
    control.designed = designed;
    control.placed = designed;
    if (grownWidth >= 0) control.placed.width = grownWidth;
    control.anchor = designed.x;
    return control;
}

PlacedControl Frame(const wxRect& designed) {
    PlacedControl frame = Control(designed);
    frame.frame = true;
    return frame;
}

std::vector<wxRect> Placed(const std::vector<PlacedControl>& controls) {
    std::vector<wxRect> rects;
    for (const PlacedControl& control : controls) rects.push_back(control.placed);
    return rects;
}

// Two frames side by side, a caption and its box in each.
std::vector<PlacedControl> TwoFrames(int leftCaptionWidth) {
    return {
        Frame({10, 10, 200, 60}),                      // 0
        Control({20, 30, 100, 20}, leftCaptionWidth),  // 1 caption
        Control({125, 30, 70, 20}),                    // 2 its box
        Frame({220, 10, 200, 60}),                     // 3
        Control({230, 30, 100, 20}),                   // 4 caption
        Control({335, 30, 70, 20}),                    // 5 its box
    };
}

TEST(ControlClearance, ALayoutThatIsClearStaysAsItIs) {
    std::vector<PlacedControl> controls = TwoFrames(100);
    const std::vector<wxRect> before = Placed(controls);
    shell::KeepControlsClear(controls, kGap, kFrameGap);
    EXPECT_EQ(Placed(controls), before);
}

TEST(ControlClearance, ACaptionPushesItsBoxTheFrameWidensAndPushesTheNextFrame) {
    std::vector<PlacedControl> controls = TwoFrames(150);
    shell::KeepControlsClear(controls, kGap, kFrameGap);
    // The box twice the gap after the caption (the template left 5 pixels).
    EXPECT_EQ(controls[2].placed.x, 20 + 150 + 5);
    // The frame holds it with the room the template left at its right (15
    // pixels), as far as the room kept reaches.
    EXPECT_EQ(controls[0].placed.GetRight(), controls[2].placed.GetRight() + kFrameGap);
    // The next frame, with its controls, clear of the first as in the template.
    const int shift = controls[3].placed.x - 220;
    EXPECT_EQ(controls[3].placed.x, controls[0].placed.GetRight() + 1 + 6);
    EXPECT_EQ(controls[4].placed.x, 230 + shift);
    EXPECT_EQ(controls[5].placed.x, 335 + shift);
    EXPECT_EQ(controls[3].placed.width, 200);
}

TEST(ControlClearance, AColumnMovesInItsOwnFrameOnly) {
    // A frame above another of its own width: the lower one is the column's
    // twin; one beside, of another width, stays.
    std::vector<PlacedControl> controls = {
        Frame({10, 10, 200, 40}),         // 0
        Control({20, 20, 100, 20}, 150),  // 1 caption that grew
        Control({125, 20, 70, 20}),       // 2 its box
        Frame({10, 60, 200, 40}),         // 3 twin below
        Control({20, 70, 100, 20}),       // 4
        Control({125, 70, 70, 20}),       // 5 in line with 2 in the template
        Frame({10, 110, 150, 40}),        // 6 narrower: no twin
        Control({20, 120, 60, 20}),       // 7
        Control({85, 120, 60, 20}),       // 8
    };
    shell::KeepControlsClear(controls, kGap, kFrameGap);
    EXPECT_EQ(controls[2].placed.x, controls[5].placed.x);
    EXPECT_EQ(controls[0].placed.width, controls[3].placed.width);
    EXPECT_EQ(controls[4].placed.x, 20);
    EXPECT_EQ(controls[6].placed, wxRect(10, 110, 150, 40));
    EXPECT_EQ(controls[8].placed.x, 85);
}

TEST(ControlClearance, RadioButtonsOfARowPushEachOtherAndTheirFrame) {
    std::vector<PlacedControl> controls = {
        Frame({10, 10, 230, 30}),         // 0
        Control({15, 20, 70, 16}, 120),   // 1 "Rectangular section"
        Control({90, 20, 70, 16}, 110),   // 2 "Circular section"
        Control({165, 20, 70, 16}, 100),  // 3 "Curved section"
        Control({260, 15, 80, 20}),       // 4 beside the frame
    };
    shell::KeepControlsClear(controls, kGap, kFrameGap);
    EXPECT_EQ(controls[2].placed.x, 15 + 120 + 5);
    EXPECT_EQ(controls[3].placed.x, controls[2].placed.x + 110 + 5);
    EXPECT_GE(controls[0].placed.GetRight(), controls[3].placed.GetRight() + 1);
    EXPECT_GT(controls[4].placed.x, controls[0].placed.GetRight());
}

TEST(ControlClearance, ControlsTheTemplateLaysOverEachOtherAreLeftSo) {
    // Two boxes in one place, shown one at a time; a list of another row
    // grown under a label of the next column.
    std::vector<PlacedControl> controls = {
        Control({10, 10, 100, 20}, 160),  // 0 grown over its twin
        Control({10, 10, 100, 20}),       // 1
        Control({10, 40, 80, 20}, 200),   // 2 a list grown
        Control({120, 45, 60, 14}),       // 3 the label beside it
    };
    shell::KeepControlsClear(controls, kGap, kFrameGap);
    EXPECT_EQ(controls[1].placed.x, 10);
    EXPECT_EQ(controls[3].placed.x, 10 + 200 + 6);
}

TEST(ControlClearance, ARightAlignedCaptionMovesWithTheBoxItStandsBy) {
    // The caption of the second column is right-aligned against its box; a
    // list of the first column grows into the second column's row above.
    std::vector<PlacedControl> controls = {
        Control({10, 10, 100, 20}, 220),  // 0 the list
        Control({150, 10, 60, 20}),       // 1 a caption of the second column
        Control({215, 10, 50, 20}),       // 2 its box
        Control({120, 40, 90, 20}),       // 3 right-aligned caption ending at 210
        Control({215, 40, 50, 20}),       // 4 its box
    };
    controls[3].anchor = controls[3].designed.GetRight();
    shell::KeepControlsClear(controls, kGap, kFrameGap);
    const int shift = controls[1].placed.x - 150;
    EXPECT_GT(shift, 0);
    EXPECT_EQ(controls[4].placed.x, 215 + shift);
    EXPECT_EQ(controls[3].placed.x, 120 + shift);
}

}  // namespace
