// The host events reached through the raisers: each raiser raises the right
// event of its Before/After pair with the arguments in order, and the
// by-reference arguments are the caller's own variables.
#include "engine/control/LabelPrinter.h"

#include "engine/barcode/Barcode.h"
#include "engine/model/Barcodes.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

struct EventJob {
    std::shared_ptr<LabelPrinter> control = LabelPrinter::Create();
    std::shared_ptr<LabelGroup> group = control->LabelGroups()->Add(3);
    std::shared_ptr<Text> text = group->Texts()->Add(QStringLiteral("t"));
    std::shared_ptr<Graphic> graphic = group->Graphics()->Add();
    std::shared_ptr<Barcode> barcode = group->Barcodes()->Add(kvEAN13, QStringLiteral("590123412345"));
    std::shared_ptr<PageBox> pageBox = control->PageBoxes()->Add(QStringLiteral("p"));
    QStringList log;
    std::vector<platform::Connection> connections;

    template <class E, class F> void On(E &event, F handler) { connections.push_back(event.Connect(handler)); }
    void Note(const QString &line) { log << line; }
};

QString Args(std::initializer_list<long long> values)
{
    QStringList parts;
    for (long long v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(','));
}

} // namespace

TEST(LabelPrinterEvents, RenderRaisersPairBeforeAndAfterAndHandBackTextAndCancel)
{
    EventJob job;
    auto &c = *job.control;
    c.RenderBeforeBarcode
        .Connect([&](const std::shared_ptr<Barcode> &b, int32_t page, int16_t col, int16_t row, int32_t pos,
                     LabelPrinterRenderingProcess process, QString &code, bool &cancel) {
            EXPECT_EQ(b, job.barcode);
            EXPECT_TRUE(code.isEmpty());
            EXPECT_FALSE(cancel);
            job.Note("BeforeBarcode " + Args({page, col, row, pos, process}));
            code = QStringLiteral("4006381333931");
        })
        .Release();
    c.RenderAfterBarcode
        .Connect([&](const std::shared_ptr<Barcode> &b, int32_t page, int16_t col, int16_t row, int32_t pos,
                     LabelPrinterRenderingProcess process) {
            EXPECT_EQ(b, job.barcode);
            job.Note("AfterBarcode " + Args({page, col, row, pos, process}));
        })
        .Release();
    c.RenderBeforeText
        .Connect([&](const std::shared_ptr<Text> &t, int32_t page, int16_t col, int16_t row, int32_t pos,
                     LabelPrinterRenderingProcess process, QString &text, bool &cancel) {
            EXPECT_EQ(t, job.text);
            job.Note("BeforeText " + Args({page, col, row, pos, process}));
            text = QStringLiteral("record 7");
            cancel = true;
        })
        .Release();
    c.RenderAfterText
        .Connect([&](const std::shared_ptr<Text> &, int32_t page, int16_t col, int16_t row, int32_t pos,
                     LabelPrinterRenderingProcess process) {
            job.Note("AfterText " + Args({page, col, row, pos, process}));
        })
        .Release();
    c.RenderBeforeGraphic
        .Connect([&](const std::shared_ptr<Graphic> &g, int32_t page, int16_t col, int16_t row, int32_t pos,
                     LabelPrinterRenderingProcess process, bool &cancel) {
            EXPECT_EQ(g, job.graphic);
            job.Note("BeforeGraphic " + Args({page, col, row, pos, process}));
            cancel = true;
        })
        .Release();
    c.RenderAfterGraphic
        .Connect([&](const std::shared_ptr<Graphic> &, int32_t page, int16_t col, int16_t row, int32_t pos,
                     LabelPrinterRenderingProcess process) {
            job.Note("AfterGraphic " + Args({page, col, row, pos, process}));
        })
        .Release();
    c.RenderBeforeLabel
        .Connect([&](const std::shared_ptr<LabelGroup> &g, int32_t page, int16_t col, int16_t row, int32_t pos,
                     LabelPrinterRenderingProcess process, bool &cancel) {
            EXPECT_EQ(g, job.group);
            job.Note("BeforeLabel " + Args({page, col, row, pos, process}));
            cancel = true;
        })
        .Release();
    c.RenderAfterLabel
        .Connect([&](const std::shared_ptr<LabelGroup> &, int32_t page, int16_t col, int16_t row, int32_t pos,
                     LabelPrinterRenderingProcess process) {
            job.Note("AfterLabel " + Args({page, col, row, pos, process}));
        })
        .Release();
    c.RenderBeforePageBox
        .Connect([&](const std::shared_ptr<PageBox> &p, int32_t page, int32_t first, int32_t last,
                     LabelPrinterRenderingProcess process, QString &text, bool &) {
            EXPECT_EQ(p, job.pageBox);
            job.Note("BeforePageBox " + Args({page, first, last, process}));
            text = QStringLiteral("page 40000");
        })
        .Release();
    c.RenderAfterPageBox
        .Connect([&](const std::shared_ptr<PageBox> &, int32_t page, int32_t first, int32_t last,
                     LabelPrinterRenderingProcess process) {
            job.Note("AfterPageBox " + Args({page, first, last, process}));
        })
        .Release();
    c.RenderProcessPosition
        .Connect([&](const std::shared_ptr<LabelGroup> &g, bool visible, int32_t page, int16_t col, int16_t row,
                     int32_t pos, LabelPrinterRenderingProcess process) {
            EXPECT_EQ(g, job.group);
            job.Note("Position " + Args({visible, page, col, row, pos, process}));
        })
        .Release();
    c.RenderPreviewReplica
        .Connect([&](const std::shared_ptr<LabelGroup> &, int32_t page, int16_t col, int16_t row, int32_t pos) {
            job.Note("Replica " + Args({page, col, row, pos}));
        })
        .Release();

    // Page numbers past 32,767 pass unchanged.
    QString code, text;
    bool cancel = false;
    c.RaiseRenderProcessPosition(job.group, true, 40000, 3, 8, 960000, kvRP_Print);
    c.RaiseRenderLabel(job.group, 40000, 3, 8, 960000, kvRP_Print, true, cancel);
    EXPECT_TRUE(cancel);
    cancel = false;
    c.RaiseRenderBarcode(job.barcode, 40000, 3, 8, 960000, kvRP_Print, true, code, cancel);
    EXPECT_EQ(code, QStringLiteral("4006381333931"));
    EXPECT_FALSE(cancel);
    c.RaiseRenderBarcode(job.barcode, 40000, 3, 8, 960000, kvRP_Print, false, code, cancel);
    c.RaiseRenderText(job.text, 2, 1, 2, 5, kvRP_Preview, true, text, cancel);
    EXPECT_EQ(text, QStringLiteral("record 7"));
    EXPECT_TRUE(cancel);
    // The After raise leaves the caller's variables alone.
    c.RaiseRenderText(job.text, 2, 1, 2, 5, kvRP_Preview, false, text, cancel);
    EXPECT_EQ(text, QStringLiteral("record 7"));
    cancel = false;
    c.RaiseRenderGraphic(job.graphic, 2, 1, 2, 5, kvRP_Preview, true, cancel);
    EXPECT_TRUE(cancel);
    c.RaiseRenderGraphic(job.graphic, 2, 1, 2, 5, kvRP_Preview, false, cancel);
    c.RaiseRenderLabel(job.group, 2, 1, 2, 5, kvRP_Preview, false, cancel);
    text.clear();
    cancel = false;
    c.RaiseRenderPageBox(job.pageBox, 40000, 959977, 960000, kvRP_Print, true, text, cancel);
    EXPECT_EQ(text, QStringLiteral("page 40000"));
    c.RaiseRenderPageBox(job.pageBox, 40000, 959977, 960000, kvRP_Print, false, text, cancel);
    c.RaiseRenderPreviewReplica(job.group, 1, 2, 1, 2);

    const QStringList expected = {
        "Position 1,40000,3,8,960000,2",
        "BeforeLabel 40000,3,8,960000,2",
        "BeforeBarcode 40000,3,8,960000,2",
        "AfterBarcode 40000,3,8,960000,2",
        "BeforeText 2,1,2,5,1",
        "AfterText 2,1,2,5,1",
        "BeforeGraphic 2,1,2,5,1",
        "AfterGraphic 2,1,2,5,1",
        "AfterLabel 2,1,2,5,1",
        "BeforePageBox 40000,959977,960000,2",
        "AfterPageBox 40000,959977,960000,2",
        "Replica 1,2,1,2",
    };
    EXPECT_EQ(job.log, expected);
}

TEST(LabelPrinterEvents, PrintAndPreviewRaisers)
{
    EventJob job;
    auto &c = *job.control;
    for (auto *e : {&c.PrintBeforePage, &c.PrintAfterPage}) {
        const QString name = e == &c.PrintBeforePage ? "BeforePage " : "AfterPage ";
        job.On(*e, [&job, name](int32_t page, int32_t total, int32_t sheet, int32_t sheets, int16_t copy,
                                int16_t copies, bool &cancel) {
            job.Note(name + Args({page, total, sheet, sheets, copy, copies}));
            cancel = page == 2;
        });
    }
    const std::pair<platform::Event<int32_t, int16_t, bool &> *, QString> cancellable[] = {
        {&c.PrintInit, "Init "}, {&c.PrintStart, "Start "}, {&c.PrintEnd, "End "}};
    for (const auto &[e, name] : cancellable)
        job.On(*e, [&job, n = name](int32_t total, int16_t copies, bool &cancel) {
            job.Note(n + Args({total, copies}));
            cancel = n == "End ";
        });
    job.On(c.PrintAbort, [&](int32_t total, int16_t copies) { job.Note("Abort " + Args({total, copies})); });
    job.On(c.PrintSuccess, [&](int32_t total, int16_t copies) { job.Note("Success " + Args({total, copies})); });
    job.On(c.PrintTerminate, [&](int32_t total, int16_t copies, int32_t labels) {
        job.Note("Terminate " + Args({total, copies, labels}));
    });
    const std::pair<platform::Event<QPainter *, int32_t, int32_t, int32_t, int32_t> *, QString> preview[] = {
        {&c.PreviewBeforeDraw, "BeforeDraw "},
        {&c.PreviewAfterDraw, "AfterDraw "},
        {&c.PreviewBeforeRender, "BeforeRender "},
        {&c.PreviewAfterRender, "AfterRender "}};
    for (const auto &[e, name] : preview)
        job.On(*e, [&job, n = name](QPainter *p, int32_t l, int32_t t, int32_t r, int32_t b) {
            EXPECT_EQ(p, nullptr);
            job.Note(n + Args({l, t, r, b}));
        });
    job.On(c.PreviewRenderElementSelection,
           [&](const std::shared_ptr<IMoveable> &m, int32_t l, int32_t t, int32_t r, int32_t b) {
               EXPECT_EQ(m.get(), static_cast<IMoveable *>(job.text.get()));
               job.Note("Selection " + Args({l, t, r, b}));
           });
    job.On(c.PreviewRenderComplete, [&](int32_t &first, int32_t &last, int32_t &selected) {
        job.Note("Complete " + Args({first, last, selected}));
        first = last = selected = 99;
    });

    bool cancel = false;
    c.RaisePrintInit(40000, 2, cancel);
    EXPECT_FALSE(cancel);
    c.RaisePrintStart(40000, 2, cancel);
    c.RaisePrintPage(1, 40000, 1, 4, 1, 2, cancel, true);
    EXPECT_FALSE(cancel);
    c.RaisePrintPage(2, 40000, 2, 4, 1, 2, cancel, false);
    EXPECT_TRUE(cancel);
    cancel = false;
    c.RaisePrintEnd(40000, 2, cancel);
    EXPECT_TRUE(cancel);
    c.RaisePrintAbort(40000, 2);
    c.RaisePrintSuccess(40000, 2);
    c.RaisePrintTerminate(40000, 2, 48);
    c.RaisePreviewDraw(nullptr, 12, 12, 800, 1100, true);
    c.RaisePreviewElementSelection(job.text, 20, 30, 40, 50);
    c.RaisePreviewDraw(nullptr, 12, 12, 800, 1100, false);
    c.RaisePreviewRender(nullptr, 12, 12, 800, 1100, true);
    c.RaisePreviewRender(nullptr, 12, 12, 800, 1100, false);
    c.RaisePreviewRenderComplete(1, 2, 0);

    const QStringList expected = {
        "Init 40000,2",
        "Start 40000,2",
        "BeforePage 1,40000,1,4,1,2",
        "AfterPage 2,40000,2,4,1,2",
        "End 40000,2",
        "Abort 40000,2",
        "Success 40000,2",
        "Terminate 40000,2,48",
        "BeforeDraw 12,12,800,1100",
        "Selection 20,30,40,50",
        "AfterDraw 12,12,800,1100",
        "BeforeRender 12,12,800,1100",
        "AfterRender 12,12,800,1100",
        "Complete 1,2,0",
    };
    EXPECT_EQ(job.log, expected);
}

} // namespace KV_UNITY_ID
