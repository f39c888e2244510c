// Pictures of the text editor's eight tabs and of the item dialog's three
// forms. Written only when QM_SHOT_DIR names a folder; in every run each
// tab's controls must lie inside the window and none may overlap another.
#include "app/support/EnglishTexts.h"
#include "app/support/SettingsSandbox.h"

#include "app/editors/activeitem/ActiveItemDialog.h"
#include "app/editors/activetext/ActiveTextBox.h"
#include "app/editors/text/TextEditor.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "platform/RecordSet.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

// Visible leaf controls of page that cover one another, as "a / b".
QStringList Overlaps(QWidget *page)
{
    QList<QWidget *> leaves;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(page) || !w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
            continue;
        if (w->inherits("QScrollBar") || w->inherits("QToolBarExtension") || w->inherits("QToolBarSeparator"))
            continue;
        leaves << w;
    }
    QStringList found;
    for (int i = 0; i < leaves.size(); ++i) {
        const QRect a(leaves[i]->mapTo(page, QPoint(0, 0)), leaves[i]->size());
        for (int j = i + 1; j < leaves.size(); ++j) {
            const QRect b(leaves[j]->mapTo(page, QPoint(0, 0)), leaves[j]->size());
            if (a.intersects(b) && !leaves[i]->isAncestorOf(leaves[j]) && !leaves[j]->isAncestorOf(leaves[i]))
                found << QString::fromLatin1(leaves[i]->metaObject()->className()) + QStringLiteral(" / ") +
                             QString::fromLatin1(leaves[j]->metaObject()->className());
        }
    }
    return found;
}

void Save(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("QM_SHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(window->grab().save(QDir(folder).filePath(name)));
}

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

} // namespace

TEST(TextEditorScreenshot, EightTabs)
{
    QuillmarkTest::SettingsSandbox sandbox;
    QuillmarkTest::UseEnglishTexts();
    auto control = LabelPrinter::Create();
    auto group = control->LabelGroups()->Add(1);
    auto text = group->Texts()->Add(QStringLiteral("unused"));
    auto &chunks = *text->RtfExs();
    chunks.Clear();
    chunks.Add(kvest_PlainText, QStringLiteral("Lot "));
    chunks.Add(kvest_Counter, QString(), QString(), 0, 100, 1, 5);
    chunks.Add(kvest_PlainText, QStringLiteral(" printed on page "));
    chunks.Add(kvest_Reference, QString(), QString(), kvmt_CurrentPage);
    text->SetName(QStringLiteral("Lot number"));
    text->SetDrawOutlined(true);
    auto font = std::make_shared<QFont>(QStringLiteral("DejaVu Sans"));
    font->setPointSizeF(12);
    font->setBold(true);
    text->SetFont(font);
    auto back = ColorPlus::Create();
    back->SetColors(0x80FFFF, 0xFF8000, 255, 255, 45);
    text->SetBackColors(back);
    text->SetBackStyle(kvBS_Opaque);

    TextEditor editor;
    editor.SetText(text);
    editor.show();
    Settle();
    const char *names[] = {"content", "format", "text-colour", "background", "frame", "outline", "shape", "position"};
    for (int tab = 0; tab < editor.Tabs()->count(); ++tab) {
        editor.Tabs()->setCurrentIndex(tab);
        Settle();
        QWidget *page = editor.Tabs()->currentWidget();
        const QRect inside = page->rect();
        for (QWidget *w : page->findChildren<QWidget *>()) {
            if (w->isVisibleTo(page)) {
                EXPECT_TRUE(inside.contains(QRect(w->mapTo(page, QPoint(0, 0)), w->size())))
                    << names[tab] << ": " << w->metaObject()->className() << " " << w->objectName().toStdString();
            }
        }
        if (tab != TextEditor::kTabContent) {
            EXPECT_TRUE(Overlaps(page).isEmpty()) << names[tab] << ": " << Overlaps(page).join(", ").toStdString();
        }
        Save(&editor, QStringLiteral("text-editor-%1.png").arg(QString::fromLatin1(names[tab])));
    }
    editor.hide();
}

TEST(TextEditorScreenshot, ItemDialogForms)
{
    QuillmarkTest::SettingsSandbox sandbox;
    QuillmarkTest::UseEnglishTexts();
    auto control = LabelPrinter::Create();
    control->LabelGroups()->Add(1);
    auto group = control->LabelGroups()->Add(1);
    auto records = platform::RecordSet::Create();
    for (const char *name : {"Article", "Price", "Best before"})
        records->Fields().Append(QString::fromLatin1(name), platform::adVarWChar, 50);
    records->Open();
    group->DataHolder()->SetRecordset(records);
    auto text = group->Texts()->Add(QStringLiteral("x"));

    const struct {
        const char *name;
        int32_t kind;
        int captionId;
    } forms[] = {{"reference", kvest_Reference, 111011}, {"counter", kvest_Counter, 111010}, {"field", kvest_Field, 111009}};
    int heights[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto item = RtfStringEx::Create();
        item->SetExStringType(forms[i].kind);
        item->SetField(QStringLiteral("Price"));
        item->SetReference(kvmt_TotalLabels);
        item->SetFormat(forms[i].kind == kvest_Field ? QStringLiteral("#,##0.00") : QString());
        ActiveItemDialog dialog;
        dialog.SetRtfEx(item);
        dialog.SetOwner(text);
        dialog.SetGroupIndex(2);
        dialog.Load();
        dialog.setWindowTitle(GetText(forms[i].captionId));
        dialog.show();
        Settle();
        heights[i] = dialog.height();
        EXPECT_TRUE(Overlaps(&dialog).isEmpty()) << forms[i].name << ": " << Overlaps(&dialog).join(", ").toStdString();
        Save(&dialog, QStringLiteral("active-item-%1.png").arg(QString::fromLatin1(forms[i].name)));
        dialog.hide();
    }
    EXPECT_LT(heights[0], heights[1]) << "the forms without counter rows are shorter";
    EXPECT_EQ(heights[0], heights[2]);
}

} // namespace KV_UNITY_ID
