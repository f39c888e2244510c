// Lotus sheets, converted by ssconvert and read as workbooks.
#include "ReaderTestSupport.h"

#include <QProcessEnvironment>

namespace KV_UNITY_ID {

using namespace readertest;
using Quillmark5::ProviderLink;

namespace {

ProviderLink LotusLink(const QString &file, const QString &table = QStringLiteral("Sheet1$"))
{
    ProviderLink link;
    link.type = 10;
    link.file = file;
    link.table = table;
    link.useHeader = true;
    return link;
}

// PATH set for the life of the object.
class PathScope {
public:
    explicit PathScope(const QByteArray &path) : old_(qgetenv("PATH")) { qputenv("PATH", path); }
    ~PathScope() { qputenv("PATH", old_); }

private:
    QByteArray old_;
};

} // namespace

TEST(LotusReader, LoadsTheWk1FixtureThroughSsconvert)
{
    for (int code : {10, 11, 12}) {
        auto link = LotusLink(FixturePath("people.wk1"));
        link.type = code;
        const auto out = LoadThroughReader(link);
        ASSERT_TRUE(out.rs) << out.description.toStdString();
        EXPECT_EQ(FieldNames(*out.rs), (QStringList{"Name", "Price"}));
        EXPECT_EQ(FieldTypes(*out.rs), (std::vector<int>{platform::adVarWChar, platform::adDouble}));
        const auto rows = AllRows(*out.rs);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0], (QVariantList{"Anna", 1.5}));
        EXPECT_EQ(rows[1], (QVariantList{"Bernd", 3.0}));
    }
    // The sheet of a Lotus file has the name the converter gave it; every
    // table name reads the one sheet.
    const auto tables = TablesThroughReader(LotusLink(FixturePath("people.wk1")));
    ASSERT_TRUE(tables);
    EXPECT_EQ(tables->RecordCount(), 1);
    EXPECT_TRUE(LoadThroughReader(LotusLink(FixturePath("people.wk1"), QStringLiteral("A1..B3"))).rs);
}

TEST(LotusReader, WithoutSsconvertFailsToOpenAndNamesThePackage)
{
    QTemporaryDir empty;
    PathScope path(QFile::encodeName(empty.path()));
    const auto out = LoadThroughReader(LotusLink(FixturePath("people.wk1")));
    EXPECT_FALSE(out.opened);
    EXPECT_TRUE(out.description.contains(QLatin1StringView("gnumeric"))) << out.description.toStdString();
}

TEST(LotusReader, RefusesFilesTheConverterCannotRead)
{
    QTemporaryDir dir;
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {{"junk.wk1", QByteArray(300, 'x')}, {"empty.wk1", QByteArray()}};
    for (const auto &c : cases) {
        const auto out = LoadThroughReader(LotusLink(WriteTempFile(dir, QString::fromLatin1(c.name), c.bytes)));
        EXPECT_FALSE(out.rs) << c.name;
        EXPECT_FALSE(out.description.isEmpty()) << c.name;
    }
    EXPECT_FALSE(LoadThroughReader(LotusLink(dir.filePath("missing.wk1"))).opened);
    // A file cut after its first label: the converter keeps what is there.
    const auto cut = LoadThroughReader(LotusLink(WriteTempFile(dir, QStringLiteral("cut.wk1"), FixtureBytes("people.wk1").left(30))));
    EXPECT_TRUE(cut.rs || !cut.description.isEmpty());
}

} // namespace KV_UNITY_ID
