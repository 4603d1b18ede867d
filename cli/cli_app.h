#pragma once
// trelvan-calc: drives the calculator dialogs without a display.

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitWriteFailed = 1;  // the output could not be written
inline constexpr int kExitUsage = 2;  // unknown calculator, control, entry, or an impossible action

// Runs the command line as given (argv[0] is the program name); writes the
// report to out and errors to err; returns the exit status.
int RunCalculatorCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace cli
