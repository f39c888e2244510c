#include "app/shell/EngineLanguage.h"

#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"

namespace Quillmark5 {

namespace {

// Reference types of the engine: 0 to 17.
constexpr int32_t kReferenceTypes = 18;

} // namespace

void ApplyEngineLanguage(kvLabelPrinter5::LabelPrinter &c)
{
    c.SetNewBarcodeName(GetText(104008).trimmed());
    c.SetNewGraphicsName(GetText(104009).trimmed());
    c.SetNewGroupName(GetText(110776).trimmed());
    c.SetNewPageBoxName(GetText(104044).trimmed());
    c.SetNewTextName(GetText(110877).trimmed());
    ApplyEngineDisplayNames(c);
    c.SetErrorLanguage(LanguageIndex());
}

void ApplyEngineDisplayNames(kvLabelPrinter5::LabelPrinter &c)
{
    // Reference names and the counter word keep their blanks: the engine's
    // captions join them as they stand.
    // text-ids: 300000-300017
    for (int32_t type = 0; type < kReferenceTypes; ++type) {
        const QString name = GetText(300000 + type);
        if (!name.isEmpty())
            c.SetReferenceName(type, name);
    }
    const QString counter = GetText(110991);
    if (!counter.isEmpty())
        c.SetCounterName(counter);
}

} // namespace Quillmark5
