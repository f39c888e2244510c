// The label file: a job, or chosen parts of it, as one property bag image,
// handed out as a byte array or written to a file behind a 12-byte array
// descriptor; and the way back, with the file's identity check.
//
// A file on disk, little-endian:
//   offset 0   11 20   the array type (byte array)
//   offset 2   01 00   one dimension
//   offset 4   u32     n, the number of bytes of the image
//   offset 8   u32     0, the lower bound
//   offset 12  n bytes the bag image
// Bytes after 12 + n are ignored. The byte-array form of a job is the image
// alone.
//
// The job side is ILabelFileJob: the control writes and reads its own
// entries, its groups and its page boxes through it. A load reads into the
// job it is given, which should be a fresh staging job; only when the whole
// image has been read does the load call CommitLoad, where the job moves
// what it read into the control. A load that fails never calls it, so the
// control's job stays as it was.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace kvLabelPrinter5 {

class PropertyBag;

// Parts of a job in a label file; combined by OR.
enum LabelPrinterFileType : int32_t {
    kvFT_Settings = 1,
    kvFT_Layout = 2,
    kvFT_Labels = 4,
    kvFT_PrintSettings = 8,
};

class ILabelFileJob {
public:
    virtual ~ILabelFileJob() = default;

    // Saving. The control's properties for the flags given (settings,
    // layout, print settings), then always "Tag" and "UCTag".
    virtual void WriteControlProperties(PropertyBag &bag, int32_t fileType) = 0;
    // Only with kvFT_Labels: "LabelGroups", every group, "PageBoxes", every
    // page box.
    virtual void WriteLabels(PropertyBag &bag) = 0;

    // Loading into this (staging) job. Called when the flags hold 1, 2 or 8.
    virtual void ReadControlProperties(PropertyBag &bag, int32_t fileType) = 0;
    // Called when the flags hold kvFT_Labels; legacyFile tells the group,
    // element and page-box readers that the image is a version-1 file.
    virtual void ReadLabels(PropertyBag &bag, bool legacyFile) = 0;
    // The whole image has been read: take it over (append the groups and
    // page boxes read to the control's, apply the settings read, give every
    // group the control's label size).
    virtual void CommitLoad(int32_t fileType) = 0;
};

constexpr int kLabelFileDescriptorSize = 12;
// The identity entry and its only accepted value.
inline QString LabelFileIdentityName()
{
    return QStringLiteral("Brennick");
}
inline QString LabelFileIdentity()
{
    return QStringLiteral("BarcodeLabelPrinter");
}

// Writes the job's entries for a save type into the bag, then the identity
// entries "Brennick", "FileType" (the save type as given) and "FileVersion"
// (the library version). Errors of the job pass through.
void WriteLabelFileBag(ILabelFileJob &job, PropertyBag &bag, int32_t saveType);

// Saves the job. A target holding a byte array receives the image; one
// holding text is a path, written atomically (the old file stays whole until
// the new one is complete). Returns the save type, or 0 on any failure (a
// target of another kind included); raises nothing.
int32_t SaveLabelFile(ILabelFileJob &job, QVariant &target, int32_t saveType);

// Loads a byte array (the image with or without the descriptor) or a file
// (text: its path) into the staging job. Returns the stored "FileType", or 0
// when nothing could be loaded. Raises 321 when the image holds another
// identity or is damaged (a length, count or value that fails its check),
// when the file is larger than the memory budget holds of what a load
// makes of its bytes (four times its size, before it is read), or when its
// pictures would decode more pixels than the budget holds of pictures
// beside that (platform::kPictureBytesPerPixel; the error's description
// names the file and the memory they need); then the job is left as it
// was. A path is read only when it names a
// regular file. A loaded image's "FileVersion" ("Beta" when absent) goes to
// `fileVersion` when given.
int32_t LoadLabelFile(ILabelFileJob &job, const QVariant &source, QString *fileVersion = nullptr);
// What a load holds for each byte of the file at its peak beside the
// pictures it decodes: the image read, the entries of the bag, the job's
// elements built from them and the pictures' bytes they keep (measured at
// 3.2 for a file of many labels of texts, 3 for one long text).
constexpr int64_t kLoadHeldPerFileByte = 4;

// The "FileType" or "FileVersion" ("Beta" when absent) of a label file,
// without loading it. 0 or empty text on failure; 321 as for a load.
int32_t ReadFileTypeOf(const QString &path);
QString ReadFileVersionOf(const QString &path);

// "FileVersion" of a loaded bag, empty text when absent or unreadable.
QString ReadBagFileVersion(PropertyBag &bag);
// True for a version-1 image: no "FileVersion", or one whose number before
// the first "." is 1.
bool IsLegacyFile(PropertyBag &bag);

// The descriptor for an image of n bytes, and descriptor + image.
QByteArray LabelFileDescriptor(uint32_t n);
QByteArray LabelFileBytes(const QByteArray &image);

// A stored count of items (for example "LabelGroups" or "PageBoxes"),
// checked against the bag: read without a default (327 when absent), a
// negative count is 0, and a count above the number of entries whose name
// starts with itemPrefix raises 321, so a damaged count fails at once.
int32_t ReadStoredCount(PropertyBag &bag, const QString &name, const QString &itemPrefix);

} // namespace kvLabelPrinter5
