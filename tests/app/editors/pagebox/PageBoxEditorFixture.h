// A page-box editor on a filled page box, with the English texts, the
// settings in a sandbox, message boxes answered from a script and an item
// dialog that records its calls and answers as told.
#pragma once

#include "app/editors/pagebox/PageBoxEditorSupport.h"
#include "app/support/ScriptedMessageSeam.h"
#include "app/support/SettingsSandbox.h"

#include "app/editors/activetext/ActiveTextBox.h"
#include "app/editors/pagebox/PageBoxEditor.h"
#include "app/shell/ActiveTextDialog.h"
#include "app/shell/TextTable.h"
#include "engine/model/PageBox.h"
#include "engine/model/RtfStringEx.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace QuillmarkTest {

// What the stand-in item dialog saw and how it answers.
struct ItemDialogLog {
    int calls = 0;
    QString caption;
    std::shared_ptr<kvLabelPrinter5::IMoveable> element;
    int32_t groupIndex = -1;
    bool answer = true;
    std::function<void(kvLabelPrinter5::RtfStringEx &)> edit;
};

class StandInItemDialog final : public Quillmark5::ActiveTextDialog {
public:
    explicit StandInItemDialog(std::shared_ptr<ItemDialogLog> log) : log_(std::move(log)) {}
    bool Edit(QWidget *, const QString &caption, const std::shared_ptr<kvLabelPrinter5::RtfStringEx> &item,
              const std::shared_ptr<kvLabelPrinter5::IMoveable> &element, int32_t groupIndex) override
    {
        ++log_->calls;
        log_->caption = caption;
        log_->element = element;
        log_->groupIndex = groupIndex;
        if (log_->answer && log_->edit)
            log_->edit(*item);
        return log_->answer;
    }

private:
    std::shared_ptr<ItemDialogLog> log_;
};

class PageBoxEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(Quillmark5::LoadLanguageFile(error)) << error.toStdString();
        Quillmark5::SetLanguageIndex(Quillmark5::kEnglish);
        itemDialog = std::make_shared<ItemDialogLog>();
        previousFactory_ = Quillmark5::SetActiveTextDialogFactory(
            [log = itemDialog] { return std::make_unique<StandInItemDialog>(log); });
        box = FilledPageBox();
        editor = std::make_unique<Quillmark5::PageBoxEditor>();
        editor->SetObject(box);
    }
    void TearDown() override
    {
        editor.reset();
        Quillmark5::SetActiveTextDialogFactory(previousFactory_);
    }

    // Types text into a line box and leaves it.
    static void TypeAndLeave(QLineEdit *lineBox, const QString &text)
    {
        lineBox->setText(text);
        Q_EMIT lineBox->editingFinished();
    }
    QString Content() const
    {
        return kvLabelPrinter5::JoinRtfCaptions(box->RtfExs());
    }
    int ItemCount() const { return editor->TextBox()->Items().Count(); }

    SettingsSandbox sandbox;
    MeasureScope measures;
    MessageSeamScope messages;
    std::shared_ptr<ItemDialogLog> itemDialog;
    std::shared_ptr<kvLabelPrinter5::PageBox> box;
    std::unique_ptr<Quillmark5::PageBoxEditor> editor;

private:
    Quillmark5::ActiveTextDialogFactory previousFactory_;
};

} // namespace QuillmarkTest
