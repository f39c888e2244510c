// The answers about the platform, the message font and the font list.
#include "app/shell/PlatformAnswers.h"
#include "app/shell/SystemFonts.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QValidator>
#include <QFontDatabase>
#include <QSet>
#include <unistd.h>
#include <QCoreApplication>
#include <QProcess>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

TEST(PlatformAnswers, ModernDesktop)
{
    EXPECT_EQ(GetWindowsVersion(), 13);
    EXPECT_GE(GetWindowsVersion(), 6); // the branch of visual styles and transparency
    EXPECT_EQ(GetWindowsVersionName(), QSysInfo::prettyProductName());
    EXPECT_FALSE(GetWindowsVersionName().isEmpty());
    EXPECT_TRUE(IsThemed());
    EXPECT_FALSE(IsWow64());
    EXPECT_EQ(GetPlatform(), 2);
    EXPECT_EQ(GetPlatformId(), 2);
    EXPECT_EQ(GetServicePackMajor(), 0);
    intptr_t handle = InitCommonControlsXP();
    EXPECT_EQ(handle, 0);
    handle = 5;
    FreeShellLibrary(handle);
    EXPECT_EQ(handle, 0);
}

TEST(PlatformAnswers, AdministratorMeansTheFolderIsWritable)
{
    QTemporaryDir dir;
    EXPECT_TRUE(MayWriteFolder(dir.path()));
    EXPECT_FALSE(MayWriteFolder(dir.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(MayWriteFolder(QString()));
    QFile file(dir.filePath(QStringLiteral("a file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(MayWriteFolder(file.fileName())); // a file is no folder
    if (::geteuid() != 0) {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(MayWriteFolder(dir.path()));
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST(SystemFonts, MessageFontIsTheGeneralFont)
{
    const std::shared_ptr<QFont> font = GetMessageFont();
    ASSERT_TRUE(font);
    EXPECT_EQ(*font, QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    // Every call is a new object.
    EXPECT_NE(GetMessageFont().get(), font.get());
}

TEST(SystemFonts, FontListHoldsScalableFamiliesSortedByName)
{
    BuildFontList();
    const std::shared_ptr<platform::RecordSet> list = FontList();
    ASSERT_TRUE(list);
    ASSERT_GT(list->RecordCount(), 0);
    QStringList names;
    QHash<QString, int> kinds;
    list->MoveFirst();
    while (!list->IsEOF()) {
        const QString name = list->Fields()[QStringLiteral("name")].Value().toString();
        names << name;
        kinds.insert(name, list->Fields()[QStringLiteral("image")].Value().toInt());
        list->MoveNext();
    }
    ASSERT_TRUE(kinds.contains(QStringLiteral("Liberation Sans")));
    EXPECT_EQ(kinds.value(QStringLiteral("Liberation Sans")), kFontTrueType);
    EXPECT_EQ(kinds.value(QStringLiteral("DejaVu Sans")), kFontTrueType);
    // One record per family, in name order without regard to case.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    QStringList sorted = names;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(names, sorted);
    for (int kind : kinds)
        EXPECT_TRUE(kind == kFontTrueType || kind == kFontOpenType);
}

namespace {

const char kBitmapFamily[] = "Quillmark Bitmap Test";

// One 8 x 8 glyph of a bitmap font in BDF, the plain-text bitmap format.
const char kBitmapFont[] = R"(STARTFONT 2.1
FONT -misc-quillmarkbitmap-medium-r-normal--8-80-75-75-c-80-iso10646-1
SIZE 8 75 75
FONTBOUNDINGBOX 8 8 0 0
STARTPROPERTIES 3
FAMILY_NAME "Quillmark Bitmap Test"
FONT_ASCENT 8
FONT_DESCENT 0
ENDPROPERTIES
CHARS 1
STARTCHAR A
ENCODING 65
SWIDTH 1000 0
DWIDTH 8 0
BBX 8 8 0 0
BITMAP
18
24
42
7E
42
42
42
00
ENDCHAR
ENDFONT
)";

bool FontconfigKnows(const char *family)
{
    FcPattern *pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, static_cast<char *>(nullptr));
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, static_cast<char *>(nullptr));
    FcFontSet *set = FcFontList(nullptr, pattern, objects);
    const bool known = set && set->nfont > 0;
    if (set)
        FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return known;
}

} // namespace

// Runs itself again with a font folder that adds a bitmap family.
TEST(SystemFonts, BitmapFamiliesAreLeftOut)
{
    if (qEnvironmentVariableIsSet("KV_BITMAP_FONT_CHILD")) {
        ASSERT_TRUE(FontconfigKnows(kBitmapFamily));
        BuildFontList();
        const std::shared_ptr<platform::RecordSet> list = FontList();
        ASSERT_TRUE(list);
        ASSERT_GT(list->RecordCount(), 0);
        list->MoveFirst();
        while (!list->IsEOF()) {
            EXPECT_NE(list->Fields()[QStringLiteral("name")].Value().toString(), QLatin1String(kBitmapFamily));
            list->MoveNext();
        }
        return;
    }
    QTemporaryDir dir;
    QFile font(dir.filePath(QStringLiteral("bitmap.bdf")));
    ASSERT_TRUE(font.open(QIODevice::WriteOnly));
    font.write(kBitmapFont);
    font.close();
    QFile config(dir.filePath(QStringLiteral("fonts.conf")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                "<fontconfig><dir>/usr/share/fonts</dir><dir>%1</dir><cachedir>%1/cache</cachedir>"
                                "</fontconfig>\n")
                     .arg(dir.path())
                     .toUtf8());
    config.close();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
    env.insert(QStringLiteral("KV_BITMAP_FONT_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SystemFonts.BitmapFamiliesAreLeftOut")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

TEST(SystemFonts, OpenTypeFamiliesAreMarked)
{
    // The URW fonts come as CFF OpenType and as Type 1; the OpenType faces
    // list them, marked as such.
    int c059 = 0;
    for (const FontFamilyEntry &entry : ScalableFontFamilies()) {
        if (entry.name == QLatin1String("C059"))
            c059 = entry.image;
    }
    EXPECT_EQ(c059, kFontOpenType);
}

TEST(SystemFonts, SizeLists)
{
    const QStringList points = FontSizeList(false);
    ASSERT_EQ(points.size(), 18);
    EXPECT_EQ(points.first(), QStringLiteral("6"));
    EXPECT_EQ(points.mid(6, 3), (QStringList{"12", "14", "16"}));
    EXPECT_EQ(points.last(), QStringLiteral("78"));
    const QStringList percent = FontSizeList(true);
    ASSERT_EQ(percent.size(), 23);
    EXPECT_EQ(percent.first(), QStringLiteral("25%"));
    EXPECT_EQ(percent.mid(5, 3), (QStringList{"50%", "60%", "70%"}));
    EXPECT_EQ(percent.mid(15, 5), (QStringList{"150%", "175%", "200%", "225%", "250%"}));
    EXPECT_EQ(percent.last(), QStringLiteral("500%"));
}

TEST(SystemFonts, FillFontComboTakesDigitsOnly)
{
    BuildFontList();
    QComboBox fonts, sizes;
    FillFontCombo(&fonts, &sizes, true);
    ASSERT_EQ(fonts.count(), FontList()->RecordCount());
    const int liberation = fonts.findText(QStringLiteral("Liberation Sans"));
    ASSERT_GE(liberation, 0);
    EXPECT_FALSE(fonts.itemIcon(liberation).isNull());
    EXPECT_EQ(sizes.count(), 23);
    ASSERT_TRUE(sizes.isEditable());
    QLineEdit *edit = sizes.lineEdit();
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("1a2%34"));
    EXPECT_EQ(edit->text(), QStringLiteral("123"));
    // A second fill replaces, it does not add.
    FillFontCombo(&fonts, &sizes, false);
    EXPECT_EQ(fonts.count(), FontList()->RecordCount());
    EXPECT_EQ(sizes.count(), 18);
}

} // namespace KV_UNITY_ID
