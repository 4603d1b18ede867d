// Writes the application icon (picture 128 of the tool bar's table) as an
// SVG file, built for the machine that builds: the cross build cannot run
// its own programs, and the Windows icon is drawn from this same picture.
#include <cstdio>
#include <fstream>

#include "res/images_internal.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.svg\n", argv[0]);
        return 2;
    }
    for (const res::ImageEntry& entry : res::ToolbarImages()) {
        if (entry.id != 128) continue;
        std::ofstream out(argv[1], std::ios::binary);
        out.write(entry.svg.data(), static_cast<std::streamsize>(entry.svg.size()));
        out << '\n';
        return out ? 0 : 1;
    }
    std::fprintf(stderr, "%s: the tool bar has no picture 128\n", argv[0]);
    return 1;
}
