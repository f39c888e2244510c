// Hands the small windows: colour, rotation, clip art, print progress, about, clock, data update, splash and the program's message boxes to a visitor, one shown state at a time, as ForEachMainProgramWindow does.
#pragma once

#include "app/interface/InterfaceWindowVisitor.h"
#include "app/support/WhenModal.h"

#include "app/dialogs/ColorDialog.h"
#include "app/dialogs/PrintProgressBox.h"
#include "app/dialogs/RotationDialog.h"
#include "app/dialogs/clipart/ClipArtPicker.h"
#include "app/widgets/ColorPicker.h"
#include "app/dialogs/clock/ClockWindow.h"
#include "app/dialogs/dataupdate/DataUpdateWindow.h"
#include "app/mainwindow/MainWindow.h"
#include "app/menus/IColorMenu.h"
#include "app/menus/PopupDispatcher.h"
#include "app/menus/PopupSeam.h"
#include "app/shell/AboutBox.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/SplashWindow.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/ColorPlus.h"

#include <QMenu>
#include <QPushButton>
#include <QMessageBox>
#include <type_traits>

namespace QuillmarkTest {

// Runs open, which shows a modal window of type T and waits for it, visits
// the window under name once it is up and closes it again.
template <class T, class Open> void VisitModal(const QString &name, const WindowVisitor &visit, Open open)
{
    WhenModal<T>([&](T *window) {
        // The clock writes its time at its first tick.
        if constexpr (std::is_same_v<T, Quillmark5::ClockWindow>)
            window->Tick();
        SettleEvents();
        visit(name, *window);
        window->done(0);
    });
    open();
    SettleEvents();
}

// A colour picker's window as the colour popup sees it: one that takes
// gradients, so that every item is offered.
class PopupColorTarget final : public QObject, public Quillmark5::IColorMenu {
public:
    bool AllowFading() const override { return true; }
};

// Shows each popup where it was asked for, hands it to visit and dismisses
// it.
class VisitingPopupSeam final : public Quillmark5::PopupSeam {
public:
    VisitingPopupSeam(QString name, const WindowVisitor &visit) : name_(std::move(name)), visit_(visit) {}
    QAction *ShowPopupMenu(QMenu *menu, const QPoint &globalPos) override
    {
        menu->popup(globalPos);
        SettleEvents();
        visit_(name_, *menu);
        menu->hide();
        SettleEvents();
        return nullptr;
    }

private:
    QString name_;
    const WindowVisitor &visit_;
};

inline void ForEachSmallDialog(Quillmark5::MainWindow &main, const WindowVisitor &visit)
{
    using namespace Quillmark5;
    auto shown = [&](const QString &name, QWidget &window) {
        window.show();
        SettleEvents();
        visit(name, window);
    };

    // The colour dialog as the options open it (one plain colour) and as
    // the multiple selection's fill command opens it (a gradient, then its
    // plain area).
    {
        ColorDialog dialog(&main);
        PrepareColorSetting(dialog, 0x00FF8040u, QString());
        shown(QStringLiteral("small-color"), dialog);
    }
    {
        auto fill = std::make_shared<kvLabelPrinter5::ColorPlus>();
        fill->SetColors(0x000000FFu, 0x00FF0000u, 255, 128, 45);
        ColorDialog dialog(&main);
        dialog.Prepare(QString(), fill, false);
        dialog.setWindowTitle(GetText(110307));
        shown(QStringLiteral("small-color-gradient"), dialog);
        // Back to one colour, with the button that offers the gradient.
        dialog.Picker()->AreaButton()->click();
        shown(QStringLiteral("small-color-plain"), dialog);
    }
    // The colour popup of a picker, as a click on its sample opens it.
    {
        PopupColorTarget target;
        SetColorMenuTarget(&target);
        const auto previous =
            SetPopupSeam(std::make_shared<VisitingPopupSeam>(QStringLiteral("small-colorpopup"), visit));
        ShowPopup(kPopupColor);
        SetPopupSeam(previous);
        ClearColorMenuTarget();
    }
    {
        RotationDialog dialog(&main, main.lbpMain()->Helper());
        shown(QStringLiteral("small-rotation"), dialog);
    }
    {
        PrintProgressBox box(&main);
        box.SetInfo(PrintProgressBox::ProgressText(12, 3, 10, 2, 5));
        shown(QStringLiteral("small-print"), box);
    }
    {
        DataUpdateWindow window(1, &main);
        window.ShowProgress(37, 100);
        shown(QStringLiteral("small-dataupdate"), window);
    }
    VisitModal<ClipArtPicker>(QStringLiteral("small-clipart"), visit, [&] { main.Dialogs().ShowClipartForm(&main); });
    VisitModal<AboutBox>(QStringLiteral("small-about"), visit, [&] { main.Dialogs().ShowAboutBox(); });
    VisitModal<ClockWindow>(QStringLiteral("small-clock"), visit, [&] { main.Dialogs().ShowEasterEgg(); });

    // The splash with the longest of its progress lines.
    ShowSplash();
    if (SplashWindow *splash = CurrentSplash()) {
        QString longest;
        for (int32_t id = 111020; id <= 111028; ++id) {
            const QString text = GetText(id);
            if (splash->fontMetrics().horizontalAdvance(text) > splash->fontMetrics().horizontalAdvance(longest))
                longest = text;
        }
        SplashText(longest);
        SettleEvents();
        visit(QStringLiteral("small-splash"), *splash);
    }
    CloseSplash();
    SettleEvents();

    // Message boxes through the program's own boxes, as the main window
    // asks them: save changes (Yes, No, Cancel), a warning, a print error
    // with the printer's own words, and a question with a check box.
    const auto seam = StandardMessageSeam();
    struct Box {
        const char *name;
        QString text;
        int32_t style;
        QString check;
    };
    const Box boxes[] = {
        {"small-message-question", GetText(110283), MbYesNoCancel | MbIconExclamation, QString()},
        {"small-message-warning", GetText(110267), MbIconExclamation, QString()},
        {"small-message-error",
         GetText(110280) + QStringLiteral("\r\n\r\n") +
             QStringLiteral("/home/user/Labels/Shipping.pdf: Permission denied") + QStringLiteral("\r\n"),
         MbIconStop, QString()},
        {"small-message-check", GetText(110888), MbYesNo | MbIconQuestion, GetText(110887)},
    };
    for (const Box &box : boxes) {
        VisitModal<QMessageBox>(QLatin1String(box.name), visit, [&] {
            int32_t check = 0;
            if (box.check.isEmpty())
                seam->ShowMessage(box.text, box.style, &main);
            else
                seam->ShowMessageWithCheck(box.text, box.style, box.check, check, &main);
        });
    }
}

} // namespace QuillmarkTest
