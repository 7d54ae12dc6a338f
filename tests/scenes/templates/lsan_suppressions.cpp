// The pixel tests of the road open the GL driver, which keeps allocations for the life of the
// process; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL\nleak:libGLX\nleak:libGLESv2\nleak:libgallium\nleak:libLLVM\n"
           "leak:libdrm\nleak:swrast\nleak:libSDL2\nleak:libfontconfig\nleak:libdbus\n";
}
