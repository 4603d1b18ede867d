#pragma once
// InstanceLock: the marker that one instance of the program runs for this
// user on this display. The system releases it when its holder ends, however
// it ends (exit, crash, SIGKILL), so no stale marker ever refuses a start.
// The platform's mechanism lives in its own source file (a file lock on
// POSIX); this interface names none of it.

#include <memory>
#include <string>

namespace shell {

class InstanceLock {
public:
    enum class State {
        Held,            // this process is the one instance
        HeldByAnother,   // another instance runs: refuse the start
        Unavailable,     // no place for a lock: run unguarded, silently
    };

    // Tries once, at once, never waits. The name tells programs and users
    // apart (the application's name and the user's); the display is added
    // here, so that each display of a user has an instance of its own.
    explicit InstanceLock(const std::string& name);
    ~InstanceLock();  // releases a lock that is held
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State GetState() const { return state_; }
    bool IsAnotherRunning() const { return state_ == State::HeldByAnother; }
    // Where the lock lives (a file on POSIX), for diagnostics and tests.
    const std::string& Location() const { return location_; }

    // The part of a lock's name that tells displays apart: the display
    // without its screen number, reduced to characters safe in a file name
    // ("" without a display).
    static std::string DisplayPart(const char* display);

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
    State state_ = State::Unavailable;
    std::string location_;
};

}  // namespace shell
