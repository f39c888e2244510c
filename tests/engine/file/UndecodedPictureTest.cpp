// A picture that a label file holds and this machine cannot decode is the
// user's all the same: the job keeps its bytes exactly as they were read
// and every save, after edits of the job elsewhere and undo, writes them
// back unchanged; the picture is not drawn and says why. A picture beyond
// the memory budget refuses the load and names the file.
#include "engine/file/UndoHistory.h"
#include "engine/model/Geometrics.h"
#include "platform/ComError.h"
#include "platform/MemoryBudget.h"

#include "support/UndecodedPictureJob.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

struct SmallMachine {
    SmallMachine() { platform::SetMemoryBudget(int64_t(256) << 20); }
    ~SmallMachine() { platform::SetMemoryBudget(0); }
};

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The stored entry of a byte array as the file holds it: kind, length, bytes.
QByteArray StoredEntry(const QByteArray &bytes)
{
    return QByteArray(1, '\x0A') + kvtest::LittleEndian32(uint32_t(bytes.size())) + bytes;
}

// The entries that hold the picture's bytes: the stream form, and the file
// bytes beside it for what the picture loader does not read.
QList<QByteArray> PictureEntries(const QByteArray &bytes)
{
    QList<QByteArray> entries{
        StoredEntry(platform::PictureStream::Write(platform::Picture::kPicTypeBitmap, bytes))};
    const QByteArray placeholderFormat = platform::DetectImageFormat(kvtest::PlaceholderFor(bytes));
    if (placeholderFormat == "png")
        entries.append(StoredEntry(bytes));
    return entries;
}

std::shared_ptr<Graphic> PictureGraphic(LabelPrinter &control)
{
    const auto group = control.LabelGroups()->Item(1);
    if (!group || group->Graphics()->Count() != 1)
        return nullptr;
    const auto graphic = group->Graphics()->Item(1);
    return graphic->Name() == QLatin1String(kvtest::kPictureGraphicName) ? graphic : nullptr;
}

} // namespace

TEST(UndecodedPicture, ItsBytesAreSavedUnchangedAfterEditsAndUndo)
{
    const SmallMachine budget;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int n = 0;
    for (const auto &p : kvtest::UndecodablePictures()) {
        SCOPED_TRACE(p.what);
        const QString path = dir.filePath(QStringLiteral("job%1.lpa").arg(++n));
        ASSERT_TRUE(kvtest::WriteJobWithPicture(path, p.bytes));
        for (const QByteArray &entry : PictureEntries(p.bytes))
            ASSERT_TRUE(FileBytes(path).contains(entry)) << "the file holds the picture's bytes";

        auto control = LabelPrinter::Create();
        control->InitProperties();
        control->SetScreenUpdate(false);
        if (p.why == kvtest::Undecodable::TooLarge) {
            // Beyond the budget: the load is refused, naming the file.
            try {
                control->Load(QVariant(path));
                ADD_FAILURE() << "loaded";
            } catch (const platform::ComError &e) {
                EXPECT_TRUE(e.Description().contains(path)) << e.Description().toStdString();
                EXPECT_TRUE(e.Description().contains(QStringLiteral("memory"))) << e.Description().toStdString();
            }
            continue;
        }
        ASSERT_NE(control->Load(QVariant(path)), 0);
        const auto graphic = PictureGraphic(*control);
        ASSERT_TRUE(graphic);
        const auto image = graphic->ImagePlus();
        EXPECT_NE(int(image->UndecodedFailure()), int(platform::PictureDecodeFailure::None));
        EXPECT_FALSE(image->HasPicture()) << "not drawn";
        EXPECT_EQ(image->Picture(), nullptr);
        EXPECT_FALSE(image->GetDrawImage().HasImage());

        // Edits of the job elsewhere, a nudge of the graphic itself, and an
        // undo of one of them (the history's snapshots carry the bytes too).
        const auto undo = control->UndoRedo();
        undo->Reset();
        control->LabelGroups()->Item(1)->Texts()->Item(1)->Geometrics()->SetPhysicalL(12.5f);
        undo->SaveState();
        graphic->Geometrics()->SetPhysicalT(graphic->Geometrics()->PhysicalT() + 0.5f);
        undo->SaveState();
        graphic->Geometrics()->SetPhysicalL(graphic->Geometrics()->PhysicalL() + 1.0f);
        undo->SaveState();
        undo->Undo();

        const QString saved = dir.filePath(QStringLiteral("saved%1.lpa").arg(n));
        QVariant target(saved);
        ASSERT_NE(control->Save(target, kvFT_Layout | kvFT_Labels), 0);
        for (const QByteArray &entry : PictureEntries(p.bytes))
            EXPECT_TRUE(FileBytes(saved).contains(entry)) << "the saved file holds the picture's bytes unchanged";

        // Read again, the saved job keeps them all the same.
        auto again = LabelPrinter::Create();
        again->InitProperties();
        again->SetScreenUpdate(false);
        ASSERT_NE(again->Load(QVariant(saved)), 0);
        ASSERT_TRUE(PictureGraphic(*again));
        const auto kept = PictureGraphic(*again)->ImagePlus();
        EXPECT_EQ(kept->ImageData(), platform::PictureStream::Write(platform::Picture::kPicTypeBitmap, p.bytes));
        EXPECT_EQ(kept->GdipSourceStream(), PictureEntries(p.bytes).size() > 1 ? p.bytes : QByteArray());
        EXPECT_EQ(int(kept->UndecodedFailure()), int(image->UndecodedFailure()));
    }
}

// A new picture loaded in place of one kept undecoded replaces it, and
// clearing the picture drops the bytes: what the user does to the picture
// still counts.
TEST(UndecodedPicture, ALoadOrAClearReplacesTheBytesKept)
{
    ImagePlus image;
    const QByteArray damaged = kvtest::CutShort(kvtest::Encode(kvtest::QuadrantImage(), "bmp"), 0.5);
    image.KeepUndecoded(kvIP_LegacyGdi, platform::PictureStream::Write(platform::Picture::kPicTypeBitmap, damaged),
                        QByteArray(), platform::PictureDecodeFailure::Damaged);
    EXPECT_FALSE(image.ImageData().isEmpty());
    ASSERT_TRUE(image.LoadFromBytes(kvtest::Encode(kvtest::QuadrantImage(), "png")));
    EXPECT_TRUE(image.HasPicture());
    EXPECT_EQ(int(image.UndecodedFailure()), int(platform::PictureDecodeFailure::None));
    image.KeepUndecoded(kvIP_LegacyGdi, damaged, QByteArray(), platform::PictureDecodeFailure::Damaged);
    image.ClearPicture();
    EXPECT_TRUE(image.ImageData().isEmpty());
    EXPECT_EQ(int(image.UndecodedFailure()), int(platform::PictureDecodeFailure::None));
}

} // namespace KV_UNITY_ID
