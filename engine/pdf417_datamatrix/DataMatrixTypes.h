// Enumerations of the Data Matrix options of the object model.
#pragma once

namespace kvLabelPrinter5 {

enum LabelPrinterDataMatrixEncodationMode {
    kvDME_Mixed = 0,
    kvDME_Asc = 1,
    kvDME_C40 = 2,
    kvDME_Txt = 3,
    kvDME_X12 = 4,
    kvDME_EDF = 5,
    kvDME_256 = 6,
};

// Symbol sizes, rows x columns, in order of data capacity. The constant
// kvDMSS_056x056 stands for the 52 x 52 symbol (no 56 x 56 symbol exists);
// its name is kept for the hosts that use it.
enum LabelPrinterDataMatrixSymbolSize {
    kvDMSS_Auto = 0,
    kvDMSS_010x010 = 1,
    kvDMSS_012x012 = 2,
    kvDMSS_008x018 = 3,
    kvDMSS_014x014 = 4,
    kvDMSS_008x032 = 5,
    kvDMSS_016x016 = 6,
    kvDMSS_012x026 = 7,
    kvDMSS_018x018 = 8,
    kvDMSS_020x020 = 9,
    kvDMSS_012x036 = 10,
    kvDMSS_022x022 = 11,
    kvDMSS_016x036 = 12,
    kvDMSS_024x024 = 13,
    kvDMSS_026x026 = 14,
    kvDMSS_016x048 = 15,
    kvDMSS_032x032 = 16,
    kvDMSS_036x036 = 17,
    kvDMSS_040x040 = 18,
    kvDMSS_044x044 = 19,
    kvDMSS_048x048 = 20,
    kvDMSS_056x056 = 21,
    kvDMSS_064x064 = 22,
    kvDMSS_072x072 = 23,
    kvDMSS_080x080 = 24,
    kvDMSS_088x088 = 25,
    kvDMSS_096x096 = 26,
    kvDMSS_104x104 = 27,
    kvDMSS_120x120 = 28,
    kvDMSS_132x132 = 29,
    kvDMSS_144x144 = 30,
};

} // namespace kvLabelPrinter5
