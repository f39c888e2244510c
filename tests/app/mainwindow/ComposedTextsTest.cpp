// Texts that carry figures or names are one text each, with the figures in
// the places each language gives them: in German and French every one reads
// as a whole sentence, not as translated pieces joined in the order of
// English.
#include "app/datarefresh/DataRefresh.h"
#include "app/dialogs/PrintProgressBox.h"
#include "app/mainwindow/StatusTexts.h"
#include "app/shell/TextTable.h"

#include <gtest/gtest.h>
#include <functional>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

class ComposedTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
    }
    void TearDown() override { SetLanguageIndex(kEnglish); }
};

QString Text(int32_t id, const QStringList &values) { return GetFilledText(id, values); }

} // namespace

TEST_F(ComposedTextsTest, FiguresAndNamesStandWhereGermanAndFrenchPutThem)
{
    const QString name = QStringLiteral("Adressen");
    const struct {
        const char *what;
        std::function<QString()> shown;
        const char *german;
        const char *french;
    } cases[] = {
        {"page panel", [] { return StatusTexts::Page(3, 12); }, "Seite 3/12", "Page 3/12"},
        {"labels panel", [] { return StatusTexts::Labels(1, 4, 12); }, "Etiketten 1-4/12", "Étiquettes 1-4/12"},
        {"groups panel", [] { return StatusTexts::Groups(2); }, "Gruppen: 2", "Groupes : 2"},
        {"zoom panel", [] { return StatusTexts::Zoom(150); }, "Zoom 150 %", "Zoom 150 %"},
        {"data refresh of several groups", [] { return DataUpdateCheckText(2, 3, QString()).section(u'\r', 0, 0); },
         "Die Daten konnten nicht aktualisiert werden (bei 2 von 3 Etikettengruppen fehlgeschlagen).",
         "Les données n'ont pas pu être actualisées (échec pour 2 des 3 groupes d'étiquettes)."},
        {"print progress", [] { return PrintProgressBox::ProgressText(1, 2, 4, 1, 2); },
         "Druck von Seite 1\r\nBogen 2 von 4\r\nExemplar 1 von 2",
         "Impression de la page 1\r\nPlanche 2 sur 4\r\nExemplaire 1 sur 2"},
        {"cut question", [] { return Text(300485, {QStringLiteral("3")}); },
         "Möchten Sie die ausgewählten Elemente (3) ausschneiden?",
         "Voulez-vous couper les éléments sélectionnés (3) ?"},
        {"delete question", [] { return Text(300486, {QStringLiteral("3")}); },
         "Möchten Sie die ausgewählten Elemente (3) löschen?", "Voulez-vous supprimer les éléments sélectionnés (3) ?"},
        {"linked group's count", [&name] { return Text(300487, {name}); }, "Adressen (mit Datensätzen verknüpft)",
         "Adressen (lié à des enregistrements)"},
        {"group's count", [&name] { return Text(300488, {name}); }, "Anzahl für Adressen", "Quantité pour Adressen"},
        {"label size", [] { return Text(300492, {QStringLiteral("62,3 mm"), QStringLiteral("33,3 mm")}); },
         "Etikettengröße: 62,3 mm x 33,3 mm", "Taille de l'étiquette : 62,3 mm x 33,3 mm"},
        {"print on a printer", [] { return Text(300493, {QStringLiteral("Büro")}); }, "Drucken auf Büro",
         "Imprimer sur Büro"},
        {"printer properties", [] { return Text(300495, {QStringLiteral("Büro")}); }, "Eigenschaften von Büro...",
         "Propriétés de Büro..."},
        {"a data source's database", [] { return Text(300496, {QStringLiteral("\"Lager\"")}); },
         "Datenbank \"Lager\"", "base de données \"Lager\""},
        {"a data source's table", [] { return Text(300497, {QStringLiteral("\"Artikel\"")}); },
         "liest die Tabelle \"Artikel\"", "lit la table \"Artikel\""},
        {"print button with its printer", [] { return Text(300498, {QStringLiteral("Büro")}); }, "Drucken (Büro)",
         "Impression (Büro)"},
        {"export of the current page", [] { return Text(300494, {QStringLiteral("2")}); }, "A&ktuelle Seite (Seite 2)",
         "&Page actuelle (page 2)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SetLanguageName(QStringLiteral("German"));
        EXPECT_EQ(c.shown(), QString::fromUtf8(c.german));
        SetLanguageName(QStringLiteral("French"));
        EXPECT_EQ(c.shown(), QString::fromUtf8(c.french));
        SetLanguageIndex(kEnglish);
    }
}

} // namespace KV_UNITY_ID
