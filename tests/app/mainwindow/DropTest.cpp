// Files dragged onto the label view: what the drag carries, the drop effect
// over the sheet, and the drop of job, layout and data files; each both
// from the sheet's own events and from a drag over the shown sheet.
#include "JobFilesFixture.h"
#include "SheetDrag.h"
#include "StandInEditors.h"

#include "app/session/DroppedFiles.h"
#include "app/session/RecentFiles.h"

#include "engine/preview/cPreview.h"

#include <QDir>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <optional>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::JobFilesTest;

namespace {

std::unique_ptr<QMimeData> Drag(const QList<QUrl> &urls)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    return data;
}

std::unique_ptr<QMimeData> DragFiles(const QStringList &files)
{
    QList<QUrl> urls;
    for (const QString &file : files)
        urls.push_back(QUrl::fromLocalFile(file));
    return Drag(urls);
}

int32_t DragOver(MainWindow &window, const QMimeData *data, float x = 0, float y = 0)
{
    int32_t effect = -1;
    int16_t button = 1, shift = 0, state = 2;
    window.lbpMain()->OLEDragOver.Raise(data, effect, button, shift, x, y, state);
    return effect;
}

void Drop(MainWindow &window, const QMimeData *data, float x = 0, float y = 0)
{
    int32_t effect = 1;
    int16_t button = 1, shift = 0;
    window.lbpMain()->OLEDragDrop.Raise(data, effect, button, shift, x, y);
}

class DropTest : public JobFilesTest {
protected:
    QString Touch(const QString &name)
    {
        const QString path = Path(name);
        QuillmarkTest::SettingsSandbox::WriteBytes(path, "data");
        return path;
    }
};

constexpr QRgb kYellow = 0xFFFF00;
constexpr QRgb kGreen = 0x00FF00;

// A colour as the engine stores it (blue, green, red from the top).
platform::OleColor Ole(QRgb rgb)
{
    return platform::OleColor(qBlue(rgb) << 16 | qGreen(rgb) << 8 | qRed(rgb));
}

// Drags over the shown sheet: 2 x 2 labels at half size without border or
// rulers, the first group one yellow label, the second (when there is one)
// three green ones; stand-in editor windows record what the drop opened.
class SheetDropTest : public DropTest {
protected:
    std::unique_ptr<MainWindow> ShownWindow(bool twoGroups)
    {
        auto window = StartedWindow();
        windows_ = {};
        windows_.InstallOn(window->Dialogs().Editors(), window->lbpMain());
        window->resize(1000, 800);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        LabelPrinter &c = *window->lbpMain();
        c.SetBorderStyle(kvFTNone);
        c.SetRulerView(kvRVNone);
        c.SetLayout(2, 2, 200, 300, 256, kvPOPortrait, 10, 10, 10, 10, 10, 10, kvOTRectangle, 0.1f,
                    kvRO_RowThenCol);
        c.SetStarPosition(1, 1);
        c.LabelGroups()->Clear();
        c.LabelGroups()->Add(1, QString(), Ole(kYellow), kvBS_Opaque);
        if (twoGroups)
            c.LabelGroups()->Add(3, QString(), Ole(kGreen), kvBS_Opaque);
        c.UpdatePageCount();
        c.SetZoom(50);
        c.SetScreenUpdate(true);
        c.RedrawPreview(true);
        window->Session().ResetUndo();
        window->Session().SetIsDirty(false);
        return window;
    }
    static QWidget *Sheet(MainWindow &window) { return window.lbpMain()->Preview()->viewport(); }
    // Enters over the border and drops on the first label drawn in colour
    // (on the border itself without one).
    static QuillmarkTest::SheetDragAnswer DragOnto(MainWindow &window, const QStringList &files,
                                                   std::optional<QRgb> colour,
                                                   Qt::DropActions offered = QuillmarkTest::kFileManagerOffers)
    {
        const QImage drawn = QuillmarkTest::DrawnSheet(Sheet(window));
        const std::optional<QPoint> border = QuillmarkTest::DrawnBorder(drawn);
        const std::optional<QPoint> label = colour ? QuillmarkTest::DrawnPatch(drawn, *colour) : border;
        EXPECT_TRUE(border) << "no grey border left of the page";
        EXPECT_TRUE(label) << "no label of that colour on the sheet";
        if (!border || !label)
            return {};
        return QuillmarkTest::DragOntoSheet(Sheet(window), *QuillmarkTest::FileList(files), *border, *label, 4,
                                            offered);
    }

    QuillmarkTest::StandInWindows windows_;
};

} // namespace

TEST_F(DropTest, WhatTheDragCarries)
{
    const QString xlsx = Touch(QStringLiteral("DATA.XLSX"));
    // A folder is judged by its name, as a file is.
    const QString folder = Path(QStringLiteral("folder.csv"));
    QDir().mkpath(folder);
    const QString plainFolder = Path(QStringLiteral("folder"));
    QDir().mkpath(plainFolder);
    struct Case {
        const char *what;
        std::unique_ptr<QMimeData> data;
        DropKind kind;
        int32_t connectionType;
    };
    std::vector<Case> cases;
    cases.push_back({"capital XLSX", DragFiles({xlsx}), DropKind::DataFile, 19});
    cases.push_back({"xls", DragFiles({Touch(QStringLiteral("old.xls"))}), DropKind::DataFile, 1});
    cases.push_back({"mdb", DragFiles({Touch(QStringLiteral("a.mdb"))}), DropKind::DataFile, 5});
    cases.push_back({"accdb", DragFiles({Touch(QStringLiteral("a.accdb"))}), DropKind::DataFile, 20});
    cases.push_back({"txt", DragFiles({Touch(QStringLiteral("a.txt"))}), DropKind::DataFile, 6});
    cases.push_back({"csv", DragFiles({Touch(QStringLiteral("a.csv"))}), DropKind::DataFile, 6});
    cases.push_back({"dbf", DragFiles({Touch(QStringLiteral("a.dbf"))}), DropKind::DataFile, 9});
    cases.push_back({"wk1", DragFiles({Touch(QStringLiteral("a.wk1"))}), DropKind::DataFile, 12});
    cases.push_back({"wk3", DragFiles({Touch(QStringLiteral("a.wk3"))}), DropKind::DataFile, 12});
    cases.push_back({"lpe", DragFiles({Touch(QStringLiteral("a.lpe"))}), DropKind::JobFile, 0});
    cases.push_back({"LPA", DragFiles({Touch(QStringLiteral("a.LPA"))}), DropKind::JobFile, 0});
    cases.push_back({"lpl", DragFiles({Touch(QStringLiteral("a.lpl"))}), DropKind::LayoutFile, 0});
    cases.push_back({"lpi", DragFiles({Touch(QStringLiteral("a.lpi"))}), DropKind::LayoutFile, 0});
    cases.push_back({"two files", DragFiles({xlsx, Touch(QStringLiteral("b.csv"))}), DropKind::Refused, 0});
    cases.push_back({"a folder with a data file's extension", DragFiles({folder}), DropKind::DataFile, 6});
    cases.push_back({"a folder without extension", DragFiles({plainFolder}), DropKind::Refused, 0});
    cases.push_back({"no extension", DragFiles({Touch(QStringLiteral("README"))}), DropKind::Refused, 0});
    cases.push_back({"point in a folder name", DragFiles({Touch(QStringLiteral("x.csv/data"))}), DropKind::Refused, 0});
    cases.push_back({"unknown extension", DragFiles({Touch(QStringLiteral("a.pdf"))}), DropKind::Refused, 0});
    cases.push_back({"missing file", DragFiles({Path(QStringLiteral("gone.lpa"))}), DropKind::Refused, 0});
    cases.push_back({"remote", Drag({QUrl(QStringLiteral("https://example.org/a.lpa"))}), DropKind::Refused, 0});
    cases.push_back({"no files", std::make_unique<QMimeData>(), DropKind::Refused, 0});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const DroppedFile dropped = ReadDroppedFile(c.data.get());
        EXPECT_EQ(dropped.kind, c.kind);
        EXPECT_EQ(dropped.connectionType, c.connectionType);
    }
    EXPECT_EQ(ReadDroppedFile(nullptr).kind, DropKind::Refused);
    const auto text = std::make_unique<QMimeData>();
    text->setText(xlsx);
    EXPECT_EQ(ReadDroppedFile(text.get()).kind, DropKind::Refused);
}

TEST_F(DropTest, DataFileNeedsAGroupUnderThePoint)
{
    const auto xlsx = DragFiles({Touch(QStringLiteral("DATA.XLSX"))});
    auto window = StartedWindow();
    window->resize(900, 700);
    window->show();
    ASSERT_EQ(GroupCount(*window), 1);
    // One group: anywhere.
    EXPECT_EQ(DragOver(*window, xlsx.get(), 1e6f, 1e6f), 1);
    EXPECT_EQ(window->Session().DropTargetGroup(1e6f, 1e6f), Group(*window, 1));

    // Several groups: only over a label of one of them. The first group
    // keeps one label, so that the others follow it on the first sheet.
    Group(*window, 1)->SetQuantity(1);
    window->lbpMain()->LabelGroups()->Add(1);
    window->lbpMain()->LabelGroups()->Add(1);
    std::optional<std::pair<float, float>> overSecond;
    std::optional<std::pair<float, float>> overNone;
    for (float y = 0; y < 15000 && !(overSecond && overNone); y += 60) {
        for (float x = 0; x < 15000; x += 60) {
            const auto hit = window->lbpMain()->HitTesLabelGroup(x, y);
            if (!hit && !overNone)
                overNone = {x, y};
            if (hit == Group(*window, 2) && !overSecond)
                overSecond = {x, y};
        }
    }
    ASSERT_TRUE(overSecond && overNone);
    EXPECT_EQ(DragOver(*window, xlsx.get(), overSecond->first, overSecond->second), 1);
    EXPECT_EQ(window->Session().DropTargetGroup(overSecond->first, overSecond->second), Group(*window, 2));
    EXPECT_EQ(DragOver(*window, xlsx.get(), overNone->first, overNone->second), 0);
    // The drop itself changes nothing yet and asks nothing.
    Drop(*window, xlsx.get(), overSecond->first, overSecond->second);
    EXPECT_EQ(GroupCount(*window), 3);
    EXPECT_EQ(Group(*window, 2)->DataHolder()->ConnectionType(), 0);

    // No group: refused.
    window->lbpMain()->LabelGroups()->Clear();
    EXPECT_EQ(DragOver(*window, xlsx.get()), 0);
    EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(DropTest, RefusedDragsDoNothing)
{
    const QString job = WriteJob(Path(QStringLiteral("a.lpa")), 3, kvFT_Layout | kvFT_Labels);
    const QString folder = Path(QStringLiteral("jobs.lpa"));
    QDir().mkpath(folder);
    auto window = StartedWindow();
    window->Session().SetIsDirty(true);
    // Two files: the no-drop cursor.
    const auto two = DragFiles({job, Touch(QStringLiteral("DATA.XLSX"))});
    EXPECT_EQ(DragOver(*window, two.get()), 0);
    Drop(*window, two.get());
    // A folder named like a job is taken, but the load finds no file in it
    // and asks nothing.
    const auto jobs = DragFiles({folder});
    EXPECT_EQ(DragOver(*window, jobs.get()), 1);
    Drop(*window, jobs.get());
    EXPECT_EQ(GroupCount(*window), 1);
    EXPECT_TRUE(window->Session().JobFile().isEmpty());
    EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(DropTest, JobFileAsksToSaveFirst)
{
    const QString labels = WriteJob(Path(QStringLiteral("dropped.lpe")), 2, kvFT_Labels);
    const auto drag = DragFiles({labels});
    auto window = StartedWindow();
    EXPECT_EQ(DragOver(*window, drag.get()), 1);
    window->lbpMain()->LabelGroups()->Add(1);
    window->Session().SetIsDirty(true);

    // Cancel: the job stays as it was.
    messages_->Answer(MrCancel);
    Drop(*window, drag.get());
    EXPECT_EQ(GroupCount(*window), 2);
    EXPECT_TRUE(window->Session().IsDirty());

    // No: opened without saving, first in the recent list.
    messages_->Answer(MrNo);
    Drop(*window, drag.get());
    EXPECT_EQ(GroupCount(*window), 2);
    EXPECT_EQ(window->Session().JobFile(), labels);
    EXPECT_FALSE(window->Session().IsDirty());
    EXPECT_EQ(ReadRecentFiles().value(0), labels);
    ASSERT_EQ(messages_->shown.size(), 2u);
    EXPECT_EQ(messages_->shown[1].text, GetText(110283));
}

TEST_F(DropTest, LayoutFileNeverAsksToSave)
{
    const QString layout = WriteJob(Path(QStringLiteral("turned.lpl")), 0, kvFT_Layout, 2);
    auto window = StartedWindow();
    window->Session().SetIsDirty(true);
    Drop(*window, DragFiles({layout}).get());
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_EQ(window->lbpMain()->PaperOrientation(), 2);
    EXPECT_EQ(GroupCount(*window), 1);
    // The changed labels are in no file yet: the job stays changed and the
    // layout file does not become the file they are saved into.
    EXPECT_TRUE(window->Session().IsDirty());
    EXPECT_TRUE(window->Session().JobFile().isEmpty());
}

// A data file dragged in over the border: taken over a label of a group
// (and then by that group's dialog with the file), refused over the
// border when there are several groups, taken anywhere with one; what is
// not one data or job file, or what may not be copied, is refused.
TEST_F(SheetDropTest, ADataFileDraggedOverTheSheetGoesToTheGroupUnderIt)
{
    const QString csv = Touch(QStringLiteral("names.csv"));
    const QString xlsx = Touch(QStringLiteral("DATA.XLSX"));
    struct Case {
        const char *what;
        bool twoGroups;
        QStringList files;
        std::optional<QRgb> onto; // none: the border
        int32_t group;            // whose dialog opens; 0 refused
        int32_t type;
        Qt::DropActions offered = QuillmarkTest::kFileManagerOffers;
    };
    const Case cases[] = {
        {"a CSV file onto a label of the second group", true, {csv}, kGreen, 2, 6},
        {"a CSV file onto the label of the first group", true, {csv}, kYellow, 1, 6},
        {"an XLSX file in capitals onto a label of the second group", true, {xlsx}, kGreen, 2, 19},
        {"a CSV file onto the border with two groups", true, {csv}, std::nullopt, 0, 0},
        {"a CSV file onto the border with one group", false, {csv}, std::nullopt, 1, 6},
        {"two files onto a label", true, {csv, xlsx}, kGreen, 0, 0},
        {"a PDF onto a label", true, {Touch(QStringLiteral("a.pdf"))}, kGreen, 0, 0},
        // The sheet takes a copy only: a move would take the file away.
        {"a CSV file from a source that offers only a move", true, {csv}, kGreen, 0, 0, Qt::MoveAction},
        {"a CSV file from a source that offers only a copy", true, {csv}, kGreen, 2, 6, Qt::CopyAction},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto window = ShownWindow(c.twoGroups);
        const auto answer = DragOnto(*window, c.files, c.onto, c.offered);
        const bool taken = c.group != 0;
        EXPECT_EQ(answer.acceptedAtTarget, taken) << "the cursor over the drop point";
        EXPECT_EQ(answer.dropped, taken);
        if (taken) {
            // A copy: the file manager keeps its file.
            EXPECT_EQ(answer.actionAtTarget, Qt::CopyAction);
            EXPECT_TRUE(answer.dropAccepted);
            EXPECT_EQ(answer.dropAction, Qt::CopyAction);
        }
        ASSERT_EQ(windows_.labelGroup->runs, taken ? 1 : 0);
        if (taken) {
            EXPECT_EQ(windows_.labelGroup->group, Group(*window, c.group));
            EXPECT_EQ(windows_.labelGroup->forcedFile, c.files.front());
            EXPECT_EQ(windows_.labelGroup->forcedType, c.type);
        }
        EXPECT_TRUE(messages_->shown.empty());
    }
}

// A job file dragged onto a changed job asks to save it first (Cancel keeps
// the job); a layout file never asks.
TEST_F(SheetDropTest, AJobFileDraggedOverTheSheetAsksFirstAndALayoutFileNever)
{
    const QString labels = WriteJob(Path(QStringLiteral("dropped.lpe")), 2, kvFT_Labels);
    const QString layout = WriteJob(Path(QStringLiteral("turned.lpl")), 0, kvFT_Layout, 2);
    struct Case {
        const char *what;
        QString file;
        int32_t answer;
        bool asked;
        bool opened;
    };
    const Case cases[] = {
        {"a job file, Cancel", labels, MrCancel, true, false},
        {"a job file, No", labels, MrNo, true, true},
        {"a layout file", layout, MrCancel, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto window = ShownWindow(true);
        window->Session().SetIsDirty(true);
        messages_->shown.clear();
        messages_->Answer(c.answer);
        const auto answer = DragOnto(*window, {c.file}, kGreen);
        EXPECT_TRUE(answer.acceptedAtTarget);
        EXPECT_EQ(answer.actionAtTarget, Qt::CopyAction);
        ASSERT_EQ(messages_->shown.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(messages_->shown[0].text, GetText(110283));
        }
        if (c.file == layout) {
            EXPECT_EQ(window->lbpMain()->PaperOrientation(), 2);
            EXPECT_TRUE(window->Session().JobFile().isEmpty());
        } else {
            EXPECT_EQ(window->Session().JobFile(), c.opened ? labels : QString());
            EXPECT_EQ(window->Session().IsDirty(), !c.opened);
        }
    }
}

} // namespace KV_UNITY_ID
