// Files dragged onto the label view: what the drag carries, the drop effect
// over the sheet, and the drop of job, layout and data files.
#include "JobFilesFixture.h"

#include "app/session/DroppedFiles.h"
#include "app/session/RecentFiles.h"

#include <QDir>
#include <QMimeData>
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

} // namespace KV_UNITY_ID
