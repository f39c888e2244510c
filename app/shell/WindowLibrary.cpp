// The normal start opens the widgets library: a print ("/P file") never
// maps it, nor the widgets modules it links.
#include "app/shell/Startup.h"

#include "platform/LazyLibrary.h"

#include <cstdio>

#include <dlfcn.h>

namespace Quillmark5 {

int RunWindowLibrary(int &argc, char **argv)
{
    // The two libraries sit side by side. Its calls bind on first use, as a
    // program's own do.
    void *library = platform::OpenSharedLibrary(KV_SONAME_QUILLMARKAPP, RTLD_LAZY);
    using WindowMain = int (*)(int *, char **);
    const auto windowMain =
        library ? reinterpret_cast<WindowMain>(dlsym(library, "kvQuillmarkWindowMain")) : nullptr;
    if (!windowMain) {
        std::fprintf(stderr, "Quillmark5: the window cannot be shown: %s\n", dlerror());
        return 1;
    }
    return windowMain(&argc, argv);
}

} // namespace Quillmark5
