// Label files of a job whose graphic holds picture bytes of the test's
// choosing as they would come from another machine: the job is made with a
// picture that decodes, and its bytes are then put in the place of that
// picture's bytes in the file (the image-file bytes, and the stream form
// that holds them).
#pragma once

#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "platform/Picture.h"
#include "support/UndecodablePictures.h"

#include <QFile>
#include <QString>
#include <QVariant>

namespace kvtest {

constexpr const char *kPictureGraphicName = "Logo";
constexpr const char *kPictureGroupName = "Shelf labels";

// The picture the job is made with: a BMP where the bytes to be put in are
// of a format the picture loader reads (stored in the stream form only), a
// PNG otherwise (stored as file bytes and in the stream form).
inline QByteArray PlaceholderFor(const QByteArray &bytes)
{
    const QByteArray format = platform::DetectImageFormat(bytes);
    const bool loaderFormat = format == "bmp" || format == "ico";
    return Encode(QuadrantImage(24, 20), loaderFormat ? "bmp" : "png");
}

// Puts `to` in the place of each byte-array entry of the bag image that
// holds exactly `from`, with its length.
inline void ReplaceByteArrayEntry(QByteArray &image, const QByteArray &from, const QByteArray &to)
{
    const QByteArray before = QByteArray(1, '\x0A') + LittleEndian32(uint32_t(from.size())) + from;
    const QByteArray after = QByteArray(1, '\x0A') + LittleEndian32(uint32_t(to.size())) + to;
    image.replace(before, after);
}

// Writes a label file at path: one group of 2 labels with a text and the
// graphic "Logo" whose picture is `bytes`.
inline bool WriteJobWithPicture(const QString &path, const QByteArray &bytes)
{
    auto control = kvLabelPrinter5::LabelPrinter::Create();
    control->InitProperties();
    control->SetScreenUpdate(false);
    const auto group = control->LabelGroups()->Add(2);
    group->SetName(QString::fromLatin1(kPictureGroupName));
    group->Texts()->Add(QStringLiteral("Apples"));
    const auto graphic = group->Graphics()->Add();
    graphic->SetName(QString::fromLatin1(kPictureGraphicName));
    const QByteArray placeholder = PlaceholderFor(bytes);
    graphic->ImagePlus()->LoadFromBytes(placeholder);
    QVariant image{QByteArray()};
    if (control->Save(image, kvLabelPrinter5::kvFT_Layout | kvLabelPrinter5::kvFT_Labels) == 0)
        return false;
    QByteArray contents = image.toByteArray();
    const auto type = platform::Picture::kPicTypeBitmap;
    ReplaceByteArrayEntry(contents, platform::PictureStream::Write(type, placeholder),
                          platform::PictureStream::Write(type, bytes));
    ReplaceByteArrayEntry(contents, placeholder, bytes);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(kvLabelPrinter5::LabelFileBytes(contents)) > 0;
}

} // namespace kvtest
