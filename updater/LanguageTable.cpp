#include "updater/LanguageTable.h"

#include "platform/TranslationFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>
#include <memory>

namespace OrvoUpdate {

namespace {

// Index 0 is language 1.
const std::array<const char *, kUpdaterLanguageCount> kUpdaterLanguageCodes = {
    "en", "it", "es", "fr", "pt", "de", "ro", "nl", "no",
    "hu", "gr", "pl", "se", "tr", "ru", "bg", "da", "fi",
};

// The ISO codes of the same languages, for Qt's own texts.
const std::array<const char *, kUpdaterLanguageCount> kUpdaterIsoCodes = {
    "en", "it", "es", "fr", "pt", "de", "ro", "nl", "nb",
    "hu", "el", "pl", "sv", "tr", "ru", "bg", "da", "fi",
};

const char kCompiledUpdaterTables[] = ":/orvoupdate/translations";
const char kCompiledQtTexts[] = ":/orvoupdate/qttexts/qtbase_";

struct UpdaterLocalePair {
    QLocale::Language language;
    QLocale::Territory territory;
    int32_t index;
};

// The system locales the program knows, as language and territory. Spanish of
// Spain is one pair for both sort orders; English of the Caribbean has no
// territory of its own here and is not listed.
const UpdaterLocalePair kUpdaterLocalePairs[] = {
    {QLocale::English, QLocale::UnitedStates, 1}, {QLocale::English, QLocale::UnitedKingdom, 1},
    {QLocale::English, QLocale::Australia, 1}, {QLocale::English, QLocale::Canada, 1},
    {QLocale::English, QLocale::NewZealand, 1}, {QLocale::English, QLocale::Ireland, 1},
    {QLocale::English, QLocale::SouthAfrica, 1}, {QLocale::English, QLocale::Jamaica, 1},
    {QLocale::English, QLocale::Belize, 1}, {QLocale::English, QLocale::TrinidadAndTobago, 1},
    {QLocale::English, QLocale::Zimbabwe, 1}, {QLocale::English, QLocale::Philippines, 1},
    {QLocale::Italian, QLocale::Italy, 2}, {QLocale::Italian, QLocale::Switzerland, 2},
    {QLocale::Spanish, QLocale::Spain, 3}, {QLocale::Spanish, QLocale::Mexico, 3},
    {QLocale::Spanish, QLocale::Guatemala, 3}, {QLocale::Spanish, QLocale::CostaRica, 3},
    {QLocale::Spanish, QLocale::Panama, 3}, {QLocale::Spanish, QLocale::DominicanRepublic, 3},
    {QLocale::Spanish, QLocale::Venezuela, 3}, {QLocale::Spanish, QLocale::Colombia, 3},
    {QLocale::Spanish, QLocale::Peru, 3}, {QLocale::Spanish, QLocale::Argentina, 3},
    {QLocale::Spanish, QLocale::Ecuador, 3}, {QLocale::Spanish, QLocale::Chile, 3},
    {QLocale::Spanish, QLocale::Uruguay, 3}, {QLocale::Spanish, QLocale::Paraguay, 3},
    {QLocale::Spanish, QLocale::Bolivia, 3}, {QLocale::Spanish, QLocale::ElSalvador, 3},
    {QLocale::Spanish, QLocale::Honduras, 3}, {QLocale::Spanish, QLocale::Nicaragua, 3},
    {QLocale::Spanish, QLocale::PuertoRico, 3},
    {QLocale::French, QLocale::France, 4}, {QLocale::French, QLocale::Belgium, 4},
    {QLocale::French, QLocale::Canada, 4}, {QLocale::French, QLocale::Switzerland, 4},
    {QLocale::French, QLocale::Luxembourg, 4}, {QLocale::French, QLocale::Monaco, 4},
    {QLocale::Portuguese, QLocale::Brazil, 5}, {QLocale::Portuguese, QLocale::Portugal, 5},
    {QLocale::German, QLocale::Germany, 6}, {QLocale::German, QLocale::Switzerland, 6},
    {QLocale::German, QLocale::Austria, 6}, {QLocale::German, QLocale::Luxembourg, 6},
    {QLocale::German, QLocale::Liechtenstein, 6},
    {QLocale::Romanian, QLocale::Romania, 7},
    {QLocale::Dutch, QLocale::Netherlands, 8}, {QLocale::Dutch, QLocale::Belgium, 8},
    {QLocale::NorwegianBokmal, QLocale::Norway, 9}, {QLocale::NorwegianNynorsk, QLocale::Norway, 9},
    {QLocale::Hungarian, QLocale::Hungary, 10},
    {QLocale::Greek, QLocale::Greece, 11},
    {QLocale::Polish, QLocale::Poland, 12},
    {QLocale::Swedish, QLocale::Sweden, 13}, {QLocale::Swedish, QLocale::Finland, 13},
    {QLocale::Turkish, QLocale::Turkey, 14},
    {QLocale::Russian, QLocale::Russia, 15},
    {QLocale::Bulgarian, QLocale::Bulgaria, 16},
    {QLocale::Danish, QLocale::Denmark, 17},
    {QLocale::Finnish, QLocale::Finland, 18},
};

struct UpdaterTextTables {
    bool loaded = false;
    std::array<std::unique_ptr<QTranslator>, kUpdaterLanguageCount> tables;
    int32_t language = 0;
    // Qt's own texts in the current language; installed while not English.
    std::unique_ptr<QTranslator> qtTexts;
};

UpdaterTextTables &UpdaterTables()
{
    static UpdaterTextTables state;
    return state;
}

bool IsUpdaterLanguage(int32_t index) { return index >= 1 && index <= kUpdaterLanguageCount; }

QString UpdaterTablePath(const QString &folder, int32_t index)
{
    return folder + QStringLiteral("/orvoupdate_")
        + QLatin1String(kUpdaterLanguageCodes[size_t(index - 1)]) + QStringLiteral(".qm");
}

// Qt's own texts (the standard buttons of the message boxes, the context
// menus of text boxes) follow the language: the system's translation of
// Qt's base module where it has one, else our compiled-in supplement.
void ApplyUpdaterQtTexts(int32_t index)
{
    UpdaterTextTables &state = UpdaterTables();
    if (state.qtTexts) {
        QCoreApplication::removeTranslator(state.qtTexts.get());
        state.qtTexts.reset();
    }
    if (!IsUpdaterLanguage(index) || index == kUpdaterEnglish || !QCoreApplication::instance())
        return;
    const QString iso = QLatin1String(kUpdaterIsoCodes[size_t(index - 1)]);
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QLocale(iso), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || translator->load(QLatin1String(kCompiledQtTexts) + iso + QStringLiteral(".qm"))) {
        QCoreApplication::installTranslator(translator.get());
        state.qtTexts = std::move(translator);
    }
}

QString LookupUpdaterText(const QTranslator *table, const QByteArray &key)
{
    return table ? table->translate(nullptr, key.constData()) : QString();
}

} // namespace

bool LoadLanguageTable(const QString &folder)
{
    const QString dir = folder.isEmpty() ? QString::fromLatin1(kCompiledUpdaterTables) : folder;
    std::array<std::unique_ptr<QTranslator>, kUpdaterLanguageCount> tables;
    for (int32_t index = 1; index <= kUpdaterLanguageCount; ++index) {
        const QString path = UpdaterTablePath(dir, index);
        if (index != kUpdaterEnglish && !QFileInfo::exists(path))
            continue;
        // Read and checked before use: a damaged table is refused here
        // instead of failing at its first lookup.
        std::unique_ptr<QTranslator> table = platform::LoadTranslationFile(path);
        if (!table)
            return false;
        tables[size_t(index - 1)] = std::move(table);
    }
    if (LookupUpdaterText(tables[0].get(), QByteArrayLiteral("1")).isEmpty())
        return false;
    UpdaterTextTables &state = UpdaterTables();
    state.tables = std::move(tables);
    state.loaded = true;
    state.language = kUpdaterEnglish;
    ApplyUpdaterQtTexts(kUpdaterEnglish);
    return true;
}

void UnloadLanguageTable()
{
    UpdaterTextTables &state = UpdaterTables();
    state.tables = {};
    state.loaded = false;
    state.language = 0;
    ApplyUpdaterQtTexts(0);
}

bool SetLanguageByIndex(int32_t index)
{
    if (!IsUpdaterLanguage(index))
        return false;
    UpdaterTables().language = index;
    ApplyUpdaterQtTexts(index);
    return true;
}

bool SetLanguageByCode(const QString &code)
{
    const QString wanted = code.toLower();
    for (int32_t index = 1; index <= kUpdaterLanguageCount; ++index) {
        if (wanted == QLatin1String(kUpdaterLanguageCodes[size_t(index - 1)]))
            return SetLanguageByIndex(index);
    }
    return false;
}

bool SetLanguageBySystemLocale() { return SetLanguageByLocale(QLocale::system()); }

bool SetLanguageByLocale(const QLocale &locale)
{
    for (const UpdaterLocalePair &pair : kUpdaterLocalePairs) {
        if (pair.language == locale.language() && pair.territory == locale.territory())
            return SetLanguageByIndex(pair.index);
    }
    return false;
}

int32_t CurrentLanguage() { return UpdaterTables().language; }

QString LanguageCodeOf(int32_t index)
{
    return QLatin1String(kUpdaterLanguageCodes[size_t(IsUpdaterLanguage(index) ? index - 1 : 0)]);
}

QString CurrentLanguageCode() { return LanguageCodeOf(CurrentLanguage()); }

QString GetLangText(int32_t id)
{
    const UpdaterTextTables &state = UpdaterTables();
    if (!state.loaded)
        return QString();
    const QByteArray key = QByteArray::number(id);
    QString text;
    if (IsUpdaterLanguage(state.language))
        text = LookupUpdaterText(state.tables[size_t(state.language - 1)].get(), key);
    if (text.isEmpty())
        text = LookupUpdaterText(state.tables[0].get(), key);
    return text;
}

} // namespace OrvoUpdate
