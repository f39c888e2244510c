// The undo step that the sheet layout dialog leaves is named after what it
// changed, the sheet layout, whatever unit of measure the dialog's title
// names.
#include "JobFilesFixture.h"
#include "app/support/WhenModal.h"

#include "app/dialogs/layout/LayoutDialog.h"
#include "app/mainwindow/EditorDialogs.h"
#include "engine/preview/PreviewTypes.h"
#include "engine/preview/cPreview.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::JobFilesTest;

TEST_F(JobFilesTest, TheSheetLayoutStepIsNamedAfterTheSheetLayout)
{
    for (const int32_t unit : {kvRM_Centimeters, kvRM_Inches}) {
        SCOPED_TRACE(unit);
        auto window = StartedWindow();
        window->Dialogs().Editors().layoutDialog = [] { return std::make_unique<LayoutDialog>(); };
        window->lbpMain()->SetRulersMode(unit);
        window->Session().ResetUndo();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

        QString title;
        QuillmarkTest::WhenModal<LayoutDialog>([&title](LayoutDialog *dialog) {
            title = dialog->windowTitle();
            dialog->findChild<QLineEdit *>(QStringLiteral("txtBrand"))->setText(QStringLiteral("Ours"));
            dialog->OkButton()->click();
        });
        // Ctrl+Enter on the sheet with nothing selected: the sheet layout.
        window->lbpMain()->Preview()->setFocus();
        QTest::keyClick(window->windowHandle(), Qt::Key_Return, Qt::ControlModifier);
        QTest::keyRelease(window->windowHandle(), Qt::Key_Control, Qt::NoModifier);

        ASSERT_TRUE(title.contains(GetText(unit == kvRM_Centimeters ? 110310 : 110311)))
            << "the title names the unit: " << title.toStdString();
        const auto history = window->lbpMain()->UndoRedo();
        ASSERT_EQ(history->UndoCount(), 1) << "one step";
        EXPECT_EQ(history->DescriptionPrev(), GetText(110118));
        const QString tip = window->UndoAction()->toolTip();
        EXPECT_TRUE(tip.contains(GetText(110118))) << tip.toStdString();
        EXPECT_FALSE(tip.contains(GetText(110309))) << tip.toStdString();
    }
}

} // namespace KV_UNITY_ID
