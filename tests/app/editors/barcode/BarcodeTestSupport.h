// What the barcode editor's tests share: the text table loaded once, editor
// values for a content typed as plain text, and a content renderer that
// joins plain chunks and counters as the main window does for label 1.
#pragma once

#include "app/editors/barcode/BarcodeSymbologies.h"
#include "app/editors/barcode/BarcodeWriteBack.h"
#include "app/shell/TextTable.h"
#include "engine/barcode/Barcode.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/RtfStringExs.h"

#include <gtest/gtest.h>

namespace QuillmarkTest {

inline void LoadEnglishTexts()
{
    QString error;
    ASSERT_TRUE(Quillmark5::LoadLanguageFile(error)) << error.toStdString();
    Quillmark5::SetLanguageIndex(Quillmark5::kEnglish);
}

inline QString JoinChunks(const std::shared_ptr<kvLabelPrinter5::RtfStringExs> &chunks)
{
    QString out;
    if (!chunks)
        return out;
    for (const auto &chunk : *chunks) {
        if (chunk->ExStringType() == kvLabelPrinter5::kvest_PlainText)
            out += chunk->PlainText();
        else if (chunk->ExStringType() == kvLabelPrinter5::kvest_Counter)
            out += chunk->GetCounter(1);
    }
    return out;
}

inline Quillmark5::WriteBackHooks PlainHooks()
{
    Quillmark5::WriteBackHooks hooks;
    hooks.RenderContent = JoinChunks;
    return hooks;
}

// Values that choose codeType (with its check box) and hold content as one
// plain chunk (no chunk for an empty content), everything else as a new
// element has it.
inline Quillmark5::BarcodeEditorValues ValuesFor(int32_t codeType, const QString &content)
{
    using namespace kvLabelPrinter5;
    Quillmark5::BarcodeEditorValues v;
    v.ListIndex = Quillmark5::CodeTypeToListIndex(codeType);
    v.UPCE = codeType == kvUPCE;
    v.FullAscii = codeType == kvCode39Extended || codeType == kvCode93Extended;
    v.Chunks = RtfStringExs::Create();
    if (!content.isEmpty())
        v.Chunks->Add(kvest_PlainText, content);
    v.Human = 1;
    v.QRLevel = 3;
    v.QRStringEncoding = 1;
    v.Pdf417Level = 2;
    v.FontName = QStringLiteral("Arial");
    v.FontSize = 1;
    v.Coordinates = {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("2")};
    v.RotationText = QStringLiteral("0");
    return v;
}

} // namespace QuillmarkTest
