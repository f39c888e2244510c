// The wizard window with the page checks registered and no page builders:
// a test moves to a page without running the checks on the way, places the
// controls the check reads with the page blocks, and presses Next. The
// messages go through a scripted seam; the registry is put back after the
// test.
#pragma once

#include "app/dialogs/datawizard/DataWizardPage.h"
#include "app/dialogs/datawizard/DataWizardPages.h"
#include "app/dialogs/datawizard/DataWizardWindow.h"
#include "app/dialogs/datawizard/WizardChecks.h"

#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "app/support/EnglishTexts.h"
#include "app/support/ScriptedMessageSeam.h"
#include "app/widgets/OptionItem.h"
#include "platform/RecordSet.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <optional>

namespace QuillmarkTest {

// The field names of records, and one field's values over the view.
inline QStringList FieldNamesOf(const platform::RecordSet &rs)
{
    QStringList names;
    for (int32_t i = 0; i < rs.Fields().Count(); ++i)
        names << rs.Fields().Item(i).Name();
    return names;
}

inline QStringList ColumnOf(platform::RecordSet &rs, const QString &field)
{
    QStringList values;
    if (rs.RecordCount() == 0)
        return values;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        values << rs.Fields().Item(field).Value().toString();
    return values;
}

class WizardCheckFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        UseEnglishTexts();
        for (int32_t page = 0; page < Quillmark5::kWizardPageCount; ++page) {
            if (const Quillmark5::DataWizardPageHooks *hooks = Quillmark5::DataWizardPageHooksOf(page))
                savedHooks_[size_t(page)] = *hooks;
            Quillmark5::RegisterDataWizardPage(Quillmark5::WizardStepName(page), {});
        }
        Quillmark5::RegisterWizardChecks();
        window = std::make_unique<Quillmark5::DataWizardWindow>();
        window->LoadWindow();
    }
    void TearDown() override
    {
        Quillmark5::SetWizardCommitFunction({});
        window.reset();
        for (int32_t page = 0; page < Quillmark5::kWizardPageCount; ++page)
            Quillmark5::RegisterDataWizardPage(Quillmark5::WizardStepName(page),
                                               savedHooks_[size_t(page)].value_or(Quillmark5::DataWizardPageHooks()));
    }

    Quillmark5::DataWizardState &State() { return window->State(); }
    Quillmark5::DataWizardChoices &Choices() { return window->State().Choices(); }
    Quillmark5::DataWizardPage &Page() { return window->Page(); }
    QString Step() { return Quillmark5::WizardStepName(State().CurrentStepIndex()); }

    // Moves to the step on the row of the kind (tableOrQuery 2: its query
    // row) with the checks of the pages on the way switched off.
    void GoTo(Quillmark5::SourceKind kind, int32_t tableOrQuery, const QString &step)
    {
        Quillmark5::DataWizardState &state = State();
        auto checks = std::move(state.ValidatePage);
        state.ValidatePage = nullptr;
        for (int guard = 0; guard < 20 && Step() != step; ++guard) {
            switch (state.CurrentStepIndex()) {
            case Quillmark5::kPageDbFamily: state.ChooseFamily(Quillmark5::InfoOf(kind).family); break;
            case Quillmark5::kPageFileType:
            case Quillmark5::kPageDbType:
            case Quillmark5::kPageMailType: state.ChooseKind(kind); break;
            case Quillmark5::kPageTableOrQuery: state.ChooseTableOrQuery(tableOrQuery == 2); break;
            default: break;
            }
            state.Next();
        }
        state.ValidatePage = std::move(checks);
        ASSERT_EQ(Step(), step);
    }

    // Option items of the page, the one given ticked (-1: none).
    void Items(std::initializer_list<int16_t> items, int16_t ticked)
    {
        for (int16_t item : items)
            Page().AddPageOptionItem(item, QStringLiteral("item %1").arg(item), QString())->SetChecked(item == ticked);
    }
    QLineEdit *Box(int16_t index, const QString &text) { return Page().AddPageTextBox(index, text); }
    // A pick-only list of the texts with the position chosen (-1: none).
    QComboBox *List(int16_t index, const QStringList &texts, int32_t chosen)
    {
        QComboBox *combo = Page().AddPageComboBox(index, nullptr, QString(), QString(), -1);
        combo->addItems(texts);
        combo->setCurrentIndex(chosen);
        return combo;
    }

    // Next; true when the page was left.
    bool Next()
    {
        const int16_t step = State().Step();
        window->NextButton()->click();
        return State().Step() != step;
    }
    // Next expecting one message with the text and icon; the page stays.
    void ExpectKept(const QString &text, int32_t icon, const char *what)
    {
        messages.seam->Answer(Quillmark5::MrOk);
        const size_t before = messages.seam->shown.size();
        EXPECT_FALSE(Next()) << what;
        ASSERT_EQ(messages.seam->shown.size(), before + 1) << what;
        EXPECT_EQ(messages.seam->shown.back().text, text) << what;
        EXPECT_EQ(messages.seam->shown.back().style & 0xF0, icon) << what;
        EXPECT_EQ(messages.seam->shown.back().owner, window.get()) << what;
    }
    void ExpectKept(int32_t textId, int32_t icon, const char *what)
    {
        ExpectKept(Quillmark5::GetText(textId), icon, what);
    }

    static QString Fixture(const char *name)
    {
        return QStringLiteral(KV_SOURCE_DIR "/tests/app/datasource/readers/fixtures/") + QLatin1String(name);
    }
    QString WriteFile(const char *name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    MessageSeamScope messages;
    QTemporaryDir dir;
    std::unique_ptr<Quillmark5::DataWizardWindow> window;

private:
    std::array<std::optional<Quillmark5::DataWizardPageHooks>, Quillmark5::kWizardPageCount> savedHooks_;
};

} // namespace QuillmarkTest
