// The window-free library alone, on a QGuiApplication (core_main.cpp): a
// print-mode run, its messages and a data load. A QWidget made anywhere on
// these paths aborts the program, so a passing run shows that none was made.
#include "app/support/EnglishTexts.h"
#include "app/support/SettingsSandbox.h"

#include "app/datasource/DataSource.h"
#include "app/printing/PrintModeJob.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/Startup.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Texts.h"
#include "engine/print/PrintSettings.h"
#include "platform/RecordSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <QThread>
#include <QWindow>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::SettingsSandbox;

namespace {

class CoreWithoutWidgets : public ::testing::Test {
protected:
    void SetUp() override { QuillmarkTest::UseEnglishTexts(); }

    // A job of one group of `quantity` labels with one text.
    QString WriteJob(int32_t quantity)
    {
        const QString path = sandbox_.Root() + QStringLiteral("/shelf.lpa");
        auto control = LabelPrinter::Create();
        control->InitProperties();
        control->SetScreenUpdate(false);
        control->LabelGroups()->Add(quantity)->Texts()->Add(QStringLiteral("Shelf"));
        QVariant target(path);
        EXPECT_EQ(control->Save(target, kvFT_Layout | kvFT_Labels), kvFT_Layout | kvFT_Labels);
        return path;
    }
    QString OutPdf() const { return sandbox_.Root() + QStringLiteral("/out/job.pdf"); }
    void PrintTo(PrintModeJob &job) const
    {
        QDir().mkpath(QFileInfo(OutPdf()).absolutePath());
        job.Control()->PrintSettings()->SetPdfFileName(OutPdf());
    }

    SettingsSandbox sandbox_;
};

} // namespace

TEST_F(CoreWithoutWidgets, PrintModeWritesTheJobAndMakesNoWindow)
{
    ASSERT_EQ(QCoreApplication::instance()->metaObject()->className(), QByteArray("QGuiApplication"));
    const QString file = WriteJob(12);
    QString err;
    QTextStream stream(&err);
    bool sawJob = false;
    const int status = RunPrintMode(file, stream, [&](PrintModeJob &job) {
        sawJob = true;
        PrintTo(job);
        EXPECT_EQ(job.Control()->ExistingView(), nullptr);
    });
    stream.flush();
    EXPECT_EQ(status, 0) << err.toStdString();
    EXPECT_TRUE(sawJob);
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    EXPECT_GT(QFileInfo(OutPdf()).size(), 0);
    EXPECT_TRUE(QGuiApplication::allWindows().isEmpty());
}

// Without the widgets library nothing installs the boxes: a message shown
// outside a run is a line on the error output answered by no button, and
// one raised during a run is a line on the run's stream.
TEST_F(CoreWithoutWidgets, MessagesAreLinesNotBoxes)
{
    ASSERT_EQ(&CurrentMessageSeam(), StandardMessageSeam().get());
    EXPECT_EQ(ShowMessage(QStringLiteral("Nobody\r\nanswers"), MbYesNo | MbIconQuestion), MrNone);
    int32_t check = 1;
    EXPECT_EQ(ShowMessageWithCheck(QStringLiteral("Nor here"), MbOk, QStringLiteral("again"), check), MrNone);
    EXPECT_EQ(check, 1);

    const QString file = WriteJob(1);
    QString err;
    QTextStream stream(&err);
    const int status = RunPrintMode(file, stream, [&](PrintModeJob &job) {
        PrintTo(job);
        ShowMessage(QStringLiteral("first\r\nsecond"), MbOk);
    });
    stream.flush();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(err.split(QLatin1Char('\n'), Qt::SkipEmptyParts), QStringList{QStringLiteral("Quillmark5: first second")});
    EXPECT_EQ(&CurrentMessageSeam(), StandardMessageSeam().get());
}

// A load on the application's thread runs its reader on a worker while the
// caller's event loop raises AddRecord for each record, in order, on the
// caller's thread; with no widget there is no input to keep away.
TEST_F(CoreWithoutWidgets, ATextSourceLoadsThroughTheWaitingEventLoop)
{
    const QString path = sandbox_.Root() + QStringLiteral("/items.csv");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("Name;Count\nbolt;3\nnut;5\nwasher;7\n");
    out.close();

    cDataSource source;
    std::vector<int32_t> seen;
    bool onCaller = true;
    auto log = source.AddRecord.Connect([&](int32_t recNum, int32_t, bool &) {
        seen.push_back(recNum);
        onCaller = onCaller && QThread::currentThread() == QCoreApplication::instance()->thread();
    });
    bool success = false;
    QString errMsg;
    const auto rs = source.RsText(path, true, QStringLiteral(";"), success, false, QString(), false, errMsg);
    ASSERT_TRUE(rs) << errMsg.toStdString();
    EXPECT_TRUE(success);
    EXPECT_EQ(rs->RecordCount(), 3);
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(onCaller);
}

} // namespace KV_UNITY_ID
