// A file or folder that refuses every change, even root's: marked immutable
// (as chattr +i does) and unmarked when the object goes. Permission bits do
// not stop root, and the tests run as root; the mark does, and the system
// says "Operation not permitted" as it would for a file of mode 444 or a
// folder of mode 555 to its user. A file system without the mark (some
// tmpfs) leaves Ok() false.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace kvtest {

class ImmutableFile {
public:
    explicit ImmutableFile(const QString &path) : path_(QFile::encodeName(path)) { marked_ = Mark(true); }
    ~ImmutableFile()
    {
        if (marked_)
            Mark(false);
    }
    ImmutableFile(const ImmutableFile &) = delete;
    ImmutableFile &operator=(const ImmutableFile &) = delete;

    bool Ok() const { return marked_; }
    QString Error() const { return error_; }

private:
    bool Mark(bool on)
    {
        const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            error_ = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (!done)
            error_ = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return done;
    }

    QByteArray path_;
    bool marked_ = false;
    QString error_;
};

} // namespace kvtest
