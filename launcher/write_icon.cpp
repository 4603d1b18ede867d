// Writes the application icon (image 128 of the program's own pictures) to
// a file, for the desktop entry: the icon on the desktop is the one that
// the program shows.
#include <cstdio>
#include <fstream>

#include "res/images.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.svg\n", argv[0]);
        return 2;
    }
    const std::string_view svg = res::FindImage(128);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(svg.data(), static_cast<std::streamsize>(svg.size()));
    out << '\n';
    return out ? 0 : 1;
}
