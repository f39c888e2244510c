// Fuzzes the reader of the update-information file: any bytes are read under
// both address rules (https only, and loopback http allowed). A read never
// throws, and what it accepts keeps the rules of a component line.
#include "updater/UpdateInformation.h"
#include "updater/UpdaterState.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 2 << 20)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const char *information : {"https://update.example/u.txt", "http://127.0.0.1:8080/u.txt"}) {
        OrvoUpdate::SharedState().InformationAddress = QUrl(QString::fromLatin1(information));
        const OrvoUpdate::UpdateInformationFile file = OrvoUpdate::ReadUpdateInformation(bytes);
        if (file.Outcome != OrvoUpdate::InformationOutcome::Read && !file.Components.isEmpty()
            && file.Outcome != OrvoUpdate::InformationOutcome::IncorrectRecord
            && file.Outcome != OrvoUpdate::InformationOutcome::RecordError)
            std::abort();
        for (const OrvoUpdate::ComponentRecord &c : file.Components) {
            if (c.FileName.isEmpty() || c.FileName.contains(QLatin1Char('/')) || c.FileName.contains(QLatin1Char('\\'))
                || c.FileName.contains(QStringLiteral("..")) || c.ArchiveSha256.size() != 64 || c.ZipSize < 0
                || !OrvoUpdate::IsAcceptableDownloadAddress(QUrl(c.DownloadAddress, QUrl::StrictMode)))
                std::abort();
        }
    }
    return 0;
}
