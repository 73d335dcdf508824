<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>Bericht</name>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>Nie można zapisać pliku %1: %2</translation>
    </message>
    <message>
        <source>Das PDF kann nicht angelegt werden.</source>
        <translation>Nie można utworzyć pliku PDF.</translation>
    </message>
    <message>
        <source>Das PDF kann nicht abgeschlossen werden.</source>
        <translation>Nie można ukończyć pliku PDF.</translation>
    </message>
</context>
<context>
    <name>Bild</name>
    <message>
        <source>Das Bild „%1“ kann nicht gelesen werden: %2. Es wird weggelassen; ersetzen Sie die Datei durch ein lesbares JPEG- oder PNG-Bild.</source>
        <translation>Nie można odczytać obrazu „%1”: %2. Obraz zostaje pominięty; zastąp plik czytelnym obrazem JPEG lub PNG.</translation>
    </message>
    <message>
        <source>die Datei ist nicht vorhanden</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>die Datei ist leer</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>die Datei ist kein Bild in einem bekannten Format</source>
        <translation>plik nie jest obrazem w znanym formacie</translation>
    </message>
    <message>
        <source>die Datei kann nicht gelesen werden</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>das Bild ist zu groß</source>
        <translation>obraz jest za duży</translation>
    </message>
    <message>
        <source>die Bilddaten sind beschädigt oder unvollständig</source>
        <translation>dane obrazu są uszkodzone lub niekompletne</translation>
    </message>
</context>
<context>
    <name>Brief</name>
    <message>
        <source>%1 kann nicht gelesen werden: %2. Bitte prüfen Sie die Rechte der Datei.</source>
        <translation>Nie można odczytać %1: %2. Sprawdź uprawnienia do pliku.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe) und wird nicht gelesen. Bitte löschen oder ersetzen Sie sie.</source>
        <translation>%1 nie jest zwykłym plikiem (lecz folderem, urządzeniem lub potokiem) i nie zostanie odczytany. Usuń go lub zastąp.</translation>
    </message>
    <message>
        <source>%1 ist größer als %2 MiB und wird nicht gelesen. Bitte kürzen Sie den Text.</source>
        <translation>%1 jest większy niż %2 MiB i nie zostanie odczytany. Skróć tekst.</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden: %2.</source>
        <translation>Nie można odczytać %1: %2.</translation>
    </message>
</context>
<context>
    <name>Datenblatt</name>
    <message>
        <source>Keiner der gewählten Abschnitte kann gedruckt werden.</source>
        <translation>Żadnej z wybranych sekcji nie można wydrukować.</translation>
    </message>
</context>
<context>
    <name>Hilfe</name>
    <message>
        <source>Hilfe</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 fehlt.</source>
        <translation>Brak pliku pomocy %1.</translation>
    </message>
</context>
<context>
    <name>Leistungsrechnung</name>
    <message>
        <source>%1: die %2 bei t0 = %3 °C, tc = %4 °C wäre %5 kW, mehr als ein Verdichter haben kann (%6 kW). Die Leistungsdaten sind beschädigt: bitte bauen Sie die Tabellen aus den Exporten neu auf.</source>
        <translation>%1: wartość „%2” przy t0 = %3 °C, tc = %4 °C wynosiłaby %5 kW, więcej niż może mieć jakakolwiek sprężarka (%6 kW). Dane wydajności są uszkodzone: odbuduj tabele z plików eksportu.</translation>
    </message>
    <message>
        <source>Kälteleistung</source>
        <translation>wydajność chłodnicza</translation>
    </message>
    <message>
        <source>Leistungsaufnahme</source>
        <translation>pobór mocy</translation>
    </message>
</context>
<context>
    <name>Rtf</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden: %2</source>
        <translation>Nie można otworzyć pliku „%1”: %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist kein RTF-Text und kann nicht angezeigt werden. Ersetzen Sie sie durch die Datei der Installation.</source>
        <translation>Plik „%1” nie jest tekstem RTF i nie może zostać wyświetlony. Zastąp go plikiem z instalacji.</translation>
    </message>
</context>
<context>
    <name>Schriftpruefung</name>
    <message>
        <source>lateinische Schrift</source>
        <translation>pismo łacińskie</translation>
    </message>
    <message>
        <source>griechische Schrift</source>
        <translation>pismo greckie</translation>
    </message>
    <message>
        <source>kyrillische Schrift</source>
        <translation>cyrylica</translation>
    </message>
    <message>
        <source>chinesische Schrift</source>
        <translation>pismo chińskie</translation>
    </message>
    <message>
        <source>koreanische Schrift</source>
        <translation>pismo koreańskie</translation>
    </message>
    <message>
        <source>japanische Schrift</source>
        <translation>pismo japońskie</translation>
    </message>
    <message>
        <source>Unicode-Schrift Nr. %1</source>
        <translation>pismo Unicode nr %1</translation>
    </message>
    <message>
        <source>%1 („%2“): Schriftart %3 fehlt, Paket %4</source>
        <translation>%1 („%2”): brak czcionki %3, pakiet %4</translation>
    </message>
    <message>
        <source>Für einige Zeichen ist keine Schriftart installiert; sie würden als Kästchen gedruckt. %1. Bitte installieren Sie die genannten Pakete.</source>
        <translation>Dla niektórych znaków nie zainstalowano czcionki; zostałyby wydrukowane jako kwadraty. %1. Zainstaluj wymienione pakiety.</translation>
    </message>
</context>
<context>
    <name>Speichern</name>
    <message>
        <source>Die Datei %1 kann nicht gespeichert werden: %2. Eine vorhandene Datei bleibt unverändert.</source>
        <translation>Nie można zapisać pliku %1: %2. Istniejący plik pozostaje bez zmian.</translation>
    </message>
</context>
<context>
    <name>SuchDruck</name>
    <message>
        <source>Suchergebnis</source>
        <translation>Wynik wyszukiwania</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>Drukuj wynik wyszukiwania</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Kältemittel: %1</source>
        <translation>Czynnik chłodniczy: %1</translation>
    </message>
    <message>
        <source>Lufteintritt: %1</source>
        <translation>Wlot powietrza: %1</translation>
    </message>
    <message>
        <source>Kälteleistung: %1</source>
        <translation>Wydajność chłodnicza: %1</translation>
    </message>
    <message>
        <source>Aggregate</source>
        <translation>Agregaty</translation>
    </message>
    <message>
        <source>Verdichter</source>
        <translation>Sprężarki</translation>
    </message>
    <message>
        <source>Einheiten: %1</source>
        <translation>Jednostki: %1</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Data: %1</translation>
    </message>
</context>
<context>
    <name>TDataModule1</name>
    <message>
        <source>Die Tabelle %1 sollte geöffnet werden, während die Starttabellen noch gelesen wurden: ein Fehler des Programms. Bitte starten Sie das Programm neu.</source>
        <translation>Tabela %1 miała zostać otwarta, gdy tabele startowe były jeszcze wczytywane: błąd programu. Uruchom program ponownie.</translation>
    </message>
</context>
<context>
    <name>TFrmCopyright2</name>
    <message>
        <source>Ostrel - Auswahlprogramm</source>
        <translation>Ostrel - Program doboru</translation>
    </message>
    <message>
        <source>%1  ·  Copyright © Ostrel. Alle Rechte vorbehalten.</source>
        <translation>%1  ·  Copyright © Ostrel. Wszelkie prawa zastrzeżone.</translation>
    </message>
</context>
<context>
    <name>TFrmDBInfo</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Moment bitte, die Datenbanken werden vorbereitet.</source>
        <translation>Chwileczkę, trwa przygotowywanie baz danych.</translation>
    </message>
    <message>
        <source>Dies dauert ein wenig.</source>
        <translation>To potrwa chwilę.</translation>
    </message>
</context>
<context>
    <name>TFrmEinheiten</name>
    <message>
        <source>Einheiten</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Antriebsleistung:</source>
        <translation>Moc napędowa:</translation>
    </message>
    <message>
        <source>Temperatur:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Wählen Sie die Einheiten, in denen gerechnet werden soll !!</source>
        <translation>Wybierz jednostki, w których mają być wykonywane obliczenia !!</translation>
    </message>
    <message>
        <source>Kälteleistung:</source>
        <translation>Wydajność chłodnicza:</translation>
    </message>
    <message>
        <source>Die gewählten Einheiten gelten bis zum Ende dieser Sitzung.</source>
        <translation>Wybrane jednostki obowiązują do końca tej sesji.</translation>
    </message>
</context>
<context>
    <name>TFrmHinweis</name>
    <message>
        <source>Hinweis</source>
        <translation>Uwagi</translation>
    </message>
</context>
<context>
    <name>TFrmHinweise</name>
    <message>
        <source>Hinweise</source>
        <translation>Wskazówki</translation>
    </message>
    <message>
        <source>Einsatzgrenze beachten ! (t0, tc, toh)</source>
        <translation>Przestrzegaj granic stosowania ! (t0, tc, toh)</translation>
    </message>
    <message>
        <source>t0: Einsatzgrenze beachten !    t0 zu klein</source>
        <translation>t0: przestrzegaj granic stosowania !    t0 za niska</translation>
    </message>
    <message>
        <source>tc: Einsatzgrenze beachten !    tc zu klein</source>
        <translation>tc: przestrzegaj granic stosowania !    tc za niska</translation>
    </message>
    <message>
        <source>Drehzahl: Einsatzgrenze beachten !    n zu klein </source>
        <translation>Prędkość obrotowa: przestrzegaj granic stosowania !    n za mała </translation>
    </message>
    <message>
        <source>Spitzendrehzahlbereich 3000 ... 3500 1/min z.B. bei</source>
        <translation>Zakres szczytowej prędkości obrotowej 3000 ... 3500 1/min, np. przy</translation>
    </message>
    <message>
        <source>Siehe Technische Daten.</source>
        <translation>Zob. dane techniczne.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>max. Überhitzung 10K !</source>
        <translation>Maks. przegrzanie 10K !</translation>
    </message>
    <message>
        <source>Zusatzkühlung erforderlich</source>
        <translation>Wymagane dodatkowe chłodzenie</translation>
    </message>
    <message>
        <source>Reduzierte Sauggastemp. und/oder Zusatzkühlung nötig.</source>
        <translation>Wymagana obniżona temp. gazu zasysanego i/lub dodatkowe chłodzenie.</translation>
    </message>
    <message>
        <source>t0: Einsatzgrenze beachten !    t0 zu groß</source>
        <translation>t0: przestrzegaj granic stosowania !    t0 za wysoka</translation>
    </message>
    <message>
        <source>tc: Einsatzgrenze beachten !    tc zu groß</source>
        <translation>tc: przestrzegaj granic stosowania !    tc za wysoka</translation>
    </message>
    <message>
        <source>Drehzahl: Einsatzgrenze beachten !  n zu groß</source>
        <translation>Prędkość obrotowa: przestrzegaj granic stosowania !  n za duża</translation>
    </message>
    <message>
        <source>Schaltvorgängen, Bergabfahrten im Schubbetrieb usw.</source>
        <translation>zmianie biegów, zjeździe z hamowaniem silnikiem itp.</translation>
    </message>
    <message>
        <source>Maximale Leistungsaufnahme überschritten !</source>
        <translation>Przekroczony maksymalny pobór mocy !</translation>
    </message>
</context>
<context>
    <name>TFrmKunde</name>
    <message>
        <source>PDF erstellen</source>
        <translation>Utwórz PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Absender-Adresse</source>
        <translation>Adres nadawcy</translation>
    </message>
    <message>
        <source>Empfänger-Adresse</source>
        <translation>Adres odbiorcy</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Zuständig</source>
        <translation>Osoba odpowiedzialna</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Leistungsdaten</source>
        <translation>Dane wydajności</translation>
    </message>
    <message>
        <source>Technische Daten</source>
        <translation>Dane techniczne</translation>
    </message>
    <message>
        <source>Einsatzgrenzen</source>
        <translation>Granice stosowania</translation>
    </message>
    <message>
        <source>Lieferumfang</source>
        <translation>Zakres dostawy</translation>
    </message>
    <message>
        <source>Zubehör</source>
        <translation>Wyposażenie dodatkowe</translation>
    </message>
    <message>
        <source>Maße und Anschlüsse</source>
        <translation>Wymiary i przyłącza</translation>
    </message>
    <message>
        <source>Produktfoto</source>
        <translation>Zdjęcie produktu</translation>
    </message>
    <message>
        <source>Tabelle Leistungsdaten</source>
        <translation>Tabela wydajności</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Drucker</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>Kundenadresse</source>
        <translation>Adres klienta</translation>
    </message>
    <message>
        <source>Diese Dateien im Ordner %1 konnten nicht gespeichert werden: %2</source>
        <translation>Nie udało się zapisać tych plików w folderze %1: %2</translation>
    </message>
    <message>
        <source>Datenblatt</source>
        <translation>Karta katalogowa</translation>
    </message>
    <message>
        <source>Das Datenblatt kann nicht gedruckt werden: %1</source>
        <translation>Nie można wydrukować karty katalogowej: %1</translation>
    </message>
    <message>
        <source>Kompakt</source>
        <translation>Kompaktowo</translation>
    </message>
    <message>
        <source>Die Abschnitte folgen ohne Seitenwechsel aufeinander</source>
        <translation>Sekcje następują po sobie bez podziału stron</translation>
    </message>
</context>
<context>
    <name>TFrmMenue</name>
    <message>
        <source>Suche nach Leistung / Typ</source>
        <translation>Wyszukiwanie wg wydajności / typu</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichter</source>
        <translation>Sprężarki półhermetyczne</translation>
    </message>
    <message>
        <source>einstufig</source>
        <translation>jednostopniowe</translation>
    </message>
    <message>
        <source>zweistufig</source>
        <translation>dwustopniowe</translation>
    </message>
    <message>
        <source>8/4polig (zwei Drehzahlen)</source>
        <translation>8/4-biegunowe (dwie prędkości obrotowe)</translation>
    </message>
    <message>
        <source>Duplex Verdichter</source>
        <translation>Sprężarki duplex</translation>
    </message>
    <message>
        <source>CO2 subkritisch</source>
        <translation>CO2 podkrytyczny</translation>
    </message>
    <message>
        <source>R410A</source>
        <translation>R410A</translation>
    </message>
    <message>
        <source>Offene Motorverdichter CW</source>
        <translation>Sprężarki otwarte z silnikiem CW</translation>
    </message>
    <message>
        <source>Offene Verdichter J</source>
        <translation>Sprężarki otwarte J</translation>
    </message>
    <message>
        <source>NH3-Verdichter</source>
        <translation>Sprężarki NH3</translation>
    </message>
    <message>
        <source>Fahrzeugverdichter W</source>
        <translation>Sprężarki pojazdowe W</translation>
    </message>
    <message>
        <source>Bus- und Bahnklimatisierung</source>
        <translation>Klimatyzacja autobusów i pojazdów szynowych</translation>
    </message>
    <message>
        <source>   und andere Anwendungen</source>
        <translation>   i inne zastosowania</translation>
    </message>
    <message>
        <source>Aktuelle Typen</source>
        <translation>Aktualne typy</translation>
    </message>
    <message>
        <source>Hubvolumen bei 50 Hz (1450 1/min) m3/h</source>
        <translation>Objętość skokowa przy 50 Hz (1450 1/min) m3/h</translation>
    </message>
    <message>
        <source>Hubv 50Hz</source>
        <translation>Obj.sk. 50Hz</translation>
    </message>
    <message>
        <source>Motor KW/PS</source>
        <translation>Silnik kW/KM</translation>
    </message>
    <message>
        <source>Hubvolumen (1450 1/min) m3/h</source>
        <translation>Objętość skokowa (1450 1/min) m3/h</translation>
    </message>
    <message>
        <source>Hubv         </source>
        <translation>Obj.sk.         </translation>
    </message>
    <message>
        <source>LP/HP</source>
        <translation>LP/HP</translation>
    </message>
    <message>
        <source>Hubraum in ccm</source>
        <translation>Pojemność skokowa w cm³</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>Koreanisch</source>
        <translation>Koreański</translation>
    </message>
    <message>
        <source>Chinesisch</source>
        <translation>Chiński</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Druckerauswahl</source>
        <translation>&amp;Wybór drukarki</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>Neu in dieser Version</source>
        <translation>Nowości w tej wersji</translation>
    </message>
    <message>
        <source>Ostrel im Internet</source>
        <translation>Ostrel w Internecie</translation>
    </message>
    <message>
        <source>Kontakt zu Ostrel</source>
        <translation>Kontakt z Ostrel</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Von diesen Produkten sind hier keine weiteren Dokumentationen</source>
        <translation>Dla tych produktów nie zamieszczono tu dalszej</translation>
    </message>
    <message>
        <source>Auswahlprogramm</source>
        <translation>Program doboru</translation>
    </message>
    <message>
        <source>Leider sind zu diesem Artikel keine Daten vorhanden !!!</source>
        <translation>Niestety brak danych dla tego artykułu !!!</translation>
    </message>
    <message>
        <source>Sauggasgekühlt QN</source>
        <translation>Chłodzone gazem zasysanym QN</translation>
    </message>
    <message>
        <source>Verdichtersätze mit Sammler</source>
        <translation>Zespoły sprężarkowe ze zbiornikiem</translation>
    </message>
    <message>
        <source>Verflüssigungssätze luftgekühlt</source>
        <translation>Agregaty skraplające chłodzone powietrzem</translation>
    </message>
    <message>
        <source>Luftgekühlt QM</source>
        <translation>Chłodzone powietrzem QM</translation>
    </message>
    <message>
        <source>Verdichtersätze</source>
        <translation>Zespoły sprężarkowe</translation>
    </message>
    <message>
        <source>NH3-Verdichtersätze</source>
        <translation>Zespoły sprężarkowe NH3</translation>
    </message>
    <message>
        <source>Transportkühlung</source>
        <translation>Transport chłodniczy</translation>
    </message>
    <message>
        <source>Vorgängertyp</source>
        <translation>Typ poprzedni</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>aufgeführt. Im Bedarfsfall bitten wir um Anfrage.</source>
        <translation>dokumentacji. W razie potrzeby prosimy o zapytanie.</translation>
    </message>
    <message>
        <source>Für diese Adresse ist kein Programm eingerichtet, das sie öffnet.</source>
        <translation>Nie skonfigurowano programu, który otwiera ten adres.</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht angelegt werden: %2.</source>
        <translation>Nie można utworzyć folderu %1: %2.</translation>
    </message>
    <message>
        <source>an seiner Stelle steht eine Datei</source>
        <translation>w jego miejscu znajduje się plik</translation>
    </message>
    <message>
        <source>Das Programm arbeitet ohne seinen Einstellungsordner: die Einheiten, die Sprache und die Angaben des Datenblatts gelten nur bis zum Ende dieser Sitzung. Bitte legen Sie den Ordner an oder geben Sie ihn zum Schreiben frei.</source>
        <translation>Program działa bez swojego folderu ustawień: jednostki, język i dane karty katalogowej obowiązują tylko do końca tej sesji. Utwórz folder lub nadaj uprawnienia do zapisu.</translation>
    </message>
</context>
<context>
    <name>TFrmPakreg</name>
    <message>
        <source>Bitte installieren Sie das Programm neu.</source>
        <translation>Zainstaluj program ponownie.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite wurde nicht gefunden: %1</source>
        <translation>Nie znaleziono biblioteki bazy danych SQLite: %1</translation>
    </message>
    <message>
        <source>Bitte installieren Sie das Paket %1.</source>
        <translation>Zainstaluj pakiet %1.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite %1 ist zu alt: das Programm benötigt %2 oder neuer.</source>
        <translation>Biblioteka bazy danych SQLite %1 jest za stara: program wymaga wersji %2 lub nowszej.</translation>
    </message>
    <message>
        <source>Bitte aktualisieren Sie das Paket %1.</source>
        <translation>Zaktualizuj pakiet %1.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite %1 ist vorhanden (das Programm benötigt %2 oder neuer).</source>
        <translation>Biblioteka bazy danych SQLite %1 jest zainstalowana (program wymaga wersji %2 lub nowszej).</translation>
    </message>
    <message>
        <source>Der Ordner %1 fehlt.</source>
        <translation>Brak folderu %1.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es keine Tabellendateien (*.cds).</source>
        <translation>Folder %1 nie zawiera plików tabel (*.cds).</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 kann nicht geöffnet werden: %2</source>
        <translation>Nie można otworzyć pliku tabeli %1: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Tabellendatei: %2</source>
        <translation>Plik %1 nie jest plikiem tabeli: %2</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 ist beschädigt: %2</source>
        <translation>Plik tabeli %1 jest uszkodzony: %2</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 enthält die Tabelle %2 nicht.</source>
        <translation>Plik tabeli %1 nie zawiera tabeli %2.</translation>
    </message>
    <message>
        <source>Fehlerfrei gelesen: %1 von %2 Tabellendateien im Ordner %3.</source>
        <translation>Odczytano bez błędów: %1 z %2 plików tabel w folderze %3.</translation>
    </message>
    <message>
        <source>Tabellendateien gelesen: %1 im Ordner %2.</source>
        <translation>Odczytane pliki tabel: %1 w folderze %2.</translation>
    </message>
    <message>
        <source>Das Programm kann seine Tabellen lesen; es muss nichts registriert werden.</source>
        <translation>Program może odczytać swoje tabele; nie trzeba niczego rejestrować.</translation>
    </message>
    <message>
        <source>Datenbank-Laufzeit</source>
        <translation>Biblioteka bazy danych</translation>
    </message>
    <message>
        <source>Sobald Sie auf den Knopf klicken, wird geprüft, ob die Datenbank-Laufzeit (SQLite) vorhanden ist und alle Tabellendateien des Programms lesen kann.</source>
        <translation>Po kliknięciu przycisku zostanie sprawdzone, czy biblioteka bazy danych (SQLite) jest zainstalowana i czy może odczytać wszystkie pliki tabel programu.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 fehlt.</source>
        <translation>Brak pliku tabeli %1.</translation>
    </message>
    <message>
        <source>An der Stelle der Tabellendatei %1 steht keine Datei.</source>
        <translation>W miejscu pliku tabeli %1 znajduje się coś, co nie jest plikiem.</translation>
    </message>
    <message>
        <source>Der Tabellendatei %1 fehlen Felder, die das Programm liest: %2 (sie enthält wohl eine andere Tabelle).</source>
        <translation>W pliku tabeli %1 brakuje pól odczytywanych przez program: %2 (prawdopodobnie zawiera inną tabelę).</translation>
    </message>
    <message>
        <source>Ein Austausch der Tabellen ist nicht abgeschlossen (%1): der nächste Start des Programms stellt die vorigen Tabellen wieder her. Bleibt diese Meldung danach, bauen Sie die Tabellen mit „selkon-cli --prog %2 rebuild --force“ neu auf.</source>
        <translation>Wymiana tabel nie została zakończona (%1): przy następnym uruchomieniu program przywróci poprzednie tabele. Jeśli ten komunikat pozostanie, odbuduj tabele poleceniem „selkon-cli --prog %2 rebuild --force”.</translation>
    </message>
    <message>
        <source>Das Journal %1 ist beschädigt: das Programm öffnet seine Tabellen nicht. Bauen Sie alle Tabellen mit „selkon-cli --prog %2 rebuild --force“ aus den Exporten neu auf (das beschädigte Journal wird beiseitegelegt) oder installieren Sie das Programm neu.</source>
        <translation>Dziennik %1 jest uszkodzony: program nie otwiera swoich tabel. Odbuduj wszystkie tabele z plików eksportu poleceniem „selkon-cli --prog %2 rebuild --force” (uszkodzony dziennik zostanie odłożony) lub zainstaluj program ponownie.</translation>
    </message>
</context>
<context>
    <name>TFrmSplash</name>
    <message>
        <source>Ostrel - Auswahlprogramm</source>
        <translation>Ostrel - Program doboru</translation>
    </message>
</context>
<context>
    <name>TFrmSuche</name>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Suchen nach:</source>
        <translation>Szukaj:</translation>
    </message>
    <message>
        <source>Verdichter</source>
        <translation>Sprężarki</translation>
    </message>
    <message>
        <source>Aggregate</source>
        <translation>Agregaty</translation>
    </message>
    <message>
        <source>einstufig</source>
        <translation>jednostopniowe</translation>
    </message>
    <message>
        <source>zweistufig</source>
        <translation>dwustopniowe</translation>
    </message>
    <message>
        <source>Fahrzeugverdichter</source>
        <translation>Sprężarki pojazdowe</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichter</source>
        <translation>Sprężarki półhermetyczne</translation>
    </message>
    <message>
        <source>Offene Verdichter</source>
        <translation>Sprężarki otwarte</translation>
    </message>
    <message>
        <source>mit Sammler</source>
        <translation>ze zbiornikiem</translation>
    </message>
    <message>
        <source>Verdampfungstemperatur:</source>
        <translation>Temperatura parowania:</translation>
    </message>
    <message>
        <source>Lufteintrittstemperatur:</source>
        <translation>Temperatura powietrza na wlocie:</translation>
    </message>
    <message>
        <source>Sauggastemperatur:</source>
        <translation>Temperatura gazu zasysanego:</translation>
    </message>
    <message>
        <source>Frequenz:</source>
        <translation>Częstotliwość:</translation>
    </message>
    <message>
        <source>Drehzahl:</source>
        <translation>Prędkość obrotowa:</translation>
    </message>
    <message>
        <source>Leistungsdaten bitte anfragen.</source>
        <translation>Dane wydajności prosimy uzyskać na zapytanie.</translation>
    </message>
    <message>
        <source>Suche starten</source>
        <translation>Rozpocznij wyszukiwanie</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>Drukuj wynik wyszukiwania</translation>
    </message>
    <message>
        <source>Suchkriterien</source>
        <translation>Kryteria wyszukiwania</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Keine Produkte erfüllen diese Suchkriterien.</source>
        <translation>Żaden produkt nie spełnia tych kryteriów wyszukiwania.</translation>
    </message>
    <message>
        <source>%1 Treffer: die Liste zeigt die %2, deren Kälteleistung der gewünschten am nächsten liegt.</source>
        <translation>Znaleziono %1: lista pokazuje %2 o wydajności chłodniczej najbliższej żądanej.</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Zapisz jako CSV</translation>
    </message>
    <message>
        <source>Suchergebnis</source>
        <translation>Wynik wyszukiwania</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Als CSV speichern...</source>
        <translation>Zapisz jako CSV...</translation>
    </message>
    <message>
        <source>sauggasgekühlt</source>
        <translation>chłodzone gazem zasysanym</translation>
    </message>
    <message>
        <source>luftgekühlt</source>
        <translation>chłodzone powietrzem</translation>
    </message>
    <message>
        <source>8/4-polig sauggasgekühlt</source>
        <translation>8/4-biegunowe chłodzone gazem zasysanym</translation>
    </message>
    <message>
        <source>zweistufig sauggasgekühlt</source>
        <translation>dwustopniowe chłodzone gazem zasysanym</translation>
    </message>
    <message>
        <source>Duplex sauggasgekühlt</source>
        <translation>Duplex chłodzone gazem zasysanym</translation>
    </message>
    <message>
        <source>Duplex luftgekühlt</source>
        <translation>Duplex chłodzone powietrzem</translation>
    </message>
    <message>
        <source>Verdichtersätze</source>
        <translation>Zespoły sprężarkowe</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichtersätze</source>
        <translation>Półhermetyczne zespoły sprężarkowe</translation>
    </message>
    <message>
        <source>Halbhermetische Verflüssigungssätze</source>
        <translation>Półhermetyczne agregaty skraplające</translation>
    </message>
    <message>
        <source>Offene Verdichtersätze</source>
        <translation>Zespoły sprężarek otwartych</translation>
    </message>
    <message>
        <source>Kältemittel:</source>
        <translation>Czynnik chłodniczy:</translation>
    </message>
    <message>
        <source>Kälteleistung:</source>
        <translation>Wydajność chłodnicza:</translation>
    </message>
    <message>
        <source>Verflüssigungstemperatur:</source>
        <translation>Temperatura skraplania:</translation>
    </message>
    <message>
        <source>Unterkühlung:</source>
        <translation>Dochłodzenie:</translation>
    </message>
    <message>
        <source>Gewünschte Kälteleistung eingeben</source>
        <translation>Wprowadź wymaganą wydajność chłodniczą</translation>
    </message>
    <message>
        <source>Für Verflüssigungstemperaturen unterhalb 20 °C</source>
        <translation>Dla temperatur skraplania poniżej 20 °C</translation>
    </message>
    <message>
        <source>Kälteleistung zu groß</source>
        <translation>Zbyt duża wydajność chłodnicza</translation>
    </message>
    <message>
        <source>Kein größerer Verdichter verfügbar</source>
        <translation>Brak większej sprężarki</translation>
    </message>
    <message>
        <source>Return oder Doppelklick für nähere Informationen</source>
        <translation>Enter lub dwukrotne kliknięcie – więcej informacji</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>TFrmTechnik</name>
    <message>
        <source>Artikel %1 (%2) hat für kein Kältemittel Leistungsdaten</source>
        <translation>Artykuł %1 (%2) nie ma danych wydajności dla żadnego czynnika</translation>
    </message>
    <message>
        <source>Artikel %1 (%2): kein Kältemittel gewählt</source>
        <translation>Artykuł %1 (%2): nie wybrano czynnika</translation>
    </message>
    <message>
        <source>Artikel %1 (%2) hat keine Leistungsdaten für %3</source>
        <translation>Artykuł %1 (%2) nie ma danych wydajności dla %3</translation>
    </message>
    <message>
        <source>%1 — Unterkühlung %2 bei tc %3 lässt sich nicht berechnen</source>
        <translation>%1 — dochłodzenia %2 przy tc %3 nie da się obliczyć</translation>
    </message>
    <message>
        <source>%1 — der Betriebspunkt t0 %2, tc %3 lässt sich nicht berechnen</source>
        <translation>%1 — punktu pracy t0 %2, tc %3 nie da się obliczyć</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige Zahl.</source>
        <translation>&quot;%1&quot; nie jest prawidłową liczbą.</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>Drukuj wynik wyszukiwania</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Alternativer Verdichter</source>
        <translation>Alternatywna sprężarka</translation>
    </message>
    <message>
        <source>Diese Seite einklinken</source>
        <translation>Zadokuj tę stronę</translation>
    </message>
    <message>
        <source>Techn. Daten</source>
        <translation>Dane techn.</translation>
    </message>
    <message>
        <source>Lieferumfang</source>
        <translation>Zakres dostawy</translation>
    </message>
    <message>
        <source>Zubehör</source>
        <translation>Wyposażenie dodatkowe</translation>
    </message>
    <message>
        <source>Einsatzgrenzen</source>
        <translation>Granice stosowania</translation>
    </message>
    <message>
        <source>Ausschreibungstexte</source>
        <translation>Teksty przetargowe</translation>
    </message>
    <message>
        <source>Kältemittel</source>
        <translation>Czynnik chłodniczy</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Frequenz Verdichter 2</source>
        <translation>Częstotliwość sprężarki 2</translation>
    </message>
    <message>
        <source>Drehzahl</source>
        <translation>Prędkość obrotowa</translation>
    </message>
    <message>
        <source>Verdampfungstemperatur</source>
        <translation>Temperatura parowania</translation>
    </message>
    <message>
        <source>Verflüssigungstemperatur</source>
        <translation>Temperatura skraplania</translation>
    </message>
    <message>
        <source>Lufteintrittstemperatur</source>
        <translation>Temperatura powietrza na wlocie</translation>
    </message>
    <message>
        <source>Unterkühlung</source>
        <translation>Dochłodzenie</translation>
    </message>
    <message>
        <source>Sauggastemperatur</source>
        <translation>Temperatura gazu zasysanego</translation>
    </message>
    <message>
        <source>Überhitzung (Verdampfer)</source>
        <translation>Przegrzanie (w parowniku)</translation>
    </message>
    <message>
        <source>Frequenz Verdichter 1</source>
        <translation>Częstotliwość sprężarki 1</translation>
    </message>
    <message>
        <source>Verdichterkälteleistung</source>
        <translation>Wydajność chłodnicza sprężarki</translation>
    </message>
    <message>
        <source>Verdampferkälteleistung</source>
        <translation>Wydajność chłodnicza parownika</translation>
    </message>
    <message>
        <source>Leistungsaufnahme</source>
        <translation>Pobór mocy</translation>
    </message>
    <message>
        <source>Stromaufnahme</source>
        <translation>Pobór prądu</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Moment obrotowy</translation>
    </message>
    <message>
        <source>Kälteleistungszahl (COP)</source>
        <translation>Współczynnik wydajności (COP)</translation>
    </message>
    <message>
        <source>Verflüssigungsleistung</source>
        <translation>Wydajność skraplacza</translation>
    </message>
    <message>
        <source>Massenstrom</source>
        <translation>Strumień masy</translation>
    </message>
    <message>
        <source>Temperatur am Zwischenkühleraustritt</source>
        <translation>Temperatura na wylocie chłodnicy międzystopniowej</translation>
    </message>
    <message>
        <source>Antriebsleistung</source>
        <translation>Moc napędowa</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Silnik</translation>
    </message>
    <message>
        <source>Technische Daten</source>
        <translation>Dane techniczne</translation>
    </message>
    <message>
        <source>Temperatur des unterkühlten Kältemittels am Zwischenkühleraustritt bezogen auf Null Kelvin Unterkühlung am Zwischenkühlereingang</source>
        <translation>Temperatura przechłodzonego czynnika na wylocie chłodnicy pośredniej, odniesiona do zerowego przechłodzenia na wlocie chłodnicy pośredniej</translation>
    </message>
    <message>
        <source>Maße und Anschlüsse</source>
        <translation>Wymiary i przyłącza</translation>
    </message>
    <message>
        <source>Produktfoto</source>
        <translation>Zdjęcie produktu</translation>
    </message>
    <message>
        <source>Tabelle Leistungsdaten</source>
        <translation>Tabela danych wydajności</translation>
    </message>
    <message>
        <source>Leistungsdaten</source>
        <translation>Dane wydajności</translation>
    </message>
    <message>
        <source>Änderungen vorbehalten.</source>
        <translation>Zastrzegamy sobie prawo do zmian.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Alternativ-Verdichter</source>
        <translation>Sprężarka alternatywna</translation>
    </message>
    <message>
        <source>Alternativ-Verdichter schließen</source>
        <translation>Zamknij sprężarkę alternatywną</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Zurück zur Suche</source>
        <translation>Powrót do wyszukiwania</translation>
    </message>
    <message>
        <source>bei folgendem Betriebspunkt:</source>
        <translation>w następującym punkcie pracy:</translation>
    </message>
    <message>
        <source>Fabrikat:  OSTREL</source>
        <translation>Producent:  OSTREL</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation>Uwagi:</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>Nie można utworzyć folderu „%1”.</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Wymiary</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>Abbildung ähnlich</source>
        <translation>Ilustracja poglądowa</translation>
    </message>
    <message>
        <source>Zu Word</source>
        <translation>Do Worda</translation>
    </message>
    <message>
        <source>Referenzbedingungen</source>
        <translation>Warunki odniesienia</translation>
    </message>
    <message>
        <source>für ASERCOM-Zertifizierung</source>
        <translation>dla certyfikacji ASERCOM</translation>
    </message>
    <message>
        <source>Der Ausschreibungstext ist in der Datei
%1
gespeichert. Kein Programm hat sie geöffnet: öffnen Sie sie mit Ihrer Textverarbeitung.</source>
        <translation>Tekst przetargowy zapisano w pliku
%1
Żaden program go nie otworzył: otwórz go w swoim edytorze tekstu.</translation>
    </message>
    <message>
        <source>Das Bild kann nicht in die Datei „%1“ geschrieben werden: %2</source>
        <translation>Nie można zapisać obrazu do pliku „%1”: %2</translation>
    </message>
    <message>
        <source>&amp;Umschaltung Polpaarzahl 4</source>
        <translation>&amp;Przełączenie liczby biegunów 4</translation>
    </message>
    <message>
        <source>to min</source>
        <translation>to min</translation>
    </message>
    <message>
        <source>max</source>
        <translation>maks</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Krok</translation>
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
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Klicken Sie einen Eintrag an, um die Daten oben zu übernehmen</source>
        <translation>Kliknij wpis, aby przejąć jego dane do pól powyżej</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Als CSV speichern...</source>
        <translation>Zapisz jako CSV...</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Zapisz jako CSV</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>TFrmZertHinweis</name>
    <message>
        <source>Hinweis zur Zertifizierung</source>
        <translation>Uwaga dotycząca certyfikacji</translation>
    </message>
</context>
<context>
    <name>TStoff</name>
    <message>
        <source>Taupunkt bei %1</source>
        <translation>punkt rosy przy %1</translation>
    </message>
    <message>
        <source>Siedepunkt bei %1</source>
        <translation>punkt pęcherzyków przy %1</translation>
    </message>
    <message>
        <source>Flüssigkeit bei %1</source>
        <translation>ciecz przy %1</translation>
    </message>
    <message>
        <source>Dampf bei %1 und %2</source>
        <translation>para przy %1 i %2</translation>
    </message>
    <message>
        <source>Zustand bei %1 und h = %2 kJ/kg</source>
        <translation>stan przy %1 i h = %2 kJ/kg</translation>
    </message>
    <message>
        <source>Dampf bei %1 und s = %2 kJ/(kg·K)</source>
        <translation>para przy %1 i s = %2 kJ/(kg·K)</translation>
    </message>
    <message>
        <source>%1: unbekanntes Kältemittel, es gibt keine Stoffdatei „%1.ref“</source>
        <translation>%1: nieznany czynnik chłodniczy, brak pliku „%1.ref”</translation>
    </message>
    <message>
        <source>%1: die Stoffdatei des Kältemittels ist unbrauchbar</source>
        <translation>%1: plik czynnika chłodniczego jest nieużyteczny</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, der Ordner der Stoffdateien fehlt</source>
        <translation>%1: %2 nie da się obliczyć, brak folderu plików czynników</translation>
    </message>
    <message>
        <source>%1: %2 ist kein Dampf, der Zustand liegt im Flüssigkeits- oder Nassdampfgebiet</source>
        <translation>%1: %2 nie jest parą, stan leży w obszarze cieczy lub pary mokrej</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, die Rechnung konvergiert nicht</source>
        <translation>%1: %2 nie da się obliczyć, obliczenie nie jest zbieżne</translation>
    </message>
    <message>
        <source>%1: %2 liegt über der kritischen Temperatur %3</source>
        <translation>%1: %2 leży powyżej temperatury krytycznej %3</translation>
    </message>
    <message>
        <source>%1: %2 liegt unter der tiefsten Temperatur der Zustandsgleichung (%3)</source>
        <translation>%1: %2 leży poniżej najniższej temperatury równania stanu (%3)</translation>
    </message>
    <message>
        <source>%1: %2 liegt über dem kritischen Druck %3</source>
        <translation>%1: %2 leży powyżej ciśnienia krytycznego %3</translation>
    </message>
    <message>
        <source>%1: %2 liegt außerhalb des Bereichs der Zustandsgleichung</source>
        <translation>%1: %2 leży poza zakresem równania stanu</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, die Stoffwertbibliothek ist nicht geladen</source>
        <translation>%1: %2 nie da się obliczyć, biblioteka właściwości nie jest załadowana</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen (Fehler %3 der Stoffwertbibliothek)</source>
        <translation>%1: %2 nie da się obliczyć (błąd %3 biblioteki właściwości)</translation>
    </message>
</context>
<context>
    <name>Tabellenwechsel</name>
    <message>
        <source>Die Tabellendateien in %1 wurden gerade ausgetauscht, als das Programm endete, und das Journal %2, das die vorigen wiederherstellen würde, ist nicht lesbar. Die Tabellen werden nicht geöffnet. Bauen Sie alle Tabellen mit „selkon-cli --prog %3 rebuild --force“ aus den Exporten in diesem Ordner neu auf (das beschädigte Journal wird beiseitegelegt) oder installieren Sie das Programm neu.</source>
        <translation>Pliki tabel w %1 były właśnie wymieniane, gdy program się zakończył, a dziennika %2, który przywróciłby poprzednie, nie da się odczytać. Tabele nie zostaną otwarte. Odbuduj wszystkie tabele z plików eksportu w tym folderze poleceniem „selkon-cli --prog %3 rebuild --force” (uszkodzony dziennik zostanie odłożony) lub zainstaluj program ponownie.</translation>
    </message>
</context>
<context>
    <name>Tabellenwerte</name>
    <message>
        <source>%1: das Feld %2 der Tabellen hat den Wert %3, den keine Messung ergeben kann (erlaubt ist höchstens %4 dem Betrag nach). Die Tabellen sind beschädigt: bitte bauen Sie sie aus den Exporten neu auf.</source>
        <translation>%1: pole %2 tabel ma wartość %3, której nie może dać żaden pomiar (dopuszczalne jest co najwyżej %4 co do wartości bezwzględnej). Tabele są uszkodzone: odbuduj je z plików eksportu.</translation>
    </message>
</context>
</TS>
