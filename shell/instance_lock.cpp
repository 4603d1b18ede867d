#include "shell/instance_lock.h"

namespace shell {

std::string InstanceLock::DisplayPart(const char* display) {
    if (display == nullptr) return {};
    std::string part(display);
    // ":0" and ":0.0" are one display: the screen number goes.
    const size_t colon = part.rfind(':');
    if (colon != std::string::npos) {
        const size_t dot = part.find('.', colon);
        if (dot != std::string::npos) part.erase(dot);
        if (colon == 0) part.erase(0, 1);
    }
    for (char& c : part) {
        const bool safe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '.' || c == '-';
        if (!safe) c = '_';
    }
    return part;
}

}  // namespace shell
