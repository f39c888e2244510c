// The update program's own text table. Every text it shows is looked up by a
// numeric id (1 to 105) with GetLangText, in the current language; a text left
// empty in that language comes in English. The texts are Qt Linguist files
// updater/translations/orvoupdate_<code>.ts, compiled id-based into the
// program (":/orvoupdate/translations/orvoupdate_<code>.qm").
//
// Languages are numbered 1 to 18 in the update program's own order (1 English,
// 2 Italian, 3 Spanish ... 18 Finnish), which is not the main program's order;
// the codes are the program's own ("gr" for Greek, "se" for Swedish).
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

namespace OrvoUpdate {

constexpr int32_t kUpdaterLanguageCount = 18;
constexpr int32_t kUpdaterEnglish = 1;

// Loads the table of every language from folder (the compiled-in tables
// unless a test gives another) and selects English. The English table must
// load and hold text 1; a language without a table answers in English. On
// failure the result is false and the tables in use stay as they were.
bool LoadLanguageTable(const QString &folder = QString());
// Forgets the tables (the state before the first load).
void UnloadLanguageTable();

// 1 to 18 selects that language; anything else returns false, unchanged.
bool SetLanguageByIndex(int32_t index);
// One of the 18 codes in any letter case; no trimming, no prefix match.
bool SetLanguageByCode(const QString &code);
// The language of the system locale (QLocale::system()).
bool SetLanguageBySystemLocale();
// The language of locale when its language and territory are one of the
// pairs the program knows; false and unchanged otherwise.
bool SetLanguageByLocale(const QLocale &locale);

// 0 before the table is loaded, else 1 to 18.
int32_t CurrentLanguage();
// The code of the current language; "en" before loading and for English.
QString CurrentLanguageCode();
// The code of a language index ("en" outside 1 to 18).
QString LanguageCodeOf(int32_t index);

// The text of id in the current language, else English, else "" (also
// before loading). Markers such as "|1" and "|!" come back unchanged.
QString GetLangText(int32_t id);

} // namespace OrvoUpdate
