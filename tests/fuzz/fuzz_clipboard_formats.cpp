// What the main program takes from the clipboard and from a drop, over any
// bytes on the system clipboard: the active-text box's paste (its private
// format first, then text), the clipboard as a delimited-text data source,
// and the label view's judgement of a dropped file list. The first byte
// chooses the formats offered and the data source's switches; the rest is
// the data of every format offered, and is read as a file-drop block too.
// The program reads no picture from the clipboard, so none is offered.
#include "app/datasource/DataSource.h"
#include "app/editors/activetext/ActiveTextBox.h"
#include "app/editors/activetext/ActiveTextChunks.h"
#include "app/editors/activetext/CustomClipboard.h"
#include "app/session/DroppedFiles.h"
#include "platform/RecordFilter.h"

#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <cstddef>
#include <cstdint>

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

enum Offer : uint8_t {
    kOfferPrivate = 1,
    kOfferText = 2,
    kOfferUris = 4,
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the fuzzer ends the process at any point.
    new QApplication(*argc, *argv);
    // A data file the seeds drop, so that an accepted drop is reachable.
    QFile drop(QStringLiteral("/tmp/quillmark-fuzz-drop.csv"));
    if (drop.open(QIODevice::WriteOnly))
        drop.write("a,b\r\n1,2\r\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace Quillmark5;
    if (size < 1 || size > (1 << 16))
        return 0;
    const uint8_t flags = data[0];
    const QByteArray payload(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const int32_t privateFormat = CustomClipboard::AddFormat(ActiveTextFormatName());
    auto *offered = new QMimeData;
    if (flags & kOfferPrivate)
        offered->setData(CustomClipboard::MimeTypeOf(privateFormat), payload);
    if (flags & kOfferText)
        offered->setData(QStringLiteral("text/plain"), payload);
    if (flags & kOfferUris)
        offered->setData(QStringLiteral("text/uri-list"), payload);
    QApplication::clipboard()->setMimeData(offered);
    const QMimeData *onClipboard = QApplication::clipboard()->mimeData();
    Check(onClipboard != nullptr);

    // The active-text box: a paste of the private format inserts only valid
    // chunks, a refused one falls back to the text (a list of addresses
    // is text too).
    {
        ActiveTextBox box;
        (void)box.canInsertFromMimeData(onClipboard);
        box.Paste();
        std::shared_ptr<kvLabelPrinter5::RtfStringExs> content;
        if (box.GetRtfExCollection(content, false, true) && content) {
            for (const auto &chunk : *content)
                Check(chunk->ExStringType() >= 0 && chunk->ExStringType() <= 3);
        }
        if (!(flags & (kOfferPrivate | kOfferText | kOfferUris)))
            Check(box.TextLength() == 0);
    }

    // The clipboard's text as a data source.
    {
        static const char *const delimiters[] = {",", ";", "\t", "|", "ab"};
        cDataSource source;
        bool success = false;
        QString why;
        const auto rs = source.RsClipboard(flags & 8, QString::fromLatin1(delimiters[(flags >> 4) % 5]), success,
                                           true, (flags & 0x80) ? QStringLiteral("F1") : QString(), false, why);
        if (success) {
            Check(rs != nullptr);
            const auto &fields = rs->Fields();
            Check(fields.Count() >= 2 && fields.Item(fields.Count() - 1).Name() == platform::PrintMarkFieldName());
        } else {
            Check(rs == nullptr);
        }
    }

    // The clipboard class: the formats listed, the file list read, and the
    // bytes taken as a file-drop block.
    {
        CustomClipboard clipboard;
        const int32_t count = clipboard.GetCurrentFormats(&flags);
        for (int32_t i = 1; i <= count; ++i)
            Check(clipboard.GetCurrentFormatID(i) > 0);
        clipboard.ClipboardOpen(&flags);
        QStringList files;
        int16_t fileCount = 0;
        if (clipboard.GetFileList(files, fileCount))
            Check(fileCount == files.size() && fileCount > 0);
        for (const QString &path : CustomClipboard::FileDropPaths(payload))
            Check(!path.isEmpty() && !path.contains(QChar(0)));
        clipboard.ClipboardClose();
    }

    // A drop on the label view.
    const DroppedFile dropped = ReadDroppedFile(onClipboard);
    if (dropped.kind != DropKind::Refused) {
        Check(!dropped.file.isEmpty() && QFileInfo::exists(dropped.file));
        Check(dropped.extension == dropped.extension.toLower() && !dropped.extension.isEmpty());
        Check((dropped.kind == DropKind::DataFile) == (dropped.connectionType != 0));
    }
    QApplication::clipboard()->clear();
    return 0;
}
