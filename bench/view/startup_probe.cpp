// Start-up of the program to the map of its tool bar, and its idle resident
// memory. Listens on the root window for the map of a top-level window that
// belongs to the started process (_NET_WM_PID) and is not a popup
// (override-redirect), so the time ends with the X server's event, not with
// a polling interval. Prints "<milliseconds> <VmRSS kB>", or
// "never-shown <kB>" when no window is mapped within 10 s.
//   trelvan_startup_probe BINARY
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

long WindowPid(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None) return -1;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr) {
        if (format == 32 && count == 1) pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: trelvan_startup_probe BINARY\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "trelvan_startup_probe: no display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // the program's output is not part of the measurement
        if (std::freopen("/dev/null", "w", stdout) == nullptr ||
            std::freopen("/dev/null", "w", stderr) == nullptr) {
            _exit(126);
        }
        execv(argv[1], argv + 1);
        _exit(127);
    }

    bool shown = false;
    Clock::time_point mapped;
    const auto deadline = start + std::chrono::seconds(10);
    while (!shown && Clock::now() < deadline) {
        while (!shown && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect) continue;
            if (WindowPid(display, event.xmap.window) == pid) {
                mapped = Clock::now();
                shown = true;
            }
        }
        if (shown) break;
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        poll(&descriptor, 1, 50);
    }

    std::this_thread::sleep_for(std::chrono::seconds(1));  // idle
    const long kilobytes = ResidentKilobytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (shown) {
        const auto milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(mapped - start).count();
        std::printf("%lld %ld\n", static_cast<long long>(milliseconds), kilobytes);
    } else {
        std::printf("never-shown %ld\n", kilobytes);
    }
    XCloseDisplay(display);
    return 0;
}
