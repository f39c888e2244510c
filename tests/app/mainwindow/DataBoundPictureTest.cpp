// Pictures taken from data fields: the OLE-object reader over hostile bytes,
// and graphics bound to binary and path fields, rendered by the engine.
#include "app/merge/DataBoundPicture.h"
#include "app/mainwindow/MergeFixture.h"
#include "app/mainwindow/OleObjectBytes.h"
#include "app/merge/OleObjectPicture.h"
#include "engine/print/PrintTestSupport.h"
#include "platform/MemoryBudget.h"

#include <QFile>
#include <sys/stat.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using namespace QuillmarkTest;
using Quillmark5::ExtractFieldPicture;
using Quillmark5::FieldPictureKind;
using Quillmark5::MaxFieldPictureBytes;

namespace {

// A small machine's budget, so that the largest picture a field may name is
// a few megabytes here.
struct SmallBudget {
    SmallBudget() { platform::SetMemoryBudget(int64_t(2) << 20); }
    ~SmallBudget() { platform::SetMemoryBudget(0); }
};

QByteArray Padded(QByteArray bytes, qsizetype size)
{
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

// Writes a file into the folder; its path.
QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
}

} // namespace

TEST(OleObjectPicture, FindsThePictureAndRefusesWhatDoesNotHoldTogether)
{
    SmallBudget small;
    const qsizetype most = MaxFieldPictureBytes();
    ASSERT_EQ(most, (int64_t(2) << 20) / Quillmark5::kFieldPictureBytesPerByte);
    const QByteArray png = PictureFile(Qt::red, "PNG");
    const QByteArray bmp = PictureFile(Qt::green, "BMP");
    QByteArray brushNearEnd = QByteArray(488, 'x') + OleObject("PBrush", bmp, uint32_t(bmp.size()));
    QByteArray packageNoNul = DatabaseHeader("Package", "Package") + OleObject("Package", QByteArray(40, 'a'), 40);
    QByteArray packageCut = PackageField(png).left(DatabaseHeader("Package", "Package").size() + 60);
    struct Case {
        const char *what;
        QByteArray value;
        FieldPictureKind kind;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"plain PNG", png, FieldPictureKind::PlainBytes, png},
        {"PBrush", PBrushField(bmp), FieldPictureKind::PBrush, bmp},
        {"PBrush with data after it", PBrushField(bmp) + "trailer", FieldPictureKind::PBrush, bmp},
        {"Package", PackageField(png), FieldPictureKind::Package, png},
        {"class names only in the database header", DatabaseHeader("Package", "Package") + png,
         FieldPictureKind::PlainBytes, DatabaseHeader("Package", "Package") + png},
        {"PBrush of length 0", PBrushField(bmp, 0), FieldPictureKind::Unreadable, {}},
        {"PBrush of length 4 GiB - 1", PBrushField(bmp, 0xFFFFFFFFu), FieldPictureKind::Unreadable, {}},
        {"PBrush one byte longer than the value", PBrushField(bmp, uint32_t(bmp.size() + 1)),
         FieldPictureKind::Unreadable, {}},
        {"PBrush above the budget", PBrushField(Padded(bmp, most - 100), uint32_t(most + 1)),
         FieldPictureKind::Unreadable, {}},
        {"PBrush cut inside its header", PBrushField(bmp).left(DatabaseHeader("Bitmap Image", "Paint.Picture").size() + 25),
         FieldPictureKind::Unreadable, {}},
        {"PBrush length beyond the first 512 bytes", brushNearEnd, FieldPictureKind::Unreadable, {}},
        {"Package of length 0", PackageField(png, 0), FieldPictureKind::Unreadable, {}},
        {"Package of length 2 GiB", PackageField(png, 0x80000000u), FieldPictureKind::Unreadable, {}},
        {"Package one byte longer than the value", PackageField(png, uint32_t(png.size() + 1)),
         FieldPictureKind::Unreadable, {}},
        {"Package without terminators", packageNoNul, FieldPictureKind::Unreadable, {}},
        {"Package cut after its paths", packageCut, FieldPictureKind::Unreadable, {}},
        {"empty", QByteArray(), FieldPictureKind::Unreadable, {}},
        {"the budget + 1", Padded(png, most + 1), FieldPictureKind::Unreadable, {}},
    };
    for (const Case &k : cases) {
        const auto got = ExtractFieldPicture(k.value);
        EXPECT_EQ(got.kind, k.kind) << k.what;
        EXPECT_EQ(got.bytes, k.bytes) << k.what;
    }
    // Every cut of a valid object is read without reading past its end.
    for (const QByteArray &whole : {PBrushField(bmp), PackageField(png)})
        for (qsizetype n = 0; n < whole.size(); ++n)
            ExtractFieldPicture(whole.left(n));
}

// Picture files named by a field: regular files of 1 byte up to what the
// memory budget lets one picture file be, never a FIFO (which would block),
// a folder or a device.
TEST(DataBoundPicture, PictureFilesAreRegularAndWithinTheBudget)
{
    QTemporaryDir dir;
    SmallBudget small;
    const qsizetype most = MaxFieldPictureBytes();
    const QByteArray png = PictureFile(Qt::red, "PNG");
    auto write = [&](const QString &name, const QByteArray &bytes) { return WriteFile(dir, name, bytes); };
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    struct Case {
        QString path;
        bool read;
    };
    const Case cases[] = {
        {write(QStringLiteral("exact.png"), Padded(png, most)), true},
        {write(QStringLiteral("one.bin"), "x"), true},
        {write(QStringLiteral("big.png"), Padded(png, most + 1)), false},
        {write(QStringLiteral("empty.png"), {}), false},
        {fifo, false},
        {dir.filePath(QStringLiteral("folder")), false},
        {dir.filePath(QStringLiteral("missing.png")), false},
        {QStringLiteral("/dev/zero"), false},
        {QStringLiteral("/proc/self/status"), false},
        {QString(), false},
    };
    for (const Case &k : cases) {
        QByteArray bytes("old");
        EXPECT_EQ(Quillmark5::ReadFieldPictureFile(k.path, bytes), k.read) << k.path.toStdString();
        EXPECT_EQ(bytes.isEmpty(), !k.read) << k.path.toStdString();
    }
}

// A photograph of a few megabytes, as a camera or a telephone makes them,
// is read on any machine the program runs on: the bound is the machine's,
// not a fixed size.
TEST(DataBoundPicture, APhotographOfSomeMegabytesIsRead)
{
    QTemporaryDir dir;
    const QByteArray photo = Padded(PictureFile(Qt::red, "JPEG"), 6 << 20);
    QByteArray bytes;
    EXPECT_TRUE(Quillmark5::ReadFieldPictureFile(WriteFile(dir, QStringLiteral("photo.jpg"), photo), bytes));
    EXPECT_EQ(bytes, photo);
    EXPECT_EQ(ExtractFieldPicture(photo).bytes, photo);
}

namespace {

struct Seen {
    bool cancel = false;
    bool picture = false;
    QColor colour;
};

} // namespace

// Graphics bound to a binary field and to a path field, over the labels of
// a group: a plain PNG, a PBrush and a Package object, Null, a field of
// exactly the largest size and one byte more; paths to a good file, a FIFO,
// a folder, a 0-byte file, a file one byte above the largest and nothing. A label without a
// record, and a graphic without a field name, are not drawn.
TEST_F(MergeTest, GraphicsShowThePictureOfTheirRecord)
{
    SmallBudget small;
    const qsizetype most = MaxFieldPictureBytes();
    const QByteArray red = PictureFile(Qt::red, "PNG");
    const QByteArray green = PictureFile(Qt::green, "BMP");
    const QByteArray blue = PictureFile(Qt::blue, "PNG");
    auto write = [&](const QString &name, const QByteArray &bytes) { return WriteFile(dir_, name, bytes); };
    const QString good = write(QStringLiteral("good.png"), Padded(blue, most));
    const QString fifo = dir_.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    QDir(dir_.path()).mkdir(QStringLiteral("folder"));
    const QString empty = write(QStringLiteral("empty.png"), {});
    const QString big = write(QStringLiteral("big.png"), Padded(blue, most + 1));

    auto rs = Records({{QStringLiteral("Picture"), platform::adLongVarBinary}, {QStringLiteral("Path"), platform::adVarWChar}},
                      {{red, good},
                       {PBrushField(green), fifo},
                       {PackageField(blue), dir_.filePath(QStringLiteral("folder"))},
                       {QVariant(), empty},
                       {Padded(red, most), big},
                       {Padded(red, most + 1), QVariant()},
                       {red, dir_.filePath(QStringLiteral("missing.png"))}});
    auto group = c_->LabelGroups()->Add(8);
    Bind(group, rs);
    auto add = [&](const QString &name, const QString &field, float left) {
        auto g = group->Graphics()->Add(kvOTRectangle, 0xFFFFFF, kvBS_Transparent, 0, kvBS_Transparent, 0, 0, nullptr,
                                        kvPA_Stretch, left, 2, 20, 20);
        g->SetName(name);
        g->SetDataField(field);
        g->SetDataMode(2);
        return g;
    };
    add(QStringLiteral("binary"), QStringLiteral("Picture"), 2);
    add(QStringLiteral("path"), QStringLiteral("Path"), 30);
    add(QStringLiteral("unnamed"), QString(), 2);
    c_->UpdatePageCount();

    std::map<std::pair<QString, int32_t>, Seen> seen;
    auto after = c_->RenderBeforeGraphic.Connect([&](const std::shared_ptr<Graphic> &g, int32_t, int16_t, int16_t,
                                                     int32_t n, LabelPrinterRenderingProcess, bool &cancel) {
        Seen s;
        s.cancel = cancel;
        s.picture = g->ImagePlus()->HasPicture();
        const QImage image = g->ImagePlus()->GetDrawImage().image;
        if (!image.isNull())
            s.colour = image.pixelColor(image.width() / 2, image.height() / 2);
        seen[{g->Name(), n}] = s;
    });
    const int redraws = c_->RedrawCount();
    messages_->Answer(Quillmark5::MrOk);
    const QString pdf = PrintToPdf();
    printtest::ExpectQpdfClean(pdf);
    EXPECT_EQ(c_->RedrawCount(), redraws);
    // The paths that name no picture file it can read are told after the
    // job, with the graphic and its field.
    ASSERT_EQ(messages_->shown.size(), 1u);
    const QString told = messages_->shown[0].text;
    EXPECT_TRUE(told.contains(QLatin1String("\"path\"")) && told.contains(QLatin1String("field \"Path\"")) &&
                told.contains(dir_.filePath(QStringLiteral("missing.png"))))
        << told.toStdString();

    struct Expect {
        int32_t label;
        QColor binary; // invalid: no picture
        QColor path;
    };
    const Expect expected[] = {
        {1, Qt::red, Qt::blue}, {2, Qt::green, {}}, {3, Qt::blue, {}},    {4, {}, {}},
        {5, Qt::red, {}},       {6, {}, {}},        {7, Qt::red, {}},
    };
    for (const Expect &e : expected) {
        for (const auto &[name, colour] : {std::pair{QStringLiteral("binary"), e.binary}, {QStringLiteral("path"), e.path}}) {
            const Seen s = seen[{name, e.label}];
            EXPECT_FALSE(s.cancel) << name.toStdString() << " " << e.label;
            EXPECT_EQ(s.picture, colour.isValid()) << name.toStdString() << " " << e.label;
            if (colour.isValid()) {
                EXPECT_EQ(s.colour.rgb(), colour.rgb()) << name.toStdString() << " " << e.label;
            }
        }
        const Seen unnamed = seen[{QStringLiteral("unnamed"), e.label}];
        EXPECT_TRUE(unnamed.cancel) << e.label;
    }
    // The eighth label has no record: none of the graphics is drawn.
    for (const QString &name : {QStringLiteral("binary"), QStringLiteral("path"), QStringLiteral("unnamed")})
    {
        const Seen s = seen[{name, 8}];
        EXPECT_TRUE(s.cancel) << name.toStdString();
    }

    // The label's picture shows the record's picture where the graphic is.
    const auto label = group->GetPicture(1, 1, 1, 96);
    ASSERT_TRUE(label);
    const QImage image = label->Image();
    const double px = 96 / 25.4;
    EXPECT_EQ(image.pixelColor(int(12 * px), int(12 * px)).rgb(), QColor(Qt::red).rgb());
    EXPECT_EQ(image.pixelColor(int(40 * px), int(12 * px)).rgb(), QColor(Qt::blue).rgb());
}

} // namespace KV_UNITY_ID
