#include "app/shell/SystemFonts.h"

#include "app/shell/ProgramResources.h"
#include "platform/ComError.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHash>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpressionValidator>

#include <fontconfig/fontconfig.h>

namespace Quillmark5 {

namespace {

std::shared_ptr<platform::RecordSet> &List()
{
    static std::shared_ptr<platform::RecordSet> list;
    return list;
}

QIcon MarkIcon(const QString &name)
{
    try {
        return QIcon(QPixmap::fromImage(ResourceImage(name, QStringLiteral("GIF"))));
    } catch (const platform::ComError &) {
        return QIcon();
    }
}

} // namespace

std::shared_ptr<QFont> GetMessageFont()
{
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (font.family().isEmpty())
        return nullptr;
    return std::make_shared<QFont>(font);
}

std::vector<FontFamilyEntry> ScalableFontFamilies()
{
    std::vector<FontFamilyEntry> families;
    FcConfig *config = FcConfigGetCurrent();
    FcPattern *pattern = FcPatternBuild(nullptr, FC_SCALABLE, FcTypeBool, FcTrue, static_cast<char *>(nullptr));
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, static_cast<char *>(nullptr));
    FcFontSet *set = (pattern && objects) ? FcFontList(config, pattern, objects) : nullptr;
    QHash<QString, size_t> index;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8 *family = nullptr;
        FcChar8 *format = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch || !family)
            continue;
        if (FcPatternGetString(set->fonts[i], FC_FONTFORMAT, 0, &format) != FcResultMatch || !format)
            continue;
        const QByteArray kind(reinterpret_cast<const char *>(format));
        int32_t image = 0;
        if (kind == "TrueType")
            image = kFontTrueType;
        else if (kind == "CFF")
            image = kFontOpenType;
        else
            continue;
        const QString name = QString::fromUtf8(reinterpret_cast<const char *>(family)).left(255);
        const auto found = index.constFind(name);
        if (found == index.constEnd()) {
            index.insert(name, families.size());
            families.push_back({name, image});
        } else if (image == kFontTrueType) {
            families[*found].image = kFontTrueType;
        }
    }
    if (set)
        FcFontSetDestroy(set);
    if (objects)
        FcObjectSetDestroy(objects);
    if (pattern)
        FcPatternDestroy(pattern);
    return families;
}

std::shared_ptr<platform::RecordSet> FontList()
{
    return List();
}

void BuildFontList()
{
    auto list = platform::RecordSet::Create();
    try {
        list->Fields().Append(QStringLiteral("name"), platform::adVarWChar, 255);
        list->Fields().Append(QStringLiteral("image"), platform::adInteger, 2);
        list->Open();
        for (const FontFamilyEntry &family : ScalableFontFamilies())
            list->AddNew(QVariantList{family.name, family.image});
        list->SetSort(QStringLiteral("name"));
    } catch (const platform::ComError &) {
        // A partial list is still a list.
    }
    List() = list;
}

QStringList FontSizeList(bool percent)
{
    QList<int> sizes;
    if (percent) {
        for (int v = 25; v <= 50; v += 5)
            sizes.append(v);
        for (int v = 60; v <= 150; v += 10)
            sizes.append(v);
        for (int v = 175; v <= 250; v += 25)
            sizes.append(v);
        sizes << 300 << 400 << 500;
    } else {
        for (int v = 6; v <= 12; ++v)
            sizes.append(v);
        for (int v = 14; v <= 28; v += 2)
            sizes.append(v);
        sizes << 36 << 48 << 78;
    }
    QStringList texts;
    for (int v : sizes)
        texts.append(QString::number(v) + (percent ? QStringLiteral("%") : QString()));
    return texts;
}

void FillFontCombo(QComboBox *fonts, QComboBox *sizes, bool percent)
{
    const std::shared_ptr<platform::RecordSet> list = List();
    if (!list || list->State() != platform::adStateOpen || list->RecordCount() == 0)
        return;
    const QIcon marks[2] = {MarkIcon(QStringLiteral("FONT_TT")), MarkIcon(QStringLiteral("FONT_O"))};
    if (fonts) {
        fonts->clear();
        list->MoveFirst();
        while (!list->IsEOF()) {
            const int32_t image = list->Fields()[QStringLiteral("image")].Value().toInt();
            fonts->addItem(marks[image == kFontOpenType ? 1 : 0], list->Fields()[QStringLiteral("name")].Value().toString());
            list->MoveNext();
        }
        list->MoveFirst();
    }
    if (sizes) {
        sizes->clear();
        sizes->addItems(FontSizeList(percent));
        sizes->setEditable(true);
        sizes->setInsertPolicy(QComboBox::NoInsert);
        sizes->lineEdit()->setMaxLength(3);
        sizes->lineEdit()->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), sizes->lineEdit()));
    }
}

} // namespace Quillmark5
