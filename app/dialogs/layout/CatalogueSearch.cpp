#include "app/dialogs/layout/CatalogueSearch.h"

#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "platform/ComError.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Quillmark5 {

namespace {

const QString kLayoutExtension = QStringLiteral(".lpl");

enum class CatalogueEntryKind { Skip, Folder, File };

// What one directory entry is, without following a link: folders whose
// names begin with "." (".", ".." among them), links, devices, pipes and
// sockets are skipped.
CatalogueEntryKind KindOfCatalogueEntry(int folderFd, const dirent &entry)
{
    unsigned char type = entry.d_type;
    if (type == DT_UNKNOWN) {
        struct stat st {};
        if (fstatat(folderFd, entry.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return CatalogueEntryKind::Skip;
        type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
    }
    if (type == DT_DIR)
        return entry.d_name[0] == '.' ? CatalogueEntryKind::Skip : CatalogueEntryKind::Folder;
    return type == DT_REG ? CatalogueEntryKind::File : CatalogueEntryKind::Skip;
}

// True when the name ends in ".lpl" in any letter case (checked on the
// bytes, before the name is decoded).
bool HasLayoutExtension(const char *name, size_t length)
{
    if (length < 4 || name[length - 4] != '.')
        return false;
    const char *ext = name + length - 3;
    return (ext[0] | 0x20) == 'l' && (ext[1] | 0x20) == 'p' && (ext[2] | 0x20) == 'l';
}

// The name as text; false for a name in another encoding than the file
// system's, which could not be opened again by its decoded text.
bool DecodeCatalogueName(const char *name, QString &text)
{
    const QByteArray bytes(name);
    text = QFile::decodeName(bytes);
    return QFile::encodeName(text) == bytes;
}

// Opens a folder for reading. Below the catalogue's root a folder is
// opened only when it is no link (it was seen as a folder, but it may have
// been replaced since).
DIR *OpenCatalogueFolder(const QByteArray &path, bool root)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (root ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return nullptr;
    DIR *dir = ::fdopendir(fd);
    if (!dir)
        ::close(fd);
    return dir;
}

QByteArray CatalogueRootBytes(const QString &root)
{
    QByteArray bytes = QFile::encodeName(root);
    while (bytes.size() > 1 && bytes.endsWith('/'))
        bytes.chop(1);
    return bytes;
}

bool IsCatalogueDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Name order: letter case aside, and a run of digits by its value, so that
// "3 x 8" comes before "3 x 10" (in any locale).
int CompareCatalogueNames(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsCatalogueDigit(a[i]) && IsCatalogueDigit(b[j])) {
            qsizetype iEnd = i;
            qsizetype jEnd = j;
            while (iEnd < a.size() && IsCatalogueDigit(a[iEnd]))
                ++iEnd;
            while (jEnd < b.size() && IsCatalogueDigit(b[jEnd]))
                ++jEnd;
            while (i + 1 < iEnd && a[i] == u'0')
                ++i;
            while (j + 1 < jEnd && b[j] == u'0')
                ++j;
            if (iEnd - i != jEnd - j)
                return iEnd - i < jEnd - j ? -1 : 1;
            const int digits = QStringView(a).mid(i, iEnd - i).compare(QStringView(b).mid(j, jEnd - j));
            if (digits != 0)
                return digits;
            i = iEnd;
            j = jEnd;
            continue;
        }
        const char32_t x = QChar::toCaseFolded(a[i].unicode());
        const char32_t y = QChar::toCaseFolded(b[j].unicode());
        if (x != y)
            return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    return a.compare(b);
}

void SortCatalogueNames(QStringList &names)
{
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return CompareCatalogueNames(a, b) < 0; });
}

} // namespace

bool SplitLayoutPath(const QString &path, QString &brand, QString &model)
{
    brand.clear();
    model.clear();
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return false;
    const QString file = path.mid(slash + 1);
    const qsizetype dot = file.lastIndexOf(u'.');
    const QString folder = path.left(slash);
    const qsizetype folderSlash = folder.lastIndexOf(u'/');
    if (dot < 0 || folderSlash < 0)
        return false;
    model = file.left(dot);
    brand = folder.mid(folderSlash + 1);
    return true;
}

namespace {

// Capitals letter by letter, each character keeping its place.
QString CapitalsOf(const QString &text)
{
    QList<uint> points = text.toUcs4();
    for (uint &point : points)
        point = QChar::toUpper(point);
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData()), points.size());
}

// The text as a Like pattern in which only "*" and "?" are wildcards.
QString ListingPattern(const QString &text)
{
    QString pattern;
    for (const QChar c : text) {
        if (c == u'#' || c == u'[')
            pattern += QLatin1Char('[') + c + QLatin1Char(']');
        else
            pattern += c;
    }
    return pattern;
}

std::optional<platform::LikePattern> PatternOrNone(const QString &pattern)
{
    try {
        return platform::LikePattern(pattern);
    } catch (const platform::ComError &) {
        return std::nullopt;
    }
}

} // namespace

LayoutNameTest::LayoutNameTest(const QString &text)
{
    if (text.isEmpty())
        return;
    const QString capitals = CapitalsOf(text);
    const QString extension = CapitalsOf(kLayoutExtension);
    listing_ = PatternOrNone(QLatin1Char('*') + ListingPattern(capitals) + QLatin1Char('*') + extension);
    name_ = PatternOrNone(QLatin1Char('*') + capitals + QLatin1Char('*') + extension);
}

bool LayoutNameTest::Matches(const QString &fileName) const
{
    if (!listing_ || !name_)
        return false;
    const QString capitals = CapitalsOf(fileName);
    return listing_->Matches(capitals) && name_->Matches(capitals);
}

bool LayoutNameMatches(const QString &fileName, const QString &text)
{
    return LayoutNameTest(text).Matches(fileName);
}

CatalogueListing ListCatalogueFolder(const QString &folder)
{
    CatalogueListing listing;
    DIR *dir = OpenCatalogueFolder(CatalogueRootBytes(folder), false);
    if (!dir)
        return listing;
    while (const dirent *entry = ::readdir(dir)) {
        const CatalogueEntryKind kind = KindOfCatalogueEntry(::dirfd(dir), *entry);
        if (kind == CatalogueEntryKind::Skip)
            continue;
        if (kind == CatalogueEntryKind::File && !HasLayoutExtension(entry->d_name, std::strlen(entry->d_name)))
            continue;
        QString name;
        if (!DecodeCatalogueName(entry->d_name, name))
            continue;
        (kind == CatalogueEntryKind::Folder ? listing.folders : listing.files).append(name);
    }
    ::closedir(dir);
    SortCatalogueNames(listing.folders);
    SortCatalogueNames(listing.files);
    return listing;
}

QStringList FindLayoutFiles(const QString &root, const QString &text, const std::atomic<bool> &stop,
                            const std::function<void()> &afterEntry)
{
    QStringList found;
    if (text.isEmpty() || root.isEmpty())
        return found;
    const LayoutNameTest nameTest(text);
    // Folders still to search, the next one last.
    std::vector<QByteArray> pending{CatalogueRootBytes(root)};
    bool atRoot = true;
    while (!pending.empty() && !stop.load(std::memory_order_relaxed)) {
        const QByteArray folder = std::move(pending.back());
        pending.pop_back();
        DIR *dir = OpenCatalogueFolder(folder, atRoot);
        atRoot = false;
        if (!dir)
            continue;
        const QByteArray prefix = folder == "/" ? folder : folder + '/';
        const QString folderText = QFile::decodeName(prefix);
        QStringList matches;
        QStringList subFolders;
        while (const dirent *entry = ::readdir(dir)) {
            const CatalogueEntryKind kind = KindOfCatalogueEntry(::dirfd(dir), *entry);
            QString name;
            if (kind == CatalogueEntryKind::Folder) {
                if (DecodeCatalogueName(entry->d_name, name))
                    subFolders.append(name);
            } else if (kind == CatalogueEntryKind::File &&
                       HasLayoutExtension(entry->d_name, std::strlen(entry->d_name)) &&
                       DecodeCatalogueName(entry->d_name, name) && nameTest.Matches(name)) {
                matches.append(name);
            }
            if (afterEntry)
                afterEntry();
            if (stop.load(std::memory_order_relaxed))
                break;
        }
        ::closedir(dir);
        SortCatalogueNames(matches);
        for (const QString &name : matches)
            found.append(folderText + name);
        SortCatalogueNames(subFolders);
        for (auto it = subFolders.crbegin(); it != subFolders.crend(); ++it)
            pending.push_back(prefix + QFile::encodeName(*it));
    }
    return found;
}

bool IsLayoutFile(const kvLabelPrinter5::LabelPrinter &control, const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile())
        return false;
    try {
        return (control.FileType(path) & kvLabelPrinter5::kvFT_Layout) != 0;
    } catch (const platform::ComError &) {
        return false;
    }
}

} // namespace Quillmark5
