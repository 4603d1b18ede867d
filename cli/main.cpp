#include <iostream>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include "cli/cli_app.h"

int main(int argc, char** argv) {
#if defined(_WIN32)
    // The output is the same bytes as on Linux (LF line ends, UTF-8), so that
    // a script reads one format on both; a console shows it as UTF-8. The
    // manifest's UTF-8 code page makes argv UTF-8 too.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
#endif
    std::vector<std::string> args(argv, argv + argc);
    return cli::RunCalculatorCli(args, std::cout, std::cerr);
}
