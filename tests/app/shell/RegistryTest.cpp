#include "app/shell/Registry.h"
#include "app/support/SettingsSandbox.h"
#include "app/support/ComErrorCatch.h"

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::ComErrorOf;
using QuillmarkTest::SettingsSandbox;

namespace {

Registry UserKey(const QString &section, const QString &value = QString())
{
    Registry reg;
    reg.SetClassKey(kHKeyCurrentUser);
    reg.SetSectionKey(section);
    reg.SetValueKey(value);
    return reg;
}


using Lister = bool (Registry::*)(QStringList &, int32_t &) const;

// The names a listing gives, checked against its count.
QStringList Listed(const Registry &reg, Lister list)
{
    QStringList names;
    int32_t count = -1;
    EXPECT_TRUE((reg.*list)(names, count));
    EXPECT_EQ(count, names.size());
    return names;
}

QStringList Values(const Registry &reg)
{
    return Listed(reg, &Registry::EnumerateValues);
}

QStringList Sections(const Registry &reg)
{
    return Listed(reg, &Registry::EnumerateSections);
}

} // namespace

TEST(Registry, AFreshObjectReadsItsDefaultAndFailsEveryWrite)
{
    SettingsSandbox box;
    Registry reg;
    reg.SetDefault(17);
    EXPECT_EQ(reg.Value(), 17);
    EXPECT_FALSE(reg.KeyExists());
    reg.SetValuetype(kRegSz);
    EXPECT_EQ(ComErrorOf([&] { reg.SetValue("x"); }).Number(), 26001);
    EXPECT_EQ(ComErrorOf([&] { reg.CreateKey(); }).Number(), 26001);
    EXPECT_FALSE(QFile::exists(box.UserFile()));
}

TEST(Registry, WritesByValuetype)
{
    SettingsSandbox box;
    struct Case {
        const char *name;
        int32_t valuetype;
        QVariant value;
        int32_t error;         // 0: none
        QVariant readBack;     // invalid: nothing stored
        int32_t typeAfterRead; // Valuetype after reading it back
    };
    const std::vector<Case> cases = {
        {"Text", kRegSz, QString("%TEMP%\\x"), 0, QString("%TEMP%\\x"), kRegSz},
        {"Expand", kRegExpandSz, QString("%HOME%"), 0, QString("%HOME%"), kRegSz},
        {"RealAsText", kRegSz, 2.5, 0, QString("2.5"), kRegSz},
        {"BoolAsText", kRegSz, true, 0, QString("True"), kRegSz},
        {"Dword", kRegDword, QVariant::fromValue<short>(1), 0, QString("1"), kRegSz},
        {"BigEndian", kRegDwordBigEndian, 258, 0, QString("258"), kRegSz},
        // A Boolean is no whole number: skipped without a word.
        {"DwordTrue", kRegDword, true, 0, QVariant(), 0},
        {"DwordFalse", kRegDword, false, 0, QVariant(), 0},
        {"BigEndianTrue", kRegDwordBigEndian, true, 0, QVariant(), 0},
        {"DwordReal", kRegDword, 2.5, 0, QVariant(), 0},
        {"DwordText", kRegDword, QString("12"), 0, QVariant(), 0},
        {"DwordTooWide", kRegDword, QVariant::fromValue<qlonglong>(1LL << 40), 0, QVariant(), 0},
        {"Binary", kRegBinary, QByteArray("\x00\x01\xff", 3), 0, QByteArray("\x00\x01\xff", 3), kRegBinary},
        {"BinaryText", kRegBinary, QString("abc"), 26001, QVariant(), 0},
        {"BadType", 9, QString("abc"), kErrRegistryWrite, QVariant(), 0},
        {"NoType", 0, QString("abc"), kErrRegistryWrite, QVariant(), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Registry writer = UserKey("Settings", c.name);
        writer.SetValuetype(c.valuetype);
        const platform::ComError error = ComErrorOf([&] { writer.SetValue(c.value); });
        EXPECT_EQ(error.Number(), c.error);
        if (c.error == 26001 && c.valuetype == kRegBinary) {
            EXPECT_TRUE(error.Source().isEmpty());
            EXPECT_TRUE(error.Description().isEmpty());
        } else if (c.error) {
            EXPECT_TRUE(error.Source().endsWith(".cRegistry"));
            EXPECT_TRUE(error.Description().contains("Settings"));
        }
        EXPECT_EQ(writer.LastValue(), c.error ? QVariant() : c.value);

        Registry reader = UserKey("Settings", c.name);
        reader.SetDefault(QString("missing"));
        reader.SetValuetype(-1);
        const QVariant read = reader.Value();
        if (c.readBack.isValid()) {
            EXPECT_EQ(read, c.readBack);
            EXPECT_EQ(reader.Valuetype(), c.typeAfterRead);
        } else {
            EXPECT_EQ(read, QString("missing"));
            EXPECT_EQ(reader.Valuetype(), -1); // a missing value leaves it alone
        }
    }
}

TEST(Registry, KeysAreCreatedListedAndDeletedOneLevelAtATime)
{
    SettingsSandbox box;
    Registry job = UserKey("Settings\\Jobs\\Recent");
    EXPECT_FALSE(job.KeyExists());
    EXPECT_TRUE(job.CreateKey());
    // Created keys outlive the object and the process's view of the file.
    EXPECT_TRUE(UserKey("Settings\\Jobs\\Recent").KeyExists());
    EXPECT_TRUE(UserKey("Settings\\Jobs").KeyExists());
    EXPECT_TRUE(SettingsSandbox::ReadBytes(box.UserFile()).contains("Recent"));

    Registry value = UserKey("Settings\\Jobs", "Count");
    value.SetValuetype(kRegDword);
    value.SetValue(3);
    EXPECT_EQ(Sections(UserKey("Settings")), QStringList{"Jobs"});
    EXPECT_EQ(Sections(UserKey("Settings\\Jobs")), QStringList{"Recent"});
    EXPECT_EQ(Values(UserKey("Settings\\Jobs")), QStringList{"Count"});
    EXPECT_TRUE(Values(UserKey("Settings\\Jobs\\Recent")).isEmpty());
    EXPECT_TRUE(Sections(UserKey("Nowhere")).isEmpty());

    // A key with a subkey is not deleted, nor is anything below it.
    Registry parent = UserKey("Settings\\Jobs");
    EXPECT_EQ(ComErrorOf([&] { parent.DeleteKey(); }).Number(), 26001);
    EXPECT_TRUE(UserKey("Settings\\Jobs\\Recent").KeyExists());
    EXPECT_EQ(UserKey("Settings\\Jobs", "Count").Value(), QString("3"));

    EXPECT_TRUE(UserKey("Settings\\Jobs\\Recent").DeleteKey());
    EXPECT_FALSE(UserKey("Settings\\Jobs\\Recent").KeyExists());
    EXPECT_TRUE(parent.DeleteKey());
    EXPECT_FALSE(parent.KeyExists());
    EXPECT_TRUE(UserKey("Settings").KeyExists()); // the parent key stays
    EXPECT_EQ(ComErrorOf([&] { parent.DeleteKey(); }).Number(), 26001); // gone already
}

TEST(Registry, DeleteValueReportsOnlyWhenAsked)
{
    SettingsSandbox box;
    Registry reg = UserKey("Settings", "Language");
    reg.SetValuetype(kRegSz);
    reg.SetValue("English");
    EXPECT_TRUE(reg.DeleteValue(true));
    EXPECT_TRUE(reg.KeyExists()); // the key stays when its last value goes
    EXPECT_FALSE(reg.DeleteValue(false));
    const platform::ComError missingValue = ComErrorOf([&] { reg.DeleteValue(true); });
    EXPECT_EQ(missingValue.Number(), 26001);
    EXPECT_TRUE(missingValue.Description().contains("Language"));
    Registry missingKey = UserKey("Settings\\Nowhere", "Language");
    EXPECT_FALSE(missingKey.DeleteValue(false));
    EXPECT_EQ(ComErrorOf([&] { missingKey.DeleteValue(true); }).Number(), 26001);
}

TEST(Registry, NamesWithSeparatorsAndTheUnnamedValueRoundTrip)
{
    SettingsSandbox box;
    const QStringList names = {"", "a/b", "c\\d", "50% @home", "General", "x%2Fy"};
    for (const QString &name : names) {
        Registry reg = UserKey("Settings\\With/Slash", name);
        reg.SetValuetype(kRegSz);
        reg.SetValue("value of " + name);
    }
    QStringList listed = Values(UserKey("Settings\\With/Slash"));
    listed.sort();
    QStringList expected = names;
    expected.sort();
    EXPECT_EQ(listed, expected);
    for (const QString &name : names)
        EXPECT_EQ(UserKey("Settings\\With/Slash", name).Value(), "value of " + name) << name.toStdString();
    EXPECT_EQ(Sections(UserKey("Settings")), QStringList{"With/Slash"});
    EXPECT_FALSE(UserKey("Settings\\With").KeyExists());
}

TEST(Registry, AnEmptyTextReadsAsEmptyNotAsTheDefault)
{
    SettingsSandbox box;
    Registry reg = UserKey("Settings", "Blank");
    reg.SetValuetype(kRegSz);
    reg.SetValue(QString());
    reg.SetDefault("default");
    const QVariant read = reg.Value();
    EXPECT_FALSE(read.isValid());
    EXPECT_EQ(reg.Valuetype(), kRegSz);
}

TEST(Registry, GetKeyValueReadsTextAndLeavesTheObjectAlone)
{
    SettingsSandbox box;
    SettingsSandbox::WriteBytes(box.MachineFile(), "[Software\\Other]\nPath=/opt/other\nLong=" +
                                                       QByteArray(1100, 'x') + "\n");
    Registry reg = UserKey("Settings", "Mine");
    QString result = "old";
    EXPECT_TRUE(reg.GetKeyValue(kHKeyLocalMachine, "Software\\Other", "Path", result));
    EXPECT_EQ(result, "/opt/other");
    EXPECT_FALSE(reg.GetKeyValue(kHKeyLocalMachine, "Software\\Other", "Missing", result));
    EXPECT_EQ(result, "");
    result = "old";
    EXPECT_FALSE(reg.GetKeyValue(kHKeyLocalMachine, "Software\\Other", "Long", result));
    EXPECT_EQ(result, "");
    EXPECT_EQ(reg.ClassKey(), kHKeyCurrentUser);
    EXPECT_EQ(reg.SectionKey(), "Settings");
}

} // namespace KV_UNITY_ID
