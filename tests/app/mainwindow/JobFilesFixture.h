// Main-window tests of the job commands: the main-window sandbox with the
// file dialogs answered from a script, a window started as the program
// starts it, and small builders of jobs and record sets.
#pragma once

#include "MainWindowFixture.h"
#include "app/support/ScriptedDialogSeam.h"

#include "app/mainwindow/MainWindow.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "platform/RecordSet.h"

#include <QFile>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QTemporaryDir>
#include <memory>

namespace QuillmarkTest {

class JobFilesTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
    }

    // A window after its start: a new job from the shipped template.
    std::unique_ptr<Quillmark5::MainWindow> StartedWindow()
    {
        auto window = std::make_unique<Quillmark5::MainWindow>();
        window->LoadWindow();
        return window;
    }
    QString Path(const QString &name) const { return folder_.filePath(name); }
    static int32_t GroupCount(Quillmark5::MainWindow &window) { return window.lbpMain()->LabelGroups()->Count(); }
    static std::shared_ptr<kvLabelPrinter5::LabelGroup> Group(Quillmark5::MainWindow &window, int32_t index)
    {
        return window.lbpMain()->LabelGroups()->Item(index);
    }
    static QByteArray Bytes(const QString &path) { return SettingsSandbox::ReadBytes(path); }

    // The damaged copies of a good label file that the fixture script
    // writes: truncated.lpa, foreign.lpa and empty.lpa in folder.
    static void MakeDamagedFiles(const QString &good, const QString &folder)
    {
        const QString script = QStringLiteral(KV_SOURCE_DIR "/tests/app/mainwindow/fixtures/make_damaged.sh");
        QProcess run;
        run.start(QStringLiteral("sh"), {script, good, folder});
        ASSERT_TRUE(run.waitForFinished(60000));
        ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    }

    // A record set of one text field "Name" with count records
    // prefix1..prefixN, all marked for printing.
    static std::shared_ptr<platform::RecordSet> Records(const QString &prefix, int count)
    {
        auto rs = platform::RecordSet::Create();
        rs->Fields().Append(QStringLiteral("Name"), platform::adVarWChar, 50);
        rs->Fields().Append(QStringLiteral("B_r_e_n_n_i_c_k_V_i_s_i_b_l_e_F_i_e_l_d_F_l_a_g"), platform::adBoolean, 1);
        rs->Open();
        for (int i = 1; i <= count; ++i)
            rs->AddNew({prefix + QString::number(i), true});
        if (count > 0)
            rs->MoveFirst();
        return rs;
    }
    // The "Name" values of a record set's view.
    static QStringList Names(platform::RecordSet &rs)
    {
        QStringList names;
        if (rs.RecordCount() == 0)
            return names;
        rs.MoveFirst();
        while (!rs.IsEOF()) {
            names.push_back(rs.Fields().Item(QStringLiteral("Name")).Value().toString());
            rs.MoveNext();
        }
        rs.MoveFirst();
        return names;
    }

    // Holds Ctrl down (the key state is the process's) until the result
    // goes out of scope.
    static std::shared_ptr<void> HoldCtrl()
    {
        auto keyboard = std::make_shared<QWidget>();
        keyboard->show();
        QTest::keyPress(keyboard->windowHandle(), Qt::Key_Control, Qt::ControlModifier);
        return std::shared_ptr<void>(nullptr, [keyboard](void *) {
            QTest::keyRelease(keyboard->windowHandle(), Qt::Key_Control, Qt::NoModifier);
        });
    }

    DialogSeamScope dialogs_;
    QTemporaryDir folder_;
};

} // namespace QuillmarkTest
