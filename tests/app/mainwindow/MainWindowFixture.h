// A sandbox for main-window tests: the user's folders and settings in a
// temporary folder, the text table loaded in English, boxes answered from a
// script, and helpers to write label files.
#pragma once

#include "app/support/ScriptedMessageSeam.h"
#include "app/support/SettingsSandbox.h"

#include "app/mainwindow/MainWindow.h"
#include "app/session/Templates.h"
#include "app/shell/AppPaths.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "engine/barcode/Barcode.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/model/Barcodes.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Texts.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>

namespace QuillmarkTest {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(Quillmark5::LoadLanguageFile(error)) << error.toStdString();
        Quillmark5::SetLanguageIndex(Quillmark5::kEnglish);
        messages_ = std::make_shared<ScriptedMessageSeam>();
        previousSeam_ = Quillmark5::SetMessageSeam(messages_);
    }
    void TearDown() override
    {
        Quillmark5::SetMessageSeam(previousSeam_);
        Quillmark5::SetLanguageIndex(Quillmark5::kEnglish);
    }

    static void Write(const QString &name, const QVariant &value) { Quillmark5::WriteSetting(name, value); }
    static QVariant Read(const QString &name) { return Quillmark5::ReadSetting(name, QVariant()); }

    // A label file of `groups` groups, each with one text; the sheet in the
    // given orientation (1 portrait, 2 landscape).
    static QString WriteJob(const QString &path, int groups, int32_t parts, int32_t orientation = 1)
    {
        auto control = kvLabelPrinter5::LabelPrinter::Create();
        control->InitProperties();
        control->SetScreenUpdate(false);
        control->SetPaperOrientation(orientation);
        for (int i = 0; i < groups; ++i)
            control->LabelGroups()->Add(1)->Texts()->Add(QStringLiteral("text %1").arg(i));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QVariant target(path);
        EXPECT_EQ(control->Save(target, parts), parts);
        return path;
    }
    QString UserTemplate(const QString &name) const { return Quillmark5::UserTemplatePath(name); }

    SettingsSandbox sandbox_;
    std::shared_ptr<ScriptedMessageSeam> messages_;
    std::shared_ptr<Quillmark5::MessageSeam> previousSeam_;
};

} // namespace QuillmarkTest
