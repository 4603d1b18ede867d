#include "screen_probe.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace bench_support {

ScreenProbe::ScreenProbe() : display_(XOpenDisplay(nullptr)) {}

ScreenProbe::~ScreenProbe() {
    if (display_ != nullptr) XCloseDisplay(static_cast<Display*>(display_));
}

std::vector<unsigned long> ScreenProbe::Read(const std::vector<ScreenRect>& rects) const {
    auto* display = static_cast<Display*>(display_);
    std::vector<unsigned long> pixels;
    const Window root = DefaultRootWindow(display);
    for (const ScreenRect& rect : rects) {
        if (rect.width <= 0 || rect.height <= 0) continue;
        XImage* image = XGetImage(display, root, rect.x, rect.y, static_cast<unsigned>(rect.width),
                                  static_cast<unsigned>(rect.height), AllPlanes, ZPixmap);
        if (image == nullptr) continue;
        for (int y = 0; y < rect.height; ++y) {
            for (int x = 0; x < rect.width; ++x) pixels.push_back(XGetPixel(image, x, y));
        }
        XDestroyImage(image);
    }
    return pixels;
}

namespace {

void PressKeysym(Display* display, KeySym keysym) {
    const KeyCode code = XKeysymToKeycode(display, keysym);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

}  // namespace

void ScreenProbe::PressCharacter(char character) {
    const char name[2] = {character, '\0'};
    PressKeysym(static_cast<Display*>(display_), XStringToKeysym(name));
}

void ScreenProbe::PressBackSpace() { PressKeysym(static_cast<Display*>(display_), XK_BackSpace); }

void ScreenProbe::ClickAt(int x, int y) {
    auto* display = static_cast<Display*>(display_);
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

}  // namespace bench_support
