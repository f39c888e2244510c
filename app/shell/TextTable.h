// The interface language and the text table. Every text a user reads is
// looked up by its numeric id with GetText, in the current language with
// English as the fall-back. The texts are Qt Linguist translation files, one
// per language, compiled id-based into the program's resources
// (":/translations/quillmark_<code>.qm"). Languages are numbered 1 to 18 in
// one order shared with the engine; 4 (English) is the default.
//
// Qt's own texts (the standard buttons of message boxes and dialogs) follow
// the interface language through Qt's translation of its base module.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace Quillmark5 {

constexpr int32_t kLanguageCount = 18;
constexpr int32_t kEnglish = 4;

// Loads the text tables of every language from folder (the compiled-in
// tables unless a test gives another). English must load; a language whose
// table is missing answers in English. On failure errorText describes why,
// the result is false and the tables in use stay as they were.
bool LoadLanguageFile(QString &errorText, const QString &folder = QString());
// The fixed English message shown when the text table cannot be loaded.
QString LanguageLoadFailureMessage(const QString &errorText);
// Loads the tables; on failure shows the fixed English message with the stop
// icon and returns false (the program then ends).
bool LoadLanguageFileOrReport(const QString &folder = QString());

// The text of id in the current language, else in English, else "".
QString GetText(int32_t id);
// The text of id with its placeholders |1, |2 ... |9 filled in one pass
// with values[0], values[1] ...: a value is never read for placeholders,
// and each language sets the values where its words want them.
QString GetFilledText(int32_t id, const QStringList &values);

int32_t LanguageIndex();
// A number outside 1 to 18 is ignored.
void SetLanguageIndex(int32_t language);
// Selects a language by its English name in any letter case; a name of none
// of the 18 languages selects English.
void SetLanguageName(const QString &name);
// The English name of a language ("German"); outside 1 to 18 "English".
QString LanguageName(int32_t language);
QString CurrentLanguageName();
// The program's two-letter code ("de"; Greek is "gr" and Swedish "se");
// outside 1 to 18 the code of the current language ("" before loading).
QString LanguageCode(int32_t language);
// The name of the current language as it writes itself ("Deutsch").
QString LanguageField();
// The 18 language names, each as its language writes it, in number order.
QStringList LanguageList();

// The locale of the interface language, for dates and numbers shown in
// it: the system's own locale when it speaks that language (so its
// territory's formats stay), else the language's main locale.
QLocale InterfaceLocale();

// The language of a locale: every territory of a listed language selects
// it, anything else English.
int32_t LanguageOfLocale(const QLocale &locale);
// The language of the system locale, as number and English name.
void SystemLanguage(int32_t &language, QString &name);
QString SystemLanguageName();

// The program's web address for the current language.
QString WebSiteAddress();
// Opens WebSiteAddress in the user's browser (through the URL seam).
void OpenWebSite();

// Unicode is shown in every language on this platform, so there is no
// code-page mismatch to repair at start: the check does nothing and no
// language is ever reset.
void CheckLanguageMisalignment();
int32_t LanguageWasReset();

} // namespace Quillmark5
