// A printing module of another interface version, as an old one left
// beside a newer program would be. It links Qt Print Support as the real one
// does, so that refusing it unloads that library again.
#include <QPrinter>

extern "C" __attribute__((visibility("default"))) const void* zentrova_print_module(int, int* moduleVersion)
{
    if (moduleVersion)
        *moduleVersion = 0;
    return nullptr;
}

extern "C" __attribute__((visibility("default"))) int zentrova_stale_printer_resolution()
{
    QPrinter printer;
    return printer.resolution();
}
