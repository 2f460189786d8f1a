// The options the sanitizers read at start-up, built into the widget tests of the sanitizer
// build so that ctest, its test discovery and a run by hand all check alike.
#ifdef PAPIREL_LEAK_SUPPRESSIONS

extern "C" {

const char* __asan_default_options() {
    return "detect_leaks=1";
}

const char* __lsan_default_options() {
    return "suppressions=" PAPIREL_LEAK_SUPPRESSIONS;
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}

#endif
