#include "app/shell/TextTable.h"

#include "app/shell/MessageSeam.h"
#include "app/shell/UrlSeam.h"
#include "platform/LocaleInfo.h"
#include "platform/TranslationFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <QUrl>
#include <array>
#include <memory>

namespace Quillmark5 {

namespace {

struct LanguageInfo {
    const char *englishName;
    const char *code;       // the program's own code
    const char *ownName;    // as the language writes itself
    const char *webPath;    // nullptr: the Italian site's root
};

// Index 0 is language 1.
const std::array<LanguageInfo, kLanguageCount> kLanguages = {{
    {"Bulgarian", "bg", "Български", "/en"},
    {"Danish", "da", "Dansk", "/en"},
    {"German", "de", "Deutsch", "/de/"},
    {"English", "en", "English", "/en"},
    {"Spanish", "es", "Español", "/es/"},
    {"French", "fr", "Français", "/fr/"},
    {"Greek", "gr", "Ελληνικά", "/gr/"},
    {"Italian", "it", "Italiano", nullptr},
    {"Hungarian", "hu", "Magyar", "/hu/"},
    {"Dutch", "nl", "Nederlands", "/nl/"},
    {"Norwegian", "no", "Norsk", "/nb/"},
    {"Polish", "pl", "Polski", "/pl/"},
    {"Portuguese", "pt", "Português", "/pt/"},
    {"Romanian", "ro", "Română", "/ro/"},
    {"Russian", "ru", "Русский", "/ru/"},
    {"Finnish", "fi", "Suomi", "/en"},
    {"Swedish", "se", "Svenska", "/sv/"},
    {"Turkish", "tr", "Türkçe", "/tr/"},
}};

const char kWebSite[] = "https://www.quillmark.example";
const char kItalianWebSite[] = "https://www.quillmark.example.it/";
const char kCompiledTables[] = ":/translations";

struct TextTableState {
    bool loaded = false;
    // One table per language; English always present once loaded.
    std::array<std::unique_ptr<QTranslator>, kLanguageCount> tables;
    int32_t language = 0;
    // Qt's own texts in the interface language; installed while not English.
    std::unique_ptr<QTranslator> qtTexts;
    // Where the tables not read yet are (the compiled ones): each is read
    // when its language is first chosen.
    QString unreadFolder;
};

TextTableState &State()
{
    static TextTableState state;
    return state;
}

bool ValidLanguage(int32_t language) { return language >= 1 && language <= kLanguageCount; }

const LanguageInfo &Info(int32_t language) { return kLanguages[size_t(language - 1)]; }

QLocale::Language QtLanguage(int32_t language) { return platform::LocaleOfLanguage(language).language(); }

QString TablePath(const QString &folder, int32_t language)
{
    return folder + QStringLiteral("/quillmark_") + QLatin1String(Info(language).code)
        + QStringLiteral(".qm");
}

// Qt's own texts (standard buttons, context menus, the file, colour, font
// and print dialogs) in the interface language: the system's translation
// of Qt's base module where it has one, else our supplement compiled in as
// ":/qttexts/qtbase_<iso>.qm" for the languages the system lacks.
void ApplyQtTexts(int32_t language)
{
    TextTableState &state = State();
    if (state.qtTexts) {
        QCoreApplication::removeTranslator(state.qtTexts.get());
        state.qtTexts.reset();
    }
    if (language == kEnglish || !QCoreApplication::instance())
        return;
    const QLocale::Language qtLanguage = QtLanguage(language);
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QLocale(qtLanguage), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || translator->load(QStringLiteral(":/qttexts/qtbase_") + QLocale::languageToCode(qtLanguage)
                            + QStringLiteral(".qm"))) {
        QCoreApplication::installTranslator(translator.get());
        state.qtTexts = std::move(translator);
    }
}

QString Lookup(const QTranslator *table, const QByteArray &key)
{
    if (!table)
        return QString();
    return table->translate(nullptr, key.constData());
}

} // namespace

bool LoadLanguageFile(QString &errorText, const QString &folder)
{
    // The compiled tables were checked when they were built, and a program
    // runs in one language or two: of them only English is read here, each
    // other one when its language is chosen (they are some 100 KB each).
    // Tables from a folder are all read here.
    const bool compiled = folder.isEmpty();
    const QString dir = compiled ? QString::fromLatin1(kCompiledTables) : folder;
    std::array<std::unique_ptr<QTranslator>, kLanguageCount> tables;
    for (int32_t language = 1; language <= kLanguageCount; ++language) {
        const QString path = TablePath(dir, language);
        if (language != kEnglish && (compiled || !QFileInfo::exists(path)))
            continue;
        // Read and checked before use: a damaged table is refused here
        // instead of failing at its first lookup.
        std::unique_ptr<QTranslator> table = platform::LoadTranslationFile(path);
        if (!table) {
            errorText = QStringLiteral("The text table \"%1\" is missing or damaged.").arg(path);
            return false;
        }
        tables[size_t(language - 1)] = std::move(table);
    }
    TextTableState &state = State();
    state.tables = std::move(tables);
    state.unreadFolder = compiled ? dir : QString();
    state.loaded = true;
    state.language = kEnglish;
    ApplyQtTexts(kEnglish);
    return true;
}

QString LanguageLoadFailureMessage(const QString &errorText)
{
    return QStringLiteral("Unable to load language resources.\nError description: ") + errorText
        + QStringLiteral("\n\nPlease re-install application.");
}

bool LoadLanguageFileOrReport(const QString &folder)
{
    QString errorText;
    if (LoadLanguageFile(errorText, folder))
        return true;
    ShowMessage(LanguageLoadFailureMessage(errorText), MbIconStop);
    return false;
}

QString GetText(int32_t id)
{
    const TextTableState &state = State();
    if (!state.loaded)
        return QString();
    const QByteArray key = QByteArray::number(id);
    QString text;
    if (ValidLanguage(state.language))
        text = Lookup(state.tables[size_t(state.language - 1)].get(), key);
    if (text.isEmpty())
        text = Lookup(state.tables[size_t(kEnglish - 1)].get(), key);
    return text;
}

QString GetFilledText(int32_t id, const QStringList &values)
{
    const QString text = GetText(id);
    QString filled;
    filled.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = i + 1 < text.size() ? text[i + 1].digitValue() : -1;
        if (text[i] == QLatin1Char('|') && n >= 1 && n <= values.size()) {
            filled += values[n - 1];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

int32_t LanguageIndex() { return State().language; }

void SetLanguageIndex(int32_t language)
{
    if (!ValidLanguage(language))
        return;
    TextTableState &state = State();
    std::unique_ptr<QTranslator> &table = state.tables[size_t(language - 1)];
    if (!table && state.loaded && !state.unreadFolder.isEmpty()) {
        const QString path = TablePath(state.unreadFolder, language);
        // Without its table (none is compiled in for it) English answers.
        if (QFileInfo::exists(path))
            table = platform::LoadTranslationFile(path);
    }
    state.language = language;
    ApplyQtTexts(language);
}

void SetLanguageName(const QString &name)
{
    const QString wanted = name.toLower();
    int32_t language = kEnglish;
    for (int32_t i = 1; i <= kLanguageCount; ++i) {
        if (wanted == QString::fromLatin1(Info(i).englishName).toLower())
            language = i;
    }
    SetLanguageIndex(language);
}

QString LanguageName(int32_t language)
{
    return QString::fromLatin1(Info(ValidLanguage(language) ? language : kEnglish).englishName);
}

QString CurrentLanguageName() { return LanguageName(LanguageIndex()); }

QString LanguageCode(int32_t language)
{
    if (!ValidLanguage(language))
        language = LanguageIndex();
    return ValidLanguage(language) ? QString::fromLatin1(Info(language).code) : QString();
}

QString LanguageField()
{
    const int32_t language = LanguageIndex();
    return ValidLanguage(language) ? QString::fromUtf8(Info(language).ownName) : QString();
}

QStringList LanguageList()
{
    QStringList names;
    for (const LanguageInfo &info : kLanguages)
        names << QString::fromUtf8(info.ownName);
    return names;
}

QLocale InterfaceLocale()
{
    const int32_t language = ValidLanguage(LanguageIndex()) ? LanguageIndex() : kEnglish;
    const QLocale system = QLocale::system();
    if (system.language() != QLocale::C && LanguageOfLocale(system) == language &&
        (language != kEnglish || system.language() == QLocale::English))
        return system;
    return QLocale(QtLanguage(language));
}

int32_t LanguageOfLocale(const QLocale &locale)
{
    QLocale::Language language = locale.language();
    if (language == QLocale::NorwegianNynorsk)
        language = QLocale::NorwegianBokmal;
    for (int32_t i = 1; i <= kLanguageCount; ++i) {
        if (QtLanguage(i) == language)
            return i;
    }
    return kEnglish;
}

void SystemLanguage(int32_t &language, QString &name)
{
    language = LanguageOfLocale(QLocale::system());
    name = LanguageName(language);
}

QString SystemLanguageName()
{
    int32_t language = kEnglish;
    QString name;
    SystemLanguage(language, name);
    return name;
}

QString WebSiteAddress()
{
    const int32_t language = ValidLanguage(LanguageIndex()) ? LanguageIndex() : kEnglish;
    const char *path = Info(language).webPath;
    if (!path)
        return QString::fromLatin1(kItalianWebSite);
    return QString::fromLatin1(kWebSite) + QLatin1String(path);
}

void OpenWebSite() { OpenUrl(QUrl(WebSiteAddress())); }

void CheckLanguageMisalignment() {}

int32_t LanguageWasReset() { return 0; }

} // namespace Quillmark5
