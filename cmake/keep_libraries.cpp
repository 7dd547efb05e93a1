// Only in the sanitizer build. Mesa's driver keeps a few blocks for good, and once it is unloaded nothing
// points to them and they pass for leaks. With every library kept loaded, no report need be suppressed.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
