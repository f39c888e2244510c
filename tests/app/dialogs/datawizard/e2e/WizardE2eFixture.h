// The end-to-end frame of the data wizard: a started main window whose job
// prints to a PDF file, the wizard opened on its group by the main window's
// own command (the window is the real one; only its modal loop is replaced
// by the test's script, which works the pages through a WizardDriver), the
// PDF read back, and the job saved and opened again.
#pragma once

#include "MembersLink.h"
#include "app/mainwindow/MainWindowFixture.h"
#include "app/mainwindow/MergeFixture.h"

#include "app/datasource/PasswordCache.h"
#include "app/dialogs/datawizard/DataWizardPages.h"
#include "app/editors/IEditor.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/DataHolder.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"
#include "support/TestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

namespace QuillmarkTest {

// The wizard as the main window opens it, with the modal loop replaced by a
// script that works its pages.
class ScriptedWizard : public Quillmark5::DataWizardWindow {
public:
    using Script = std::function<void(WizardDriver &)>;
    ScriptedWizard(Script script, std::shared_ptr<ScriptedMessageSeam> messages)
        : script_(std::move(script)), messages_(std::move(messages))
    {
    }
    void ShowModal(QWidget *) override
    {
        LoadWindow();
        show();
        QCoreApplication::processEvents();
        WizardDriver driver(*this, messages_);
        if (script_)
            script_(driver);
        hide();
    }

private:
    Script script_;
    std::shared_ptr<ScriptedMessageSeam> messages_;
};

class WizardEndToEnd : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        Quillmark5::PasswordCache::Instance().Clear();
        Quillmark5::RegisterDataWizardPages();
        previousWizard_ = Quillmark5::RegisteredEditorWindows().dataWizard;
        Quillmark5::RegisteredEditorWindows().dataWizard = [this]() -> std::unique_ptr<Quillmark5::IDataWizard> {
            return std::make_unique<ScriptedWizard>(script_, messages_);
        };
    }
    void TearDown() override
    {
        Quillmark5::RegisteredEditorWindows().dataWizard = previousWizard_;
        Quillmark5::PasswordCache::Instance().Clear();
        MainWindowTest::TearDown();
    }

    QString Path(const QString &name) const { return folder_.filePath(name); }

    // A started window printing to a PDF file of the sandbox, its job one
    // column of labels whose text reads "Rec-" and the record's nameField.
    std::unique_ptr<Quillmark5::MainWindow> StartedWindow(const QString &nameField)
    {
        auto window = std::make_unique<Quillmark5::MainWindow>();
        window->LoadWindow();
        auto &print = *window->lbpMain()->PrintSettings();
        print.SetDeviceName(kvLabelPrinter5::PdfPrinterName());
        kvLabelPrinter5::LabelPrinter &c = *window->lbpMain();
        c.SetScreenUpdate(false);
        c.SetLayout(8, 1, 210, 297, kvLabelPrinter5::kvPSA4, kvLabelPrinter5::kvPOPortrait, 10, 10, 10, 10, 0, 2,
                    kvLabelPrinter5::kvOTRectangle, 0, kvLabelPrinter5::kvRO_RowThenCol);
        while (c.LabelGroups()->Count() > 1)
            c.LabelGroups()->Remove(c.LabelGroups()->Count());
        if (c.LabelGroups()->Count() == 0)
            c.LabelGroups()->Add(1);
        const auto group = c.LabelGroups()->Item(1);
        while (group->Texts()->Count() > 0)
            group->Texts()->Remove(1);
        while (group->Barcodes()->Count() > 0)
            group->Barcodes()->Remove(1);
        auto text = group->Texts()->Add(QStringLiteral("x"), kvLabelPrinter5::kvTA_Left | kvLabelPrinter5::kvTA_Top,
                                        kvLabelPrinter5::kvBS_Transparent, kvLabelPrinter5::kvBS_Transparent, 0xFFFFFF,
                                        0, 0, QStringLiteral("Arial"), 12, false, 2, 2, 150, 12);
        text->SetName(QStringLiteral("record"));
        SetChunks(text->RtfExs(), {Plain(QStringLiteral("Rec-")), FieldChunk(nameField)});
        c.SetScreenUpdate(true);
        window->Session().SetIsDirty(false);
        return window;
    }
    static std::shared_ptr<kvLabelPrinter5::LabelGroup> Group(Quillmark5::MainWindow &window)
    {
        return window.lbpMain()->LabelGroups()->Item(1);
    }

    // Opens the wizard on the window's group by the main window's command
    // and works it with script. True when it ended with OK (the window then
    // recorded its undo step).
    bool RunWizard(Quillmark5::MainWindow &window, ScriptedWizard::Script script)
    {
        script_ = std::move(script);
        const int32_t steps = window.lbpMain()->UndoRedo()->Count();
        window.Dialogs().ShowDataWizard();
        script_ = nullptr;
        return window.lbpMain()->UndoRedo()->Count() > steps;
    }

    // Prints the job to a new PDF file; the "Rec-" tokens of its text in
    // reading order. The file passes qpdf's check.
    QStringList PrintedRecords(Quillmark5::MainWindow &window)
    {
        const QString pdf = Path(QStringLiteral("printed%1.pdf").arg(++printed_));
        window.lbpMain()->PrintSettings()->SetPdfFileName(pdf);
        QString failure;
        EXPECT_TRUE(window.Printing().SendToPrinter(&failure)) << failure.toStdString();
        const auto check = testsupport::RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
        EXPECT_EQ(check.exitCode, 0) << check.out.toStdString() << check.err.toStdString();
        const auto text = testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
        QStringList tokens;
        static const QRegularExpression token(QStringLiteral("Rec-(\\S+)"));
        for (auto it = token.globalMatch(text.out); it.hasNext();)
            tokens << it.next().captured(1);
        return tokens;
    }

    // Saves the job through Save As (the dialog answered) as name.lpa.
    QString SaveJob(Quillmark5::MainWindow &window, const QString &name)
    {
        DialogSeamScope dialogs;
        dialogs.seam->AnswerFile({Path(name)}, 1);
        EXPECT_TRUE(window.Session().FileSave(2));
        return Path(name + QStringLiteral(".lpa"));
    }

    // Where a secret could have been written: the label file, every undo
    // snapshot of the window, and the settings files once the window has
    // closed.
    void ExpectSecretNowhere(Quillmark5::MainWindow &window, const QString &file, const QString &secret)
    {
        ASSERT_FALSE(secret.isEmpty());
        const QByteArray forms[] = {secret.toUtf8(),
                                    QByteArray(reinterpret_cast<const char *>(secret.utf16()), secret.size() * 2)};
        const auto holds = [&](const QByteArray &bytes) {
            for (const QByteArray &form : forms)
                if (bytes.contains(form))
                    return true;
            return false;
        };
        EXPECT_FALSE(holds(SettingsSandbox::ReadBytes(file))) << "the label file holds the password";
        const auto history = window.lbpMain()->UndoRedo();
        for (int32_t i = 1; i <= history->Count(); ++i)
            EXPECT_FALSE(holds(history->State(i))) << "undo snapshot " << i << " holds the password";
        // Closing writes the window's settings.
        window.show();
        EXPECT_TRUE(window.close());
        EXPECT_TRUE(QFile::exists(sandbox_.UserFile())) << "closing wrote no settings";
        for (const QString &settings : {sandbox_.UserFile(), sandbox_.MachineFile()})
            EXPECT_FALSE(holds(SettingsSandbox::ReadBytes(settings))) << settings.toStdString();
    }

    QTemporaryDir folder_;
    ScriptedWizard::Script script_;
    std::function<std::unique_ptr<Quillmark5::IDataWizard>()> previousWizard_;
    int printed_ = 0;
};

} // namespace QuillmarkTest
