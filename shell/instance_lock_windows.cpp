// The Windows instance lock: a named mutex in the session's own namespace
// ("Local\"), so each signed-in user, and each session of one user, has an
// instance of its own. The system closes the handle when its holder ends,
// however it ends, and the name is gone with the last handle: no stale lock.
#include <windows.h>

#include "report/windows_text.h"
#include "shell/instance_lock.h"

namespace shell {

struct InstanceLock::Handle {
    HANDLE mutex = nullptr;
    ~Handle() {
        if (mutex != nullptr) CloseHandle(mutex);
    }
};

InstanceLock::InstanceLock(const std::string& name) {
    // A backslash would name a namespace; the session's namespace stands for
    // the display of the POSIX lock.
    std::string safe = name;
    for (char& c : safe) {
        if (c == '\\') c = '_';
    }
    location_ = "Local\\" + safe;
    const std::wstring wideName = report::WidenUtf8(location_);
    HANDLE mutex = CreateMutexW(nullptr, FALSE, wideName.c_str());
    const DWORD error = GetLastError();
    if (mutex == nullptr) {
        // A name held by an object of another kind, or refused access (the
        // mutex of another instance running elevated): another runs.
        state_ = error == ERROR_ACCESS_DENIED ? State::HeldByAnother : State::Unavailable;
        return;
    }
    if (error == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        state_ = State::HeldByAnother;
        return;
    }
    handle_ = std::make_unique<Handle>();
    handle_->mutex = mutex;
    state_ = State::Held;
}

InstanceLock::~InstanceLock() = default;

}  // namespace shell
