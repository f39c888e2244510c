#include "updater/ArchiveDownload.h"

#include "updater/FileHelpers.h"
#include "updater/UpdateInformation.h"

#include <QFile>
#include <QFileInfo>

namespace OrvoUpdate {

bool ArchiveDownload::Begin(const ComponentRecord &component)
{
    Abandon();
    component_ = component;
    received_ = 0;
    path_ = CachedArchivePath(component);
    if (path_.isEmpty())
        return false;
    file_ = std::make_unique<QSaveFile>(path_);
    if (!file_->open(QIODevice::WriteOnly)) {
        file_.reset();
        return false;
    }
    hash_ = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);
    return true;
}

ArchiveDownload::Step ArchiveDownload::Append(const QByteArray &bytes)
{
    if (!file_)
        return Step::WriteFailed;
    if (received_ + bytes.size() > component_.ZipSize)
        return Step::TooLong;
    if (file_->write(bytes) != bytes.size())
        return Step::WriteFailed;
    hash_->addData(bytes);
    received_ += bytes.size();
    return Step::Written;
}

ArchiveDownload::Ending ArchiveDownload::Finish()
{
    if (!file_)
        return Ending::WriteFailed;
    Ending ending = Ending::Stored;
    if (received_ != component_.ZipSize)
        ending = Ending::SizeMismatch;
    else if (QString::fromLatin1(hash_->result().toHex()) != component_.ArchiveSha256)
        ending = Ending::HashMismatch;
    if (ending != Ending::Stored) {
        Abandon();
        // An older file under the same name is no archive of this update.
        QFile::remove(path_);
        return ending;
    }
    const bool committed = file_->commit();
    file_.reset();
    hash_.reset();
    if (!committed)
        return Ending::WriteFailed;
    SetFileWriteTime(path_, DateTimeOfDayNumber(component_.FileDate));
    return Ending::Stored;
}

void ArchiveDownload::Abandon()
{
    if (file_)
        file_->cancelWriting();
    file_.reset();
    hash_.reset();
}

QString Sha256OfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

bool CachedArchiveMatches(const ComponentRecord &component)
{
    const QString path = CachedArchivePath(component);
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink() || info.size() != component.ZipSize)
        return false;
    return Sha256OfFile(path) == component.ArchiveSha256;
}

} // namespace OrvoUpdate
