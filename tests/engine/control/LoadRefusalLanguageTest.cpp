// A label file refused for its size says so in the error language, naming
// the file (or the label file image in memory), what the load needs and the
// budget with that language's decimal separator and unit; languages without
// their own words give English, figures too, as the other engine errors do. (The refusal for its pictures: the main program's tests.)
#include "engine/control/LabelPrinter.h"

#include "engine/control/EngineErrors.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Texts.h"
#include "platform/ComError.h"
#include "platform/MemoryBudget.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

struct BudgetGuard {
    explicit BudgetGuard(int64_t bytes) { platform::SetMemoryBudget(bytes); }
    ~BudgetGuard()
    {
        platform::SetMemoryBudget(0);
        SetErrorLanguage(kvEL_English);
    }
};

} // namespace

TEST(LoadRefusalLanguage, AFileRefusedForMemorySaysSoInTheErrorLanguage)
{
    QTemporaryDir dir;
    const QString largeFile = dir.filePath(QStringLiteral("large \"|2\".lpa"));
    {
        // A real label file of 3 MB (one long text), held 4 times over: 12 MB.
        auto maker = LabelPrinter::Create();
        maker->InitProperties();
        maker->SetScreenUpdate(false);
        maker->LabelGroups()->Add(1)->Texts()->Add(QString(3 << 20, u'x'));
        QVariant target(largeFile);
        ASSERT_EQ(maker->Save(target, kvFT_Labels), kvFT_Labels);
        ASSERT_GE(QFileInfo(largeFile).size(), int64_t(3) << 20);
    }
    BudgetGuard budget(int64_t(8) << 20);

    struct Source {
        const char *name;
        QVariant source;
        QString file; // empty: the label file image in memory
    };
    const Source sources[] = {
        {"a file too large", QVariant(largeFile), largeFile},
        {"an image too large", QVariant(QByteArray(3 << 20, 'x')), QString()},
    };
    struct Language {
        ErrLanguage language;
        const char16_t *fileStart;  // then the file, then fileAfter
        const char16_t *fileAfter;
        const char16_t *imageStart; // the subject of an image in memory
        const char16_t *memory;     // a word every sentence has
        const char16_t *budget;     // the budget as the sentence's language writes it
    };
    const Language languages[] = {
        {kvEL_German, u"Die Datei \u201E", u"\u201C braucht", u"Das Bild der Etikettendatei braucht", u"Speicher",
         u"8,00 MB"},
        {kvEL_French, u"Le fichier « ", u" » a besoin", u"L'image du fichier d'étiquettes a besoin", u"mémoire",
         u"8,00 Mo"},
        {kvEL_English, u"The file \"", u"\" needs", u"The label file image needs", u"memory", u"8.00 MB"},
        // No Spanish sentence: the English one, with English figures.
        {kvEL_Spanish, u"The file \"", u"\" needs", u"The label file image needs", u"memory", u"8.00 MB"},
    };
    for (const Language &l : languages) {
        for (const Source &s : sources) {
            SCOPED_TRACE(testing::Message() << "language " << l.language << ", " << s.name);
            auto control = LabelPrinter::Create();
            control->InitProperties();
            control->SetScreenUpdate(false);
            control->SetErrorLanguage(l.language);
            const int32_t groupsBefore = control->LabelGroups()->Count();
            QString said;
            int32_t number = 0;
            try {
                control->Load(s.source);
            } catch (const platform::ComError &e) {
                said = e.Description();
                number = e.Number();
            }
            EXPECT_EQ(number, platform::kErrInvalidFileFormat);
            const QString start = s.file.isEmpty() ? QString::fromUtf16(l.imageStart)
                                                   : QString::fromUtf16(l.fileStart) + s.file + QString::fromUtf16(l.fileAfter);
            EXPECT_TRUE(said.startsWith(start)) << said.toStdString();
            EXPECT_TRUE(said.contains(QString::fromUtf16(l.memory))) << said.toStdString();
            EXPECT_TRUE(said.contains(QString::fromUtf16(l.budget))) << said.toStdString();
            EXPECT_EQ(control->LabelGroups()->Count(), groupsBefore);
        }
    }
}

} // namespace KV_UNITY_ID
