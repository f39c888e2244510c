// What the .xls reading program (xlsreader/) hands the main program through
// its standard output, and the limits both sides keep. FreeXL runs only in
// that program: it is not safe on damaged files (fuzzing found reads beyond
// its buffers while it opens them), so a crash, a hang or an excess there is
// a damaged workbook here. Plain C++: the reading program uses no Qt.
//
// The records, in native byte order:
//   'L' u32 bytes    FreeXL could not be loaded: why (the loader's words)
//   'E' int32        FreeXL failed to open the file
//   'P'              the workbook is protected by a password
//   'M' u32          the date system: 1904, else 1900
//   'N' u32 bytes    a sheet name (UTF-8)
//   'S' u32          the cells of sheet n follow
//   'F' int32        FreeXL failed on the current sheet (kXlsSheetTooLarge:
//                    its range is beyond the limits)
//   'C' u32 row, u16 column, u8 FreeXL type, then int32, double, or u32
//                    length and the bytes of a text
//   'X'              the end
#pragma once

#include <cstdint>

namespace Quillmark5::readers {

// The reading program's file name; it is installed beside the main program.
inline constexpr char kXlsReaderProgram[] = "QuillmarkXlsReader";

// The longest the reading may take (the program also limits its own
// processor time to this).
inline constexpr int kXlsReadTimeoutMs = 60000;

// A sheet whose range is beyond the limits.
inline constexpr int32_t kXlsSheetTooLarge = -1000;
// FreeXL opened the file but found no sheet in it (a workbook always has
// one): it drops them all when a text in the string table runs over more
// than two of its records (or misreads that text and the ones after it).
inline constexpr int32_t kXlsNoSheets = -1001;
// The most cells a sheet of the binary format has room for (65,536 rows of
// 256 columns): a sheet that claims more is refused unread.
inline constexpr int64_t kXlsMaxSheetCells = int64_t(65536) * 256;
// The most rows of a sheet of any kind.
inline constexpr int64_t kXlsMaxSheetRows = 1048576;
// The most sheets read of a workbook.
inline constexpr unsigned kXlsMaxSheets = 4096;

} // namespace Quillmark5::readers
