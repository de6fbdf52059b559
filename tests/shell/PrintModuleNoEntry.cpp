// A shared object that is no printing module: it has no entry point.
extern "C" __attribute__((visibility("default"))) int zentrova_not_a_print_module() { return 42; }
