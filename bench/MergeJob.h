// The label job of the merge benchmarks (bench/merge_print/make_job.py):
// A4 portrait, 3 columns x 7 rows of 63.5 x 38.1 mm labels, one text of
// three lines and one symbol of the sku; printed to the PDF printer.
#pragma once

#include "engine/barcode/Barcode.h"
#include "engine/control/LabelPrinter.h"
#include "engine/control/PaperSizes.h"
#include "engine/control/SharedProcedures.h"
#include "engine/model/Barcodes.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/RtfStringExs.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"

#include <QByteArray>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace benchmerge {

using namespace kvLabelPrinter5;

struct Arguments {
    std::string csv;
    std::string pdf;
    LabelPrinterBarcodeType symbology = kvCode128;
};

// Reads "--csv FILE --pdf FILE [--symbology Code128|Code39]". The exit
// status when the program should stop: 0 without arguments (bench/run-all
// runs every benchmark program so; it says which script runs it), 2 for bad
// arguments.
inline std::optional<int> ParseArguments(int argc, char **argv, const char *program, const char *script,
                                         Arguments &a)
{
    if (argc == 1) {
        std::printf("%s: run %s, which makes the CSV and compares us with glabels-3-batch\n", program, script);
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        const bool value = i + 1 < argc;
        if (std::strcmp(argv[i], "--csv") == 0 && value)
            a.csv = argv[++i];
        else if (std::strcmp(argv[i], "--pdf") == 0 && value)
            a.pdf = argv[++i];
        else if (std::strcmp(argv[i], "--symbology") == 0 && value && std::strcmp(argv[i + 1], "Code128") == 0)
            a.symbology = kvCode128, ++i;
        else if (std::strcmp(argv[i], "--symbology") == 0 && value && std::strcmp(argv[i + 1], "Code39") == 0)
            a.symbology = kvCode39, ++i;
        else
            a.csv.clear(), i = argc;
    }
    if (a.csv.empty() || a.pdf.empty()) {
        std::fprintf(stderr, "usage: %s --csv RECORDS.csv --pdf OUT.pdf [--symbology Code128|Code39]\n", program);
        return 2;
    }
    return std::nullopt;
}

// Text drawing needs the GUI side; offscreen unless the caller chose.
inline void UseOffscreenByDefault()
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The sheet of the job, with one document for up to 999 pages.
inline void SetUpSheet(LabelPrinter &control)
{
    control.SetScreenUpdate(false);
    // A4 portrait, 3 columns x 7 rows: 7.2 + 3 x 63.5 + 2 x 2.5 + 7.3 = 210,
    // 15.1 + 7 x 38.1 + 15.2 = 297.
    control.SetLayout(7, 3, 210, 297, kvPSA4, kvPOPortrait, 7.2f, 15.1f, 7.3f, 15.2f, 2.5f, 0, kvOTRectangle, 0,
                      kvRO_ColThenRow);
    control.SetStarPosition(1, 1);
    control.SetMaxPagesForPrintJob(999);
}

struct Label {
    std::shared_ptr<LabelGroup> group;
    std::shared_ptr<Text> text;
    std::shared_ptr<Barcode> barcode;
};

// The group of `count` labels with its text and symbol; null members when
// they could not be made (reported on stderr under `program`).
inline Label AddLabel(LabelPrinter &control, int32_t count, LabelPrinterBarcodeType symbology, const char *program)
{
    Label l;
    l.group = control.LabelGroups()->Add(count);
    l.text = l.group->Texts()->Add(QString(), kvTA_Left | kvTA_Top, kvBS_Transparent, kvBS_Transparent, 0xFFFFFF, 0,
                                   0, QStringLiteral("Arial"), 10, false, 3, 2.5f, 57.5f, 17);
    l.barcode = l.group->Barcodes()->Add<Barcode>(symbology, QStringLiteral("SKU-00000000"), 0xFFFFFF, 0,
                                                  QStringLiteral("Arial"), 3, 20.5f, 57.5f, 15);
    if (!l.text || !l.barcode)
        std::fprintf(stderr, "%s: the label elements could not be made\n", program);
    return l;
}

// The label's content as field chunks for a merge from a record set: the
// text's three lines name, street and city, the symbol the sku.
inline void MergeFields(const Label &l)
{
    const auto lines = l.text->RtfExs();
    lines->Clear();
    lines->Add(kvest_Field, {}, QStringLiteral("name"));
    lines->Add(kvest_PlainText, QStringLiteral("\r\n"));
    lines->Add(kvest_Field, {}, QStringLiteral("street"));
    lines->Add(kvest_PlainText, QStringLiteral("\r\n"));
    lines->Add(kvest_Field, {}, QStringLiteral("city"));
    const auto code = l.barcode->RtfExs();
    code->Clear();
    code->Add(kvest_Field, {}, QStringLiteral("sku"));
}

// Prints the job into pdf (split into several files beyond 999 pages) and
// lists every file written as "printed: FILE". True when it printed.
inline bool Print(LabelPrinter &control, const std::string &pdf)
{
    auto settings = control.PrintSettings();
    settings->SetDeviceName(PdfPrinterName());
    settings->SetPdfFileName(QString::fromLocal8Bit(pdf.c_str()));
    settings->SetDocumentName(QStringLiteral("merge print"));
    const bool ok = control.PrintLabels();
    for (const QString &f : settings->PrintedFiles())
        std::printf("printed: %s\n", f.toLocal8Bit().constData());
    return ok;
}

} // namespace benchmerge
