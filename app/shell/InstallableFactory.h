// The factory of a dialog that the program installs at start-up and tests
// replace: one installed factory per product type, empty until someone
// installs one.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Quillmark5 {

template <class Product> class InstallableFactory {
public:
    using Function = std::function<std::unique_ptr<Product>()>;

    // The factory installed now (empty: none).
    static Function &Installed()
    {
        static Function factory;
        return factory;
    }
    // Installs factory; returns the one it replaces.
    static Function Install(Function factory)
    {
        Function old = std::move(Installed());
        Installed() = std::move(factory);
        return old;
    }
    // A product of the installed factory, or of fallback when none is
    // installed.
    template <class Fallback> static std::unique_ptr<Product> Make(Fallback &&fallback)
    {
        if (const Function &factory = Installed())
            return factory();
        return std::forward<Fallback>(fallback)();
    }
};

} // namespace Quillmark5
