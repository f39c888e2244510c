// Arbitrary bytes into the label-file loader and the property bag: every
// input must give a clean load, a 0, or error 321; never a crash, a hang, an
// out-of-range read or another error.
#include "engine/file/LabelFileContainer.h"
#include "engine/file/PropertyBag.h"
#include "platform/ComError.h"
#include "tests/engine/file/SampleJob.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

namespace {

void EnsureApplication()
{
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_labelfile";
        static char *argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    EnsureApplication();
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    // The loader, with the byte array as it is (with or without descriptor).
    try {
        kvtest::SampleJob staging;
        const int32_t result = kvLabelPrinter5::LoadLabelFile(staging, bytes);
        if (result == 0 && staging.commits != 0)
            std::abort();
    } catch (const platform::ComError &e) {
        if (e.Number() != platform::kErrInvalidFileFormat)
            std::abort();
    }

    // The bag alone: a refused image leaves it empty; an accepted one reads
    // back every entry and writes the same image again.
    kvLabelPrinter5::PropertyBag bag;
    try {
        bag.SetContents(bytes);
    } catch (const platform::ComError &e) {
        if (e.Number() != platform::kErrInvalidFileFormat && e.Number() != platform::kErrInvalidProcedureCall)
            std::abort();
        if (bag.EntryCount() != 0)
            std::abort();
        return 0;
    }
    if (bag.Contents() != bytes)
        std::abort();
    return 0;
}
