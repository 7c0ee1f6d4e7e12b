// Built into every program of the sanitizer build, so that a test, a fuzzer or the game run by
// hand stops at the first report as the test command does. The environment still overrides.

extern "C" {

const char* __asan_default_options() {
    return "detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:handle_abort=1";
}

const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1";
}

const char* __lsan_default_options() {
    return "suppressions=" PQ_LSAN_SUPPRESSIONS;
}
}
