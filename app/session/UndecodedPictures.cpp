#include "app/session/UndecodedPictures.h"

#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"

#include <QDir>
#include <QFileInfo>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

constexpr int32_t kGraphicCaption = 110606;
constexpr int32_t kPageBoxCaption = 110816;
constexpr int32_t kGroupText = 120913;
constexpr int32_t kCannotBeDecoded = 300620;
constexpr int32_t kNotAPicture = 300621;
constexpr int32_t kDamaged = 300622;
constexpr int32_t kTooLarge = 300623;
constexpr int32_t kTooManyScans = 300627;
constexpr int32_t kOpenedWithout = 300624;
constexpr int32_t kExportRefused = 300625;
constexpr int32_t kPrintRefused = 300629;

QString Line(int32_t captionId, const QString &name, const QString &group, platform::PictureDecodeFailure why)
{
    QString where = GetText(captionId) + QStringLiteral(" \"") + name + QLatin1Char('"');
    if (!group.isEmpty())
        where += QStringLiteral(", ") + GetText(kGroupText).arg(group);
    return where + QStringLiteral(": ") + GetText(kCannotBeDecoded).arg(PictureDecodeFailureText(why));
}

platform::PictureDecodeFailure UndecodedOf(const std::shared_ptr<ImagePlus> &image)
{
    return image ? image->UndecodedFailure() : platform::PictureDecodeFailure::None;
}

} // namespace

QString PictureDecodeFailureText(platform::PictureDecodeFailure why)
{
    switch (why) {
    case platform::PictureDecodeFailure::NotAPicture: return GetText(kNotAPicture);
    case platform::PictureDecodeFailure::TooLarge: return GetText(kTooLarge);
    case platform::PictureDecodeFailure::TooManyScans: return GetText(kTooManyScans);
    case platform::PictureDecodeFailure::None:
    case platform::PictureDecodeFailure::Damaged: break;
    }
    return GetText(kDamaged);
}

QStringList UndecodedPictureLines(const LabelPrinter &control, const std::shared_ptr<LabelGroup> &group)
{
    QStringList lines;
    const auto visitGroup = [&lines](const LabelGroup &g) {
        const auto graphics = g.Graphics();
        for (int32_t i = 1; graphics && i <= graphics->Count(); ++i) {
            const auto graphic = graphics->Item(i);
            if (!graphic)
                continue;
            const auto why = UndecodedOf(graphic->ImagePlus());
            if (why != platform::PictureDecodeFailure::None)
                lines.append(Line(kGraphicCaption, graphic->Name(), g.Name(), why));
        }
    };
    if (group) {
        visitGroup(*group);
        return lines;
    }
    if (const auto groups = control.LabelGroups())
        for (const auto &g : *groups)
            if (g)
                visitGroup(*g);
    if (const auto boxes = control.PageBoxes())
        for (const auto &entry : *boxes) {
            if (!entry.item)
                continue;
            const auto why = UndecodedOf(entry.item->ImagePlus());
            if (why != platform::PictureDecodeFailure::None)
                lines.append(Line(kPageBoxCaption, entry.item->Name(), QString(), why));
        }
    return lines;
}

QString UndecodedPicturesOpenedMessage(const QString &file, const QStringList &lines)
{
    if (lines.isEmpty())
        return QString();
    const QString shown = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    return GetText(kOpenedWithout).arg(shown) + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
}

QString UndecodedPicturesExportRefusal(const QStringList &lines)
{
    if (lines.isEmpty())
        return QString();
    return GetText(kExportRefused) + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
}

QString UndecodedPicturesPrintRefusal(const QStringList &lines)
{
    if (lines.isEmpty())
        return QString();
    return GetText(kPrintRefused) + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
}

} // namespace Quillmark5
