#!/usr/bin/env python3
"""Writes the merge-print job for N records into a folder:

  records.csv   id,name,street,city,sku (header line, then N records)
  job.glabels   the glabels-3 document of the job: A4, 3 x 7 labels of
                63.5 x 38.1 mm, 7.2 mm left and 15.1 mm top margin, 2.5 mm
                between columns; a text object with three merge fields
                (name, street, city) and a Code 128 barcode on the sku field,
                merged from records.csv.

The records are deterministic (seeded), so both programs print the same
labels. SYMBOLOGY is Code128 (the default) or Code39 (without a check
character).

  make_job.py N FOLDER [SYMBOLOGY]
"""
import csv
import os
import random
import sys
from xml.sax.saxutils import quoteattr

FIRST = ["Anna", "Bernd", "Chloe", "David", "Elif", "Farid", "Greta", "Hugo", "Ines", "Jonas", "Karla", "Luis",
         "Mara", "Nils", "Olga", "Paul", "Rosa", "Sven", "Tara", "Uwe"]
LAST = ["Becker", "Dupont", "Garcia", "Hansen", "Ivanova", "Jensen", "Kowalski", "Lambert", "Moreau", "Novak",
        "Olsen", "Petrov", "Quinn", "Rossi", "Schmidt", "Torres", "Urban", "Varga", "Weber", "Young"]
STREETS = ["Main St", "Rue de la Paix", "Hauptstrasse", "Via Roma", "High Street", "Calle Mayor", "Kungsgatan",
           "Nowy Swiat", "Oak Avenue", "Mill Lane"]
CITIES = ["75002 Paris", "10115 Berlin", "00184 Rome", "SW1A 1AA London", "28013 Madrid", "111 52 Stockholm",
          "00-001 Warsaw", "1011 Amsterdam", "8001 Zurich", "1010 Vienna"]

# Sheet geometry in millimetres.
LABEL_W, LABEL_H = 63.5, 38.1
NX, NY = 3, 7
X0, Y0 = 7.2, 15.1
DX, DY = LABEL_W + 2.5, LABEL_H


def records(n):
    rng = random.Random(20261213)
    for i in range(1, n + 1):
        yield {
            "id": str(i),
            "name": f"{rng.choice(FIRST)} {rng.choice(LAST)}",
            "street": f"{rng.randint(1, 250)} {rng.choice(STREETS)}",
            "city": rng.choice(CITIES),
            "sku": f"SKU-{rng.randint(0, 99999999):08d}",
        }


def write_csv(path, n):
    with open(path, "w", newline="", encoding="utf-8") as f:
        w = csv.DictWriter(f, fieldnames=["id", "name", "street", "city", "sku"], lineterminator="\n")
        w.writeheader()
        for r in records(n):
            w.writerow(r)


def write_glabels(path, csv_path, symbology):
    mm = lambda v: f"{v:g}mm"
    doc = f"""<?xml version="1.0"?>
<Glabels-document xmlns="http://glabels.org/xmlns/3.0/">
  <Template brand="Bench" part="merge-3x7" size="A4" description="Address labels 63.5 x 38.1 mm, 21 per sheet">
    <Meta category="label"/>
    <Meta category="mail"/>
    <Label-rectangle id="0" width="{mm(LABEL_W)}" height="{mm(LABEL_H)}" round="0mm" x_waste="0mm" y_waste="0mm">
      <Markup-margin size="1.5mm"/>
      <Layout nx="{NX}" ny="{NY}" x0="{mm(X0)}" y0="{mm(Y0)}" dx="{mm(DX)}" dy="{mm(DY)}"/>
    </Label-rectangle>
  </Template>
  <Objects id="0" rotate="False">
    <Object-text x="3mm" y="2.5mm" w="57.5mm" h="17mm" justify="Left" valign="Top" auto_shrink="False" lock_aspect_ratio="False" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0">
      <Span color="0x000000ff" font_family="Liberation Sans" font_size="10" font_weight="Regular" font_italic="False" line_spacing="1"><Field name="name"/><NL/><Field name="street"/><NL/><Field name="city"/></Span>
    </Object-text>
    <Object-barcode x="3mm" y="20.5mm" w="57.5mm" h="15mm" backend="gnu-barcode" style="{symbology}" text="True" checksum="{'True' if symbology == 'Code128' else 'False'}" color="0x000000ff" field="sku" format="12" lock_aspect_ratio="False" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0"/>
  </Objects>
  <Merge type="Text/Comma/Line1Keys" src={quoteattr(os.path.abspath(csv_path))}/>
  <Data/>
</Glabels-document>
"""
    with open(path, "w", encoding="utf-8") as f:
        f.write(doc)


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    n = int(sys.argv[1])
    folder = sys.argv[2]
    symbology = sys.argv[3] if len(sys.argv) == 4 else "Code128"
    if symbology not in ("Code128", "Code39"):
        sys.exit(__doc__)
    os.makedirs(folder, exist_ok=True)
    csv_path = os.path.join(folder, "records.csv")
    write_csv(csv_path, n)
    write_glabels(os.path.join(folder, "job.glabels"), csv_path, symbology)


if __name__ == "__main__":
    main()
