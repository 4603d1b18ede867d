// For the leak checker of the sanitizer build: the font patterns that
// fontconfig keeps for the life of the process once pango (in the report
// writers and in librsvg) has set text are not leaks of the program; the
// shell's library names the same for the GUI. Builds without the sanitizer
// never call it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
