// A shared library opened by its soname the first time a caller needs it
// instead of when the program starts. The readers of the less common data
// sources and the scanner layer reach their C libraries this way, so a
// program that never opens such a source neither maps those libraries (and
// everything they pull in) nor pays for linking them at start.
//
// A caller keeps its library's functions in a table whose members carry the
// names and types of the library's own header:
//
//   #define KV_ZIP_FUNCTIONS(F) F(zip_open) F(zip_close)
//   struct ZipFunctions {
//       KV_ZIP_FUNCTIONS(KV_LAZY_FUNCTION)
//       KV_LAZY_BINDER(ZipFunctions, KV_ZIP_FUNCTIONS)
//   };
//   ...
//   QString why;
//   if (const ZipFunctions *z = platform::LoadFunctions<ZipFunctions>("libzip.so.4", &why))
//       z->zip_close(...);
//   else
//       report(why);
//
// A library that is opened is never closed again: some keep thread-locals
// or exit handlers that must not outlive their code.
#pragma once

#include <QString>

#include <mutex>

namespace platform {

// dlopen of soname, looked for first in the folder this library was loaded
// from, then as the loader looks for it. The program's own libraries sit
// together there (the run path $ORIGIN says so), but the loader reads the
// run path of whoever calls dlopen, and a sanitizer's interceptor of dlopen
// makes itself that caller.
void *OpenSharedLibrary(const char *soname, int flags);

class LazyLibrary {
public:
    explicit LazyLibrary(const char *soname);
    LazyLibrary(const LazyLibrary &) = delete;
    LazyLibrary &operator=(const LazyLibrary &) = delete;

    // Opens the library. False with Error() set when it cannot be found or
    // loaded. Not thread-safe on its own: LazyFunctions calls it once.
    bool Open();
    // What went wrong, naming the library (and the function when one is
    // missing): "The library libx.so.1 cannot be loaded (...)."
    const QString &Error() const { return error_; }
    const char *Soname() const { return soname_; }

    // Sets fn to the library's function symbol; false (with Error() set)
    // when the library has no such function.
    template <typename Fn> bool Resolve(Fn *&fn, const char *symbol)
    {
        fn = reinterpret_cast<Fn *>(Symbol(symbol));
        return fn != nullptr;
    }

    // Makes every LazyFunctions of soname answer as if the library could not
    // be loaded (or again normally when unavailable is false), so that the
    // callers' reports can be checked on a machine that has the library.
    static void SetUnavailable(const char *soname, bool unavailable);
    static bool IsUnavailable(const char *soname);
    static QString UnavailableText(const char *soname);

private:
    void *Symbol(const char *name);
    const char *soname_;
    void *handle_ = nullptr;
    QString error_;
};

// A library together with the table of the functions its callers use,
// opened and resolved together on the first Get(), from any thread.
template <typename Table> class LazyFunctions {
public:
    using Binder = bool (*)(LazyLibrary &library, Table &table);
    LazyFunctions(const char *soname, Binder bind) : library_(soname), bind_(bind) {}

    // The table with every function resolved, or nullptr with why set when
    // the library or one of its functions is missing.
    const Table *Get(QString *why = nullptr)
    {
        if (LazyLibrary::IsUnavailable(library_.Soname())) {
            if (why)
                *why = LazyLibrary::UnavailableText(library_.Soname());
            return nullptr;
        }
        std::call_once(once_, [this] { ok_ = library_.Open() && bind_(library_, table_); });
        if (ok_)
            return &table_;
        if (why)
            *why = library_.Error();
        return nullptr;
    }

private:
    LazyLibrary library_;
    Binder bind_;
    Table table_{};
    std::once_flag once_;
    bool ok_ = false;
};

// The one table of Table's library (Table::Bind resolves it): opened and
// resolved on the first call, from any thread; nullptr with why set when the
// library or one of its functions is missing. Each table type belongs to one
// library, named by the first call's soname.
template <typename Table> const Table *LoadFunctions(const char *soname, QString *why = nullptr)
{
    static LazyFunctions<Table> functions(soname, &Table::Bind);
    return functions.Get(why);
}

} // namespace platform

// A table member named and typed after a function of a library's header.
#define KV_LAZY_FUNCTION(name) decltype(&::name) name = nullptr;
// One resolution in a binder whose parameters are named library and table;
// the list of them ends with `true`.
#define KV_LAZY_BIND(name) library.Resolve(table.name, #name) &&
// The table's static Bind, resolving every function of the list.
#define KV_LAZY_BINDER(Table, LIST)                                                                                    \
    static bool Bind(platform::LazyLibrary &library, Table &table)                                                     \
    {                                                                                                                  \
        return LIST(KV_LAZY_BIND) true;                                                                                \
    }
