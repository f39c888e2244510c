// The program's pictures: every name the windows ask for exists and draws,
// missing names raise, the data-source table, the PNG pictures through the
// engine, and the committed drawings match their generator.
#include "app/shell/ProgramResources.h"
#include "app/shell/TextTable.h"
#include "app/support/ComErrorCatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

const QString kIcons = QStringLiteral("ICONS");
const QString kGif = QStringLiteral("GIF");

// Every icon name the windows form: the main toolbar and tool palette
// families at each size they load, the menu icon tables, the dialogs and
// editor toolbars, the option pages, the program and document icons.
QStringList IconNamesInUse()
{
    QStringList names;
    for (const char *key : {"NEW", "LOAD", "SAVE", "PRINT", "FIRST", "PREV", "NEXT", "LAST", "UNDO", "REDO",
                            "PAGESETUP", "ADDELEMENT", "ELEMENTSETUP", "VIEW", "LOCK", "UNLOCK", "ZOOM", "OPTIONS",
                            "HELP"}) {
        for (int px : {16, 24, 32, 40, 48})
            names << QStringLiteral("TLB%1%2").arg(QLatin1String(key)).arg(px);
    }
    for (const char *key : {"MOUSE", "FRMBARCODE", "FRMTEXT", "FRMGRAPHIC", "FRMPAGEBOX", "START", "PAGESETUP",
                            "FRMLABEL", "DATAWIZ", "ELEMENTSETUP", "CUT", "COPY", "PASTE", "ERASE", "ZORDER",
                            "ZORDERBACK", "ALIGN", "EQUALIZE", "CENTER", "FIT"}) {
        for (int px : {16, 24, 32})
            names << QStringLiteral("TBX%1%2").arg(QLatin1String(key)).arg(px);
    }
    // The menu icon tables, kinds 1 to 10.
    names << "TBXFRMBARCODE16" << "TBXFRMTEXT16" << "TBXFRMGRAPHIC16" << "TBXFRMPAGEBOX16" << "TBXCUT16"
          << "ERASE16" << "TBXZORDER16" << "TBXZORDERBACK16" << "TLBUNDO16" << "TLBREDO16" << "TLBADDELEMENT16"
          << "TBXCOPY16" << "TBXPASTE16" << "TLBHELP16" << "TIPOFTHEDAY16" << "AGGIORNAMENTI16" << "EMAIL16"
          << "EXPLORER16" << "TBXFRMLABEL16" << "ADD16" << "TBXERASE16" << "DATAUPDATE16" << "TBXDATAWIZ16"
          << "PAGESETUP16" << "TLBSAVE16" << "PAGINA16" << "BARCODE_EXPORT16" << "TLBLOAD16" << "TLBPRINT16"
          << "PRINTSETUP" << "CHECKMARK" << "TLBNEW16" << "TLBOPTIONS16" << "ERROR16";
    // Dialogs and editors.
    names << "ERROR32" << "HELP_32" << "CHECKMARK32" << "FIELD" << "COUNTER" << "REFERENCE" << "PREVIEW"
          << "FILLFULL" << "FILLEMPTY" << "LOADIMAGE" << "TWAIN" << "CLIPART" << "ERASE" << "RGB_RED"
          << "RGB_GREEN" << "RGB_BLUE" << "RGB_ALPHA" << "RGB_GAMMA" << "TLBVIEW16" << "TLBLOCK16"
          << "TLBZOOM16" << "TLBPAGESETUP16" << "TLBPRINT32";
    for (const char *page : {"GENERALI", "PAGINA", "RIGHELLI", "MARGINI", "SELEZIONE", "STAMPA", "INTERFACCIA",
                             "AGGIORNAMENTI"})
        names << QStringLiteral("OPT") + QLatin1String(page);
    names << "0ICON" << "AAA" << "0LABELS" << "0LABELSAYOUT" << "0LAYOUT" << "0SETTINGS";
    return names;
}

QStringList GifNamesInUse()
{
    QStringList names;
    for (int language = 1; language <= kLanguageCount; ++language)
        names << QStringLiteral("FLAG_") + LanguageCode(language).toUpper();
    for (const char *symbology : {"EAN13", "EAN8", "EAN128", "GS1128", "ITF14", "UPC", "CODE11", "CODE128",
                                  "CODE39", "CODE93", "INT2OF5", "IND2OF5", "CODABAR", "POSTNET", "PLANET",
                                  "DATAMATRIX", "QRCODE", "PDF417"})
        names << QStringLiteral("BCD_") + QLatin1String(symbology);
    names << "FONT_TT" << "FONT_O" << "RENDER_COLROW" << "RENDER_ROWCOL" << "DEFAULT_GFX" << "FIELDIMAGE";
    return names;
}

QStringList PngNamesInUse()
{
    QStringList names;
    for (const char *kind : {"EXCEL", "ACCESS", "CSV", "DBASE", "LOTUS", "MYSQL", "ORACLE", "SQLSERVER", "OE",
                             "OUTLOOK", "MAILVANE", "PASTE", "FILE", "DATABASE", "EMAIL", "UPDATE"})
        names << QStringLiteral("DATA_") + QLatin1String(kind);
    return names;
}

// Share of pixels that are neither transparent nor the background.
double InkShare(const QImage &image, QRgb background)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) > 64 && (p & RGB_MASK) != (background & RGB_MASK))
                ++ink;
        }
    }
    return double(ink) / (image.width() * image.height());
}

} // namespace

TEST(ProgramResources, EveryIconInUseExistsAndDrawsAtItsSize)
{
    for (const QString &name : IconNamesInUse()) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(ResourceExists(name, kIcons));
        const QImage image = ResourceImage(name, kIcons);
        ASSERT_FALSE(image.isNull());
        for (int px : {16, 24, 32, 40, 48}) {
            if (name.endsWith(QString::number(px))) {
                EXPECT_EQ(image.size(), QSize(px, px));
            }
        }
        // Something is drawn, and not a filled square.
        const double ink = InkShare(image, qRgb(255, 255, 255));
        EXPECT_GT(ink, 0.05);
        EXPECT_FALSE(IconFromResource(name).isNull());
    }
}

TEST(ProgramResources, EveryPictureInUseExistsAndReadsAsAPicture)
{
    struct Group {
        QString type;
        QStringList names;
    };
    const Group groups[] = {{kGif, GifNamesInUse()},
                            {QStringLiteral("PNG"), PngNamesInUse()},
                            {QStringLiteral("JPG"), {QStringLiteral("BACK_SPLASH")}},
                            {QStringLiteral("BITMAP"), {QStringLiteral("COLORS")}},
                            {QStringLiteral("CURSOR"), {QStringLiteral("CLICK")}}};
    for (const Group &group : groups) {
        for (const QString &name : group.names) {
            SCOPED_TRACE((group.type + QLatin1Char('/') + name).toStdString());
            ASSERT_TRUE(ResourceExists(name, group.type));
            const platform::PicturePtr picture = PictureFromResource(name, group.type);
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->Image().size(), ResourceSize(name, group.type));
        }
    }
    EXPECT_EQ(ResourceSize(QStringLiteral("BCD_EAN13"), kGif), QSize(48, 24));
    EXPECT_EQ(ResourceSize(QStringLiteral("BACK_SPLASH"), QStringLiteral("JPG")), QSize(424, 222));
    EXPECT_EQ(ResourceSize(QStringLiteral("COLORS"), QStringLiteral("BITMAP")), QSize(150, 150));
    // Language flags differ from each other.
    QSet<QByteArray> flags;
    for (int language = 1; language <= kLanguageCount; ++language)
        flags.insert(ResourceBytes(QStringLiteral("FLAG_") + LanguageCode(language).toUpper(), kGif));
    EXPECT_EQ(flags.size(), kLanguageCount);
}

TEST(ProgramResources, UnknownNamesRaiseResourceNotFound)
{
    using QuillmarkTest::ComErrorOf;
    struct Case {
        std::function<void()> call;
    } cases[] = {
        {[] { IconFromResource(QStringLiteral("TLBNEW64")); }},
        {[] { IconFromResource(QStringLiteral("FLAG_DE")); }}, // a GIF, not an icon
        {[] { PictureFromResource(QStringLiteral("FLAG_XX"), QStringLiteral("GIF")); }},
        {[] { PictureFromResource(QStringLiteral("BACK_SPLASH"), QStringLiteral("EMF")); }},
        {[] { ResourceBytes(QStringLiteral("../icons/TLBNEW16"), QStringLiteral("ICONS")); }},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ComErrorOf(c.call).Number(), kErrResourceNotFound);
    // Names are upper case; a lower-case request finds the same resource.
    EXPECT_EQ(ResourceBytes(QStringLiteral("tlbnew16"), QStringLiteral("icons")),
              ResourceBytes(QStringLiteral("TLBNEW16"), QStringLiteral("ICONS")));
    // The cursor falls back to the arrow instead of raising.
    EXPECT_EQ(CursorFromResource(QStringLiteral("NOSUCH")).shape(), Qt::ArrowCursor);
    EXPECT_EQ(CursorFromResource(QStringLiteral("CLICK")).shape(), Qt::BitmapCursor);
}

TEST(ProgramResources, PicturesFromBytes)
{
    EXPECT_FALSE(PictureFromBytes(QByteArray()));
    EXPECT_FALSE(PictureFromBytes(QByteArray("not a picture")));
    const platform::PicturePtr png = PictureFromBytes(ResourceBytes(QStringLiteral("DATA_CSV"), QStringLiteral("PNG")));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Format(), QByteArray("png"));
}

TEST(ProgramResources, DataSourceIconTable)
{
    struct Case {
        int32_t code;
        const char *name;
    } cases[] = {{1, "DATA_EXCEL"}, {2, "DATA_EXCEL"}, {3, "DATA_EXCEL"}, {4, "DATA_EXCEL"},
                 {19, "DATA_EXCEL"}, {5, "DATA_ACCESS"}, {20, "DATA_ACCESS"}, {6, "DATA_CSV"},
                 {7, "DATA_DBASE"}, {8, "DATA_DBASE"}, {9, "DATA_DBASE"}, {23, "DATA_DBASE"},
                 {10, "DATA_LOTUS"}, {11, "DATA_LOTUS"}, {12, "DATA_LOTUS"}, {13, "DATA_MYSQL"},
                 {14, "DATA_MYSQL"}, {15, "DATA_ORACLE"}, {16, "DATA_SQLSERVER"}, {17, "DATA_OE"},
                 {18, "DATA_OUTLOOK"}, {21, "DATA_MAILVANE"}, {22, "DATA_PASTE"}, {0, ""}, {24, ""},
                 {99, ""}, {-1, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(DataSourceIconName(c.code), QLatin1String(c.name));
        const platform::PicturePtr picture = DataSourceIcon(c.code, platform::RGBColor(255, 255, 255), 24);
        EXPECT_EQ(bool(picture), *c.name != 0);
    }
    // Code 19 draws exactly like code 1.
    EXPECT_EQ(DataSourceIcon(19, 0xFFFFFF, 32)->Image(), DataSourceIcon(1, 0xFFFFFF, 32)->Image());
}

TEST(ProgramResources, PngPicturesAreSquareOverTheBackground)
{
    const platform::OleColor buttonFace = 0x8000000F;
    const platform::PicturePtr picture = LoadPngResource(QStringLiteral("DATA_FILE"), buttonFace, 32);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Image().size(), QSize(32, 32));
    // The corners show the background colour, resolved.
    platform::OleColor face = 0;
    ASSERT_TRUE(platform::OleTranslateColor(buttonFace, &face));
    EXPECT_EQ(picture->Image().pixel(0, 0) & RGB_MASK, platform::ToQColor(face).rgb() & RGB_MASK);
    EXPECT_FALSE(LoadPngResource(QStringLiteral("DATA_NONE"), 0, 32));
    EXPECT_FALSE(LoadPngResource(QStringLiteral("DATA_FILE"), 0, 0));
}

TEST(ProgramResources, CommittedDrawingsMatchTheirGenerator)
{
    const QString source = QString::fromLocal8Bit(KV_SOURCE_DIR);
    QTemporaryDir out;
    QDir().mkpath(out.filePath(QStringLiteral("resources")));
    QProcess gen;
    gen.start(QStringLiteral("python3"), {source + QStringLiteral("/tools/gen_icons.py"), out.path()});
    ASSERT_TRUE(gen.waitForFinished(60000));
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
    auto read = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
    };
    EXPECT_EQ(read(out.filePath(QStringLiteral("resources/quillmark.qrc"))),
              read(source + QStringLiteral("/resources/quillmark.qrc")));
    QDirIterator it(out.filePath(QStringLiteral("resources/icons")));
    int files = 0;
    while (it.hasNext()) {
        it.next();
        ++files;
        EXPECT_EQ(read(it.filePath()), read(source + QStringLiteral("/resources/icons/") + it.fileName()))
            << it.fileName().toStdString();
    }
    EXPECT_GT(files, 100);
}

} // namespace KV_UNITY_ID
