// The engine's error convention: every failure reaches the host as a
// platform::ComError built by RaiseLibraryError. 321 and 380 keep their plain
// numbers and standard texts; every other engine error n is raised as
// 0x80040000 + n with the library title as source and the text of the
// multilingual "ERROR" table (errors 1 to 19) or a fixed English text.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace kvLabelPrinter5 {

class IBarcode;

enum ErrLanguage {
    kvEL_Bulgarian = 1,
    kvEL_Danish = 2,
    kvEL_German = 3,
    kvEL_English = 4,
    kvEL_Spanish = 5,
    kvEL_French = 6,
    kvEL_Greek = 7,
    kvEL_Italian = 8,
    kvEL_Hungarian = 9,
    kvEL_Dutch = 10,
    kvEL_Norwegian = 11,
    kvEL_Polish = 12,
    kvEL_Portuguese = 13,
    kvEL_Romanian = 14,
    kvEL_Russian = 15,
    kvEL_Finnish = 16,
    kvEL_Swedish = 17,
    kvEL_Turkish = 18,
};

constexpr int32_t kEngineErrorBase = static_cast<int32_t>(0x80040000u);

// The number a host sees for engine error n (321 and 380 stay plain).
int32_t EngineErrorNumber(int32_t n);

// One value for the whole library in a process; English until a control sets it.
ErrLanguage ErrorLanguage();
// Sets the process-wide error language; 380 outside 1..18.
void SetErrorLanguage(int32_t language);

// Returns when n is 0; otherwise throws the ComError of engine error n.
void RaiseLibraryError(int32_t n);
// The same with a description of its own in place of the error's text
// (that text when description is empty).
void RaiseLibraryError(int32_t n, const QString &description);

// The description of engine error n in the current error language.
QString ErrorMessageText(int32_t n);

// Field ErrorLanguage() of line n of the "ERROR" table, "^" replaced by CR LF;
// empty when the line does not exist.
QString GetErrorText(int32_t n);

// A label file refused for the memory its load would need.
enum class LoadRefusal {
    FileMemory = 1,    // the file's bytes alone
    PictureMemory = 2, // its pictures decoded and drawn
};

// The refusal in the current error language: it names the file (a label
// file image in memory when file is empty), what the load needs and the
// budget.
QString LoadRefusalText(LoadRefusal which, const QString &file, int64_t needs, int64_t budget);

// Records error n on a symbology object unless it already holds one;
// aiIndex is a row of the Application Identifier table or -1.
void SetBarcodeError(IBarcode &symbol, int32_t n, int32_t aiIndex = -1);

// Records error n with its "|1", "|2"... places filled from args; always
// overwrites an earlier error.
void SetBarcodeErrorArgs(IBarcode &symbol, int32_t n, const QStringList &args);

} // namespace kvLabelPrinter5
