// The interface language as the engine control takes it: the names it gives
// new objects, the names of references and counters in its captions, and
// the language of its error messages.
#pragma once

namespace kvLabelPrinter5 {
class LabelPrinter;
}

namespace Quillmark5 {

void ApplyEngineLanguage(kvLabelPrinter5::LabelPrinter &control);

// Only the names of references and the counter word, which are one table
// for the whole process: a name the text table does not have (none loaded
// yet) keeps the engine's own.
void ApplyEngineDisplayNames(kvLabelPrinter5::LabelPrinter &control);

} // namespace Quillmark5
