<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Bericht</name>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Das PDF kann nicht angelegt werden.</source>
        <translation>The PDF cannot be created.</translation>
    </message>
    <message>
        <source>Das PDF kann nicht abgeschlossen werden.</source>
        <translation>The PDF cannot be completed.</translation>
    </message>
</context>
<context>
    <name>Bild</name>
    <message>
        <source>Das Bild „%1“ kann nicht gelesen werden: %2. Es wird weggelassen; ersetzen Sie die Datei durch ein lesbares JPEG- oder PNG-Bild.</source>
        <translation>The picture “%1” cannot be read: %2. It is left out; replace the file with a readable JPEG or PNG picture.</translation>
    </message>
    <message>
        <source>die Datei ist nicht vorhanden</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>die Datei ist leer</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>die Datei ist kein Bild in einem bekannten Format</source>
        <translation>the file is not a picture in a known format</translation>
    </message>
    <message>
        <source>die Datei kann nicht gelesen werden</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>das Bild ist zu groß</source>
        <translation>the picture is too large</translation>
    </message>
    <message>
        <source>die Bilddaten sind beschädigt oder unvollständig</source>
        <translation>the picture data are damaged or incomplete</translation>
    </message>
</context>
<context>
    <name>Brief</name>
    <message>
        <source>%1 kann nicht gelesen werden: %2. Bitte prüfen Sie die Rechte der Datei.</source>
        <translation>%1 cannot be read: %2. Please check the file&apos;s permissions.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe) und wird nicht gelesen. Bitte löschen oder ersetzen Sie sie.</source>
        <translation>%1 is not a regular file (but a folder, a device or a pipe) and is not read. Please delete or replace it.</translation>
    </message>
    <message>
        <source>%1 ist größer als %2 MiB und wird nicht gelesen. Bitte kürzen Sie den Text.</source>
        <translation>%1 is larger than %2 MiB and is not read. Please shorten the text.</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden: %2.</source>
        <translation>%1 cannot be read: %2.</translation>
    </message>
</context>
<context>
    <name>Datenblatt</name>
    <message>
        <source>Keiner der gewählten Abschnitte kann gedruckt werden.</source>
        <translation>None of the selected sections can be printed.</translation>
    </message>
</context>
<context>
    <name>Hilfe</name>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 fehlt.</source>
        <translation>The help file %1 is missing.</translation>
    </message>
</context>
<context>
    <name>Leistungsrechnung</name>
    <message>
        <source>%1: die %2 bei t0 = %3 °C, tc = %4 °C wäre %5 kW, mehr als ein Verdichter haben kann (%6 kW). Die Leistungsdaten sind beschädigt: bitte bauen Sie die Tabellen aus den Exporten neu auf.</source>
        <translation>%1: the %2 at t0 = %3 °C, tc = %4 °C would be %5 kW, more than any compressor can have (%6 kW). The capacity data are damaged: please rebuild the tables from the exports.</translation>
    </message>
    <message>
        <source>Kälteleistung</source>
        <translation>refrigerating capacity</translation>
    </message>
    <message>
        <source>Leistungsaufnahme</source>
        <translation>power input</translation>
    </message>
</context>
<context>
    <name>Rtf</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden: %2</source>
        <translation>The file &quot;%1&quot; cannot be opened: %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist kein RTF-Text und kann nicht angezeigt werden. Ersetzen Sie sie durch die Datei der Installation.</source>
        <translation>The file “%1” is not an RTF text and cannot be shown. Replace it with the file of the installation.</translation>
    </message>
</context>
<context>
    <name>Schriftpruefung</name>
    <message>
        <source>lateinische Schrift</source>
        <translation>Latin script</translation>
    </message>
    <message>
        <source>griechische Schrift</source>
        <translation>Greek script</translation>
    </message>
    <message>
        <source>kyrillische Schrift</source>
        <translation>Cyrillic script</translation>
    </message>
    <message>
        <source>chinesische Schrift</source>
        <translation>Chinese script</translation>
    </message>
    <message>
        <source>koreanische Schrift</source>
        <translation>Korean script</translation>
    </message>
    <message>
        <source>japanische Schrift</source>
        <translation>Japanese script</translation>
    </message>
    <message>
        <source>Unicode-Schrift Nr. %1</source>
        <translation>Unicode script no. %1</translation>
    </message>
    <message>
        <source>%1 („%2“): Schriftart %3 fehlt, Paket %4</source>
        <translation>%1 (“%2”): font %3 is missing, package %4</translation>
    </message>
    <message>
        <source>Für einige Zeichen ist keine Schriftart installiert; sie würden als Kästchen gedruckt. %1. Bitte installieren Sie die genannten Pakete.</source>
        <translation>No font is installed for some characters; they would be printed as boxes. %1. Please install the packages named.</translation>
    </message>
</context>
<context>
    <name>Speichern</name>
    <message>
        <source>Die Datei %1 kann nicht gespeichert werden: %2. Eine vorhandene Datei bleibt unverändert.</source>
        <translation>The file %1 cannot be saved: %2. An existing file is left unchanged.</translation>
    </message>
</context>
<context>
    <name>SuchDruck</name>
    <message>
        <source>Suchergebnis</source>
        <translation>Search result</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>Print search result</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Kältemittel: %1</source>
        <translation>Refrigerant: %1</translation>
    </message>
    <message>
        <source>Lufteintritt: %1</source>
        <translation>Air inlet: %1</translation>
    </message>
    <message>
        <source>Kälteleistung: %1</source>
        <translation>Refrigerating capacity: %1</translation>
    </message>
    <message>
        <source>Aggregate</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Verdichter</source>
        <translation>Compressors</translation>
    </message>
    <message>
        <source>Einheiten: %1</source>
        <translation>Units: %1</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Date: %1</translation>
    </message>
</context>
<context>
    <name>TDataModule1</name>
    <message>
        <source>Die Tabelle %1 sollte geöffnet werden, während die Starttabellen noch gelesen wurden: ein Fehler des Programms. Bitte starten Sie das Programm neu.</source>
        <translation>The table %1 was to be opened while the start tables were still being read: a fault of the program. Please start the program again.</translation>
    </message>
</context>
<context>
    <name>TFrmCopyright2</name>
    <message>
        <source>Ostrel - Auswahlprogramm</source>
        <translation>Ostrel - Selection program</translation>
    </message>
    <message>
        <source>%1  ·  Copyright © Ostrel. Alle Rechte vorbehalten.</source>
        <translation>%1  ·  Copyright © Ostrel. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>TFrmDBInfo</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Moment bitte, die Datenbanken werden vorbereitet.</source>
        <translation>One moment, please: the databases are being prepared.</translation>
    </message>
    <message>
        <source>Dies dauert ein wenig.</source>
        <translation>This will take a little while.</translation>
    </message>
</context>
<context>
    <name>TFrmEinheiten</name>
    <message>
        <source>Einheiten</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Antriebsleistung:</source>
        <translation>Power input:</translation>
    </message>
    <message>
        <source>Temperatur:</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Wählen Sie die Einheiten, in denen gerechnet werden soll !!</source>
        <translation>Select the units to be used for the calculations !!</translation>
    </message>
    <message>
        <source>Kälteleistung:</source>
        <translation>Refrigerating capacity:</translation>
    </message>
    <message>
        <source>Die gewählten Einheiten gelten bis zum Ende dieser Sitzung.</source>
        <translation>The units chosen apply until the end of this session.</translation>
    </message>
</context>
<context>
    <name>TFrmHinweis</name>
    <message>
        <source>Hinweis</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>TFrmHinweise</name>
    <message>
        <source>Hinweise</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Einsatzgrenze beachten ! (t0, tc, toh)</source>
        <translation>Observe the application limit ! (t0, tc, toh)</translation>
    </message>
    <message>
        <source>t0: Einsatzgrenze beachten !    t0 zu klein</source>
        <translation>t0: observe the application limit !    t0 too low</translation>
    </message>
    <message>
        <source>tc: Einsatzgrenze beachten !    tc zu klein</source>
        <translation>tc: observe the application limit !    tc too low</translation>
    </message>
    <message>
        <source>Drehzahl: Einsatzgrenze beachten !    n zu klein </source>
        <translation>Speed: observe the application limit !    n too low </translation>
    </message>
    <message>
        <source>Spitzendrehzahlbereich 3000 ... 3500 1/min z.B. bei</source>
        <translation>Peak speed range 3000 ... 3500 1/min, e.g. during</translation>
    </message>
    <message>
        <source>Siehe Technische Daten.</source>
        <translation>See technical data.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>max. Überhitzung 10K !</source>
        <translation>max. superheat 10K !</translation>
    </message>
    <message>
        <source>Zusatzkühlung erforderlich</source>
        <translation>Additional cooling required</translation>
    </message>
    <message>
        <source>Reduzierte Sauggastemp. und/oder Zusatzkühlung nötig.</source>
        <translation>Reduced suction gas temp. and/or additional cooling needed.</translation>
    </message>
    <message>
        <source>t0: Einsatzgrenze beachten !    t0 zu groß</source>
        <translation>t0: observe the application limit !    t0 too high</translation>
    </message>
    <message>
        <source>tc: Einsatzgrenze beachten !    tc zu groß</source>
        <translation>tc: observe the application limit !    tc too high</translation>
    </message>
    <message>
        <source>Drehzahl: Einsatzgrenze beachten !  n zu groß</source>
        <translation>Speed: observe the application limit !  n too high</translation>
    </message>
    <message>
        <source>Schaltvorgängen, Bergabfahrten im Schubbetrieb usw.</source>
        <translation>gear changes, downhill coasting in overrun, etc.</translation>
    </message>
    <message>
        <source>Maximale Leistungsaufnahme überschritten !</source>
        <translation>Maximum power input exceeded !</translation>
    </message>
</context>
<context>
    <name>TFrmKunde</name>
    <message>
        <source>PDF erstellen</source>
        <translation>Create PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Absender-Adresse</source>
        <translation>Sender address</translation>
    </message>
    <message>
        <source>Empfänger-Adresse</source>
        <translation>Recipient address</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Zuständig</source>
        <translation>Person in charge</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Leistungsdaten</source>
        <translation>Performance data</translation>
    </message>
    <message>
        <source>Technische Daten</source>
        <translation>Technical data</translation>
    </message>
    <message>
        <source>Einsatzgrenzen</source>
        <translation>Application limits</translation>
    </message>
    <message>
        <source>Lieferumfang</source>
        <translation>Scope of supply</translation>
    </message>
    <message>
        <source>Zubehör</source>
        <translation>Accessories</translation>
    </message>
    <message>
        <source>Maße und Anschlüsse</source>
        <translation>Dimensions and connections</translation>
    </message>
    <message>
        <source>Produktfoto</source>
        <translation>Product photo</translation>
    </message>
    <message>
        <source>Tabelle Leistungsdaten</source>
        <translation>Performance table</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Drucker</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Kundenadresse</source>
        <translation>Customer address</translation>
    </message>
    <message>
        <source>Diese Dateien im Ordner %1 konnten nicht gespeichert werden: %2</source>
        <translation>These files in the folder %1 could not be saved: %2</translation>
    </message>
    <message>
        <source>Datenblatt</source>
        <translation>Data sheet</translation>
    </message>
    <message>
        <source>Das Datenblatt kann nicht gedruckt werden: %1</source>
        <translation>The data sheet cannot be printed: %1</translation>
    </message>
    <message>
        <source>Kompakt</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Die Abschnitte folgen ohne Seitenwechsel aufeinander</source>
        <translation>The sections follow one another without page breaks</translation>
    </message>
</context>
<context>
    <name>TFrmMenue</name>
    <message>
        <source>Suche nach Leistung / Typ</source>
        <translation>Search by capacity / type</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichter</source>
        <translation>Semi-hermetic compressors</translation>
    </message>
    <message>
        <source>einstufig</source>
        <translation>single-stage</translation>
    </message>
    <message>
        <source>zweistufig</source>
        <translation>two-stage</translation>
    </message>
    <message>
        <source>8/4polig (zwei Drehzahlen)</source>
        <translation>8/4-pole (two speeds)</translation>
    </message>
    <message>
        <source>Duplex Verdichter</source>
        <translation>Duplex compressors</translation>
    </message>
    <message>
        <source>CO2 subkritisch</source>
        <translation>CO2 subcritical</translation>
    </message>
    <message>
        <source>R410A</source>
        <translation>R410A</translation>
    </message>
    <message>
        <source>Offene Motorverdichter CW</source>
        <translation>Open motor compressors CW</translation>
    </message>
    <message>
        <source>Offene Verdichter J</source>
        <translation>Open compressors J</translation>
    </message>
    <message>
        <source>NH3-Verdichter</source>
        <translation>NH3 compressors</translation>
    </message>
    <message>
        <source>Fahrzeugverdichter W</source>
        <translation>Vehicle compressors W</translation>
    </message>
    <message>
        <source>Bus- und Bahnklimatisierung</source>
        <translation>Bus and rail air conditioning</translation>
    </message>
    <message>
        <source>   und andere Anwendungen</source>
        <translation>   and other applications</translation>
    </message>
    <message>
        <source>Aktuelle Typen</source>
        <translation>Current types</translation>
    </message>
    <message>
        <source>Hubvolumen bei 50 Hz (1450 1/min) m3/h</source>
        <translation>Swept volume at 50 Hz (1450 1/min) m3/h</translation>
    </message>
    <message>
        <source>Hubv 50Hz</source>
        <translation>Sw.vol. 50Hz</translation>
    </message>
    <message>
        <source>Motor KW/PS</source>
        <translation>Motor kW/PS</translation>
    </message>
    <message>
        <source>Hubvolumen (1450 1/min) m3/h</source>
        <translation>Swept volume (1450 1/min) m3/h</translation>
    </message>
    <message>
        <source>Hubv         </source>
        <translation>Sw.vol.         </translation>
    </message>
    <message>
        <source>LP/HP</source>
        <translation>LP/HP</translation>
    </message>
    <message>
        <source>Hubraum in ccm</source>
        <translation>Displacement in cm³</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Koreanisch</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Chinesisch</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Druckerauswahl</source>
        <translation>&amp;Printer selection</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Neu in dieser Version</source>
        <translation>What&apos;s new in this version</translation>
    </message>
    <message>
        <source>Ostrel im Internet</source>
        <translation>Ostrel on the Internet</translation>
    </message>
    <message>
        <source>Kontakt zu Ostrel</source>
        <translation>Contact Ostrel</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Von diesen Produkten sind hier keine weiteren Dokumentationen</source>
        <translation>No further documentation on these products is</translation>
    </message>
    <message>
        <source>Auswahlprogramm</source>
        <translation>Selection program</translation>
    </message>
    <message>
        <source>Leider sind zu diesem Artikel keine Daten vorhanden !!!</source>
        <translation>Unfortunately there are no data for this article !!!</translation>
    </message>
    <message>
        <source>Sauggasgekühlt QN</source>
        <translation>Suction-gas cooled QN</translation>
    </message>
    <message>
        <source>Verdichtersätze mit Sammler</source>
        <translation>Compressor units with receiver</translation>
    </message>
    <message>
        <source>Verflüssigungssätze luftgekühlt</source>
        <translation>Air-cooled condensing units</translation>
    </message>
    <message>
        <source>Luftgekühlt QM</source>
        <translation>Air-cooled QM</translation>
    </message>
    <message>
        <source>Verdichtersätze</source>
        <translation>Compressor units</translation>
    </message>
    <message>
        <source>NH3-Verdichtersätze</source>
        <translation>NH3 compressor units</translation>
    </message>
    <message>
        <source>Transportkühlung</source>
        <translation>Transport refrigeration</translation>
    </message>
    <message>
        <source>Vorgängertyp</source>
        <translation>Predecessor type</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>aufgeführt. Im Bedarfsfall bitten wir um Anfrage.</source>
        <translation>listed here. If required, please contact us.</translation>
    </message>
    <message>
        <source>Für diese Adresse ist kein Programm eingerichtet, das sie öffnet.</source>
        <translation>No program is set up to open this address.</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht angelegt werden: %2.</source>
        <translation>The folder %1 cannot be created: %2.</translation>
    </message>
    <message>
        <source>an seiner Stelle steht eine Datei</source>
        <translation>a file stands in its place</translation>
    </message>
    <message>
        <source>Das Programm arbeitet ohne seinen Einstellungsordner: die Einheiten, die Sprache und die Angaben des Datenblatts gelten nur bis zum Ende dieser Sitzung. Bitte legen Sie den Ordner an oder geben Sie ihn zum Schreiben frei.</source>
        <translation>The program works without its settings folder: the units, the language and the data sheet entries apply only until the end of this session. Please create the folder or make it writable.</translation>
    </message>
</context>
<context>
    <name>TFrmPakreg</name>
    <message>
        <source>Bitte installieren Sie das Programm neu.</source>
        <translation>Please reinstall the program.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite wurde nicht gefunden: %1</source>
        <translation>The database runtime SQLite was not found: %1</translation>
    </message>
    <message>
        <source>Bitte installieren Sie das Paket %1.</source>
        <translation>Please install the package %1.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite %1 ist zu alt: das Programm benötigt %2 oder neuer.</source>
        <translation>The database runtime SQLite %1 is too old: the program needs %2 or later.</translation>
    </message>
    <message>
        <source>Bitte aktualisieren Sie das Paket %1.</source>
        <translation>Please update the package %1.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite %1 ist vorhanden (das Programm benötigt %2 oder neuer).</source>
        <translation>The database runtime SQLite %1 is present (the program needs %2 or later).</translation>
    </message>
    <message>
        <source>Der Ordner %1 fehlt.</source>
        <translation>The folder %1 is missing.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es keine Tabellendateien (*.cds).</source>
        <translation>The folder %1 contains no table files (*.cds).</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 kann nicht geöffnet werden: %2</source>
        <translation>The table file %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Tabellendatei: %2</source>
        <translation>The file %1 is not a table file: %2</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 ist beschädigt: %2</source>
        <translation>The table file %1 is damaged: %2</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 enthält die Tabelle %2 nicht.</source>
        <translation>The table file %1 does not contain the table %2.</translation>
    </message>
    <message>
        <source>Fehlerfrei gelesen: %1 von %2 Tabellendateien im Ordner %3.</source>
        <translation>Read without errors: %1 of %2 table files in the folder %3.</translation>
    </message>
    <message>
        <source>Tabellendateien gelesen: %1 im Ordner %2.</source>
        <translation>Table files read: %1 in the folder %2.</translation>
    </message>
    <message>
        <source>Das Programm kann seine Tabellen lesen; es muss nichts registriert werden.</source>
        <translation>The program can read its tables; nothing needs to be registered.</translation>
    </message>
    <message>
        <source>Datenbank-Laufzeit</source>
        <translation>Database runtime</translation>
    </message>
    <message>
        <source>Sobald Sie auf den Knopf klicken, wird geprüft, ob die Datenbank-Laufzeit (SQLite) vorhanden ist und alle Tabellendateien des Programms lesen kann.</source>
        <translation>As soon as you click the button, this utility checks that the database runtime (SQLite) is present and can read all table files of the program.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 fehlt.</source>
        <translation>The table file %1 is missing.</translation>
    </message>
    <message>
        <source>An der Stelle der Tabellendatei %1 steht keine Datei.</source>
        <translation>In the place of the table file %1 there is something that is not a file.</translation>
    </message>
    <message>
        <source>Der Tabellendatei %1 fehlen Felder, die das Programm liest: %2 (sie enthält wohl eine andere Tabelle).</source>
        <translation>The table file %1 lacks fields the program reads: %2 (it probably holds another table).</translation>
    </message>
    <message>
        <source>Ein Austausch der Tabellen ist nicht abgeschlossen (%1): der nächste Start des Programms stellt die vorigen Tabellen wieder her. Bleibt diese Meldung danach, bauen Sie die Tabellen mit „selkon-cli --prog %2 rebuild --force“ neu auf.</source>
        <translation>A replacement of the tables has not been completed (%1): the next start of the program restores the previous tables. If this message remains afterwards, rebuild the tables with “selkon-cli --prog %2 rebuild --force”.</translation>
    </message>
    <message>
        <source>Das Journal %1 ist beschädigt: das Programm öffnet seine Tabellen nicht. Bauen Sie alle Tabellen mit „selkon-cli --prog %2 rebuild --force“ aus den Exporten neu auf (das beschädigte Journal wird beiseitegelegt) oder installieren Sie das Programm neu.</source>
        <translation>The journal %1 is damaged: the program does not open its tables. Rebuild all tables from the exports with “selkon-cli --prog %2 rebuild --force” (the damaged journal is kept aside) or install the program again.</translation>
    </message>
</context>
<context>
    <name>TFrmSplash</name>
    <message>
        <source>Ostrel - Auswahlprogramm</source>
        <translation>Ostrel - Selection program</translation>
    </message>
</context>
<context>
    <name>TFrmSuche</name>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Suchen nach:</source>
        <translation>Search for:</translation>
    </message>
    <message>
        <source>Verdichter</source>
        <translation>Compressors</translation>
    </message>
    <message>
        <source>Aggregate</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>einstufig</source>
        <translation>single-stage</translation>
    </message>
    <message>
        <source>zweistufig</source>
        <translation>two-stage</translation>
    </message>
    <message>
        <source>Fahrzeugverdichter</source>
        <translation>Vehicle compressors</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichter</source>
        <translation>Semi-hermetic compressors</translation>
    </message>
    <message>
        <source>Offene Verdichter</source>
        <translation>Open compressors</translation>
    </message>
    <message>
        <source>mit Sammler</source>
        <translation>with receiver</translation>
    </message>
    <message>
        <source>Verdampfungstemperatur:</source>
        <translation>Evaporating temperature:</translation>
    </message>
    <message>
        <source>Lufteintrittstemperatur:</source>
        <translation>Air inlet temperature:</translation>
    </message>
    <message>
        <source>Sauggastemperatur:</source>
        <translation>Suction gas temperature:</translation>
    </message>
    <message>
        <source>Frequenz:</source>
        <translation>Frequency:</translation>
    </message>
    <message>
        <source>Drehzahl:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Leistungsdaten bitte anfragen.</source>
        <translation>Please ask us for performance data.</translation>
    </message>
    <message>
        <source>Suche starten</source>
        <translation>Start search</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>Print search result</translation>
    </message>
    <message>
        <source>Suchkriterien</source>
        <translation>Search criteria</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Keine Produkte erfüllen diese Suchkriterien.</source>
        <translation>No products meet these search criteria.</translation>
    </message>
    <message>
        <source>%1 Treffer: die Liste zeigt die %2, deren Kälteleistung der gewünschten am nächsten liegt.</source>
        <translation>%1 matches: the list shows the %2 whose refrigerating capacity is closest to the one requested.</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>Suchergebnis</source>
        <translation>Search result</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Als CSV speichern...</source>
        <translation>Save as CSV...</translation>
    </message>
    <message>
        <source>sauggasgekühlt</source>
        <translation>suction-gas cooled</translation>
    </message>
    <message>
        <source>luftgekühlt</source>
        <translation>air-cooled</translation>
    </message>
    <message>
        <source>8/4-polig sauggasgekühlt</source>
        <translation>8/4-pole suction-gas cooled</translation>
    </message>
    <message>
        <source>zweistufig sauggasgekühlt</source>
        <translation>two-stage suction-gas cooled</translation>
    </message>
    <message>
        <source>Duplex sauggasgekühlt</source>
        <translation>Duplex suction-gas cooled</translation>
    </message>
    <message>
        <source>Duplex luftgekühlt</source>
        <translation>Duplex air-cooled</translation>
    </message>
    <message>
        <source>Verdichtersätze</source>
        <translation>Compressor units</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichtersätze</source>
        <translation>Semi-hermetic compressor units</translation>
    </message>
    <message>
        <source>Halbhermetische Verflüssigungssätze</source>
        <translation>Semi-hermetic condensing units</translation>
    </message>
    <message>
        <source>Offene Verdichtersätze</source>
        <translation>Open compressor units</translation>
    </message>
    <message>
        <source>Kältemittel:</source>
        <translation>Refrigerant:</translation>
    </message>
    <message>
        <source>Kälteleistung:</source>
        <translation>Refrigerating capacity:</translation>
    </message>
    <message>
        <source>Verflüssigungstemperatur:</source>
        <translation>Condensing temperature:</translation>
    </message>
    <message>
        <source>Unterkühlung:</source>
        <translation>Subcooling:</translation>
    </message>
    <message>
        <source>Gewünschte Kälteleistung eingeben</source>
        <translation>Enter the required refrigerating capacity</translation>
    </message>
    <message>
        <source>Für Verflüssigungstemperaturen unterhalb 20 °C</source>
        <translation>For condensing temperatures below 20 °C</translation>
    </message>
    <message>
        <source>Kälteleistung zu groß</source>
        <translation>Refrigerating capacity too high</translation>
    </message>
    <message>
        <source>Kein größerer Verdichter verfügbar</source>
        <translation>No larger compressor available</translation>
    </message>
    <message>
        <source>Return oder Doppelklick für nähere Informationen</source>
        <translation>Return or double-click for more information</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>TFrmTechnik</name>
    <message>
        <source>Artikel %1 (%2) hat für kein Kältemittel Leistungsdaten</source>
        <translation>Article %1 (%2) has capacity data for no refrigerant</translation>
    </message>
    <message>
        <source>Artikel %1 (%2): kein Kältemittel gewählt</source>
        <translation>Article %1 (%2): no refrigerant chosen</translation>
    </message>
    <message>
        <source>Artikel %1 (%2) hat keine Leistungsdaten für %3</source>
        <translation>Article %1 (%2) has no capacity data for %3</translation>
    </message>
    <message>
        <source>%1 — Unterkühlung %2 bei tc %3 lässt sich nicht berechnen</source>
        <translation>%1 — subcooling %2 at tc %3 cannot be computed</translation>
    </message>
    <message>
        <source>%1 — der Betriebspunkt t0 %2, tc %3 lässt sich nicht berechnen</source>
        <translation>%1 — the operating point t0 %2, tc %3 cannot be computed</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige Zahl.</source>
        <translation>&quot;%1&quot; is not a valid number.</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>Print search result</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Alternativer Verdichter</source>
        <translation>Alternative compressor</translation>
    </message>
    <message>
        <source>Diese Seite einklinken</source>
        <translation>Dock this page</translation>
    </message>
    <message>
        <source>Techn. Daten</source>
        <translation>Tech. data</translation>
    </message>
    <message>
        <source>Lieferumfang</source>
        <translation>Scope of supply</translation>
    </message>
    <message>
        <source>Zubehör</source>
        <translation>Accessories</translation>
    </message>
    <message>
        <source>Einsatzgrenzen</source>
        <translation>Application limits</translation>
    </message>
    <message>
        <source>Ausschreibungstexte</source>
        <translation>Specification texts</translation>
    </message>
    <message>
        <source>Kältemittel</source>
        <translation>Refrigerant</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Frequenz Verdichter 2</source>
        <translation>Frequency compressor 2</translation>
    </message>
    <message>
        <source>Drehzahl</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Verdampfungstemperatur</source>
        <translation>Evaporating temperature</translation>
    </message>
    <message>
        <source>Verflüssigungstemperatur</source>
        <translation>Condensing temperature</translation>
    </message>
    <message>
        <source>Lufteintrittstemperatur</source>
        <translation>Air inlet temperature</translation>
    </message>
    <message>
        <source>Unterkühlung</source>
        <translation>Subcooling</translation>
    </message>
    <message>
        <source>Sauggastemperatur</source>
        <translation>Suction gas temperature</translation>
    </message>
    <message>
        <source>Überhitzung (Verdampfer)</source>
        <translation>Superheat (evaporator)</translation>
    </message>
    <message>
        <source>Frequenz Verdichter 1</source>
        <translation>Frequency compressor 1</translation>
    </message>
    <message>
        <source>Verdichterkälteleistung</source>
        <translation>Compressor refrigerating capacity</translation>
    </message>
    <message>
        <source>Verdampferkälteleistung</source>
        <translation>Evaporator capacity</translation>
    </message>
    <message>
        <source>Leistungsaufnahme</source>
        <translation>Power input</translation>
    </message>
    <message>
        <source>Stromaufnahme</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Torque</translation>
    </message>
    <message>
        <source>Kälteleistungszahl (COP)</source>
        <translation>Coefficient of performance (COP)</translation>
    </message>
    <message>
        <source>Verflüssigungsleistung</source>
        <translation>Condenser capacity</translation>
    </message>
    <message>
        <source>Massenstrom</source>
        <translation>Mass flow</translation>
    </message>
    <message>
        <source>Temperatur am Zwischenkühleraustritt</source>
        <translation>Intermediate cooler outlet temperature</translation>
    </message>
    <message>
        <source>Antriebsleistung</source>
        <translation>Shaft power</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Technische Daten</source>
        <translation>Technical data</translation>
    </message>
    <message>
        <source>Temperatur des unterkühlten Kältemittels am Zwischenkühleraustritt bezogen auf Null Kelvin Unterkühlung am Zwischenkühlereingang</source>
        <translation>Temperature of the subcooled refrigerant at the intermediate cooler outlet, referred to zero kelvin subcooling at the intermediate cooler inlet</translation>
    </message>
    <message>
        <source>Maße und Anschlüsse</source>
        <translation>Dimensions and connections</translation>
    </message>
    <message>
        <source>Produktfoto</source>
        <translation>Product photo</translation>
    </message>
    <message>
        <source>Tabelle Leistungsdaten</source>
        <translation>Performance table</translation>
    </message>
    <message>
        <source>Leistungsdaten</source>
        <translation>Performance data</translation>
    </message>
    <message>
        <source>Änderungen vorbehalten.</source>
        <translation>Subject to change.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Alternativ-Verdichter</source>
        <translation>Alternative compressor</translation>
    </message>
    <message>
        <source>Alternativ-Verdichter schließen</source>
        <translation>Close alternative compressor</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Zurück zur Suche</source>
        <translation>Back to search</translation>
    </message>
    <message>
        <source>bei folgendem Betriebspunkt:</source>
        <translation>at the following operating point:</translation>
    </message>
    <message>
        <source>Fabrikat:  OSTREL</source>
        <translation>Make:  OSTREL</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>The folder “%1” cannot be created.</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Abbildung ähnlich</source>
        <translation>Illustration similar</translation>
    </message>
    <message>
        <source>Zu Word</source>
        <translation>To Word</translation>
    </message>
    <message>
        <source>Referenzbedingungen</source>
        <translation>Reference conditions</translation>
    </message>
    <message>
        <source>für ASERCOM-Zertifizierung</source>
        <translation>for ASERCOM certification</translation>
    </message>
    <message>
        <source>Der Ausschreibungstext ist in der Datei
%1
gespeichert. Kein Programm hat sie geöffnet: öffnen Sie sie mit Ihrer Textverarbeitung.</source>
        <translation>The tender text has been saved in the file
%1
No program opened it: please open it with your word processor.</translation>
    </message>
    <message>
        <source>Das Bild kann nicht in die Datei „%1“ geschrieben werden: %2</source>
        <translation>The picture cannot be written to the file “%1”: %2</translation>
    </message>
    <message>
        <source>&amp;Umschaltung Polpaarzahl 4</source>
        <translation>&amp;Switch pole number 4</translation>
    </message>
    <message>
        <source>to min</source>
        <translation>to min</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>tc min</source>
        <translation>tc min</translation>
    </message>
    <message>
        <source>tle min</source>
        <translation>tle min</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Klicken Sie einen Eintrag an, um die Daten oben zu übernehmen</source>
        <translation>Click an entry to take its data over into the fields above</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Als CSV speichern...</source>
        <translation>Save as CSV...</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
</context>
<context>
    <name>TFrmZertHinweis</name>
    <message>
        <source>Hinweis zur Zertifizierung</source>
        <translation>Note on certification</translation>
    </message>
</context>
<context>
    <name>TStoff</name>
    <message>
        <source>Taupunkt bei %1</source>
        <translation>dew point at %1</translation>
    </message>
    <message>
        <source>Siedepunkt bei %1</source>
        <translation>bubble point at %1</translation>
    </message>
    <message>
        <source>Flüssigkeit bei %1</source>
        <translation>liquid at %1</translation>
    </message>
    <message>
        <source>Dampf bei %1 und %2</source>
        <translation>vapour at %1 and %2</translation>
    </message>
    <message>
        <source>Zustand bei %1 und h = %2 kJ/kg</source>
        <translation>state at %1 and h = %2 kJ/kg</translation>
    </message>
    <message>
        <source>Dampf bei %1 und s = %2 kJ/(kg·K)</source>
        <translation>vapour at %1 and s = %2 kJ/(kg·K)</translation>
    </message>
    <message>
        <source>%1: unbekanntes Kältemittel, es gibt keine Stoffdatei „%1.ref“</source>
        <translation>%1: unknown refrigerant, there is no fluid file &quot;%1.ref&quot;</translation>
    </message>
    <message>
        <source>%1: die Stoffdatei des Kältemittels ist unbrauchbar</source>
        <translation>%1: the refrigerant&apos;s fluid file is unusable</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, der Ordner der Stoffdateien fehlt</source>
        <translation>%1: %2 cannot be computed, the folder of the fluid files is missing</translation>
    </message>
    <message>
        <source>%1: %2 ist kein Dampf, der Zustand liegt im Flüssigkeits- oder Nassdampfgebiet</source>
        <translation>%1: %2 is not vapour, the state lies in the liquid or two-phase region</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, die Rechnung konvergiert nicht</source>
        <translation>%1: %2 cannot be computed, the calculation does not converge</translation>
    </message>
    <message>
        <source>%1: %2 liegt über der kritischen Temperatur %3</source>
        <translation>%1: %2 lies above the critical temperature %3</translation>
    </message>
    <message>
        <source>%1: %2 liegt unter der tiefsten Temperatur der Zustandsgleichung (%3)</source>
        <translation>%1: %2 lies below the lowest temperature of the equation of state (%3)</translation>
    </message>
    <message>
        <source>%1: %2 liegt über dem kritischen Druck %3</source>
        <translation>%1: %2 lies above the critical pressure %3</translation>
    </message>
    <message>
        <source>%1: %2 liegt außerhalb des Bereichs der Zustandsgleichung</source>
        <translation>%1: %2 lies outside the range of the equation of state</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, die Stoffwertbibliothek ist nicht geladen</source>
        <translation>%1: %2 cannot be computed, the property library is not loaded</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen (Fehler %3 der Stoffwertbibliothek)</source>
        <translation>%1: %2 cannot be computed (error %3 of the property library)</translation>
    </message>
</context>
<context>
    <name>Tabellenwechsel</name>
    <message>
        <source>Die Tabellendateien in %1 wurden gerade ausgetauscht, als das Programm endete, und das Journal %2, das die vorigen wiederherstellen würde, ist nicht lesbar. Die Tabellen werden nicht geöffnet. Bauen Sie alle Tabellen mit „selkon-cli --prog %3 rebuild --force“ aus den Exporten in diesem Ordner neu auf (das beschädigte Journal wird beiseitegelegt) oder installieren Sie das Programm neu.</source>
        <translation>The table files in %1 were being replaced when the program ended, and the journal %2 that would restore the previous ones cannot be read. The tables are not opened. Rebuild all tables from the exports in that folder with “selkon-cli --prog %3 rebuild --force” (the damaged journal is kept aside) or install the program again.</translation>
    </message>
</context>
<context>
    <name>Tabellenwerte</name>
    <message>
        <source>%1: das Feld %2 der Tabellen hat den Wert %3, den keine Messung ergeben kann (erlaubt ist höchstens %4 dem Betrag nach). Die Tabellen sind beschädigt: bitte bauen Sie sie aus den Exporten neu auf.</source>
        <translation>%1: the field %2 of the tables has the value %3, which no measurement can give (at most %4 in magnitude is allowed). The tables are damaged: please rebuild them from the exports.</translation>
    </message>
</context>
</TS>
