// The program's clipboard class over QClipboard. Formats are numbered as
// the label files and peers know them: the predefined formats 1 to 17 (of
// which the program exchanges 1 text, 13 Unicode text and 15 a file list)
// and the formats registered by name (numbers above 0xC000, the same number
// for the same name within the process): the private formats of AddFormat,
// which travel as the MIME type "application/x-quillmark-" followed by the
// name, and any other MIME type met on the clipboard, registered under
// that type.
//
// Every format reads and writes as bytes: text (1) as Windows-1252 bytes
// ending in a null byte, Unicode text (13) as UTF-16 (little-endian) ending
// in a null character, a file list (15) as a file-drop block (a 20-byte
// header, then the paths, each ending in a null character, and one more).
//
// An instance holds the clipboard between ClipboardOpen and ClipboardClose
// for an owner (any non-null identity of the window or object that works
// with it); one instance at a time may hold it. Reading a format's data and
// every write need the clipboard held (else error 1570). Writing: ClearClipboard,
// then SetBinaryData / SetTextData / SetFileList for each format; what was
// written is what the instance reads while it holds the clipboard, and
// ClipboardClose hands it to the system clipboard at once.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class QMimeData;

namespace Quillmark5 {

class CustomClipboard {
public:
    static constexpr int32_t kText = 1;
    static constexpr int32_t kUnicodeText = 13;
    static constexpr int32_t kFileList = 15;
    // The class's errors: the object error base plus 1570 and 1571.
    static constexpr int32_t kErrNotOpen = int32_t(0x80040000u + 1570u);
    static constexpr int32_t kErrCannotOpen = int32_t(0x80040000u + 1571u);
    // The file-drop block's header.
    static constexpr int kFileDropHeaderSize = 20;

    CustomClipboard();
    ~CustomClipboard();
    CustomClipboard(const CustomClipboard &) = delete;
    CustomClipboard &operator=(const CustomClipboard &) = delete;

    // Registers a private format; its number above 0xC000, or 0 for an
    // empty name, one that does not make a MIME type (letters, digits, "_",
    // "-", "." only) or when the numbers are used up.
    static int32_t AddFormat(const QString &sName);
    // The display name of a format: the fixed names of 1 to 17 (empty for
    // 6, 16 and 17), else the name it was registered under, else "".
    static QString FormatName(int32_t lFormatId);
    // The MIME type of a format; empty for a format without one.
    static QString MimeTypeOf(int32_t lFormatId);

    // Number of formats on the clipboard now.
    int16_t FormatCount() const;
    // Lists the formats on the clipboard in its order with their names:
    // opens the clipboard for hWndOwner (raising as ClipboardOpen does),
    // and closes it again whatever this instance held before; the count.
    int32_t GetCurrentFormats(const void *hWndOwner);
    // 1-based positions of the last list; outside 1 .. count error 9.
    int32_t GetCurrentFormatID(int32_t lIndex) const;
    QString GetCurrentFormatName(int32_t lIndex) const;
    bool HasCurrentFormat(int32_t lFormatId) const;
    // Lists the formats (GetCurrentFormats) and answers the number of the
    // first whose name is sName exactly; 0 when none.
    int32_t FormatIDForName(const void *hWndOwner, const QString &sName);
    bool IsDataAvailableForFormatName(const void *hWndOwner, const QString &sFormatName);
    // Whether the clipboard offers the format; needs no held clipboard.
    bool IsDataAvailableForFormat(int32_t lFormatId) const;

    // The bytes of a format (a copy); False and empty bytes when absent or
    // empty. Needs the clipboard held.
    bool GetBinaryData(int32_t lFormatId, QByteArray &bData) const;
    // Stores bytes as a format's data; False for empty bytes, a format
    // without a MIME type or bytes that do not make the format (a file-drop
    // block without a path). Needs the clipboard held.
    bool SetBinaryData(int32_t lFormatId, const QByteArray &bData);
    // Text 1: the clipboard's text as Windows-1252 text, "" when there is
    // none; always True and needs no held clipboard. 13: the Unicode text
    // up to its null character. Any other format: its bytes as
    // Windows-1252 text. Those two need the clipboard held and give False,
    // sTextOut unchanged, when there is no data.
    bool GetTextData(int32_t lFormatId, QString &sTextOut) const;
    // The reverse: False for an empty text. 13 stores the text as UTF-16;
    // every other format stores one Windows-1252 byte per character and
    // raises error 6 (overflow) for a character the code page lacks. Needs
    // the clipboard held.
    bool SetTextData(int32_t lFormatId, const QString &sText);

    // The paths of the file list (15); False when there is none or it is
    // empty. Needs the clipboard held.
    bool GetFileList(QStringList &sFiles, int16_t &iFileCount) const;
    // Stores the paths as the file list, in Windows-1252 when every path
    // fits the code page, else as UTF-16 (the header's wide flag set).
    // Needs the clipboard held.
    bool SetFileList(const QStringList &sFiles);

    // Starts a new content: what was on the clipboard goes. Needs the
    // clipboard held.
    void ClearClipboard();
    void ClipboardClose();
    // Holds the clipboard for hWndOwner; when another instance holds it,
    // raises error 1571 and stays closed.
    bool ClipboardOpen(const void *hWndOwner);
    // Whether this instance holds the clipboard (open for a non-null owner).
    bool IsOpen() const { return open_ && owner_ != nullptr; }

    // The same reads on data that did not come from the clipboard (a drop).
    static bool HasFormat(const QMimeData *data, int32_t lFormatId);
    static QByteArray BinaryData(const QMimeData *data, int32_t lFormatId);

    // The file-drop block of paths, and its paths back (empty for a block
    // that is too short, points outside itself or names no path).
    static QByteArray FileDropBlock(const QStringList &paths);
    static QStringList FileDropPaths(const QByteArray &block);

private:
    void CheckClipboardOpen() const;
    const QMimeData *Data() const;
    static std::vector<int32_t> FormatsOn(const QMimeData *data);

    bool open_ = false;
    const void *owner_ = nullptr;
    std::unique_ptr<QMimeData> pending_;
    std::vector<int32_t> formatIds_;
    QStringList formatNames_;
};

} // namespace Quillmark5
