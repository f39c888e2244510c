// A main window with a job built in the test, the save dialog and the
// message boxes answered from scripts, a recording progress, and a folder
// for the exported files.
#pragma once

#include "app/mainwindow/MergeFixture.h"
#include "app/support/ScriptedDialogSeam.h"
#include "PdfTools.h"
#include "RecordingProgress.h"

#include "app/export/ExportEngines.h"
#include "app/export/ExportFiles.h"
#include "engine/barcode/Barcode.h"
#include "engine/model/Barcodes.h"
#include "platform/ComError.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace QuillmarkTest {

class ExportTest : public MergeTest {
protected:
    void SetUp() override
    {
        MergeTest::SetUp();
        dialogs_ = std::make_unique<DialogSeamScope>();
        out_ = dir_.filePath(QStringLiteral("out"));
        QDir().mkpath(out_);
        // The export's private folders go below a temporary folder of the
        // test's own, so that leftovers can be counted.
        savedTmp_ = qgetenv("TMPDIR");
        QDir().mkpath(dir_.filePath(QStringLiteral("tmp")));
        qputenv("TMPDIR", dir_.filePath(QStringLiteral("tmp")).toLocal8Bit());
    }
    void TearDown() override
    {
        if (savedTmp_.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTmp_);
        dialogs_.reset();
        MergeTest::TearDown();
    }

    Quillmark5::ExportHost Host() { return Quillmark5::ExportHostOf(*window_); }
    ScriptedDialogSeam &Dialogs() { return *dialogs_->seam; }
    QString Out(const QString &name) const { return QDir(out_).filePath(name); }
    void Choose(const QString &name) { Dialogs().AnswerFile({Out(name)}); }

    // One group of `quantity` labels, each with a text; pages follow.
    std::shared_ptr<kvLabelPrinter5::LabelGroup> Group(int32_t quantity, const std::vector<Chunk> &chunks = {Plain("x")})
    {
        auto group = c_->LabelGroups()->Add(quantity);
        AddText(group, QStringLiteral("T"), chunks);
        c_->UpdatePageCount();
        return group;
    }
    QStringList OutFiles() const
    {
        return QDir(out_).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    static QByteArray Bytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // What the export left in the temporary folder.
    QStringList TemporaryLeftovers() const
    {
        return QDir(dir_.filePath(QStringLiteral("tmp"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    std::unique_ptr<DialogSeamScope> dialogs_;
    RecordingProgress progress_;
    QString out_;
    QByteArray savedTmp_;
    int32_t dbCode_ = 0;
    QString dbText_;
};

} // namespace QuillmarkTest
