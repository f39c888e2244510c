// A job for the sheet layout tests: A4 portrait with 4 x 9 labels of
// 50 x 30 mm (margins 5 left and right, 13.5 top and bottom, no gaps), one
// group with a 10-point text at (10, 5, 20, 10) and a graphic, and a page
// box at (10, 20, 30, 40) in 12 points. Settings in a sandbox, texts in
// English, boxes answered from a script.
#pragma once

#include "app/support/ScriptedMessageSeam.h"
#include "app/support/ScriptedDialogSeam.h"
#include "app/support/SettingsSandbox.h"

#include "app/dialogs/layout/LayoutForm.h"
#include "app/dialogs/layout/LayoutPageRules.h"
#include "app/dialogs/layout/LayoutTransaction.h"
#include "app/shell/Measures.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "engine/print/PrintSettings.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace QuillmarkTest {

class LayoutJobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(Quillmark5::LoadLanguageFile(error)) << error.toStdString();
        Quillmark5::SetLanguageIndex(Quillmark5::kEnglish);
        using namespace kvLabelPrinter5;
        main_ = LabelPrinter::Create();
        main_->InitProperties();
        main_->SetLayout(9, 4, 210, 297, kvPSA4, kvPOPortrait, 5, 13.5f, 5, 13.5f, 0, 0, 0, 0.1f, 1);
        main_->PrintSettings()->SetLayout(kvPSA4, kvPOPortrait, 210, 297);
        group_ = main_->LabelGroups()->Add(1);
        text_ = group_->Texts()->Add(QStringLiteral("text"), kvTA_Left | kvTA_Middle, kvBS_Transparent,
                                     kvBS_Transparent, 0xFFFFFF, 0, 0, QStringLiteral("Arial"), 10, false, 10, 5, 20,
                                     10);
        graphic_ = group_->Graphics()->Add();
        graphic_->Geometrics()->PhysicalMove(1, 2, 3, 4);
        box_ = main_->PageBoxes()->Add(QStringLiteral("box"));
        box_->Geometrics()->PhysicalMove(10, 20, 30, 40);
        box_->font()->setPointSizeF(12);
    }

    // A millimetre length as the boxes show it.
    static QString Mm(float mm) { return Quillmark5::FormatMeasure(mm); }

    // A PNG picture of w x h pixels.
    static QByteArray Png(int w = 8, int h = 6, QRgb colour = qRgb(200, 30, 30))
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    static void ExpectBox(const kvLabelPrinter5::IMoveable &m, float l, float t, float w, float h)
    {
        const auto g = m.Geometrics();
        EXPECT_FLOAT_EQ(g->PhysicalL(), l);
        EXPECT_FLOAT_EQ(g->PhysicalT(), t);
        EXPECT_FLOAT_EQ(g->PhysicalW(), w);
        EXPECT_FLOAT_EQ(g->PhysicalH(), h);
    }

    SettingsSandbox sandbox_;
    MessageSeamScope messages_;
    std::shared_ptr<kvLabelPrinter5::LabelPrinter> main_;
    std::shared_ptr<kvLabelPrinter5::LabelGroup> group_;
    std::shared_ptr<kvLabelPrinter5::Text> text_;
    std::shared_ptr<kvLabelPrinter5::Graphic> graphic_;
    std::shared_ptr<kvLabelPrinter5::PageBox> box_;
};

} // namespace QuillmarkTest
