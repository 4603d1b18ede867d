#pragma once
// The X server as a user meets it, on a connection of our own: key presses
// and pointer clicks sent with XTest (as a keyboard and a mouse send them),
// and the pixels of screen rectangles as the server holds them. Xlib's
// names stay in screen_probe.cpp: its macros clash with the program's own.

#include <vector>

namespace bench_support {

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class ScreenProbe {
public:
    ScreenProbe();
    ~ScreenProbe();
    ScreenProbe(const ScreenProbe&) = delete;
    ScreenProbe& operator=(const ScreenProbe&) = delete;

    bool Usable() const { return display_ != nullptr; }
    std::vector<unsigned long> Read(const std::vector<ScreenRect>& rects) const;

    // A key pressed and released: a character of the keyboard's first level
    // ('0'–'9') or BackSpace.
    void PressCharacter(char character);
    void PressBackSpace();
    // The pointer moved there and its first button clicked.
    void ClickAt(int x, int y);

private:
    void* display_;  // Display*
};

}  // namespace bench_support
