// A fresh active-text box with a counted beep and a recorded validation per
// test, and helpers to build content of plain text and items.
#pragma once

#include "app/editors/activetext/ActiveTextBox.h"
#include "engine/model/RtfStringExs.h"

#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace QuillmarkTest {

// An element stand-in that owns a content list.
class ContentOwner : public kvLabelPrinter5::IRtfExObject {
public:
    ContentOwner() : list_(kvLabelPrinter5::RtfStringExs::Create()) {}
    std::shared_ptr<kvLabelPrinter5::RtfStringExs> RtfExs() const override { return list_; }

private:
    std::shared_ptr<kvLabelPrinter5::RtfStringExs> list_;
};

class ActiveTextBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = Quillmark5::ActiveTextBeepSeam();
        Quillmark5::ActiveTextBeepSeam() = [this] { ++beeps; };
        box = std::make_unique<Quillmark5::ActiveTextBox>();
        box->resize(400, 200);
        validation_ = box->ActiveTextValidate.Connect([this](int32_t kind, int32_t, QString, bool &cancel) {
            validated.push_back(kind);
            cancel = cancelKind != 0 && kind == cancelKind;
        });
    }
    void TearDown() override
    {
        validation_.Disconnect();
        box.reset();
        Quillmark5::ActiveTextBeepSeam() = saved_;
    }

    // Appends plain text at the end.
    void AddPlain(const QString &text)
    {
        QTextCursor cursor = box->textCursor();
        cursor.movePosition(QTextCursor::End);
        box->setTextCursor(cursor);
        for (const QChar ch : text) {
            if (ch == QLatin1Char('\n'))
                QTest::keyClick(box.get(), Qt::Key_Return);
            else
                QTest::keyClicks(box.get(), QString(ch));
        }
    }
    void AddField(const QString &name)
    {
        QTextCursor cursor = box->textCursor();
        cursor.movePosition(QTextCursor::End);
        box->setTextCursor(cursor);
        box->ActiveTextAdd(kvLabelPrinter5::kvest_Field, name, 0, 0, 1, 1, 1, false, QString());
    }
    void AddReference(int32_t reference)
    {
        QTextCursor cursor = box->textCursor();
        cursor.movePosition(QTextCursor::End);
        box->setTextCursor(cursor);
        box->ActiveTextAdd(kvLabelPrinter5::kvest_Reference, QString(), reference, 0, 1, 1, 1, false, QString());
    }
    void AddCounter()
    {
        QTextCursor cursor = box->textCursor();
        cursor.movePosition(QTextCursor::End);
        box->setTextCursor(cursor);
        box->ActiveTextAdd(kvLabelPrinter5::kvest_Counter, QString(), 0, 1, 1, 3, 0, false, QString());
    }
    void Select(int start, int end)
    {
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
    }
    void Caret(int at) { Select(at, at); }
    std::shared_ptr<kvLabelPrinter5::RtfStringExs> Chunks(bool selectionOnly = false)
    {
        std::shared_ptr<kvLabelPrinter5::RtfStringExs> result;
        box->GetRtfExCollection(result, selectionOnly);
        return result;
    }

    std::unique_ptr<Quillmark5::ActiveTextBox> box;
    int beeps = 0;
    std::vector<int32_t> validated;
    int32_t cancelKind = 0;

private:
    std::function<void()> saved_;
    platform::Connection validation_;
};

} // namespace QuillmarkTest
