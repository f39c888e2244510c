// The program's clipboard class over QClipboard. Formats are numbered as
// the label files and peers know them: 1 text, 13 Unicode text, and the
// private formats registered by name with AddFormat (numbers above 0xC000,
// the same number for the same name within the process). A private format
// travels as the MIME type "application/x-quillmark-" followed by its name.
//
// Writing: ClipboardOpen, ClearClipboard, then SetBinaryData / SetTextData
// for each format; ClipboardClose hands everything written to the system
// clipboard at once. Reading needs no open clipboard.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

class QMimeData;

namespace Quillmark5 {

class CustomClipboard {
public:
    static constexpr int32_t kText = 1;
    static constexpr int32_t kUnicodeText = 13;

    CustomClipboard();
    ~CustomClipboard();
    CustomClipboard(const CustomClipboard &) = delete;
    CustomClipboard &operator=(const CustomClipboard &) = delete;

    // Registers a private format; 0 for an empty name or one that does not
    // make a MIME type (letters, digits, "_", "-", "." only).
    static int32_t AddFormat(const QString &sName);
    // The MIME type of a format; empty for an unknown number.
    static QString MimeTypeOf(int32_t lFormatId);

    bool ClipboardOpen();
    void ClipboardClose();
    // Starts a new content: what was on the clipboard goes when it is closed.
    void ClearClipboard();

    bool IsDataAvailableForFormat(int32_t lFormatId) const;
    // The bytes of a format; False (and empty bytes) when absent or empty.
    bool GetBinaryData(int32_t lFormatId, QByteArray &bData) const;
    bool SetBinaryData(int32_t lFormatId, const QByteArray &bData);
    // Text of format 1 or 13; False, sTextOut unchanged, when there is none.
    bool GetTextData(int32_t lFormatId, QString &sTextOut) const;
    // False for an empty text.
    bool SetTextData(int32_t lFormatId, const QString &sText);

    // The same reads on data that did not come from the clipboard (a drop).
    static bool HasFormat(const QMimeData *data, int32_t lFormatId);
    static QByteArray BinaryData(const QMimeData *data, int32_t lFormatId);

private:
    bool open_ = false;
    std::unique_ptr<QMimeData> pending_;
};

} // namespace Quillmark5
