// A file system of its own for a test folder: a small tmpfs mounted over it
// (root only), that a test can fill to the last byte or remount read-only,
// as a full disk or a read-only home would be; unmounted when the object
// goes. Permission bits do not stop root, a mount does.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace kvtest {

class SmallDisk {
public:
    // entries, when above 0, bounds the files and folders the disk can hold.
    SmallDisk(const QString &folder, int kilobytes, int entries = 0) : folder_(QDir(folder).absolutePath())
    {
        QDir().mkpath(folder_);
        QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
        if (entries > 0)
            options += ",nr_inodes=" + QByteArray::number(entries);
        mounted_ = ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0, options.constData()) == 0;
        if (!mounted_)
            error_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool Ok() const { return mounted_; }
    // Why it could not be mounted.
    QString Error() const { return error_; }
    // Writes a file until the disk takes no more.
    void Fill() const
    {
        QFile filler(folder_ + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        // A last block smaller than 512 bytes may still fit.
        const QByteArray byte(1, 'x');
        while (filler.write(byte) == 1 && filler.flush()) {
        }
    }
    // Makes empty files until the disk takes no new file, with room left.
    void UseAllEntries() const
    {
        for (int i = 0;; ++i) {
            QFile entry(folder_ + QStringLiteral("/entry%1").arg(i));
            if (!entry.open(QIODevice::WriteOnly))
                return;
        }
    }
    // Remounts the disk read-only.
    bool MakeReadOnly() const
    {
        return ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QString folder_;
    bool mounted_ = false;
    QString error_;
};

} // namespace kvtest
