#pragma once
// The few POSIX names the toolkit-free core reads files with, mapped to
// their msvcrt counterparts for the Windows build (forced into every core
// source there, so the core stays one text for both systems). Writing files
// whole has a Windows implementation of its own (atomic_file_windows.cpp,
// output_file_windows.cpp); what remains here is reading.
#if defined(_WIN32)

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <sys/types.h>

// Every descriptor the core opens reads or writes bytes: O_BINARY keeps
// msvcrt from turning CR LF into LF and from stopping at a Ctrl-Z. Each of
// the core's open() calls names O_CLOEXEC, so the binary mode rides on it;
// O_NOINHERIT is what O_CLOEXEC means on Windows.
#ifndef O_CLOEXEC
#define O_CLOEXEC (O_NOINHERIT | O_BINARY)
#endif
// Regular files never block; a FIFO is no concern on Windows.
#ifndef O_NONBLOCK
#define O_NONBLOCK 0
#endif
#ifndef O_NOFOLLOW
#define O_NOFOLLOW 0
#endif

#endif  // _WIN32
