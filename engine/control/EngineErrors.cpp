#include "engine/control/EngineErrors.h"

#include "engine/barcode/IBarcode.h"
#include "engine/barcode/AIInfo.h"
#include "engine/control/ErrorTable.h"
#include "engine/control/LibraryInfo.h"
#include "platform/ComError.h"
#include "platform/LocaleInfo.h"
#include "platform/MemoryBudget.h"

namespace kvLabelPrinter5 {

namespace {
ErrLanguage g_errorLanguage = kvEL_English;

const QString kCrLf = QStringLiteral("\r\n");
} // namespace

int32_t EngineErrorNumber(int32_t n)
{
    if (n == platform::kErrInvalidFileFormat || n == platform::kErrInvalidPropertyValue)
        return n;
    return static_cast<int32_t>(static_cast<uint32_t>(kEngineErrorBase) + static_cast<uint32_t>(n));
}

ErrLanguage ErrorLanguage()
{
    return g_errorLanguage;
}

void SetErrorLanguage(int32_t language)
{
    if (language < kvEL_Bulgarian || language > kvEL_Turkish)
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    g_errorLanguage = static_cast<ErrLanguage>(language);
}

void RaiseLibraryError(int32_t n)
{
    RaiseLibraryError(n, QString());
}

void RaiseLibraryError(int32_t n, const QString &description)
{
    if (n == 0)
        return;
    if (description.isEmpty() && (n == platform::kErrInvalidFileFormat || n == platform::kErrInvalidPropertyValue))
        platform::RaiseRuntimeError(n);
    throw platform::ComError(EngineErrorNumber(n), LibraryTitle(), description.isEmpty() ? ErrorMessageText(n) : description);
}

QString GetErrorText(int32_t n)
{
    QString text = ErrorTableText(n, static_cast<int>(g_errorLanguage));
    text.replace(QLatin1Char('^'), kCrLf);
    return text;
}

QString ErrorMessageText(int32_t n)
{
    if (n >= 1 && n <= 19)
        return GetErrorText(n);
    switch (n) {
    case 51: return QStringLiteral("Internal error.");
    case 321: return QStringLiteral("Invalid file format.");
    case 380: return QStringLiteral("Invalid value.");
    case 1001: return QStringLiteral("Invalid device context for the specified printer.");
    case 1002: return QStringLiteral("Failed to create a Graphic object for the specified printer.");
    case 1003: return QStringLiteral("StartDoc failed on specified printer device context.");
    case 1004: return QStringLiteral("Printer driver offset.");
    case 1005: return QStringLiteral("Dev Mode error.");
    case 1006: return QStringLiteral("Dev Mode size error.");
    case 1007: return QStringLiteral("Printer dialog error.");
    case 1008: return QStringLiteral("Document properties error.");
    case 1009: return QStringLiteral("Unable to create images with the current settings.");
    default: return QString();
    }
}

QString LoadRefusalText(LoadRefusal which, const QString &file, int64_t needs, int64_t budget)
{
    const int line = static_cast<int>(which) + (file.isEmpty() ? 2 : 0);
    // The figures in the language of the words around them (English where
    // the table has no sentence in the error language).
    const int language = static_cast<int>(g_errorLanguage);
    const platform::MemoryFigures figures = platform::MemoryFigureTexts(
        needs, budget, platform::LocaleOfLanguage(LoadRefusalTableLanguage(line, language)));
    // The figures first: a file's name may hold "|2".
    return LoadRefusalTableText(line, language)
        .replace(QStringLiteral("|2"), figures.needs)
        .replace(QStringLiteral("|3"), figures.budget)
        .replace(QStringLiteral("|1"), file);
}

void SetBarcodeError(IBarcode &symbol, int32_t n, int32_t aiIndex)
{
    if (symbol.LastErr() != 0)
        return;
    QString desc = ErrorMessageText(n);
    std::optional<AIRowInfo> ai;
    if (aiIndex >= 0 && aiIndex <= 482)
        ai = LookupAIRow(aiIndex);
    if (ai)
        desc += GetErrorText(16).replace(QStringLiteral("|1"), ai->name);
    if (n == 3 && ai) {
        if (ai->fixedLength && ai->checkSumPosition != 0)
            desc += QStringLiteral(".") + kCrLf +
                    GetErrorText(17).replace(QStringLiteral("|1"), QString::number(ai->maxSize + 1));
        else if (ai->fixedLength)
            desc += QStringLiteral(".") + kCrLf +
                    GetErrorText(18).replace(QStringLiteral("|1"), QString::number(ai->maxSize));
        else
            desc += QStringLiteral(".") + kCrLf +
                    GetErrorText(19).replace(QStringLiteral("|1"), QString::number(ai->maxSize));
    }
    if (desc.isEmpty())
        desc = GetErrorText(12);
    if (!desc.endsWith(QLatin1Char('.')))
        desc += QLatin1Char('.');
    symbol.SetLastErrDesc(desc);
    symbol.SetLastErr(EngineErrorNumber(n));
}

void SetBarcodeErrorArgs(IBarcode &symbol, int32_t n, const QStringList &args)
{
    QString text = GetErrorText(n);
    for (int i = 0; i < args.size(); ++i)
        text.replace(QStringLiteral("|") + QString::number(i + 1), args[i]);
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    symbol.SetLastErrDesc(text);
    symbol.SetLastErr(EngineErrorNumber(n));
}

} // namespace kvLabelPrinter5
