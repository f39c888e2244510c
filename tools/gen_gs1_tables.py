#!/usr/bin/env python3
"""Generates engine/barcode/GS1TableData.cpp, the three GS1 data tables the
engine carries: the Application Identifier table "AI" (483 rows of 9 cells),
the country table "ISO3166" (240 rows of 4 cells) and the currency table
"ISO4217" (173 rows of 3 cells).

The AI rows are written below as row ranges that share every cell but the
name (and the decimals of the description); the generator expands them.
The country and currency rows are listed below by code in table order; their
numeric codes and names come from Debian's iso-codes JSON files, and the
numeric codes of withdrawn currencies from a list of withdrawn codes.

Usage: tools/gen_gs1_tables.py <iso-codes json dir> <iso4217-withdrawn.txt> <output.cpp>
   e.g. tools/gen_gs1_tables.py /usr/share/iso-codes/json \
            ../shared/data/iso4217-withdrawn.txt engine/barcode/GS1TableData.cpp
"""
import json
import os
import sys

YES, NO = "-1", "0"

# Name (or first name of a range), last name of the range (None = one row),
# MaxSize, CheckSumPosition, FixedLength, AlphaNumeric, IncopatibleList,
# MandatoryList, Title, Description, description followed by the decimals.
GTIN_PARTNERS = ("30\\310\\311\\312\\313\\314\\315\\316\\320\\321\\322\\323\\324\\325\\326"
                 "\\327\\328\\329\\350\\351\\352\\356\\357\\360\\361\\364\\365\\366\\8001")
PLAIN_ROWS = [
    ("00", None, 17, 18, YES, NO, "", "", "SSCC", "SSCC-18 (f.k.a. Serial Shipping Container Code)", False),
    ("01", None, 13, 14, YES, NO, "02\\252", GTIN_PARTNERS, "GTIN",
     "SCC-14 (f.k.a. U.P.C. Shipping Container Code)", False),
    ("02", None, 13, 14, YES, NO, "01\\252\\8006", "00\\37", "CONTENT",
     "Item Number of Goods Contained within Another Unit (Must be used with AI 37)", False),
    ("10", None, 20, 0, NO, YES, "22\\23", "01\\02", "BATCH\\LOT", "Batch or Lot Number", False),
    ("11", None, 6, 0, YES, NO, "", "01\\02", "PROD DATE", "Production Date (YYMMDD)", False),
    ("12", None, 6, 0, YES, NO, "", "8020", "DUE DATE", "Invoice Due Date (YYMMDD)", False),
    ("13", None, 6, 0, YES, NO, "", "01\\02", "PACK DATE", "Packaging Date (YYMMDD)", False),
    ("15", None, 6, 0, YES, NO, "", "01\\02", "BEST BEFORE \\ SELL BY",
     "Best Before/Sell By Date (Quality) (YYMMDD)", False),
    ("17", None, 6, 0, YES, NO, "22", "01\\02", "USE BY \\ EXPIRY",
     "Use By/Expiration Date (Safety) (YYMMDD)", False),
    ("20", None, 2, 0, YES, NO, "", "01\\02", "VARIANT", "Product Variant", False),
    ("21", None, 20, 0, NO, YES, "22\\22", "01", "SERIAL", "Serial Number", False),
    ("22", None, 29, 0, NO, NO, "30\\10\\21\\23", "01", "QTY\\DATE\\BATCH",
     "HIBCC - Quantity, Date, Batch, and Link", False),
    ("23", None, 20, 0, NO, NO, "10\\22", "01\\02", "LOT NUMBER", "Lot Number (Transitional Use)", False),
    ("240", None, 30, 0, NO, YES, "", "01\\02", "ADDITIONAL ID",
     "Additional Product Identification Assigned by the Manufacturer", False),
    ("241", None, 30, 0, NO, YES, "", "01\\02", "CUST. PART No.",
     'Part Number Assigned by Customer (Attribute of "01")', False),
    ("250", None, 30, 0, NO, YES, "", "01", "SECONDARY SERIAL", "Secondary Serial Numbers", False),
    ("251", None, 30, 0, NO, YES, "", "01", "REF TO SOURCE", "Origin Entity", False),
    ("253", None, 29, 13, NO, NO, "", "", "DOC. ID.", "Document Identification Number", False),
    ("30", None, 8, 0, NO, NO, "22", "01\\02", "VAR. COUNT", "Quantity", False),
    # rows 19 to 389: the measure families (MEASURE_FAMILIES)
    ("37", None, 8, 0, NO, NO, "", "02", "COUNT", "Quantity of Units Contained (For Use with AI 02 Only)", False),
    ("3900", "3909", 15, 0, NO, NO, "391", "8020", "AMOUNT", "Amount to Pay Single Currency Area", True),
    ("3910", "3919", 18, 0, NO, NO, "390", "8020", "AMOUNT", "Amount to Pay with ISO Currency Code", True),
    ("3920", "3929", 15, 0, NO, NO, "", "01", "PRICE",
     "Amount to Pay Single Currency Unit (Variable Weigth Product)", True),
    ("3930", "3939", 18, 0, NO, NO, "", "01", "PRICE",
     "Amount to Pay with ISO Currency Code (Variable Weigth Product)", True),
    ("400", None, 30, 0, NO, YES, "", "", "ORDER NUMBER", "Customer's Purchase Order Number", False),
    ("401", None, 30, 0, NO, YES, "", "", "CONSIGNMENT", "Consignment Number", False),
    ("402", None, 16, 17, YES, NO, "", "", "SHIPMENT NO.", "Shipment Number", False),
    ("403", None, 30, 0, NO, YES, "", "00", "ROUTE", "Package Sorting Code", False),
    ("410", None, 12, 13, YES, NO, "", "", "SHIP TO LOC", "Ship To (Deliver To) Location Code Using EAN-13", False),
    ("411", None, 12, 13, YES, NO, "", "", "BILL TO LOC", "Bill To (Invoice To) Location Code Using EAN-13", False),
    ("412", None, 12, 13, YES, NO, "", "", "PURCHASE FROM LOC",
     "Purchase From (Location Code of Seller) Using EAN-13", False),
    ("413", None, 12, 13, YES, NO, "", "", "SHIP FOR LOC",
     "Ship for (deliver for - forward to) using EAN Location Code", False),
    ("414", None, 12, 13, YES, NO, "", "", "LOC NO", "UPC/EAN Location Code for Physical Identification", False),
    ("415", None, 12, 13, YES, NO, "", "8020", "PAY TO LOC", "EAN UCC Location Code of Invoice Issuer", False),
    ("420", None, 20, 0, NO, YES, "421", "", "SHIP TO POST",
     "Ship To (Deliver To) Postal Code Within a Single Postal Authority", False),
    ("421", None, 12, 0, NO, YES, "420", "", "SHIP TO POST",
     "Ship To (Deliver To) Postal Code With 3-digit ISO Country Code Prefix", False),
    ("422", None, 3, 0, NO, NO, "426", "01", "ORIGIN",
     "Country of Origin, three-digit ISO 3166 country code (mutually defined significance)", False),
    ("423", None, 15, 0, NO, NO, "426", "01\\02", "COUNTRY - INITIAL PROCESS",
     "Procuct Initial Processing Country with ISO Country Code", False),
    ("424", None, 3, 0, NO, NO, "426", "01\\02", "COUNTRY - PROCESS", "Processing Country with ISO Country Code", False),
    ("425", None, 3, 0, NO, NO, "426", "01\\02", "COUNTRY - DISASSEMBLY",
     "Decomposition Country with ISO Country Code", False),
    ("426", None, 3, 0, NO, NO, "422\\423\\424\\425", "01\\02", "COUNTRY - FULL PROCESS",
     "Complete Processing Country with ISO Country Code", False),
    ("7001", None, 13, 0, NO, NO, "", "", "NSN", "NATO Stock Number", False),
    ("7002", None, 30, 0, NO, YES, "", "", "MEAT CUT", "Animal Carcase and UN\\UCC Cut Classification", False),
    ("7030", "7039", 30, 0, NO, YES, "", "01\\02", "PROCESSOR #s",
     "Intermediate processing Laboratory Approval Number with ISO Country Code", True),
    ("8001", None, 14, 0, NO, NO, "", "01", "DIMENSIONS",
     "Roll products - Width, Length, Core Diameter, Direction, & Splices", False),
    ("8002", None, 20, 0, NO, YES, "", "", "CMT No", "Electronic Serial Number for Cellular Mobile Telephones", False),
    ("8003", None, 16, 14, NO, YES, "", "", "GRAI", "Returnable Assets (U.P.C./EAN Number & Serial #)", False),
    ("8004", None, 30, 0, NO, YES, "", "", "GIAI", "EAN/UCC Serial Identification", False),
    ("8005", None, 6, 0, NO, NO, "", "01\\02", "PRICE PER UNIT", "Identifies the Price Per Unit of Measure", False),
    ("8006", None, 18, 0, NO, NO, "02", "", "GCTIN", "Component of an Article", False),
    ("8007", None, 30, 0, NO, YES, "", "8020", "IBAN", "International Bank Account Number", False),
    ("8008", None, 12, 0, NO, NO, "", "01\\02", "PROD TIME", "Date and Time of Production", False),
    ("8018", None, 17, 18, NO, NO, "", "", "GSRN", "Service Relation Number", False),
    ("8020", None, 25, 0, NO, YES, "", "415", "REF No", "Payment Receipt Number", False),
    ("8100", None, 7, 0, NO, NO, "", "", "UCC COUPON CODE", "UCC Extended Coupon Code", False),
    ("8101", None, 10, 0, NO, NO, "", "", "UCC COUPON CODE",
     "Coupon Extended Code - Number System Character, Offer, and End of Offer", False),
    ("8102", None, 2, 0, NO, NO, "", "", "UCC COUPON CODE",
     "Coupon Extended Code - Number System Character preceded by zero", False),
    ("90", None, 30, 0, NO, YES, "", "", "INTERNAL", "FACT Data Identifiers (Internal Applications)", False),
    ("91", "93", 30, 0, NO, YES, "", "", "INTERNAL", "Intra-Company Internal", False),
    ("94", None, 30, 0, NO, YES, "", "", "INTERNAL", "Internal", False),
    ("95", "96", 30, 0, NO, YES, "", "", "INTERNAL", "Internal-Carriers", False),
    ("97", "98", 30, 0, NO, YES, "", "", "INTERNAL", "Intra-Company Internal", False),
    ("99", None, 30, 0, NO, YES, "", "", "INTERNAL", "Internal", False),
]

# The measure families: three-digit prefix, MandatoryList, Title, Description.
# Each is seven AIs (prefix + 0 to 6 decimals) of 6 digits, fixed length.
SQ, CU = "\u00b2", "\u00b3"
MEASURE_FAMILIES = [
    ("310", "01\\02", "NET WEIGHT (Kg.)", "Net Weight, Kilograms"),
    ("311", "01\\02", "LENGHT (m)", "Length or 1st Dimension, Meters"),
    ("312", "01", "WIDTH (m)", "Width, Diameter, or 2nd Dimension, Meters"),
    ("313", "01", "HEIGHT (m)", "Depth, Thickness, Height or 3rd Dimension, Meters"),
    ("314", "01\\02", f"AREA (m{SQ})", "Area, Square Meters"),
    ("315", "01\\02", "NET VOLUME (I)", "Volume, Liters"),
    ("316", "01\\02", f"NET VOLUME (m{CU})", "Volume, Cubic Meters"),
    ("320", "01\\02", "NET WEIGHT (lb)", "Net Weight, Pounds"),
    ("321", "01\\02", "LENGHT (i)", "Length or 1st Dimension, Inches"),
    ("322", "01\\02", "LENGHT (f)", "Length or 1st Dimension, Feet"),
    ("323", "01\\02", "LENGHT (y)", "Length or 1st Dimension, Yards"),
    ("324", "01", "WIDTH (i)", "Width, Diameter, or 2nd Dimension, Inches"),
    ("325", "01", "WIDTH (f)", "Width, Diameter, or 2nd Dimension, Feet"),
    ("326", "01", "WIDTH (y)", "Width, Diameter, or 2nd Dimension, Yards"),
    ("327", "01", "HEIGHT (i)", "Depth, Thickness, Height or 3rd Dimension, Inches"),
    ("328", "01", "HEIGHT (f)", "Depth, Thickness, Height or 3rd Dimension, Feet"),
    ("329", "01", "HEIGHT (y)", "Depth, Thickness, Height or 3rd Dimension, Yards"),
    ("330", "00\\01", "GROSS WEIGHT (kg)", "Gross Weight, Kilograms"),
    ("331", "00\\01", "LENGHT (m), log", "Length or 1st Dimension, Meters Logistics"),
    ("332", "00\\01", "WIDTH (m), log", "Width, Diameter, or 2nd Dimension, Meters Logistics"),
    ("333", "00\\01", "HEIGHT (m), log", "Depth, Thickness, Height or 3rd Dimension, Meters, Logistics"),
    ("334", "00\\01", f"AREA (m{SQ}), log", "Area, Square Meters Logistics"),
    ("335", "00\\01", "VOLUME (I), log", "Gross Volume, Liters Logistics"),
    ("336", "00\\01", f"VOLUME (m{CU}), log", "Gross Volume, Cubic Meters Logistics"),
    ("337", "01", "KG PER m2", "Kilograms per Square Meter"),
    ("340", "00\\01", "GROSS WEIGHT (lb)", "Gross Weight, Pounds"),
    ("341", "00\\01", "LENGHT (i), log", "Length or 1st Dimension, Inches Logistics"),
    ("342", "00\\01", "LENGHT (f), log", "Length or 1st Dimension, Feet Logistics"),
    ("343", "00\\01", "LENGHT (y), log", "Length or 1st Dimension, Yards Logistics"),
    ("344", "00\\01", "WIDTH (i), log", "Width, Diameter, or 2nd Dimension, Inches Logistics"),
    ("345", "00\\01", "WIDTH (f), log", "Width, Diameter, or 2nd Dimension, Feet Logistics"),
    ("346", "00\\01", "WIDTH (y), log", "Width, Diameter, or 2nd Dimension, Yards Logistics"),
    ("347", "00\\01", "HEIGHT (i), log", "Depth, Thickness, Height or 3rd Dimension, Inches, Logistics"),
    ("348", "00\\01", "HEIGHT (f), log", "Depth, Thickness, Height or 3rd Dimension, Feet, Logistics"),
    ("349", "00\\01", "HEIGHT (y), log", "Depth, Thickness, Height or 3rd Dimension, Yards, Logistics"),
    ("350", "01\\02", f"AREA (i{SQ})", "Area, Square Inches"),
    ("351", "01\\02", f"AREA (f{SQ})", "Area, Square Feet"),
    ("352", "01\\02", f"AREA (y{SQ})", "Area, Square Yards"),
    ("353", "00\\01", f"AREA (i{SQ}), log", "Area, Square Inches, Logistics"),
    ("354", "00\\01", f"AREA (f{SQ}), log", "Area, Square Feet, Logistics"),
    ("355", "00\\01", f"AREA (y{SQ}), log", "Area, Square Yards, Logistics"),
    ("356", "01\\02", "NET WEIGHT (t)", "Net Weight, Troy Ounces"),
    ("357", "01\\02", "NET VOLUME (oz)", "Net Volume, Ounces, trade"),
    ("360", "01\\02", "NET VOLUME (lb)", "Volume, Quarts"),
    ("361", "01\\02", "NET VOLUME (g)", "Volume, Gallons"),
    ("362", "00\\01", "VOLUME (q), log", "Gross Volume, Quarts"),
    ("363", "00\\01", "VOLUME (g), log", "Gross Volume, Gallons"),
    ("364", "01\\02", f"NET VOLUME (i{CU})", "Volume, Cubic Inches"),
    ("365", "01\\02", f"NET VOLUME (f{CU})", "Volume, Cubic Feet"),
    ("366", "01\\02", f"NET VOLUME (y{CU})", "Volume, Cubic Yards"),
    ("367", "00\\01", f"VOLUME (i{CU}), log", "Gross Volume, Cubic Inches"),
    ("368", "00\\01", f"VOLUME (f{CU}), log", "Gross Volume, Cubic Feet"),
    ("369", "00\\01", f"VOLUME (y{CU}), log", "Gross Volume, Cubic Yards"),
]

COUNTRY_CODES = """
AF AL DZ AS AD AO AI AQ AG AR AM AW AU AT AZ BS BH BD BB BY BE BZ BJ BM BT BO BA BW BV BR IO BN BG BF BI KH CM
CA CV KY CF TD CL CN CX CC CO KM CD CG CK CR CI HR CU CY CZ DK DJ DM DO TL EC EG SV GQ ER EE ET FK FO FJ FI FR FX
GF PF TF GA GM GE DE GH GI GR GL GD GP GU GT GN GW GY HT HM HN HK HU IS IN ID IR IQ IE IL IT JM JP JO KZ KE KI KP
KR KW KG LA LV LB LS LR LY LI LT LU MO MK MG MW MY MV ML MT MH MQ MR MU YT MX FM MD MC MN MS MA MZ MM NA NR NP NL
AN NC NZ NI NE NG NU NF MP NO OM PK PW PS PA PG PY PE PH PN PL PT PR QA RE RO RU RW KN LC VC WS SM ST SA SN SC SL
SG SK SI SB SO ZA GS ES LK SH PM SD SR SJ SZ SE CH SY TW TJ TZ TH TG TK TO TT TN TR TM TC TV UG UA AE GB US UM UY
UZ VU VA VE VN VG VI WF EH YE YU ZM ZW
""".split()

# Names the table holds in its own form.
COUNTRY_NAMES = {
    "CD": "CONGO, Democratic Republic of (was Zaire)",
    "HR": "CROATIA (local name: Hrvatska)",
    "SK": "SLOVAKIA (Slovak Republic)",
    "TL": "EAST TIMOR",
    "FX": "FRANCE, METROPOLITAN",
    "AN": "NETHERLANDS ANTILLES",
    "YU": "YUGOSLAVIA",
}

CURRENCY_CODES = """
AFN DZD ARS AMD AWG AUD AZM BSD BHD THB PAB BBD BYR BZD BMD VEB BOB BRL BND BGN BIF CAD CVE KYD GHC XOF XAF XPF
CLP COP KMF BAM NIO CRC HRK CUP CYP CZK GMD DKK MKD DJF STD DOP VND XCD EGP SVC ETB EUR FKP FJD HUF CDF GIP HTG PYG
GNF GWP GYD HKD UAH ISK INR IRR IQD JMD JOD KES PGK LAK EEK KWD MWK ZMK AOA MMK GEL LVL LBP ALL HNL SLL ROL LRD LYD
SZL LTL LSL MGA MYR MTL TMM MUR MZM MXN MXV MDL MAD BOV NGN ERN NAD NPR ANG ILS TWD TRY NZD BTN KPW NOK PEN TRL MRO
TOP PKR MOP UYU PHP GBP BWP QAR GTQ ZAR OMR KHR MVR IDR RUB RWF SHP SAR XDR CSD SCR SGD SKK SBD KGS SOS TJS LKR SDD
SRD SEK CHF SYP BDT WST TZS KZT SIT TTD MNT TND AED UGX COU CLF USD USN USS UZS VUV CHE CHW KRW YER JPY CNY ZWD PLN
""".split()

# Names of the currencies that iso-codes no longer lists, and names the table
# holds in its own form.
CURRENCY_NAMES = {
    "AZM": "AZERBAIJANIAN MANAT", "BYR": "BELARUSSIAN RUBLE", "VEB": "BOLIVAR", "GHC": "CEDI",
    "CYP": "CYPRUS POUND", "STD": "DOBRA", "GWP": "GUINEA-BISSAU PESO", "EEK": "KROON", "ZMK": "KWACHA",
    "LVL": "LATVIAN LATS", "ROL": "LEU", "LTL": "LITHUANIAN LITAS", "MTL": "MALTESE LIRA", "TMM": "MANAT",
    "MZM": "METICAL", "TRL": "OLD TURKISH LIRA", "TRY": "NEW TURKISH LIRA", "MRO": "OUGUIYA",
    "CSD": "SERBIAN DINAR", "SKK": "SLOVAK KORUNA", "SDD": "SUDANESE DINAR", "SIT": "TOLAR",
    "USS": "US DOLLAR (SAME DAY)", "ZWD": "ZIMBABWE DOLLAR", "XDR": "SDR",
}


def expand_ai_rows():
    rows = []

    def add(first, last, size, csum, fixed, alpha, incompatible, mandatory, title, desc, decimals):
        start = int(first)
        stop = int(last) if last else start
        for n in range(start, stop + 1):
            name = str(n).zfill(len(first))
            text = f"{desc} - {name[-1]} decimal(s)" if decimals else desc
            rows.append([name, str(size), str(csum), title, text, fixed, alpha, incompatible, mandatory])

    for row in PLAIN_ROWS:
        if row[0] == "37":
            for prefix, mandatory, title, desc in MEASURE_FAMILIES:
                add(prefix + "0", prefix + "6", 6, 0, YES, NO, "", mandatory, title, desc, True)
        add(*row)
    return rows


def check_ai_rows(rows):
    if len(rows) != 483:
        sys.exit(f"AI table: {len(rows)} rows, expected 483")
    names = [r[0] for r in rows]
    if names != sorted(names) or len(set(names)) != len(names):
        sys.exit("AI table: names not unique and ascending")
    for index, name in ((0, "00"), (19, "3100"), (389, "3696"), (390, "37"), (395, "3904"), (448, "7001"),
                        (472, "8102"), (482, "99")):
        if names[index] != name:
            sys.exit(f"AI table: row {index} is {names[index]}, expected {name}")
    for r in rows:
        "\t".join(r).encode("cp1252")  # every cell has a Windows-1252 form


def load_json(directory, name, key):
    with open(os.path.join(directory, name), encoding="utf-8") as f:
        return json.load(f)[key]


def country_rows(directory):
    known = {}
    for entry in load_json(directory, "iso_3166-3.json", "3166-3"):
        if "alpha_2" in entry and "numeric" in entry:
            known.setdefault(entry["alpha_2"], (entry["alpha_3"], entry["numeric"], entry["name"]))
    for entry in load_json(directory, "iso_3166-1.json", "3166-1"):
        known[entry["alpha_2"]] = (entry["alpha_3"], entry["numeric"], entry["name"])
    rows = []
    for code in COUNTRY_CODES:
        if code not in known:
            sys.exit(f"ISO 3166: no entry for {code}")
        alpha3, numeric, name = known[code]
        if len(numeric) != 3 or not numeric.isdigit():
            sys.exit(f"ISO 3166: bad numeric code of {code}")
        rows.append([COUNTRY_NAMES.get(code, name.upper()), code, alpha3, numeric])
    if len(rows) != 240:
        sys.exit(f"ISO 3166: {len(rows)} rows, expected 240")
    return rows


def currency_rows(directory, withdrawn_path):
    known = {e["alpha_3"]: (e["numeric"], e["name"]) for e in load_json(directory, "iso_4217.json", "4217")}
    withdrawn = {}
    with open(withdrawn_path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                code, numeric = line.split()
                withdrawn[code] = numeric
    rows = []
    for code in CURRENCY_CODES:
        if code in withdrawn:
            numeric, name = withdrawn[code], CURRENCY_NAMES.get(code)
        elif code in known:
            numeric, name = known[code][0], CURRENCY_NAMES.get(code, known[code][1].upper())
        else:
            sys.exit(f"ISO 4217: no entry for {code}")
        if not name:
            sys.exit(f"ISO 4217: no name for {code}")
        if len(numeric) != 3 or not numeric.isdigit():
            sys.exit(f"ISO 4217: bad numeric code of {code}")
        rows.append([name, code, numeric])
    if len(rows) != 173:
        sys.exit(f"ISO 4217: {len(rows)} rows, expected 173")
    return rows


def cpp_string(text):
    out = []
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif 32 <= ord(ch) < 127:
            out.append(ch)
        else:
            out.append(f"\\u{ord(ch):04x}")
    return 'u"' + "".join(out) + '"'


def emit_table(name, rows):
    width = len(rows[0])
    lines = [f"const char16_t *const {name}[][{width}] = {{"]
    for r in rows:
        lines.append("    {" + ", ".join(cpp_string(c) for c in r) + "},")
    lines.append("};")
    return "\n".join(lines)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    ai = expand_ai_rows()
    check_ai_rows(ai)
    countries = country_rows(sys.argv[1])
    currencies = currency_rows(sys.argv[1], sys.argv[2])
    source = "\n".join([
        "// Generated by tools/gen_gs1_tables.py; do not edit.",
        "// The GS1 Application Identifier table and the ISO 3166 country and",
        "// ISO 4217 currency tables, one row per line, cells in column order.",
        '#include "engine/barcode/GS1TableData.h"',
        "",
        "namespace kvLabelPrinter5::gs1data {",
        "",
        emit_table("kAITable", ai),
        "",
        emit_table("kISO3166Table", countries),
        "",
        emit_table("kISO4217Table", currencies),
        "",
        "}  // namespace kvLabelPrinter5::gs1data",
        "",
    ])
    with open(sys.argv[3], "w", encoding="ascii", newline="\n") as f:
        f.write(source)


if __name__ == "__main__":
    main()
