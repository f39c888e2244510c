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
    // Reference names and the counter word keep their blanks: the engine's
    // captions join them as they stand.
    // text-ids: 300000-300017
    for (int32_t type = 0; type < kReferenceTypes; ++type)
        c.SetReferenceName(type, GetText(300000 + type));
    c.SetCounterName(GetText(110991));
    c.SetErrorLanguage(LanguageIndex());
}

} // namespace Quillmark5
