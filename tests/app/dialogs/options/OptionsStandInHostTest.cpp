// The options dialog works for whatever window carries a job host: here a
// plain widget with a stand-in host, and no main window at all.
#include "OptionsFixture.h"

#include "app/export/ExportEngines.h"
#include "app/host/JobHost.h"
#include "app/mainwindow/MainWindowOptions.h"
#include "app/shell/ProgramDialogSeam.h"

#include <QStringList>
#include <stdexcept>

namespace QuillmarkTest {
namespace {

using namespace Quillmark5;

// Answers from its own control and options and records every call.
class StandInHost final : public IJobHost, public IViewSettingsHost {
public:
    StandInHost() : control(CreateLabelPrinter()) {}

    kvLabelPrinter5::LabelPrinter *Control() const override { return control.get(); }
    ExportHost ExportTarget() override { throw std::logic_error("not asked of the options dialog"); }
    QString RenderBarcodeString(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &,
                                const std::shared_ptr<kvLabelPrinter5::RtfStringExs> &, int32_t) override
    {
        return QString();
    }
    QVariant GetReferencePreview(int32_t, const std::shared_ptr<kvLabelPrinter5::LabelGroup> &,
                                 const QString &) override
    {
        return QVariant();
    }
    QByteArray ShowClipartForm(QWidget *) override { return QByteArray(); }
    bool LoadJob(QWidget *, const QString &, bool) override { return false; }
    void SetLabelNumber() override { calls << QStringLiteral("SetLabelNumber"); }
    void UpdateLayoutInfo() override { calls << QStringLiteral("UpdateLayoutInfo"); }
    void UnloadCachedEditForms() override { calls << QStringLiteral("UnloadCachedEditForms"); }
    void LoadLanguage() override { calls << QStringLiteral("LoadLanguage"); }
    IViewSettingsHost *ViewSettings() override { return this; }

    MainWindowOptions &Options() override { return options; }
    int32_t IconToolSize() const override { return 1; }
    int32_t ShowToolBox() const override { return toolBox; }
    void SetIconMainSize(int32_t size) override { calls << QStringLiteral("SetIconMainSize %1").arg(size); }
    void IconLoadMain() override { calls << QStringLiteral("IconLoadMain"); }
    void SetIconToolSize(int32_t size) override { calls << QStringLiteral("SetIconToolSize %1").arg(size); }
    void IconLoadTool() override { calls << QStringLiteral("IconLoadTool"); }
    void SetShowToolBox(int32_t placement) override { calls << QStringLiteral("SetShowToolBox %1").arg(placement); }
    void ToolbarResize() override { calls << QStringLiteral("ToolbarResize"); }
    void FormResize() override { calls << QStringLiteral("FormResize"); }

    std::shared_ptr<kvLabelPrinter5::LabelPrinter> control;
    MainWindowOptions options;
    int32_t toolBox = 3;
    QStringList calls;
};

TEST_F(OptionsTest, TheDialogReadsAndAppliesThroughAStandInHostWithoutAMainWindow)
{
    StandInHost host;
    host.control->SetRulersMode(kvLabelPrinter5::kvRM_Centimeters);
    QWidget owner;
    SetJobHost(&owner, &host);
    dialog_ = new OptionsDialog(&owner);
    dialog_->ShowModeless(&owner, {});
    for (QWidget *top : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<MainWindow *>(top), nullptr);

    // The window's values come from the host.
    EXPECT_EQ(Current("ShowToolBox").toInt(), host.toolBox);
    EXPECT_EQ(Current("ToolbarIconSize").toInt(), 1);

    dialog_->Tabs()->setCurrentIndex(0);
    Row<QComboBox>("UnitOfMeasure")->setCurrentIndex(1);
    Press(1);
    EXPECT_EQ(host.control->RulersMode(), kvLabelPrinter5::kvRM_Inches);
    for (const char *call : {"UpdateLayoutInfo", "UnloadCachedEditForms", "IconLoadMain", "IconLoadTool",
                             "ToolbarResize"})
        EXPECT_TRUE(host.calls.contains(QLatin1String(call))) << call << ": " << host.calls.join(", ").toStdString();
    EXPECT_TRUE(host.calls.contains(QStringLiteral("SetShowToolBox %1").arg(host.toolBox)))
        << host.calls.join(", ").toStdString();
    Press(2);
    EXPECT_EQ(host.control->RulersMode(), kvLabelPrinter5::kvRM_Centimeters);
    SetJobHost(&owner, nullptr);
}

} // namespace
} // namespace QuillmarkTest
