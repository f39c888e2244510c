#include "engine/control/ErrorTable.h"

#include <array>

namespace kvLabelPrinter5 {

namespace {

constexpr int kLines = 19;
constexpr int kLanguages = 18;

// One row per error line, one column per language in the order of
// ErrLanguage: Bulgarian, Danish, German, English, Spanish, French, Greek,
// Italian, Hungarian, Dutch, Norwegian, Polish, Portuguese, Romanian,
// Russian, Finnish, Swedish, Turkish. "^" is a line break, "|1" and "|2" are
// the places of values; every translation keeps them. An empty cell falls
// back to English.
using Row = std::array<const char16_t *, kLanguages>;

constexpr std::array<Row, kLines> kTable = {{
    // 1
    {u"Грешен брой елементи", u"Forkert antal elementer", u"Falsche Anzahl von Elementen", u"Wrong number of elements",
     u"Número de elementos incorrecto", u"Nombre d'éléments incorrect", u"Λάθος αριθμός στοιχείων",
     u"Numero di elementi errato", u"Hibás elemszám", u"Onjuist aantal elementen", u"Feil antall elementer",
     u"Nieprawidłowa liczba elementów", u"Número de elementos incorreto", u"Număr greșit de elemente",
     u"Неверное количество элементов", u"Väärä määrä elementtejä", u"Fel antal element", u"Yanlış öğe sayısı"},
    // 2
    {u"Кодът трябва да е числов", u"Koden skal være numerisk", u"Der Code muss numerisch sein", u"Code must be numeric",
     u"El código debe ser numérico", u"Le code doit être numérique", u"Ο κωδικός πρέπει να είναι αριθμητικός",
     u"Il codice deve essere numerico", u"A kódnak numerikusnak kell lennie", u"De code moet numeriek zijn",
     u"Koden må være numerisk", u"Kod musi być liczbowy", u"O código deve ser numérico",
     u"Codul trebuie să fie numeric", u"Код должен быть числовым", u"Koodin on oltava numeerinen",
     u"Koden måste vara numerisk", u"Kod sayısal olmalıdır"},
    // 3
    {u"Грешен брой знаци", u"Forkert antal tegn", u"Falsche Anzahl von Zeichen", u"Wrong number of characters",
     u"Número de caracteres incorrecto", u"Nombre de caractères incorrect", u"Λάθος αριθμός χαρακτήρων",
     u"Numero di caratteri errato", u"Hibás karakterszám", u"Onjuist aantal tekens", u"Feil antall tegn",
     u"Nieprawidłowa liczba znaków", u"Número de caracteres incorreto", u"Număr greșit de caractere",
     u"Неверное количество символов", u"Väärä määrä merkkejä", u"Fel antal tecken", u"Yanlış karakter sayısı"},
    // 4
    {u"Грешна контролна сума", u"Forkert kontrolsum", u"Falsche Prüfsumme", u"Incorrect Checksum",
     u"Suma de control incorrecta", u"Somme de contrôle incorrecte", u"Λανθασμένο άθροισμα ελέγχου",
     u"Somma di controllo errata", u"Hibás ellenőrző összeg", u"Onjuiste controlesom", u"Feil kontrollsum",
     u"Nieprawidłowa suma kontrolna", u"Soma de verificação incorreta", u"Sumă de control incorectă",
     u"Неверная контрольная сумма", u"Virheellinen tarkistussumma", u"Felaktig kontrollsumma",
     u"Hatalı sağlama toplamı"},
    // 5
    {u"Невалиден код по ISO 3166", u"Ugyldig ISO 3166-kode", u"Ungültiger ISO-3166-Code", u"Invalid ISO 3166 code",
     u"Código ISO 3166 no válido", u"Code ISO 3166 non valide", u"Μη έγκυρος κωδικός ISO 3166",
     u"Codice ISO 3166 non valido", u"Érvénytelen ISO 3166 kód", u"Ongeldige ISO 3166-code", u"Ugyldig ISO 3166-kode",
     u"Nieprawidłowy kod ISO 3166", u"Código ISO 3166 inválido", u"Cod ISO 3166 nevalid", u"Недопустимый код ISO 3166",
     u"Virheellinen ISO 3166 -koodi", u"Ogiltig ISO 3166-kod", u"Geçersiz ISO 3166 kodu"},
    // 6
    {u"Невалидна позиция на десетичния знак", u"Ugyldig decimalposition", u"Ungültige Dezimalposition",
     u"Invalid decimal position", u"Posición decimal no válida", u"Position décimale non valide",
     u"Μη έγκυρη θέση υποδιαστολής", u"Posizione decimale non valida", u"Érvénytelen tizedesjel-pozíció",
     u"Ongeldige decimale positie", u"Ugyldig desimalposisjon", u"Nieprawidłowa pozycja separatora dziesiętnego",
     u"Posição decimal inválida", u"Poziție zecimală nevalidă", u"Недопустимая позиция десятичного разделителя",
     u"Virheellinen desimaalierottimen paikka", u"Ogiltig decimalposition", u"Geçersiz ondalık konumu"},
    // 7
    {u"Открит е знак, който не отговаря на ISO 646", u"Der blev fundet et tegn, som ikke overholder ISO 646",
     u"Nicht ISO-646-konformes Zeichen gefunden", u"Non-compliant ISO 646 character found",
     u"Se ha encontrado un carácter no conforme con ISO 646", u"Caractère non conforme à ISO 646 détecté",
     u"Βρέθηκε χαρακτήρας μη συμβατός με το ISO 646", u"Trovato un carattere non conforme a ISO 646",
     u"ISO 646 szabványnak nem megfelelő karakter található", u"Teken gevonden dat niet aan ISO 646 voldoet",
     u"Fant et tegn som ikke samsvarer med ISO 646", u"Znaleziono znak niezgodny z ISO 646",
     u"Foi encontrado um caractere não conforme com a ISO 646", u"S-a găsit un caracter neconform cu ISO 646",
     u"Обнаружен символ, не соответствующий ISO 646", u"Löytyi merkki, joka ei ole ISO 646 -standardin mukainen",
     u"Ett tecken som inte följer ISO 646 hittades", u"ISO 646 ile uyumlu olmayan karakter bulundu"},
    // 8
    {u"Стойността трябва да е нула", u"Værdien skal være nul", u"Der Wert muss null sein", u"Value must be zero",
     u"El valor debe ser cero", u"La valeur doit être zéro", u"Η τιμή πρέπει να είναι μηδέν",
     u"Il valore deve essere zero", u"Az értéknek nullának kell lennie", u"De waarde moet nul zijn",
     u"Verdien må være null", u"Wartość musi wynosić zero", u"O valor deve ser zero", u"Valoarea trebuie să fie zero",
     u"Значение должно быть равно нулю", u"Arvon on oltava nolla", u"Värdet måste vara noll", u"Değer sıfır olmalıdır"},
    // 9
    {u"Невалидна дата/час", u"Ugyldig dato/tid", u"Ungültiges Datum/ungültige Uhrzeit", u"Invalid date/time",
     u"Fecha/hora no válida", u"Date/heure non valide", u"Μη έγκυρη ημερομηνία/ώρα", u"Data/ora non valida",
     u"Érvénytelen dátum/idő", u"Ongeldige datum/tijd", u"Ugyldig dato/klokkeslett", u"Nieprawidłowa data/godzina",
     u"Data/hora inválida", u"Dată/oră nevalidă", u"Недопустимые дата/время", u"Virheellinen päivämäärä/aika",
     u"Ogiltigt datum/tid", u"Geçersiz tarih/saat"},
    // 10
    {u"Невалиден код по ISO 4217", u"Ugyldig ISO 4217-kode", u"Ungültiger ISO-4217-Code", u"Invalid ISO 4217 code",
     u"Código ISO 4217 no válido", u"Code ISO 4217 non valide", u"Μη έγκυρος κωδικός ISO 4217",
     u"Codice ISO 4217 non valido", u"Érvénytelen ISO 4217 kód", u"Ongeldige ISO 4217-code", u"Ugyldig ISO 4217-kode",
     u"Nieprawidłowy kod ISO 4217", u"Código ISO 4217 inválido", u"Cod ISO 4217 nevalid", u"Недопустимый код ISO 4217",
     u"Virheellinen ISO 4217 -koodi", u"Ogiltig ISO 4217-kod", u"Geçersiz ISO 4217 kodu"},
    // 11
    {u"Невалиден AI", u"Ugyldig AI", u"Ungültiger AI", u"Invalid AI", u"AI no válido", u"AI non valide",
     u"Μη έγκυρο AI", u"AI non valido", u"Érvénytelen AI", u"Ongeldige AI", u"Ugyldig AI", u"Nieprawidłowy AI",
     u"AI inválido", u"AI nevalid", u"Недопустимый AI", u"Virheellinen AI", u"Ogiltig AI", u"Geçersiz AI"},
    // 12
    {u"Невалиден елемент", u"Ugyldigt element", u"Ungültiges Element", u"Invalid element", u"Elemento no válido",
     u"Élément non valide", u"Μη έγκυρο στοιχείο", u"Elemento non valido", u"Érvénytelen elem", u"Ongeldig element",
     u"Ugyldig element", u"Nieprawidłowy element", u"Elemento inválido", u"Element nevalid", u"Недопустимый элемент",
     u"Virheellinen elementti", u"Ogiltigt element", u"Geçersiz öğe"},
    // 13
    {u"AI |1 е несъвместим с AI |2", u"AI |1 kan ikke kombineres med AI |2", u"AI |1 ist nicht mit AI |2 kombinierbar",
     u"AI |1 is incompatible with AI |2", u"El AI |1 es incompatible con el AI |2",
     u"L'AI |1 est incompatible avec l'AI |2", u"Το AI |1 δεν είναι συμβατό με το AI |2",
     u"L'AI |1 non è compatibile con l'AI |2", u"Az AI |1 nem használható együtt az AI |2 azonosítóval",
     u"AI |1 is niet compatibel met AI |2", u"AI |1 kan ikke kombineres med AI |2", u"AI |1 jest niezgodny z AI |2",
     u"O AI |1 é incompatível com o AI |2", u"AI |1 este incompatibil cu AI |2", u"AI |1 несовместим с AI |2",
     u"AI |1 ei ole yhteensopiva AI:n |2 kanssa", u"AI |1 kan inte kombineras med AI |2", u"AI |1, AI |2 ile uyumsuz"},
    // 14
    {u"AI |1 изисква един от следните AI:^|2", u"AI |1 kræver en af følgende AI'er:^|2",
     u"AI |1 erfordert einen der folgenden AIs:^|2", u"AI |1 requires one of the following AI(s):^|2",
     u"El AI |1 requiere uno de los siguientes AI:^|2", u"L'AI |1 nécessite l'un des AI suivants :^|2",
     u"Το AI |1 απαιτεί ένα από τα ακόλουθα AI:^|2", u"L'AI |1 richiede uno dei seguenti AI:^|2",
     u"Az AI |1 a következő AI-k egyikét igényli:^|2", u"AI |1 vereist een van de volgende AI's:^|2",
     u"AI |1 krever én av følgende AI-er:^|2", u"AI |1 wymaga jednego z następujących AI:^|2",
     u"O AI |1 requer um dos seguintes AI:^|2", u"AI |1 necesită unul dintre următorii AI:^|2",
     u"Для AI |1 требуется один из следующих AI:^|2", u"AI |1 edellyttää jotakin seuraavista AI-tunnisteista:^|2",
     u"AI |1 kräver en av följande AI:^|2", u"AI |1 için aşağıdaki AI'lerden biri gereklidir:^|2"},
    // 15
    {u"Неразпознат AI: |1", u"Ukendt AI: |1", u"Unbekannter AI: |1", u"Unrecognized AI: |1", u"AI no reconocido: |1",
     u"AI non reconnu : |1", u"Μη αναγνωρισμένο AI: |1", u"AI non riconosciuto: |1", u"Ismeretlen AI: |1",
     u"Onbekende AI: |1", u"Ukjent AI: |1", u"Nierozpoznany AI: |1", u"AI não reconhecido: |1", u"AI nerecunoscut: |1",
     u"Нераспознанный AI: |1", u"Tuntematon AI: |1", u"Okänd AI: |1", u"Tanınmayan AI: |1"},
    // 16: appended to another text, hence the leading blank.
    {u" в AI |1", u" i AI |1", u" in AI |1", u" in AI |1", u" en el AI |1", u" dans l'AI |1", u" στο AI |1",
     u" nell'AI |1", u" az AI |1 esetében", u" in AI |1", u" i AI |1", u" w AI |1", u" no AI |1", u" în AI |1",
     u" в AI |1", u" kohdassa AI |1", u" i AI |1", u" (AI |1)"},
    // 17
    {u"Дължината на данните трябва да е |1 знака, включително контролния знак",
     u"Datalængden skal være |1 tegn inklusive kontroltegn",
     u"Die Datenlänge muss |1 Zeichen einschließlich Prüfzeichen betragen",
     u"Data length must be |1 characters including control character",
     u"La longitud de los datos debe ser de |1 caracteres, incluido el carácter de control",
     u"La longueur des données doit être de |1 caractères, caractère de contrôle compris",
     u"Το μήκος των δεδομένων πρέπει να είναι |1 χαρακτήρες, συμπεριλαμβανομένου του χαρακτήρα ελέγχου",
     u"La lunghezza dei dati deve essere di |1 caratteri, compreso il carattere di controllo",
     u"Az adatok hosszának az ellenőrző karakterrel együtt |1 karakternek kell lennie",
     u"De gegevenslengte moet |1 tekens zijn, inclusief controleteken",
     u"Datalengden må være |1 tegn inkludert kontrolltegn",
     u"Długość danych musi wynosić |1 znaków łącznie ze znakiem kontrolnym",
     u"O comprimento dos dados deve ser de |1 caracteres, incluindo o caractere de controle",
     u"Lungimea datelor trebuie să fie de |1 caractere, inclusiv caracterul de control",
     u"Длина данных должна составлять |1 символов, включая контрольный символ",
     u"Tietojen pituuden on oltava |1 merkkiä tarkistusmerkki mukaan lukien",
     u"Datalängden måste vara |1 tecken inklusive kontrolltecken",
     u"Veri uzunluğu, kontrol karakteri dahil |1 karakter olmalıdır"},
    // 18
    {u"Дължината на данните трябва да е |1 знака", u"Datalængden skal være |1 tegn",
     u"Die Datenlänge muss |1 Zeichen betragen", u"Data length must be |1 characters",
     u"La longitud de los datos debe ser de |1 caracteres", u"La longueur des données doit être de |1 caractères",
     u"Το μήκος των δεδομένων πρέπει να είναι |1 χαρακτήρες", u"La lunghezza dei dati deve essere di |1 caratteri",
     u"Az adatok hosszának |1 karakternek kell lennie", u"De gegevenslengte moet |1 tekens zijn",
     u"Datalengden må være |1 tegn", u"Długość danych musi wynosić |1 znaków",
     u"O comprimento dos dados deve ser de |1 caracteres", u"Lungimea datelor trebuie să fie de |1 caractere",
     u"Длина данных должна составлять |1 символов", u"Tietojen pituuden on oltava |1 merkkiä",
     u"Datalängden måste vara |1 tecken", u"Veri uzunluğu |1 karakter olmalıdır"},
    // 19
    {u"Дължината на данните не може да надвишава |1 знака", u"Datalængden må ikke overstige |1 tegn",
     u"Die Datenlänge darf |1 Zeichen nicht überschreiten", u"Data length cannot exceed |1 characters",
     u"La longitud de los datos no puede superar los |1 caracteres",
     u"La longueur des données ne peut pas dépasser |1 caractères",
     u"Το μήκος των δεδομένων δεν μπορεί να υπερβαίνει τους |1 χαρακτήρες",
     u"La lunghezza dei dati non può superare |1 caratteri", u"Az adatok hossza legfeljebb |1 karakter lehet",
     u"De gegevenslengte mag niet meer dan |1 tekens zijn", u"Datalengden kan ikke overstige |1 tegn",
     u"Długość danych nie może przekraczać |1 znaków", u"O comprimento dos dados não pode exceder |1 caracteres",
     u"Lungimea datelor nu poate depăși |1 caractere", u"Длина данных не может превышать |1 символов",
     u"Tietojen pituus saa olla enintään |1 merkkiä", u"Datalängden får inte överstiga |1 tecken",
     u"Veri uzunluğu |1 karakteri aşamaz"},
}};

constexpr int kEnglishColumn = 4;

// Line n of a table in a language column, English where the cell is empty.
template <size_t Lines>
QString TableCell(const std::array<Row, Lines> &table, int n, int language)
{
    if (n < 1 || n > int(Lines) || language < 1 || language > kLanguages)
        return QString();
    const char16_t *cell = table[size_t(n - 1)][size_t(language - 1)];
    if (cell == nullptr || *cell == u'\0')
        cell = table[size_t(n - 1)][kEnglishColumn - 1];
    return QString::fromUtf16(cell);
}

} // namespace

QString ErrorTableText(int n, int language)
{
    return TableCell(kTable, n, language);
}

namespace {

constexpr int kLoadRefusalLines = 4;

// Bulgarian, Danish, German, English, Spanish, French, ... as above.
constexpr std::array<Row, kLoadRefusalLines> kLoadRefusals = {{
    // 1: a file too large to load
    {nullptr, nullptr,
     u"Die Datei \u201E|1\u201C braucht zum Laden mindestens |2 Speicher; höchstens |3 des Speichers, den dieses "
     u"Programm nutzen darf, können dafür verwendet werden.",
     u"The file \"|1\" needs at least |2 of memory to be loaded; at most |3 of the memory this program may use can "
     u"be used for it.",
     nullptr,
     u"Le fichier « |1 » a besoin d'au moins |2 de mémoire pour être chargé ; au plus |3 de la mémoire que ce "
     u"programme peut utiliser peuvent y servir.",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    // 2: a file whose pictures need too much
    {nullptr, nullptr,
     u"Die Datei \u201E|1\u201C braucht mindestens |2 Speicher, um ihre Bilder zu entschlüsseln und zu zeichnen; "
     u"höchstens |3 des Speichers, den dieses Programm nutzen darf, können dafür verwendet werden.",
     u"The file \"|1\" needs at least |2 of memory for its pictures to be decoded and drawn; at most |3 of the "
     u"memory this program may use can be used for them.",
     nullptr,
     u"Le fichier « |1 » a besoin d'au moins |2 de mémoire pour décoder et dessiner ses images ; au plus |3 de la "
     u"mémoire que ce programme peut utiliser peuvent y servir.",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    // 3: a label file image too large to load
    {nullptr, nullptr,
     u"Das Bild der Etikettendatei braucht zum Laden mindestens |2 Speicher; höchstens |3 des Speichers, den "
     u"dieses Programm nutzen darf, können dafür verwendet werden.",
     u"The label file image needs at least |2 of memory to be loaded; at most |3 of the memory this program may "
     u"use can be used for it.",
     nullptr,
     u"L'image du fichier d'étiquettes a besoin d'au moins |2 de mémoire pour être chargée ; au plus |3 de la "
     u"mémoire que ce programme peut utiliser peuvent y servir.",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    // 4: a label file image whose pictures need too much
    {nullptr, nullptr,
     u"Das Bild der Etikettendatei braucht mindestens |2 Speicher, um seine Bilder zu entschlüsseln und zu "
     u"zeichnen; höchstens |3 des Speichers, den dieses Programm nutzen darf, können dafür verwendet werden.",
     u"The label file image needs at least |2 of memory for its pictures to be decoded and drawn; at most |3 of "
     u"the memory this program may use can be used for them.",
     nullptr,
     u"L'image du fichier d'étiquettes a besoin d'au moins |2 de mémoire pour décoder et dessiner ses images ; au "
     u"plus |3 de la mémoire que ce programme peut utiliser peuvent y servir.",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
}};

} // namespace

QString LoadRefusalTableText(int n, int language)
{
    return TableCell(kLoadRefusals, n, language);
}

int LoadRefusalTableLanguage(int n, int language)
{
    if (n < 1 || n > kLoadRefusalLines || language < 1 || language > kLanguages)
        return kEnglishColumn;
    const char16_t *cell = kLoadRefusals[size_t(n - 1)][size_t(language - 1)];
    return cell == nullptr || *cell == u'\0' ? kEnglishColumn : language;
}

} // namespace kvLabelPrinter5

