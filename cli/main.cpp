#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_app.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    return cli::RunCalculatorCli(args, std::cout, std::cerr);
}
