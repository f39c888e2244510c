// The clip-art picker over the library the build draws, and over
// containers rearranged or damaged from it: the hit test of the sheet, the
// choice by OK and double-click, categories whose records lie apart or whose
// sheet comes first, and what a damaged container leaves.
#include "app/support/ScriptedMessageSeam.h"
#include "app/support/SettingsSandbox.h"

#include "app/dialogs/clipart/ClipArtLibrary.h"
#include "app/dialogs/clipart/ClipArtPicker.h"
#include "app/editors/IEditor.h"
#include "app/mainwindow/MainWindow.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/TextTable.h"
#include "platform/OleColor.h"
#include "platform/Picture.h"
#include "platform/RecordSet.h"

#include <QApplication>
#include <QBuffer>
#include <QPointer>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

namespace {

using namespace Quillmark5;
using QuillmarkTest::MessageSeamScope;

struct Record {
    QVariant category;
    QVariant langId;
    QVariant image;
    QVariant width;
    QVariant height;
};

std::vector<Record> ReadRecords(const QByteArray &bytes)
{
    platform::RecordSet table;
    table.OpenFromBytes(bytes);
    std::vector<Record> records;
    for (table.MoveFirst(); !table.IsEOF(); table.MoveNext())
        records.push_back({table.Value(0), table.Value(1), table.Value(2), table.Value(3), table.Value(4)});
    return records;
}

QByteArray WriteRecords(const std::vector<Record> &records, platform::DataTypeEnum langIdType = platform::adInteger,
                        bool withHeight = true)
{
    platform::RecordSet table;
    table.Fields().Append(QStringLiteral("category"), platform::adVarWChar, 50);
    table.Fields().Append(QStringLiteral("cat_langid"), langIdType, langIdType == platform::adVarWChar ? 20 : 0);
    table.Fields().Append(QStringLiteral("image"), platform::adLongVarBinary);
    table.Fields().Append(QStringLiteral("width"), platform::adInteger);
    if (withHeight)
        table.Fields().Append(QStringLiteral("height"), platform::adInteger);
    table.Open();
    for (const Record &r : records) {
        QVariantList values{r.category, r.langId, r.image, r.width};
        if (withHeight)
            values << r.height;
        table.AddNew(values);
    }
    return table.SaveToBytes();
}

bool IsSheet(const Record &r)
{
    return r.category.toString() == QLatin1String("thumbnails");
}

// The records of one category of the program's library: pictures, sheet.
std::vector<Record> CategoryRecords(const std::vector<Record> &all, int32_t id, bool sheet)
{
    std::vector<Record> out;
    for (const Record &r : all)
        if (r.langId.toInt() == id && IsSheet(r) == sheet)
            out.push_back(r);
    return out;
}

QByteArray Png(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QPoint Centre(int32_t item)
{
    return ClipArtBox(item).center();
}

class ClipArtPickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
        SetLanguageIndex(kEnglish);
        program_ = ClipArtPicker::ProgramLibrary();
        ASSERT_FALSE(program_.isEmpty()) << "the build compiles the library in";
        records_ = ReadRecords(program_);
    }

    // A picker over bytes, loaded and shown (not modally) so that its
    // first activation has chosen the first category.
    std::unique_ptr<ClipArtPicker> Shown(const QByteArray &bytes)
    {
        auto picker = std::make_unique<ClipArtPicker>([bytes] { return bytes; });
        EXPECT_TRUE(picker->Load());
        picker->show();
        QApplication::processEvents();
        return picker;
    }

    static void Click(ClipArtPicker &picker, QPoint at)
    {
        QTest::mouseClick(picker.Sheet(), Qt::LeftButton, Qt::NoModifier, at);
    }

    QByteArray program_;
    std::vector<Record> records_;
};

TEST_F(ClipArtPickerTest, TheGeneratedLibraryPassesTheLoaderAndMatchesItsSheets)
{
    const ClipArtLibrary library = ClipArtLibrary::ReadBytes(program_, GetText);
    QStringList names;
    for (const ClipArtCategory &c : library.Categories())
        names << c.name;
    EXPECT_EQ(names, (QStringList{"Arrows", "Food", "Frames", "Office", "Signs", "Transport"}));

    for (const ClipArtCategory &category : library.Categories()) {
        SCOPED_TRACE(category.name.toStdString());
        EXPECT_GE(category.id, 120001);
        EXPECT_LE(category.id, 120006);
        ASSERT_EQ(category.sheetCount, 1);
        const QImage sheet = ClipArtSheetImage(category);
        ASSERT_FALSE(sheet.isNull());
        const int rows = (static_cast<int>(category.items.size()) + 4) / 5;
        EXPECT_EQ(sheet.width(), kClipArtSheetWidth);
        EXPECT_EQ(sheet.height(), rows * kClipArtCellPitch);
        EXPECT_EQ(category.sheetHeight, sheet.height());
        for (size_t k = 0; k < category.items.size(); ++k) {
            const ClipArtItem &item = category.items[k];
            QByteArray format;
            const QImage picture = platform::DecodeImageBytes(item.image, &format);
            ASSERT_FALSE(picture.isNull());
            EXPECT_EQ(format, "png");
            EXPECT_EQ(item.toolTip, QStringLiteral("%1 x %2 pix").arg(picture.width()).arg(picture.height()));
            // The thumbnail lies inside its box: the gaps around it stay
            // white and the box holds ink.
            const QRect box = ClipArtBox(static_cast<int32_t>(k + 1));
            bool ink = false;
            for (int y = box.top(); y <= box.bottom() && !ink; ++y)
                for (int x = box.left(); x <= box.right() && !ink; ++x)
                    ink = sheet.pixel(x, y) != qRgb(255, 255, 255);
            EXPECT_TRUE(ink) << "item " << k + 1;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                EXPECT_EQ(sheet.pixel(box.left() - 1, y), qRgb(255, 255, 255));
                EXPECT_EQ(sheet.pixel(box.right() + 1, y), qRgb(255, 255, 255));
            }
        }
    }
}

TEST(ClipArtHitTest, BoxesGapsAndColumns)
{
    struct Case {
        QPointF at;
        int32_t count;
        int32_t item;
    };
    const Case cases[] = {
        {{4, 4}, 10, 1},      {{100, 100}, 10, 1},  {{3, 50}, 10, 0},     {{101, 50}, 10, 0},
        {{103, 50}, 10, 0},   {{108, 4}, 10, 2},    {{50, 102}, 10, 0},   {{420, 50}, 10, 5},
        {{520, 50}, 10, 0},   {{525, 50}, 10, 0},   {{530, 50}, 10, 0},   {{50, 160}, 10, 6},
        {{160, 160}, 6, 0},   {{160, 160}, 7, 7},   {{50, 50}, 0, 0},     {{-50, 50}, 10, 0},
        {{50, -50}, 10, 0},   {{50, 104 * 400 + 50}, 5000, 2001},          {{3.6, 50}, 10, 1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ClipArtHitTest(c.at, c.count), c.item) << c.at.x() << "," << c.at.y() << " of " << c.count;
    }
    EXPECT_TRUE(ClipArtInAnyBox({160, 160}));
    EXPECT_FALSE(ClipArtInAnyBox({530, 50}));
}

TEST_F(ClipArtPickerTest, GapsAndPastTheFifthColumnSelectNothingAndADoubleClickThereStays)
{
    MessageSeamScope messages;
    auto picker = Shown(program_);
    ClipArtSheet *sheet = picker->Sheet();
    ASSERT_TRUE(sheet->isVisible());
    ASSERT_EQ(picker->CategoryBox()->currentText(), QStringLiteral("Arrows"));
    ASSERT_GE(sheet->width(), 522) << "the sheet reaches past the fifth column";

    Click(*picker, Centre(3));
    EXPECT_EQ(sheet->SelectedItem(), 3);
    EXPECT_TRUE(sheet->HitFlag());
    for (const QPoint gap : {QPoint(102, 50), QPoint(50, 2), QPoint(521, 50), QPoint(150, 103)}) {
        Click(*picker, gap);
        EXPECT_FALSE(sheet->HitFlag()) << gap.x() << "," << gap.y();
        EXPECT_EQ(sheet->SelectedItem(), 3) << "the selection stays";
        QTest::mouseDClick(sheet, Qt::LeftButton, Qt::NoModifier, gap);
        EXPECT_TRUE(picker->isVisible()) << "a double-click in a gap does not choose";
        EXPECT_FALSE(picker->Success());
    }
    // Past the last item: nothing, and never the sheet record.
    const int32_t count = sheet->ItemCount();
    ASSERT_EQ(count, 12);
    QTest::mouseDClick(sheet, Qt::LeftButton, Qt::NoModifier, Centre(count + 1));
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(sheet->SelectedItem(), 3);

    QTest::mouseDClick(sheet, Qt::LeftButton, Qt::NoModifier, Centre(5));
    EXPECT_FALSE(picker->isVisible());
    EXPECT_TRUE(picker->Success());
    EXPECT_EQ(picker->SelectedImage(), CategoryRecords(records_, 120001, false)[4].image.toByteArray());
    EXPECT_TRUE(messages.seam->shown.empty());
}

TEST_F(ClipArtPickerTest, AnotherCategoryPutsTheFrameOnTheFirstCellAndOkReturnsItsFirstPicture)
{
    MessageSeamScope messages;
    auto picker = Shown(program_);
    ClipArtSheet *sheet = picker->Sheet();
    Click(*picker, Centre(7));
    ASSERT_EQ(sheet->SelectedItem(), 7);
    EXPECT_EQ(sheet->FrameRect(), QRect(104 + 2, 104 + 2, 100, 100));

    picker->CategoryBox()->setCurrentIndex(picker->CategoryBox()->findText(QStringLiteral("Office")));
    EXPECT_EQ(sheet->SelectedItem(), 1);
    EXPECT_EQ(sheet->FrameRect(), QRect(2, 2, 100, 100));
    EXPECT_EQ(picker->SheetArea()->verticalScrollBar()->value(), 0);
    QTest::mouseClick(picker->OkButton(), Qt::LeftButton);
    EXPECT_TRUE(picker->Success());
    EXPECT_EQ(picker->SelectedImage(), CategoryRecords(records_, 120004, false).front().image.toByteArray());
}

TEST_F(ClipArtPickerTest, ACategoryInTwoRunsWithItsSheetFirstIsListedOnceAndEveryItemIsItsPicture)
{
    const auto arrows = CategoryRecords(records_, 120001, false);
    const auto signs = CategoryRecords(records_, 120002, false);
    ASSERT_EQ(arrows.size(), 12u);
    std::vector<Record> mixed;
    mixed.push_back(CategoryRecords(records_, 120001, true).front());
    mixed.insert(mixed.end(), arrows.begin(), arrows.begin() + 5);
    mixed.insert(mixed.end(), signs.begin(), signs.end());
    mixed.push_back(CategoryRecords(records_, 120002, true).front());
    mixed.insert(mixed.end(), arrows.begin() + 5, arrows.end());

    MessageSeamScope messages;
    auto picker = Shown(WriteRecords(mixed));
    QComboBox *box = picker->CategoryBox();
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), QStringLiteral("Arrows"));
    EXPECT_EQ(box->itemData(0).toInt(), 120001);
    EXPECT_EQ(box->itemText(1), QStringLiteral("Signs"));

    for (int index = 0; index < 2; ++index) {
        box->setCurrentIndex(index);
        const auto &expected = index == 0 ? arrows : signs;
        ASSERT_EQ(picker->Sheet()->ItemCount(), static_cast<int32_t>(expected.size()));
        for (size_t k = 0; k < expected.size(); ++k) {
            const int32_t item = static_cast<int32_t>(k + 1);
            picker->show();
            Click(*picker, Centre(item));
            ASSERT_TRUE(picker->ChooseSelected()) << "item " << item;
            EXPECT_EQ(picker->SelectedImage(), expected[k].image.toByteArray()) << "item " << item;
        }
        picker->show();
        Click(*picker, Centre(static_cast<int32_t>(expected.size()) + 1));
        EXPECT_FALSE(picker->Sheet()->HitFlag()) << "the cell after the last picture is no item";
    }
    EXPECT_TRUE(messages.seam->shown.empty());
}

TEST_F(ClipArtPickerTest, CancelAfterAnEarlierChoiceGivesTheCallerNothing)
{
    QuillmarkTest::SettingsSandbox sandbox;
    MessageSeamScope messages;
    const auto previous = RegisteredEditorWindows().clipArtPicker;
    RegisterClipArtPicker();
    MainWindow window;
    RegisteredEditorWindows().clipArtPicker = previous;

    const auto act = [](std::function<void(ClipArtPicker &)> step) {
        QTimer::singleShot(0, [step] {
            auto *picker = qobject_cast<ClipArtPicker *>(QApplication::activeModalWidget());
            ASSERT_NE(picker, nullptr);
            step(*picker);
        });
    };
    act([](ClipArtPicker &p) {
        QTest::mouseClick(p.Sheet(), Qt::LeftButton, Qt::NoModifier, Centre(2));
        QTest::keyClick(&p, Qt::Key_Return);
    });
    const QByteArray chosen = window.Dialogs().ShowClipartForm(&window);
    EXPECT_EQ(chosen, CategoryRecords(records_, 120001, false)[1].image.toByteArray());

    act([](ClipArtPicker &p) {
        EXPECT_EQ(p.Sheet()->SelectedItem(), 2) << "kept between showings";
        QTest::mouseClick(p.CancelButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(window.Dialogs().ShowClipartForm(&window).isEmpty());
    act([](ClipArtPicker &p) { QTest::keyClick(&p, Qt::Key_Escape); });
    EXPECT_TRUE(window.Dialogs().ShowClipartForm(&window).isEmpty());
    QPointer<ClipArtPicker> kept;
    act([&kept](ClipArtPicker &p) {
        kept = &p;
        p.close(); // the close box
    });
    EXPECT_TRUE(window.Dialogs().ShowClipartForm(&window).isEmpty());
    EXPECT_FALSE(kept.isNull()) << "closing hides the kept picker, it is not destroyed";
    EXPECT_TRUE(messages.seam->shown.empty());
}

TEST_F(ClipArtPickerTest, TooltipsFollowTheBoxes)
{
    auto picker = Shown(program_);
    ClipArtSheet *sheet = picker->Sheet();
    QTest::mouseMove(sheet, Centre(2));
    EXPECT_EQ(sheet->toolTip(), QStringLiteral("240 x 240 pix"));
    QTest::mouseMove(sheet, Centre(13));
    EXPECT_EQ(sheet->toolTip(), QStringLiteral("240 x 240 pix")) << "past the last item it stays";
    QTest::mouseMove(sheet, QPoint(102, 30));
    EXPECT_EQ(sheet->toolTip(), QString());
    picker->CategoryBox()->setCurrentIndex(picker->CategoryBox()->findText(QStringLiteral("Transport")));
    QTest::mouseMove(sheet, Centre(1));
    EXPECT_EQ(sheet->toolTip(), QStringLiteral("300 x 200 pix"));
}

TEST_F(ClipArtPickerTest, TheWheelScrollsByLinesWithOrWithoutCtrl)
{
    // One category of 40 small pictures: a sheet of 8 rows.
    std::vector<Record> records;
    for (int k = 0; k < 40; ++k)
        records.push_back({"big", 120003, Png(10 + k, 20, Qt::red), 10 + k, 20});
    QImage sheetImage(kClipArtSheetWidth, 8 * kClipArtCellPitch, QImage::Format_RGB32);
    sheetImage.fill(Qt::white);
    QByteArray sheetBytes;
    QBuffer buffer(&sheetBytes);
    buffer.open(QIODevice::WriteOnly);
    sheetImage.save(&buffer, "PNG");
    records.push_back({"thumbnails", 120003, sheetBytes, kClipArtSheetWidth, sheetImage.height()});

    auto picker = Shown(WriteRecords(records));
    QScrollBar *bar = picker->SheetArea()->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_EQ(bar->value(), 0);
    int lines = QApplication::wheelScrollLines();
    if (lines < 1)
        lines = 3;
    const int step = lines * picker->SheetArea()->fontMetrics().height();
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::NoModifier),
                                                  Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        bar->setValue(0);
        const QPoint at = picker->Sheet()->mapTo(picker->SheetArea()->viewport(), Centre(2));
        QWheelEvent down(at, picker->SheetArea()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                         Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(picker->SheetArea()->viewport(), &down);
        EXPECT_EQ(bar->value(), step) << "modifiers " << int(modifiers);
    }

    // A short sheet hides the bar.
    auto small = Shown(program_);
    EXPECT_FALSE(small->SheetArea()->verticalScrollBar()->isVisible());
}

// A category of 2,000 pictures: a sheet of 400 rows, 41,600 pixels tall,
// taller than a window may be. Its last rows are drawn where the scroll bar
// puts them, the keys and the wheel scroll it, and a press on the last
// picture chooses that picture.
TEST_F(ClipArtPickerTest, ACategoryOfTwoThousandPicturesShowsEveryPicture)
{
    constexpr int32_t kItems = 2000;
    constexpr int32_t kRows = kItems / kClipArtColumns;
    std::vector<Record> records;
    for (int32_t k = 0; k < kItems; ++k)
        records.push_back({"many", 120003, Png(8 + k % 40, 8 + k / 40, Qt::red), 8 + k % 40, 8 + k / 40});
    // Each row in a colour of its own, so that a row drawn in the wrong
    // place shows.
    const auto rowColour = [](int32_t row) { return QColor(row % 256, 40 + (row / 256) * 100, 200); };
    QImage sheetImage(kClipArtSheetWidth, kRows * kClipArtCellPitch, QImage::Format_RGB32);
    for (int32_t row = 0; row < kRows; ++row)
        for (int32_t y = 0; y < kClipArtCellPitch; ++y)
            std::fill_n(reinterpret_cast<QRgb *>(sheetImage.scanLine(row * kClipArtCellPitch + y)),
                        kClipArtSheetWidth, rowColour(row).rgb());
    QByteArray sheetBytes;
    QBuffer buffer(&sheetBytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(sheetImage.save(&buffer, "PNG"));
    records.push_back({"thumbnails", 120003, sheetBytes, kClipArtSheetWidth, sheetImage.height()});

    MessageSeamScope messages;
    auto picker = Shown(WriteRecords(records));
    ClipArtSheet *sheet = picker->Sheet();
    ASSERT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->height(), kRows * kClipArtCellPitch);
    EXPECT_EQ(sheet->ItemCount(), kItems);
    QScrollBar *bar = picker->SheetArea()->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());

    // Keys scroll while the sheet has the focus.
    sheet->setFocus();
    QTest::keyClick(sheet, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), bar->pageStep());
    QTest::keyClick(sheet, Qt::Key_Down);
    EXPECT_EQ(bar->value(), bar->pageStep() + bar->singleStep());
    // The wheel, down to the end.
    while (bar->value() < bar->maximum()) {
        const int before = bar->value();
        const QPoint at(10, 10);
        QWheelEvent down(at, picker->SheetArea()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120 * 50),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(picker->SheetArea()->viewport(), &down);
        ASSERT_GT(bar->value(), before);
    }

    // What the frame shows: the last row where it stands.
    QApplication::processEvents();
    const QImage shown = picker->SheetArea()->viewport()->grab().toImage();
    const QPoint last = sheet->mapTo(picker->SheetArea()->viewport(), ClipArtBox(kItems).bottomLeft());
    ASSERT_TRUE(shown.rect().contains(last)) << last.x() << "," << last.y();
    EXPECT_EQ(shown.pixelColor(last + QPoint(1, -1)), rowColour(kRows - 1));
    const QPoint before = sheet->mapTo(picker->SheetArea()->viewport(),
                                       ClipArtBox(kItems - kClipArtColumns).bottomLeft());
    if (shown.rect().contains(before)) {
        EXPECT_EQ(shown.pixelColor(before + QPoint(1, -1)), rowColour(kRows - 2));
    }

    Click(*picker, Centre(kItems));
    EXPECT_EQ(sheet->SelectedItem(), kItems);
    QTest::mouseClick(picker->OkButton(), Qt::LeftButton);
    EXPECT_TRUE(picker->Success());
    EXPECT_EQ(picker->SelectedImage(), records[kItems - 1].image.toByteArray());
    EXPECT_TRUE(messages.seam->shown.empty());
}

TEST_F(ClipArtPickerTest, TheFrameIsInTheHighlightColourWhileTheSheetHasTheFocus)
{
    auto picker = Shown(program_);
    picker->activateWindow();
    picker->Sheet()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(picker->Sheet()->hasFocus());
    EXPECT_EQ(picker->Sheet()->FrameColor(), picker->Sheet()->palette().color(QPalette::Active, QPalette::Highlight));
    picker->CategoryBox()->setFocus();
    EXPECT_EQ(picker->Sheet()->FrameColor(), platform::ToQColor(0x80000013u));
    // The frame is painted where FrameRect says.
    picker->Sheet()->setFocus();
    const QImage shot = picker->Sheet()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(2, 50)), picker->Sheet()->FrameColor());
    EXPECT_EQ(QColor(shot.pixel(5, 50)), picker->Sheet()->FrameColor());
}

// ---------------------------------------------------------------- damaged containers

TEST_F(ClipArtPickerTest, AContainerThatCannotBeReadIsReportedAndGivesNothing)
{
    const auto signs = CategoryRecords(records_, 120002, false);
    struct Case {
        const char *what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"no record set", QByteArray("not a record set at all")},
        {"empty bytes", QByteArray()},
        {"a field missing", WriteRecords(signs, platform::adInteger, false)},
        {"cat_langid as text", WriteRecords({{"signs", "120002", signs[0].image, 240, 240}}, platform::adVarWChar)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MessageSeamScope messages;
        messages.seam->Answer(MrOk);
        ClipArtPicker picker([bytes = c.bytes] { return bytes; });
        picker.ShowModal(nullptr);
        EXPECT_FALSE(picker.Success());
        EXPECT_FALSE(picker.Loaded());
        ASSERT_EQ(messages.seam->shown.size(), 1u);
        EXPECT_TRUE(messages.seam->shown[0].text.startsWith(QStringLiteral("Invalid file format.")))
            << messages.seam->shown[0].text.toStdString();
        EXPECT_EQ(messages.seam->shown[0].style, MbIconStop);
    }
}

TEST_F(ClipArtPickerTest, DamagedRecordsLeaveAnEmptyCategoryOrAMessageNeverAWrongPicture)
{
    const auto signs = CategoryRecords(records_, 120002, false);
    const Record sheet = CategoryRecords(records_, 120002, true).front();
    const auto with = [&](std::function<void(std::vector<Record> &)> change) {
        std::vector<Record> r = signs;
        r.push_back(sheet);
        change(r);
        return WriteRecords(r);
    };
    struct Case {
        const char *what;
        QByteArray bytes;
        bool sheetShown;
    };
    const Case cases[] = {
        {"no sheet", WriteRecords(signs), false},
        {"two sheets", with([&](auto &r) { r.push_back(sheet); }), false},
        {"sheet is no picture", with([](auto &r) { r.back().image = QByteArray("\x89PNG\r\n\x1a\n garbage"); }), false},
        {"sheet too tall", with([](auto &r) { r.back().height = kClipArtMaxSheetHeight + 1; }), false},
        {"sheet height negative", with([](auto &r) { r.back().height = -104; }), false},
        {"sheet height null", with([](auto &r) { r.back().height = QVariant(); }), false},
        {"huge sheet picture", with([](auto &r) { r.back().image = Png(kClipArtSheetWidth * 4, 8000, Qt::white); }), false},
        {"good", with([](auto &) {}), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MessageSeamScope messages;
        auto picker = Shown(c.bytes);
        ASSERT_EQ(picker->CategoryBox()->count(), 1);
        EXPECT_EQ(picker->Sheet()->isVisible(), c.sheetShown);
        QTest::mouseClick(picker->OkButton(), Qt::LeftButton);
        EXPECT_EQ(picker->Success(), c.sheetShown) << "nothing to choose without a sheet";
        EXPECT_TRUE(messages.seam->shown.empty());
    }
}

TEST_F(ClipArtPickerTest, PictureBytesThatAreNoPictureGiveTheMessageAndTheDialogStays)
{
    auto signs = CategoryRecords(records_, 120002, false);
    signs[1].image = QByteArray("GIF89a but nothing more");
    signs[2].image = QVariant();
    signs[3].width = -5;
    signs[4].height = 2147483647;
    signs[5].width = QVariant();
    signs.push_back(CategoryRecords(records_, 120002, true).front());

    MessageSeamScope messages;
    messages.seam->Answer(MrOk);
    messages.seam->Answer(MrOk);
    auto picker = Shown(WriteRecords(signs));
    for (const int32_t item : {2, 3}) {
        Click(*picker, Centre(item));
        QTest::mouseClick(picker->OkButton(), Qt::LeftButton);
        EXPECT_FALSE(picker->Success());
        EXPECT_TRUE(picker->isVisible());
    }
    ASSERT_EQ(messages.seam->shown.size(), 2u);
    EXPECT_EQ(messages.seam->shown[0].style, MbIconStop);
    EXPECT_EQ(messages.seam->shown[0].owner, picker.get());

    // Sizes out of range leave the tooltip empty; the picture is still good.
    for (const int32_t item : {4, 5, 6}) {
        QTest::mouseMove(picker->Sheet(), QPoint(2, 2));
        QTest::mouseMove(picker->Sheet(), Centre(item));
        EXPECT_EQ(picker->Sheet()->toolTip(), QString()) << "item " << item;
    }
    Click(*picker, Centre(4));
    QTest::mouseClick(picker->OkButton(), Qt::LeftButton);
    EXPECT_TRUE(picker->Success());
    EXPECT_EQ(picker->SelectedImage(), signs[3].image.toByteArray());
}

TEST_F(ClipArtPickerTest, ATableWithoutPicturesListsNothingAndOkDoesNothing)
{
    MessageSeamScope messages;
    auto picker = Shown(WriteRecords(CategoryRecords(records_, 120002, true)));
    EXPECT_EQ(picker->CategoryBox()->count(), 0);
    EXPECT_FALSE(picker->Sheet()->isVisible());
    QTest::mouseClick(picker->OkButton(), Qt::LeftButton);
    EXPECT_FALSE(picker->Success());
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(messages.seam->shown.empty());
}

} // namespace

} // namespace KV_UNITY_ID
