// A main window whose job is built in the test: label groups bound to
// in-memory record sets, elements made of chunks, and a recorder of what the
// window's render handlers hand back to the engine (connected after them,
// so it sees their final answer).
#pragma once

#include "app/mainwindow/MainWindowFixture.h"

#include "engine/control/PaperSizes.h"
#include "engine/control/SharedProcedures.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/RtfStringExs.h"
#include "engine/model/Text.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"
#include "platform/RecordSet.h"

#include "engine/preview/cPreview.h"

#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <tuple>

namespace QuillmarkTest {

// One chunk: kind (kvest_...), then the plain text, field or reference, and
// the format pattern.
struct Chunk {
    int32_t kind = kvLabelPrinter5::kvest_PlainText;
    QString text;
    int32_t reference = 0;
    QString format;
};
inline Chunk Plain(const QString &t) { return {kvLabelPrinter5::kvest_PlainText, t, 0, {}}; }
inline Chunk FieldChunk(const QString &f, const QString &format = {})
{
    return {kvLabelPrinter5::kvest_Field, f, 0, format};
}
inline Chunk Ref(int32_t r, const QString &format = {}) { return {kvLabelPrinter5::kvest_Reference, {}, r, format}; }
inline Chunk CounterChunk() { return {kvLabelPrinter5::kvest_Counter, {}, 0, {}}; }

inline void SetChunks(const std::shared_ptr<kvLabelPrinter5::RtfStringExs> &list, const std::vector<Chunk> &chunks)
{
    list->Clear();
    for (const Chunk &c : chunks) {
        if (c.kind == kvLabelPrinter5::kvest_Counter)
            list->Add(c.kind, {}, {}, 0, /*start*/ 1, 1, 1, kvLabelPrinter5::kvct_Base10Characters);
        else
            list->Add(c.kind, c.kind == kvLabelPrinter5::kvest_PlainText ? c.text : QString(),
                      c.kind == kvLabelPrinter5::kvest_Field ? c.text : QString(), c.reference, 0, 1, 1,
                      kvLabelPrinter5::kvct_Base36CharactersUpperCase, false, c.format);
    }
}

// What the handlers answered, in the order the engine asked.
struct Answer {
    int32_t page = 0;
    int32_t positionCount = 0;
    QString element; // the element's name
    QString text;
    bool cancel = false;
    int32_t process = 0;
};

class MergeTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        window_ = std::make_unique<Quillmark5::MainWindow>();
        c_ = window_->lbpMain();
        c_->SetScreenUpdate(false);
        // A4, 2 rows x 3 columns, filled column then row.
        c_->SetLayout(2, 3, 210, 297, kvLabelPrinter5::kvPSA4, kvLabelPrinter5::kvPOPortrait, 10, 10, 10, 10, 5, 5,
                      kvLabelPrinter5::kvOTRectangle, 0, kvLabelPrinter5::kvRO_ColThenRow);
        c_->SetStarPosition(1, 1);
        Record();
    }
    void TearDown() override
    {
        connections_.clear();
        window_.reset();
        MainWindowTest::TearDown();
    }

    void Record()
    {
        using namespace kvLabelPrinter5;
        connections_.push_back(c_->RenderBeforeText.Connect(
            [this](const std::shared_ptr<Text> &t, int32_t page, int16_t, int16_t, int32_t n,
                   LabelPrinterRenderingProcess p, QString &text, bool &cancel) {
                texts_.push_back({page, n, t->Name(), text, cancel, p});
            }));
        connections_.push_back(c_->RenderBeforeBarcode.Connect(
            [this](const std::shared_ptr<Barcode> &b, int32_t page, int16_t, int16_t, int32_t n,
                   LabelPrinterRenderingProcess p, QString &code, bool &cancel) {
                codes_.push_back({page, n, b->Name(), code, cancel, p});
            }));
        connections_.push_back(c_->RenderBeforePageBox.Connect(
            [this](const std::shared_ptr<PageBox> &b, int32_t page, int32_t, int32_t, LabelPrinterRenderingProcess p,
                   QString &text, bool &cancel) { boxes_.push_back({page, 0, b->Name(), text, cancel, p}); }));
    }

    // A record set with the given fields (name, type) and records.
    static std::shared_ptr<platform::RecordSet> Records(const std::vector<std::pair<QString, platform::DataTypeEnum>> &fields,
                                                        const std::vector<QVariantList> &rows)
    {
        auto rs = platform::RecordSet::Create();
        for (const auto &[name, type] : fields)
            rs->Fields().Append(name, type, type == platform::adVarWChar ? 255 : 0);
        rs->Open();
        for (const auto &row : rows)
            rs->AddNew(row);
        rs->MoveFirst();
        return rs;
    }
    static void Bind(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group,
                     const std::shared_ptr<platform::RecordSet> &rs, int32_t repetitions = 1, bool collate = false)
    {
        auto h = group->DataHolder();
        h->SetRecordset(rs);
        h->SetRepetitions(repetitions);
        h->SetCollate(collate);
        h->SetCount(rs ? rs->RecordCount() : 0);
    }
    std::shared_ptr<kvLabelPrinter5::Text> AddText(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group,
                                                   const QString &name, const std::vector<Chunk> &chunks)
    {
        auto t = group->Texts()->Add(QStringLiteral("x"), kvLabelPrinter5::kvTA_Left | kvLabelPrinter5::kvTA_Top,
                                     kvLabelPrinter5::kvBS_Transparent, kvLabelPrinter5::kvBS_Transparent, 0xFFFFFF, 0,
                                     0, QStringLiteral("Arial"), 10, false, 2, 2, 50, 10);
        t->SetName(name);
        SetChunks(t->RtfExs(), chunks);
        return t;
    }

    // Shows the window (once) and draws the preview of the page, painted to
    // the screen as a user sees it; the answers are those of this pass.
    void PreviewPage(int32_t page)
    {
        if (!window_->isVisible()) {
            window_->resize(900, 1000);
            window_->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        }
        ClearAnswers();
        c_->SetPage(page);
        // One pass: switching the screen updates on lays out and draws.
        c_->SetScreenUpdate(true);
        c_->Preview()->viewport()->repaint();
        c_->SetScreenUpdate(false);
    }

    // Prints the whole job to the PDF printer; the file's path.
    QString PrintToPdf()
    {
        auto s = c_->PrintSettings();
        s->SetDeviceName(kvLabelPrinter5::PdfPrinterName());
        const QString file = dir_.filePath(QStringLiteral("job%1.pdf").arg(++printed_));
        s->SetPdfFileName(file);
        EXPECT_TRUE(c_->PrintLabels());
        return file;
    }

    // The texts answered for an element, by position count (the last answer
    // for each).
    std::map<int32_t, QString> TextsOf(const QString &element, const std::vector<Answer> &answers) const
    {
        std::map<int32_t, QString> out;
        for (const Answer &a : answers)
            if (a.element == element)
                out[a.positionCount] = a.text;
        return out;
    }
    void ClearAnswers()
    {
        texts_.clear();
        codes_.clear();
        boxes_.clear();
    }

    QTemporaryDir dir_;
    std::unique_ptr<Quillmark5::MainWindow> window_;
    kvLabelPrinter5::LabelPrinter *c_ = nullptr;
    std::vector<platform::Connection> connections_;
    std::vector<Answer> texts_, codes_, boxes_;
    int printed_ = 0;
};

} // namespace QuillmarkTest
