// A control with one label group holding barcode elements linked the way the
// collection's Add links them, and symbology classes with a chosen
// behaviour that tests put in place of a barcode type's own class.
#pragma once

#include "engine/barcode/cBarcodeStandIn.h"

#include "engine/barcode/Barcode.h"
#include "engine/barcode/IBarcode.h"
#include "engine/barcode/SymbologyByCodeType.h"
#include "engine/barcode/modBarcode.h"
#include "engine/control/EngineErrors.h"
#include "engine/model/Barcodes.h"
#include "engine/model/ModelTestFixture.h"
#include "engine/barcode/BarcodeSymbolCache.h"

#include <QStringList>
#include <stdexcept>

namespace bctest {

using namespace kvLabelPrinter5;
using kvtest::ErrorOf;

constexpr int32_t kInternalError = static_cast<int32_t>(0x80040000u + 51);

struct BarcodeJob : kvtest::Job {
    std::shared_ptr<Barcode> AddBarcode(const QString &key = QString())
    {
        // Through the collection, with a code every test may replace.
        auto bc = group->Barcodes()->Add<Barcode>(kvEAN13, QStringLiteral("5901234123457"), 0xFFFFFF, 0,
                                                  QStringLiteral("Arial"), 0, 0, 0, 0, 0, key);
        BarcodeSymbolCache::Clear();
        return bc;
    }
};

// The stand-in class behind a type: refuses every code.
template <int32_t CodeType> std::unique_ptr<IBarcode> MakeTestStandIn()
{
    return std::make_unique<cBarcodeStandIn>(CodeType);
}

// Puts a creator in place of a type's class for the life of the object.
class ScopedSymbology {
public:
    ScopedSymbology(int32_t codeType, SymbologyCreator creator)
        : codeType_(codeType), previous_(ReplaceSymbologyCreator(codeType, creator))
    {
    }
    ~ScopedSymbology() { ReplaceSymbologyCreator(codeType_, previous_); }
    ScopedSymbology(const ScopedSymbology &) = delete;
    ScopedSymbology &operator=(const ScopedSymbology &) = delete;

private:
    int32_t codeType_;
    SymbologyCreator previous_;
};

// A symbol of a fixed frame with one bar, accepted for every code.
template <int32_t Width, int32_t Height> class FixedSymbology : public IBarcode {
public:
    platform::SymbolPtr EmfMake(const QString &code) override
    {
        auto emf = CreateBarcodeEmfDC(Width, Height, code);
        emf->FillRect(0, 0, Width / 10, -Height, 0xFF000000);
        return emf->Close();
    }
    static std::unique_ptr<IBarcode> Create() { return std::make_unique<FixedSymbology>(); }
};

// No symbol and no error.
class SilentFailure : public IBarcode {
public:
    static std::unique_ptr<IBarcode> Create() { return std::make_unique<SilentFailure>(); }
};

// An exception that is not an engine error escapes the build.
class ThrowingSymbology : public IBarcode {
public:
    platform::SymbolPtr EmfMake(const QString &) override { throw std::runtime_error("broken"); }
    static std::unique_ptr<IBarcode> Create() { return std::make_unique<ThrowingSymbology>(); }
};

// Records error 3 with its argument and gives no symbol.
class ArgumentError : public IBarcode {
public:
    platform::SymbolPtr EmfMake(const QString &code) override
    {
        SetBarcodeErrorArgs(*this, 3, {code});
        return nullptr;
    }
    static std::unique_ptr<IBarcode> Create() { return std::make_unique<ArgumentError>(); }
};

} // namespace bctest
