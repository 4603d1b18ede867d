#pragma once
// What the tests that start the real program share: a shell command's
// output, a bounded wait for a condition, and the mapped windows of a
// process with their places (through xdotool).

#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace process_test {

inline std::string Capture(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
        pclose(pipe);
    }
    return output;
}

// Polls until the condition holds or the time is up; false on time-out.
template <class Condition>
bool WaitFor(Condition condition, int milliseconds = 10000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

struct WindowInfo {
    std::string id;
    int x = 0, y = 0, width = 0, height = 0;
};

// The mapped windows of a process, with their places.
inline std::vector<WindowInfo> WindowsOf(pid_t pid) {
    std::vector<WindowInfo> windows;
    std::istringstream ids(
        Capture("xdotool search --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null"));
    for (std::string id; ids >> id;) {
        WindowInfo window{id};
        const std::string geometry = Capture("xdotool getwindowgeometry " + id + " 2>/dev/null");
        const size_t position = geometry.find("Position: ");
        const size_t size = geometry.find("Geometry: ");
        if (position == std::string::npos || size == std::string::npos) continue;
        std::sscanf(geometry.c_str() + position, "Position: %d,%d", &window.x, &window.y);
        std::sscanf(geometry.c_str() + size, "Geometry: %dx%d", &window.width, &window.height);
        windows.push_back(window);
    }
    return windows;
}

}  // namespace process_test
