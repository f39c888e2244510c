// Qt's own texts as a user of each language of both programs reads them: the
// standard buttons of a message box and the context menu of a line edit.
// Fourteen languages take them from the system's translation of Qt's base
// module; Greek, Norwegian, Romanian and Swedish, which the system lacks,
// from our supplement (resources/translations/qt).
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>
#include <array>
#include <memory>

namespace QuillmarkTest {

struct QtTextsOfLanguage {
    const char *code; // the programs' own code ("gr", "no", "se")
    const char *cancel;
    const char *yes;
    const char *no;
    const char *copy;      // the line edit's menu
    const char *selectAll; // the line edit's menu
};

inline const std::array<QtTextsOfLanguage, 18> kQtTexts = {{
    {"en", "Cancel", "&Yes", "&No", "&Copy", "Select All"},
    {"bg", "Отказ", "&Да", "&Не", "&Копиране", "Избиране на всичко"},
    {"da", "Annuller", "&Ja", "&Nej", "&Kopiér", "Markér alt"},
    {"de", "Abbrechen", "&Ja", "&Nein", "&Kopieren", "Alles auswählen"},
    {"es", "Cancelar", "&Sí", "&No", "&Copiar", "Seleccionar todo"},
    {"fr", "Annuler", "&Oui", "&Non", "Cop&ier", "Tout sélectionner"},
    {"gr", "Άκυρο", "&Ναι", "Ό&χι", "Αντι&γραφή", "Επιλογή όλων"},
    {"it", "Annulla", "&Sì", "&No", "&Copia", "Seleziona tutto"},
    {"hu", "Mégse", "&Igen", "&Nem", "&Másolás", "Összes kijelölése"},
    {"nl", "Annuleren", "&Ja", "&Nee", "&Kopiëren", "Alles selecteren"},
    {"no", "Avbryt", "&Ja", "&Nei", "&Kopier", "Merk alt"},
    {"pl", "Anuluj", "&Tak", "&Nie", "S&kopiuj", "Zaznacz wszystko"},
    {"pt", "Cancelar", "&Sim", "&Não", "&Copiar", "Selecionar tudo"},
    {"ro", "Anulare", "&Da", "&Nu", "&Copiere", "Selectare totală"},
    {"ru", "Отмена", "&Да", "&Нет", "&Копировать", "Выделить всё"},
    {"fi", "Peru", "&Kyllä", "&Ei", "K&opioi", "Valitse kaikki"},
    {"se", "Avbryt", "&Ja", "&Nej", "&Kopiera", "Markera allt"},
    {"tr", "İptal", "&Evet", "&Hayır", "&Kopyala", "Tümünü Seç"},
}};

inline std::string QtTextsRowName(size_t row) { return kQtTexts[row].code; }

// The texts of the line edit's context menu without their shortcuts,
// separators left out.
inline QStringList LineEditMenuTexts()
{
    QLineEdit edit(QStringLiteral("text"));
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0);
    }
    return texts;
}

// The texts of a box's standard buttons Yes, No and Cancel ("" when absent).
inline QStringList ButtonTexts(const QMessageBox &box)
{
    QStringList texts;
    for (QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
        const QAbstractButton *shown = box.button(button);
        texts << (shown ? shown->text() : QString());
    }
    return texts;
}

inline QStringList Expected(const char *first, const char *second, const char *third)
{
    return {QString::fromUtf8(first), QString::fromUtf8(second), QString::fromUtf8(third)};
}

} // namespace QuillmarkTest
