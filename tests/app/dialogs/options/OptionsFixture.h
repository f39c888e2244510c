// A main window with the options dialog opened through its Options command,
// the colour dialog answered from a script, and helpers to edit the rows of
// the page shown as a user would.
#pragma once

#include "app/dialogs/ColorDialog.h"
#include "app/dialogs/options/OptionsDialog.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/MainWindowFixture.h"
#include "app/shell/ProgramWindows.h"
#include "app/widgets/ColorPicker.h"
#include "app/widgets/ColorSwatch.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/ColorPlus.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace QuillmarkTest {

class OptionsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Quillmark5::RegisterOptionsDialog();
        Quillmark5::RegisterColorAndRotationDialogs();
        Quillmark5::OptionsDialog::Placement() = Quillmark5::DialogPlacement();
    }
    void TearDown() override
    {
        CloseDialog();
        window_.reset();
        Quillmark5::OptionsDialog::Placement() = Quillmark5::DialogPlacement();
        MainWindowTest::TearDown();
    }

    // The main window, loaded (before the settings a test wrote are read
    // when write is given).
    void LoadWindow()
    {
        window_ = std::make_unique<Quillmark5::MainWindow>();
        c_ = window_->lbpMain();
        window_->LoadWindow();
    }
    // Opens the dialog through the window's command on page.
    Quillmark5::OptionsDialog *Open(int32_t page = -1)
    {
        if (!window_)
            LoadWindow();
        window_->Dialogs().ShowOptions();
        dialog_ = window_->findChild<Quillmark5::OptionsDialog *>();
        EXPECT_NE(dialog_, nullptr);
        if (dialog_ && page >= 0)
            dialog_->Tabs()->setCurrentIndex(page);
        return dialog_;
    }
    void Press(int button)
    {
        dialog_->Button(button)->click();
        if (button != 1) {
            dialog_ = nullptr;
            QCoreApplication::processEvents();
        }
    }
    void CloseDialog()
    {
        if (dialog_ && dialog_->isVisible())
            Press(2);
    }
    template <class T> T *Row(const char *key) const
    {
        auto *control = qobject_cast<T *>(dialog_->Control(key));
        EXPECT_NE(control, nullptr) << key;
        return control;
    }
    QVariant Current(const char *key) const { return dialog_->Settings().GetCurrent(key); }
    bool ApplyEnabled() const { return dialog_->Button(1)->isEnabled(); }

    // Types text into a number box and moves the focus away.
    void TypeNumber(const char *key, const QString &text)
    {
        QLineEdit *box = Row<QLineEdit>(key);
        dialog_->activateWindow();
        box->setFocus();
        QCoreApplication::processEvents();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        if (!text.isEmpty())
            QTest::keyClicks(box, text);
        dialog_->Button(1)->setFocus();
        QCoreApplication::processEvents();
    }

    // The next colour dialog: the picker's settings text when it opened,
    // then a solid colour and OK (or Cancel when color is negative).
    void AnswerColorDialog(int64_t color, QString *openedWith = nullptr, platform::OleColor *openedColor = nullptr)
    {
        QTimer::singleShot(0, [=] {
            auto *dialog = dynamic_cast<Quillmark5::ColorDialog *>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            if (openedWith)
                *openedWith = dialog->Picker()->GetCpsSettings();
            if (openedColor)
                *openedColor = dialog->Picker()->Colors()->Color1();
            if (color < 0) {
                dialog->CancelButton()->click();
                return;
            }
            auto fill = kvLabelPrinter5::ColorPlus::Create();
            fill->SetSolid(platform::OleColor(color));
            dialog->Picker()->SetColors(fill);
            dialog->OkButton()->click();
        });
    }

    std::unique_ptr<Quillmark5::MainWindow> window_;
    kvLabelPrinter5::LabelPrinter *c_ = nullptr;
    Quillmark5::OptionsDialog *dialog_ = nullptr;
};

} // namespace QuillmarkTest
