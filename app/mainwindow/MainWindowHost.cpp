#include "app/mainwindow/MainWindowHost.h"

#include "app/export/ExportEngines.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/MainToolbar.h"
#include "app/mainwindow/StatusPanels.h"

namespace Quillmark5 {

kvLabelPrinter5::LabelPrinter *MainWindowHost::Control() const { return window_.lbpMain(); }
ExportHost MainWindowHost::ExportTarget() { return ExportHostOf(window_); }

QString MainWindowHost::RenderBarcodeString(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group,
                                            const std::shared_ptr<kvLabelPrinter5::RtfStringExs> &chunks,
                                            int32_t positionCount)
{
    return window_.Merge().RenderBarcodeString(group, chunks, positionCount);
}

QVariant MainWindowHost::GetReferencePreview(int32_t reference,
                                             const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group,
                                             const QString &textSoFar)
{
    return window_.Merge().GetReferencePreview(reference, group, textSoFar);
}

QByteArray MainWindowHost::ShowClipartForm(QWidget *owner) { return window_.Dialogs().ShowClipartForm(owner); }

bool MainWindowHost::LoadJob(QWidget *parent, const QString &openDirectory, bool saveInRecent)
{
    return window_.Session().LoadJob(parent, openDirectory, saveInRecent);
}

void MainWindowHost::SetLabelNumber() { window_.StatusPanels().SetLabelNumber(); }
void MainWindowHost::UpdateLayoutInfo() { window_.StatusPanels().UpdateLayoutInfo(); }
void MainWindowHost::UnloadCachedEditForms() { window_.Dialogs().UnloadCachedEditForms(); }
void MainWindowHost::LoadLanguage() { window_.LoadLanguage(); }

MainWindowOptions &MainWindowHost::Options() { return window_.Options(); }
int32_t MainWindowHost::IconToolSize() const { return window_.Toolbar().IconToolSize(); }
int32_t MainWindowHost::ShowToolBox() const { return window_.ToolPanel().ShowToolBox(); }
void MainWindowHost::SetIconMainSize(int32_t size) { window_.Toolbar().SetIconMainSize(size); }
void MainWindowHost::IconLoadMain() { window_.Toolbar().IconLoadMain(); }
void MainWindowHost::SetIconToolSize(int32_t size) { window_.Toolbar().SetIconToolSize(size); }
void MainWindowHost::IconLoadTool() { window_.ToolPanel().IconLoadTool(); }
void MainWindowHost::SetShowToolBox(int32_t placement) { window_.ToolPanel().SetShowToolBox(placement); }
void MainWindowHost::ToolbarResize() { window_.ToolPanel().ToolbarResize(); }
void MainWindowHost::FormResize() { window_.ToolPanel().FormResize(); }

IJobHost &MainWindow::JobHost() const
{
    return *host_;
}

} // namespace Quillmark5
