// The control's undo history: undo and redo across adding and removing
// groups, page boxes and elements, and across a change of layout; keys and
// drawing order come back; a restore that fails keeps the job.
#include "engine/model/ModelTestFixture.h"

#include "engine/barcode/Barcode.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/DataHolder.h"
#include "platform/RecordSet.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvtest;

namespace {

// The job in one text: layout, groups (key, quantity, element count) and
// page boxes (key, name, drawing order) in collection order.
QString Shape(LabelPrinter &c)
{
    QString s = QStringLiteral("%1x%2 %3 |").arg(c.LabelRows()).arg(c.LabelCols()).arg(double(c.MarginLeft()));
    for (const auto &g : *c.LabelGroups())
        s += QStringLiteral(" g[%1 q%2 e%3]").arg(g->Key()).arg(g->Quantity()).arg(g->LabelElements()->Count());
    s += QStringLiteral(" |");
    for (const auto &e : *c.PageBoxes())
        s += QStringLiteral(" b[%1 %2 r%3]").arg(e.item->Key(), e.item->Name()).arg(e.item->RenderOrder());
    return s;
}

std::shared_ptr<LabelPrinter> NewControl()
{
    auto c = LabelPrinter::Create();
    c->SetLayout(8, 3, 210, 297, kvPSA4, kvPOPortrait, 10, 10, 10, 10, 10, 10, kvOTRectangle, 0.1f, kvRO_ColThenRow);
    return c;
}

TEST(LabelPrinterUndo, GroupsComeAndGoWithTheirKeys)
{
    auto c = NewControl();
    auto h = c->UndoRedo();
    EXPECT_EQ(h, c->UndoRedo());
    h->Reset();
    std::vector<QString> shapes{Shape(*c)};

    c->LabelGroups()->Add(5, QStringLiteral("prices"));
    h->SaveState(QStringLiteral("add group"));
    shapes.push_back(Shape(*c));
    c->LabelGroups()->Add(2);
    c->LabelGroups()->Item(1)->SetQuantity(30);
    h->SaveState(QStringLiteral("add another"));
    shapes.push_back(Shape(*c));
    c->LabelGroups()->Remove(QStringLiteral("prices"));
    h->SaveState(QStringLiteral("remove"));
    shapes.push_back(Shape(*c));
    ASSERT_EQ(h->UndoCount(), 3);

    for (int i = 2; i >= 0; --i) {
        h->Undo();
        EXPECT_EQ(Shape(*c).toStdString(), shapes[size_t(i)].toStdString()) << "undo to state " << i + 1;
    }
    EXPECT_EQ(c->LabelGroups()->Count(), 0);
    for (int i = 1; i <= 3; ++i) {
        h->Redo();
        EXPECT_EQ(Shape(*c).toStdString(), shapes[size_t(i)].toStdString()) << "redo to state " << i + 1;
    }
    // The restored key is the group's key in the collection too.
    h->Undo();
    EXPECT_EQ(c->LabelGroups()->Item(QStringLiteral("PRICES"))->Quantity(), 30);
    EXPECT_EQ(c->PageCount(), c->ComputePageCount());
    EXPECT_EQ(c->PageCount(), 2);
}

TEST(LabelPrinterUndo, PageBoxesComeBackWithKeyAndDrawingOrder)
{
    auto c = NewControl();
    auto h = c->UndoRedo();
    for (const char *key : {"head", "", "foot"})
        c->PageBoxes()->Add(QString(), 12, kvTA_Left | kvTA_Middle, kvBS_Transparent, 0xFFFFFF, 0, 0, 0, kvOTRectangle,
                            nullptr, kvPA_Stretch, QStringLiteral("Arial"), 8, false, 0, 0, 10, 10, 0,
                            QString::fromLatin1(key));
    c->PageBoxes()->ZOrderPageBox(*c->PageBoxes()->Item(1), true);
    h->Reset();
    const QString before = Shape(*c);
    ASSERT_EQ(before.section(QLatin1Char('|'), 2).toStdString(),
              " b[head PageBox 1 r3] b[ PageBox 2 r1] b[foot PageBox 3 r2]");

    c->PageBoxes()->Remove(QStringLiteral("head"));
    h->SaveState(QStringLiteral("delete box"));
    const QString after = Shape(*c);
    h->Undo();
    EXPECT_EQ(Shape(*c).toStdString(), QString(before).toStdString());
    EXPECT_EQ(c->PageBoxes()->Item(QStringLiteral("foot"))->Index(), 3);
    h->Redo();
    EXPECT_EQ(Shape(*c).toStdString(), QString(after).toStdString());
}

TEST(LabelPrinterUndo, ElementsFollowTheirGroup)
{
    auto c = NewControl();
    auto h = c->UndoRedo();
    auto g = c->LabelGroups()->Add(1, QStringLiteral("g"));
    g->Texts()->Add(QStringLiteral("one"));
    h->Reset();
    g->Texts()->Add(QStringLiteral("two"));
    g->Graphics()->Add();
    h->SaveState(QStringLiteral("add elements"));
    EXPECT_EQ(c->LabelGroups()->Item(1)->LabelElements()->Count(), 3);
    h->Undo();
    EXPECT_EQ(c->LabelGroups()->Item(1)->LabelElements()->Count(), 1);
    h->Redo();
    EXPECT_EQ(c->LabelGroups()->Item(1)->LabelElements()->Count(), 3);
}

TEST(LabelPrinterUndo, RestoredObjectsBelongToTheControl)
{
    auto c = NewControl();
    auto h = c->UndoRedo();
    auto g = c->LabelGroups()->Add(2, QStringLiteral("g"));
    g->Texts()->Add(QStringLiteral("one"));
    g->Barcodes()->Add(kvEAN13, QStringLiteral("590123412345"));
    c->PageBoxes()->Add(QStringLiteral("low"));
    c->PageBoxes()->Add(QStringLiteral("high"));
    h->Reset();
    c->LabelGroups()->Add(1);
    h->SaveState(QStringLiteral("add"));
    h->Undo();

    // The replaced group is released, as a removal releases it.
    EXPECT_TRUE(g->Released());
    const auto restored = c->LabelGroups()->Item(QStringLiteral("g"));
    EXPECT_NE(restored, g);
    EXPECT_TRUE(restored->Attached());
    EXPECT_EQ(restored->GetLabelPrinterPtr(), c);
    EXPECT_EQ(restored->Texts()->GetLabelPrinterPtr(), c);
    for (const auto &element : *restored->LabelElements())
        EXPECT_EQ(element->GetLabelPrinterPtr(), c);
    // New elements of a restored group join this control's job.
    restored->Texts()->Add(QStringLiteral("two"));
    EXPECT_EQ(restored->LabelElements()->Count(), 3);
    EXPECT_EQ(restored->Texts()->Item(2)->GetLabelPrinterPtr(), c);

    // Restored page boxes are this control's: their drawing order changes
    // in its collection.
    const auto low = c->PageBoxes()->Item(1);
    EXPECT_EQ(low->GetParent(), c->PageBoxes());
    low->zOrder(true);
    EXPECT_EQ(low->RenderOrder(), 2);
    EXPECT_EQ(c->PageBoxes()->Item(2)->RenderOrder(), 1);
    // Quantity changes of a restored group move the page count.
    restored->SetQuantity(40);
    EXPECT_EQ(c->PageCount(), c->ComputePageCount());
    EXPECT_EQ(c->PageCount(), 2);
}

TEST(LabelPrinterUndo, RecordSetsComeBackOnlyWhenAskedFor)
{
    for (const bool withData : {false, true}) {
        SCOPED_TRACE(withData);
        auto c = NewControl();
        auto g = c->LabelGroups()->Add(1, QStringLiteral("g"));
        g->Texts()->Add(QStringLiteral("Price"));
        auto rows = platform::RecordSet::Create();
        rows->Fields().Append(QStringLiteral("Price"), platform::adInteger);
        rows->Open();
        rows->AddNew({qint32(199)});
        g->DataHolder()->SetRecordset(rows);
        auto h = c->UndoRedo();
        h->SetSaveGroupDataHolder(withData);
        h->Reset();
        g->Texts()->Add(QStringLiteral("more"));
        h->SaveState(QStringLiteral("add text"));
        h->Undo();

        const auto restored = c->LabelGroups()->Item(1);
        ASSERT_EQ(restored->LabelElements()->Count(), 1);
        EXPECT_EQ(restored->Texts()->Item(1)->Caption(), QStringLiteral("Price"));
        EXPECT_EQ(restored->DataHolder()->HasRecordset(), withData);
        if (withData) {
            EXPECT_NE(restored->DataHolder()->Recordset(), rows);
            EXPECT_EQ(restored->DataHolder()->Recordset()->RecordCount(), 1);
        }
    }
}

TEST(LabelPrinterUndo, ALayoutChangeIsUndone)
{
    auto c = NewControl();
    c->LabelGroups()->Add(40, QStringLiteral("a"));
    auto h = c->UndoRedo();
    h->Reset();
    const QString before = Shape(*c);
    // The sheet as stored, whatever the control's reading state.
    const auto sheet = [&] {
        SheetLayout s = c->Sheet();
        s.propertiesRead = true;
        return s;
    };
    const SheetLayout sheetBefore = sheet();
    c->SetLayout(4, 2, 0, 0, kvPSA4, kvPOLandscape, 5, 6, 7, 8, 2, 3, kvOTRoundRectangle, 0.25f, kvRO_RowThenCol);
    c->SetLabelSpaceX(2.5f);
    h->SaveState(QStringLiteral("layout"));
    const SheetLayout sheetAfter = sheet();
    ASSERT_NE(sheetAfter, sheetBefore);

    h->Undo();
    EXPECT_EQ(Shape(*c).toStdString(), QString(before).toStdString());
    EXPECT_EQ(sheet(), sheetBefore);
    EXPECT_EQ(c->PageCount(), 2);
    h->Redo();
    EXPECT_EQ(sheet(), sheetAfter);
    EXPECT_EQ(c->PageCount(), 5);
}

TEST(LabelPrinterUndo, ARestoreThatFailsKeepsTheJobShown)
{
    auto c = NewControl();
    auto h = c->UndoRedo();
    c->LabelGroups()->Add(3, QStringLiteral("a"));
    h->Reset();
    c->LabelGroups()->Add(30, QStringLiteral("b"));
    c->PageBoxes()->Add();
    h->SaveState(QStringLiteral("add"));
    c->UpdatePageCount();
    ASSERT_EQ(c->PageCount(), 2);
    const QString shown = Shape(*c);

    // A host handler that raises once, in the middle of the step.
    int raises = 1;
    auto connection = c->PageCountChange.Connect([&](int32_t, int32_t) {
        if (raises > 0) {
            --raises;
            platform::RaiseRuntimeError(platform::kErrInvalidPropertyValue);
        }
    });
    c->SetScreenUpdate(true);
    const auto shownGroup = c->LabelGroups()->Item(2);
    const auto shownBox = c->PageBoxes()->Item(1);
    EXPECT_EQ(ErrorOf([&] { h->Undo(); }), platform::kErrInvalidPropertyValue);
    EXPECT_EQ(raises, 0);
    EXPECT_EQ(Shape(*c).toStdString(), QString(shown).toStdString());
    // The very objects shown stay, alive and the control's.
    EXPECT_EQ(c->LabelGroups()->Item(2), shownGroup);
    EXPECT_FALSE(shownGroup->Released());
    EXPECT_TRUE(shownGroup->Attached());
    EXPECT_EQ(c->PageBoxes()->Item(1), shownBox);
    EXPECT_EQ(shownBox->GetParent(), c->PageBoxes());
    EXPECT_EQ(c->PageCount(), c->ComputePageCount());
    EXPECT_EQ(h->Current(), 2);
    EXPECT_TRUE(c->ScreenUpdate());

    h->Undo();
    EXPECT_EQ(h->Current(), 1);
    EXPECT_EQ(c->LabelGroups()->Count(), 1);
    EXPECT_EQ(c->PageBoxes()->Count(), 0);
    EXPECT_EQ(c->PageCount(), 1);
}

TEST(LabelPrinterUndo, NothingIsRecordedForAJobThatCannotBeWritten)
{
    auto c = NewControl();
    auto h = c->UndoRedo();
    h->Reset();
    c->SetTag(QVariant::fromValue(QPoint(1, 1)));
    h->SaveState(QStringLiteral("tag"));
    EXPECT_EQ(h->UndoCount(), 0);
    c->SetTag(QStringLiteral("plain"));
    h->SaveState(QStringLiteral("tag"));
    EXPECT_EQ(h->UndoCount(), 1);
    h->Undo();
    EXPECT_EQ(c->Tag().toInt(), 0);
    h->Redo();
    EXPECT_EQ(c->Tag().toString(), QStringLiteral("plain"));
}

TEST(LabelPrinterUndo, TheHistoryOutlivingItsControlDoesNothing)
{
    auto c = NewControl();
    auto h = c->UndoRedo();
    h->Reset();
    c->LabelGroups()->Add(1);
    h->SaveState();
    c.reset();
    h->Undo();
    h->SaveState();
    EXPECT_EQ(h->Count(), 2);
    EXPECT_EQ(h->Current(), 2);
}

} // namespace

} // namespace KV_UNITY_ID
