// Arbitrary bytes into the label-file loader and the property bag: every
// input must give a clean load, a 0, or error 321; never a crash, a hang, an
// out-of-range read or another error.
//
// The bytes go to three readers: the container with a small stand-in job,
// a real label control (groups, every element kind, page boxes, fills,
// chunk lists, pictures, data sources, its settings and layout, first-format
// conversion), and the property bag alone.
#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/file/PropertyBag.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBoxes.h"
#include "platform/ComError.h"
#include "platform/Picture.h"
#include "tests/engine/file/SampleJob.h"

#include <QApplication>
#include <cstdint>
#include <cstdlib>

namespace {

void EnsureApplication()
{
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_labelfile";
        static char *argv[] = {name, nullptr};
        // Small picture limits keep every run within the fuzzer's memory
        // budget; the checks are the same as at the full limits.
        platform::SetDecodeLimits({2048, int64_t(1024) * 1024});
        return new QApplication(argc, argv);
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

    // A control holding one group and one page box: a failed load keeps
    // them and its layout, and adds nothing.
    {
        auto control = kvLabelPrinter5::LabelPrinter::Create();
        control->SetLabelRows(3);
        control->LabelGroups()->Add(1, QStringLiteral("kept"));
        control->PageBoxes()->Add(QStringLiteral("kept"));
        int32_t result = 0;
        try {
            result = control->Load(bytes);
        } catch (const platform::ComError &e) {
            if (e.Number() != platform::kErrInvalidFileFormat)
                std::abort();
        }
        if (result == 0 && (control->LabelGroups()->Count() != 1 || control->PageBoxes()->Count() != 1 ||
                            control->LabelRows() != 3))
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
