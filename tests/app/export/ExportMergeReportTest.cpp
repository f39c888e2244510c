// What the merge could not fill during an export: told once the export's
// progress is closed, over the export's window, as a print from the window
// tells it; and never left for the next print's report.
#include "ExportFixture.h"

#include "app/export/ExportDatabase.h"
#include "app/shell/TextTable.h"

#include <QGuiApplication>
#include <QWidget>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;
using namespace kvLabelPrinter5;

namespace {

// The database in use, counting how often a run closed it.
class ClosingCounter final : public IExportDatabase {
public:
    explicit ClosingCounter(std::shared_ptr<IExportDatabase> real) : real_(std::move(real)) {}
    int closed = 0;

    bool CreateExportDatabase(const std::shared_ptr<platform::RecordSet> &source, const QString &file,
                              const QString &table, const QString &column, QString &errorText) override
    {
        return real_->CreateExportDatabase(source, file, table, column, errorText);
    }
    void OpenExportTable(const QString &file, const QString &column, const QString &table) override
    {
        real_->OpenExportTable(file, column, table);
    }
    bool AppendExportRow(const std::shared_ptr<platform::RecordSet> &source, const QString &image,
                         QString &errorText) override
    {
        return real_->AppendExportRow(source, image, errorText);
    }
    void CloseExportDatabase() override
    {
        ++closed;
        real_->CloseExportDatabase();
    }

private:
    std::shared_ptr<IExportDatabase> real_;
};

} // namespace

TEST_F(ExportTest, AnExportReportsWhatItCouldNotMergeAndLeavesNothingForThePrint)
{
    // Three labels bound to records without the fields the text and the
    // barcode name.
    const auto job = [this] {
        c_->LabelGroups()->Clear();
        auto group = c_->LabelGroups()->Add(3);
        group->SetName(QStringLiteral("Shelf"));
        Bind(group, Records({{QStringLiteral("Name"), platform::adVarWChar}},
                            {{QStringLiteral("Anna")}, {QStringLiteral("Bernd")}, {QStringLiteral("Chloe")}}));
        AddText(group, QStringLiteral("name"), {FieldChunk(QStringLiteral("Nmae"))});
        auto b = group->Barcodes()->Add(kvCode128, QStringLiteral("X"), 0xFFFFFF, 0, QStringLiteral("Arial"), 2, 12,
                                        55, 15);
        b->SetName(QStringLiteral("code"));
        SetChunks(b->RtfExs(), {Plain("#"), FieldChunk(QStringLiteral("Sku"))});
        c_->UpdatePageCount();
        return group;
    };
    struct Exporter {
        const char *name;
        std::function<bool(const std::shared_ptr<LabelGroup> &)> run;
        QStringList said; // what the report names
    };
    const Exporter exporters[] = {
        {"a page as an image",
         [&](const auto &) {
             Choose(QStringLiteral("page.png"));
             return ExportPages(Host(), 1, 1, &progress_, QStringLiteral("png"), 72);
         },
         {"Text \"name\"", "field \"Nmae\"", "Barcode \"code\"", "field \"Sku\""}},
        {"pages as a PDF",
         [&](const auto &) {
             Choose(QStringLiteral("pages.pdf"));
             return ExportPages(Host(), 1, 1, &progress_, QStringLiteral("pdf"), 72);
         },
         {"Text \"name\"", "Barcode \"code\""}},
        {"the labels of a group",
         [&](const auto &group) {
             Choose(QStringLiteral("labels.png"));
             return ExportLabels(Host(), group, &progress_, QStringLiteral("png"), 72, dbCode_, dbText_);
         },
         {"Text \"name\"", "field \"Nmae\"", "label 1", "2 more"}},
        {"a barcode",
         [&](const auto &group) {
             Choose(QStringLiteral("code.png"));
             return ExportBarcode(Host(), group->Barcodes()->Item(1), &progress_, QStringLiteral("png"), 300, dbCode_,
                                  dbText_);
         },
         {"Barcode \"code\"", "field \"Sku\"", "label 1", "2 more"}},
    };
    QWidget exportWindow;
    progress_.owner = &exportWindow;
    const auto database = std::make_shared<ClosingCounter>(CreateSqliteExportDatabase());
    const auto previousDatabase = SetExportDatabase(database);
    const std::shared_ptr<void> restoreDatabase(nullptr, [&](void *) { SetExportDatabase(previousDatabase); });
    for (const Exporter &e : exporters) {
        SCOPED_TRACE(e.name);
        const auto group = job();
        messages_->shown.clear();
        progress_.calls.clear();
        QStringList progressAtReport;
        bool drawingAtReport = false;
        bool busyAtReport = true;
        int closedAtReport = -1;
        database->closed = 0;
        messages_->onShow = [&](const QString &) {
            closedAtReport = database->closed;
            progressAtReport = progress_.calls;
            drawingAtReport = c_->ScreenUpdate();
            busyAtReport = QGuiApplication::overrideCursor() != nullptr;
        };
        c_->SetScreenUpdate(true); // the preview draws, as in the window
        messages_->Answer(MrOk);
        ASSERT_TRUE(e.run(group));
        messages_->onShow = nullptr;

        ASSERT_EQ(messages_->shown.size(), 1u);
        const ShownMessage &report = messages_->shown[0];
        EXPECT_TRUE(report.text.startsWith(GetText(120912))) << report.text.toStdString();
        for (const QString &part : e.said)
            EXPECT_TRUE(report.text.contains(part)) << part.toStdString() << " missing in: " << report.text.toStdString();
        EXPECT_EQ(report.owner, &exportWindow);
        ASSERT_FALSE(progressAtReport.isEmpty());
        EXPECT_EQ(progressAtReport.last(), QStringLiteral("CleanUp")) << "the report came before the progress closed";
        EXPECT_TRUE(drawingAtReport) << "the preview was still frozen behind the report";
        EXPECT_FALSE(busyAtReport) << "the busy pointer was still shown over the report";
        EXPECT_EQ(closedAtReport, 1) << "the exported records were still open behind the report";
        EXPECT_EQ(database->closed, 1);

        // A clean print afterwards has nothing to tell.
        c_->LabelGroups()->Clear();
        AddText(c_->LabelGroups()->Add(3), QStringLiteral("plain"), {Plain("x")});
        c_->UpdatePageCount();
        messages_->shown.clear();
        PrintToPdf();
        EXPECT_TRUE(messages_->shown.empty()) << messages_->shown.front().text.toStdString();
    }
}

} // namespace KV_UNITY_ID
