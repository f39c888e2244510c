// The main window as the dialogs and editors see it: the narrow host
// interfaces, each call forwarded to the window. The window owns it and
// carries it (JobHostOf(window)).
#pragma once

#include "app/host/JobHost.h"

namespace Quillmark5 {

class MainWindow;

class MainWindowHost : public IJobHost, public IViewSettingsHost {
public:
    explicit MainWindowHost(MainWindow &window) : window_(window) {}

    kvLabelPrinter5::LabelPrinter *Control() const override;
    ExportHost ExportTarget() override;
    QString RenderBarcodeString(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group,
                                const std::shared_ptr<kvLabelPrinter5::RtfStringExs> &chunks,
                                int32_t positionCount) override;
    QVariant GetReferencePreview(int32_t reference, const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group,
                                 const QString &textSoFar) override;
    QByteArray ShowClipartForm(QWidget *owner) override;
    bool LoadJob(QWidget *parent, const QString &openDirectory, bool saveInRecent) override;
    void SetLabelNumber() override;
    void UpdateLayoutInfo() override;
    void UnloadCachedEditForms() override;
    void LoadLanguage() override;
    IViewSettingsHost *ViewSettings() override { return this; }

    MainWindowOptions &Options() override;
    int32_t IconToolSize() const override;
    int32_t ShowToolBox() const override;
    void SetIconMainSize(int32_t size) override;
    void IconLoadMain() override;
    void SetIconToolSize(int32_t size) override;
    void IconLoadTool() override;
    void SetShowToolBox(int32_t placement) override;
    void ToolbarResize() override;
    void FormResize() override;

private:
    MainWindow &window_;
};

} // namespace Quillmark5
