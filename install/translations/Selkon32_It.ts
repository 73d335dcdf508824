<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>Bericht</name>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
    <message>
        <source>Das PDF kann nicht angelegt werden.</source>
        <translation>Impossibile creare il PDF.</translation>
    </message>
    <message>
        <source>Das PDF kann nicht abgeschlossen werden.</source>
        <translation>Impossibile completare il PDF.</translation>
    </message>
</context>
<context>
    <name>Bild</name>
    <message>
        <source>Das Bild „%1“ kann nicht gelesen werden: %2. Es wird weggelassen; ersetzen Sie die Datei durch ein lesbares JPEG- oder PNG-Bild.</source>
        <translation>Impossibile leggere l&apos;immagine «%1»: %2. Viene omessa; sostituire il file con un&apos;immagine JPEG o PNG leggibile.</translation>
    </message>
    <message>
        <source>die Datei ist nicht vorhanden</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>die Datei ist leer</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>die Datei ist kein Bild in einem bekannten Format</source>
        <translation>il file non è un&apos;immagine in un formato noto</translation>
    </message>
    <message>
        <source>die Datei kann nicht gelesen werden</source>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <source>das Bild ist zu groß</source>
        <translation>l&apos;immagine è troppo grande</translation>
    </message>
    <message>
        <source>die Bilddaten sind beschädigt oder unvollständig</source>
        <translation>i dati dell&apos;immagine sono danneggiati o incompleti</translation>
    </message>
</context>
<context>
    <name>Brief</name>
    <message>
        <source>%1 kann nicht gelesen werden: %2. Bitte prüfen Sie die Rechte der Datei.</source>
        <translation>Impossibile leggere %1: %2. Verificare i permessi del file.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe) und wird nicht gelesen. Bitte löschen oder ersetzen Sie sie.</source>
        <translation>%1 non è un file normale (ma una cartella, un dispositivo o una pipe) e non viene letto. Eliminarlo o sostituirlo.</translation>
    </message>
    <message>
        <source>%1 ist größer als %2 MiB und wird nicht gelesen. Bitte kürzen Sie den Text.</source>
        <translation>%1 supera i %2 MiB e non viene letto. Abbreviare il testo.</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden: %2.</source>
        <translation>Impossibile leggere %1: %2.</translation>
    </message>
</context>
<context>
    <name>Datenblatt</name>
    <message>
        <source>Keiner der gewählten Abschnitte kann gedruckt werden.</source>
        <translation>Nessuna delle sezioni selezionate può essere stampata.</translation>
    </message>
</context>
<context>
    <name>Hilfe</name>
    <message>
        <source>Hilfe</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 fehlt.</source>
        <translation>Il file della guida %1 non è presente.</translation>
    </message>
</context>
<context>
    <name>Leistungsrechnung</name>
    <message>
        <source>%1: die %2 bei t0 = %3 °C, tc = %4 °C wäre %5 kW, mehr als ein Verdichter haben kann (%6 kW). Die Leistungsdaten sind beschädigt: bitte bauen Sie die Tabellen aus den Exporten neu auf.</source>
        <translation>%1: la %2 a t0 = %3 °C, tc = %4 °C sarebbe di %5 kW, più di quanto possa avere un compressore (%6 kW). I dati di prestazione sono danneggiati: ricostruire le tabelle dalle esportazioni.</translation>
    </message>
    <message>
        <source>Kälteleistung</source>
        <translation>potenza frigorifera</translation>
    </message>
    <message>
        <source>Leistungsaufnahme</source>
        <translation>potenza assorbita</translation>
    </message>
</context>
<context>
    <name>Rtf</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden: %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist kein RTF-Text und kann nicht angezeigt werden. Ersetzen Sie sie durch die Datei der Installation.</source>
        <translation>Il file «%1» non è un testo RTF e non può essere visualizzato. Sostituirlo con il file dell&apos;installazione.</translation>
    </message>
</context>
<context>
    <name>Schriftpruefung</name>
    <message>
        <source>lateinische Schrift</source>
        <translation>scrittura latina</translation>
    </message>
    <message>
        <source>griechische Schrift</source>
        <translation>scrittura greca</translation>
    </message>
    <message>
        <source>kyrillische Schrift</source>
        <translation>scrittura cirillica</translation>
    </message>
    <message>
        <source>chinesische Schrift</source>
        <translation>scrittura cinese</translation>
    </message>
    <message>
        <source>koreanische Schrift</source>
        <translation>scrittura coreana</translation>
    </message>
    <message>
        <source>japanische Schrift</source>
        <translation>scrittura giapponese</translation>
    </message>
    <message>
        <source>Unicode-Schrift Nr. %1</source>
        <translation>scrittura Unicode n. %1</translation>
    </message>
    <message>
        <source>%1 („%2“): Schriftart %3 fehlt, Paket %4</source>
        <translation>%1 («%2»): manca il font %3, pacchetto %4</translation>
    </message>
    <message>
        <source>Für einige Zeichen ist keine Schriftart installiert; sie würden als Kästchen gedruckt. %1. Bitte installieren Sie die genannten Pakete.</source>
        <translation>Per alcuni caratteri non è installato alcun font; verrebbero stampati come quadratini. %1. Installare i pacchetti indicati.</translation>
    </message>
</context>
<context>
    <name>Speichern</name>
    <message>
        <source>Die Datei %1 kann nicht gespeichert werden: %2. Eine vorhandene Datei bleibt unverändert.</source>
        <translation>Impossibile salvare il file %1: %2. Un file esistente resta invariato.</translation>
    </message>
</context>
<context>
    <name>SuchDruck</name>
    <message>
        <source>Suchergebnis</source>
        <translation>Risultato della ricerca</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>Stampa risultato della ricerca</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Kältemittel: %1</source>
        <translation>Refrigerante: %1</translation>
    </message>
    <message>
        <source>Lufteintritt: %1</source>
        <translation>Ingresso aria: %1</translation>
    </message>
    <message>
        <source>Kälteleistung: %1</source>
        <translation>Potenza frigorifera: %1</translation>
    </message>
    <message>
        <source>Aggregate</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Verdichter</source>
        <translation>Compressori</translation>
    </message>
    <message>
        <source>Einheiten: %1</source>
        <translation>Unità: %1</translation>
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
        <translation>La tabella %1 doveva essere aperta mentre le tabelle di avvio venivano ancora lette: un errore del programma. Riavviare il programma.</translation>
    </message>
</context>
<context>
    <name>TFrmCopyright2</name>
    <message>
        <source>Ostrel - Auswahlprogramm</source>
        <translation>Ostrel - Programma di selezione</translation>
    </message>
    <message>
        <source>%1  ·  Copyright © Ostrel. Alle Rechte vorbehalten.</source>
        <translation>%1  ·  Copyright © Ostrel. Tutti i diritti riservati.</translation>
    </message>
</context>
<context>
    <name>TFrmDBInfo</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Moment bitte, die Datenbanken werden vorbereitet.</source>
        <translation>Un momento, prego: preparazione dei database in corso.</translation>
    </message>
    <message>
        <source>Dies dauert ein wenig.</source>
        <translation>L&apos;operazione richiede un po&apos; di tempo.</translation>
    </message>
</context>
<context>
    <name>TFrmEinheiten</name>
    <message>
        <source>Einheiten</source>
        <translation>Unità di misura</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Antriebsleistung:</source>
        <translation>Potenza di azionamento:</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Wählen Sie die Einheiten, in denen gerechnet werden soll !!</source>
        <translation>Selezionare le unità di misura da usare per i calcoli !!</translation>
    </message>
    <message>
        <source>Kälteleistung:</source>
        <translation>Potenza frigorifera:</translation>
    </message>
    <message>
        <source>Die gewählten Einheiten gelten bis zum Ende dieser Sitzung.</source>
        <translation>Le unità scelte valgono fino al termine di questa sessione.</translation>
    </message>
</context>
<context>
    <name>TFrmHinweis</name>
    <message>
        <source>Hinweis</source>
        <translation>Avvertenze</translation>
    </message>
</context>
<context>
    <name>TFrmHinweise</name>
    <message>
        <source>Hinweise</source>
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>Einsatzgrenze beachten ! (t0, tc, toh)</source>
        <translation>Rispettare il limite di applicazione ! (t0, tc, toh)</translation>
    </message>
    <message>
        <source>t0: Einsatzgrenze beachten !    t0 zu klein</source>
        <translation>t0: rispettare il limite di applicazione !    t0 troppo bassa</translation>
    </message>
    <message>
        <source>tc: Einsatzgrenze beachten !    tc zu klein</source>
        <translation>tc: rispettare il limite di applicazione !    tc troppo bassa</translation>
    </message>
    <message>
        <source>Drehzahl: Einsatzgrenze beachten !    n zu klein </source>
        <translation>Velocità: rispettare il limite di applicazione !    n troppo bassa </translation>
    </message>
    <message>
        <source>Spitzendrehzahlbereich 3000 ... 3500 1/min z.B. bei</source>
        <translation>Campo di velocità di punta 3000 ... 3500 1/min, ad es. durante</translation>
    </message>
    <message>
        <source>Siehe Technische Daten.</source>
        <translation>Vedere i dati tecnici.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>max. Überhitzung 10K !</source>
        <translation>Surriscaldamento max. 10K !</translation>
    </message>
    <message>
        <source>Zusatzkühlung erforderlich</source>
        <translation>Raffreddamento supplementare necessario</translation>
    </message>
    <message>
        <source>Reduzierte Sauggastemp. und/oder Zusatzkühlung nötig.</source>
        <translation>Temp. del gas aspirato ridotta e/o raffreddamento supplementare necessari.</translation>
    </message>
    <message>
        <source>t0: Einsatzgrenze beachten !    t0 zu groß</source>
        <translation>t0: rispettare il limite di applicazione !    t0 troppo alta</translation>
    </message>
    <message>
        <source>tc: Einsatzgrenze beachten !    tc zu groß</source>
        <translation>tc: rispettare il limite di applicazione !    tc troppo alta</translation>
    </message>
    <message>
        <source>Drehzahl: Einsatzgrenze beachten !  n zu groß</source>
        <translation>Velocità: rispettare il limite di applicazione !  n troppo alta</translation>
    </message>
    <message>
        <source>Schaltvorgängen, Bergabfahrten im Schubbetrieb usw.</source>
        <translation>cambi di marcia, discese con motore in rilascio, ecc.</translation>
    </message>
    <message>
        <source>Maximale Leistungsaufnahme überschritten !</source>
        <translation>Potenza assorbita massima superata !</translation>
    </message>
</context>
<context>
    <name>TFrmKunde</name>
    <message>
        <source>PDF erstellen</source>
        <translation>Crea PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Absender-Adresse</source>
        <translation>Indirizzo del mittente</translation>
    </message>
    <message>
        <source>Empfänger-Adresse</source>
        <translation>Indirizzo del destinatario</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Zuständig</source>
        <translation>Responsabile</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Leistungsdaten</source>
        <translation>Dati di prestazione</translation>
    </message>
    <message>
        <source>Technische Daten</source>
        <translation>Dati tecnici</translation>
    </message>
    <message>
        <source>Einsatzgrenzen</source>
        <translation>Limiti di applicazione</translation>
    </message>
    <message>
        <source>Lieferumfang</source>
        <translation>Fornitura</translation>
    </message>
    <message>
        <source>Zubehör</source>
        <translation>Accessori</translation>
    </message>
    <message>
        <source>Maße und Anschlüsse</source>
        <translation>Dimensioni e attacchi</translation>
    </message>
    <message>
        <source>Produktfoto</source>
        <translation>Foto del prodotto</translation>
    </message>
    <message>
        <source>Tabelle Leistungsdaten</source>
        <translation>Tabella prestazioni</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Drucker</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Kundenadresse</source>
        <translation>Indirizzo del cliente</translation>
    </message>
    <message>
        <source>Diese Dateien im Ordner %1 konnten nicht gespeichert werden: %2</source>
        <translation>Non è stato possibile salvare questi file nella cartella %1: %2</translation>
    </message>
    <message>
        <source>Datenblatt</source>
        <translation>Scheda tecnica</translation>
    </message>
    <message>
        <source>Das Datenblatt kann nicht gedruckt werden: %1</source>
        <translation>Impossibile stampare la scheda tecnica: %1</translation>
    </message>
    <message>
        <source>Kompakt</source>
        <translation>Compatto</translation>
    </message>
    <message>
        <source>Die Abschnitte folgen ohne Seitenwechsel aufeinander</source>
        <translation>Le sezioni si susseguono senza interruzione di pagina</translation>
    </message>
</context>
<context>
    <name>TFrmMenue</name>
    <message>
        <source>Suche nach Leistung / Typ</source>
        <translation>Ricerca per potenza / tipo</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichter</source>
        <translation>Compressori semiermetici</translation>
    </message>
    <message>
        <source>einstufig</source>
        <translation>monostadio</translation>
    </message>
    <message>
        <source>zweistufig</source>
        <translation>bistadio</translation>
    </message>
    <message>
        <source>8/4polig (zwei Drehzahlen)</source>
        <translation>8/4 poli (due velocità)</translation>
    </message>
    <message>
        <source>Duplex Verdichter</source>
        <translation>Compressori duplex</translation>
    </message>
    <message>
        <source>CO2 subkritisch</source>
        <translation>CO2 subcritico</translation>
    </message>
    <message>
        <source>R410A</source>
        <translation>R410A</translation>
    </message>
    <message>
        <source>Offene Motorverdichter CW</source>
        <translation>Motocompressori aperti CW</translation>
    </message>
    <message>
        <source>Offene Verdichter J</source>
        <translation>Compressori aperti J</translation>
    </message>
    <message>
        <source>NH3-Verdichter</source>
        <translation>Compressori NH3</translation>
    </message>
    <message>
        <source>Fahrzeugverdichter W</source>
        <translation>Compressori per veicoli W</translation>
    </message>
    <message>
        <source>Bus- und Bahnklimatisierung</source>
        <translation>Climatizzazione di autobus e treni</translation>
    </message>
    <message>
        <source>   und andere Anwendungen</source>
        <translation>   e altre applicazioni</translation>
    </message>
    <message>
        <source>Aktuelle Typen</source>
        <translation>Tipi attuali</translation>
    </message>
    <message>
        <source>Hubvolumen bei 50 Hz (1450 1/min) m3/h</source>
        <translation>Volume spostato a 50 Hz (1450 1/min) m3/h</translation>
    </message>
    <message>
        <source>Hubv 50Hz</source>
        <translation>Vol.sp. 50Hz</translation>
    </message>
    <message>
        <source>Motor KW/PS</source>
        <translation>Motore kW/CV</translation>
    </message>
    <message>
        <source>Hubvolumen (1450 1/min) m3/h</source>
        <translation>Volume spostato (1450 1/min) m3/h</translation>
    </message>
    <message>
        <source>Hubv         </source>
        <translation>Vol.sp.         </translation>
    </message>
    <message>
        <source>LP/HP</source>
        <translation>LP/HP</translation>
    </message>
    <message>
        <source>Hubraum in ccm</source>
        <translation>Cilindrata in cm³</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Koreanisch</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Chinesisch</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Druckerauswahl</source>
        <translation>&amp;Selezione stampante</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Unità di misura</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Avvertenze</translation>
    </message>
    <message>
        <source>Neu in dieser Version</source>
        <translation>Novità di questa versione</translation>
    </message>
    <message>
        <source>Ostrel im Internet</source>
        <translation>Ostrel in Internet</translation>
    </message>
    <message>
        <source>Kontakt zu Ostrel</source>
        <translation>Contatta Ostrel</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Von diesen Produkten sind hier keine weiteren Dokumentationen</source>
        <translation>Per questi prodotti non sono riportate qui ulteriori</translation>
    </message>
    <message>
        <source>Auswahlprogramm</source>
        <translation>Programma di selezione</translation>
    </message>
    <message>
        <source>Leider sind zu diesem Artikel keine Daten vorhanden !!!</source>
        <translation>Purtroppo non sono disponibili dati per questo articolo !!!</translation>
    </message>
    <message>
        <source>Sauggasgekühlt QN</source>
        <translation>Raffreddati dal gas aspirato QN</translation>
    </message>
    <message>
        <source>Verdichtersätze mit Sammler</source>
        <translation>Gruppi compressori con ricevitore</translation>
    </message>
    <message>
        <source>Verflüssigungssätze luftgekühlt</source>
        <translation>Unità condensatrici ad aria</translation>
    </message>
    <message>
        <source>Luftgekühlt QM</source>
        <translation>Raffreddati ad aria QM</translation>
    </message>
    <message>
        <source>Verdichtersätze</source>
        <translation>Gruppi compressori</translation>
    </message>
    <message>
        <source>NH3-Verdichtersätze</source>
        <translation>Gruppi compressori NH3</translation>
    </message>
    <message>
        <source>Transportkühlung</source>
        <translation>Trasporto refrigerato</translation>
    </message>
    <message>
        <source>Vorgängertyp</source>
        <translation>Tipo precedente</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>aufgeführt. Im Bedarfsfall bitten wir um Anfrage.</source>
        <translation>documentazioni. Se necessario, vi preghiamo di contattarci.</translation>
    </message>
    <message>
        <source>Für diese Adresse ist kein Programm eingerichtet, das sie öffnet.</source>
        <translation>Nessun programma è configurato per aprire questo indirizzo.</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht angelegt werden: %2.</source>
        <translation>Impossibile creare la cartella %1: %2.</translation>
    </message>
    <message>
        <source>an seiner Stelle steht eine Datei</source>
        <translation>al suo posto c&apos;è un file</translation>
    </message>
    <message>
        <source>Das Programm arbeitet ohne seinen Einstellungsordner: die Einheiten, die Sprache und die Angaben des Datenblatts gelten nur bis zum Ende dieser Sitzung. Bitte legen Sie den Ordner an oder geben Sie ihn zum Schreiben frei.</source>
        <translation>Il programma funziona senza la sua cartella delle impostazioni: le unità, la lingua e i dati della scheda tecnica valgono solo fino al termine di questa sessione. Creare la cartella o renderla scrivibile.</translation>
    </message>
</context>
<context>
    <name>TFrmPakreg</name>
    <message>
        <source>Bitte installieren Sie das Programm neu.</source>
        <translation>Reinstallare il programma.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite wurde nicht gefunden: %1</source>
        <translation>Il motore di database SQLite non è stato trovato: %1</translation>
    </message>
    <message>
        <source>Bitte installieren Sie das Paket %1.</source>
        <translation>Installare il pacchetto %1.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite %1 ist zu alt: das Programm benötigt %2 oder neuer.</source>
        <translation>Il motore di database SQLite %1 è troppo vecchio: il programma richiede la versione %2 o successiva.</translation>
    </message>
    <message>
        <source>Bitte aktualisieren Sie das Paket %1.</source>
        <translation>Aggiornare il pacchetto %1.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite %1 ist vorhanden (das Programm benötigt %2 oder neuer).</source>
        <translation>Il motore di database SQLite %1 è presente (il programma richiede la versione %2 o successiva).</translation>
    </message>
    <message>
        <source>Der Ordner %1 fehlt.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es keine Tabellendateien (*.cds).</source>
        <translation>La cartella %1 non contiene file delle tabelle (*.cds).</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 kann nicht geöffnet werden: %2</source>
        <translation>Impossibile aprire il file della tabella %1: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Tabellendatei: %2</source>
        <translation>Il file %1 non è un file di tabella: %2</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 ist beschädigt: %2</source>
        <translation>Il file della tabella %1 è danneggiato: %2</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 enthält die Tabelle %2 nicht.</source>
        <translation>Il file della tabella %1 non contiene la tabella %2.</translation>
    </message>
    <message>
        <source>Fehlerfrei gelesen: %1 von %2 Tabellendateien im Ordner %3.</source>
        <translation>Letti senza errori: %1 di %2 file delle tabelle nella cartella %3.</translation>
    </message>
    <message>
        <source>Tabellendateien gelesen: %1 im Ordner %2.</source>
        <translation>File delle tabelle letti: %1 nella cartella %2.</translation>
    </message>
    <message>
        <source>Das Programm kann seine Tabellen lesen; es muss nichts registriert werden.</source>
        <translation>Il programma può leggere le sue tabelle; non è necessario registrare nulla.</translation>
    </message>
    <message>
        <source>Datenbank-Laufzeit</source>
        <translation>Motore di database</translation>
    </message>
    <message>
        <source>Sobald Sie auf den Knopf klicken, wird geprüft, ob die Datenbank-Laufzeit (SQLite) vorhanden ist und alle Tabellendateien des Programms lesen kann.</source>
        <translation>Non appena si fa clic sul pulsante, viene verificato che il motore di database (SQLite) sia presente e possa leggere tutti i file delle tabelle del programma.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 fehlt.</source>
        <translation>Manca il file di tabella %1.</translation>
    </message>
    <message>
        <source>An der Stelle der Tabellendatei %1 steht keine Datei.</source>
        <translation>Al posto del file di tabella %1 c&apos;è qualcosa che non è un file.</translation>
    </message>
    <message>
        <source>Der Tabellendatei %1 fehlen Felder, die das Programm liest: %2 (sie enthält wohl eine andere Tabelle).</source>
        <translation>Nel file di tabella %1 mancano campi letti dal programma: %2 (probabilmente contiene un&apos;altra tabella).</translation>
    </message>
    <message>
        <source>Ein Austausch der Tabellen ist nicht abgeschlossen (%1): der nächste Start des Programms stellt die vorigen Tabellen wieder her. Bleibt diese Meldung danach, bauen Sie die Tabellen mit „selkon-cli --prog %2 rebuild --force“ neu auf.</source>
        <translation>Una sostituzione delle tabelle non è stata completata (%1): il prossimo avvio del programma ripristina le tabelle precedenti. Se questo messaggio rimane anche dopo, ricostruire le tabelle con «selkon-cli --prog %2 rebuild --force».</translation>
    </message>
    <message>
        <source>Das Journal %1 ist beschädigt: das Programm öffnet seine Tabellen nicht. Bauen Sie alle Tabellen mit „selkon-cli --prog %2 rebuild --force“ aus den Exporten neu auf (das beschädigte Journal wird beiseitegelegt) oder installieren Sie das Programm neu.</source>
        <translation>Il giornale %1 è danneggiato: il programma non apre le sue tabelle. Ricostruire tutte le tabelle dalle esportazioni con «selkon-cli --prog %2 rebuild --force» (il giornale danneggiato viene messo da parte) o reinstallare il programma.</translation>
    </message>
</context>
<context>
    <name>TFrmSplash</name>
    <message>
        <source>Ostrel - Auswahlprogramm</source>
        <translation>Ostrel - Programma di selezione</translation>
    </message>
</context>
<context>
    <name>TFrmSuche</name>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Suchen nach:</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>Verdichter</source>
        <translation>Compressori</translation>
    </message>
    <message>
        <source>Aggregate</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>einstufig</source>
        <translation>monostadio</translation>
    </message>
    <message>
        <source>zweistufig</source>
        <translation>bistadio</translation>
    </message>
    <message>
        <source>Fahrzeugverdichter</source>
        <translation>Compressori per veicoli</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichter</source>
        <translation>Compressori semiermetici</translation>
    </message>
    <message>
        <source>Offene Verdichter</source>
        <translation>Compressori aperti</translation>
    </message>
    <message>
        <source>mit Sammler</source>
        <translation>con ricevitore</translation>
    </message>
    <message>
        <source>Verdampfungstemperatur:</source>
        <translation>Temperatura di evaporazione:</translation>
    </message>
    <message>
        <source>Lufteintrittstemperatur:</source>
        <translation>Temperatura aria in ingresso:</translation>
    </message>
    <message>
        <source>Sauggastemperatur:</source>
        <translation>Temperatura del gas aspirato:</translation>
    </message>
    <message>
        <source>Frequenz:</source>
        <translation>Frequenza:</translation>
    </message>
    <message>
        <source>Drehzahl:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Leistungsdaten bitte anfragen.</source>
        <translation>Richiedere i dati di prestazione.</translation>
    </message>
    <message>
        <source>Suche starten</source>
        <translation>Avvia ricerca</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>Stampa risultato della ricerca</translation>
    </message>
    <message>
        <source>Suchkriterien</source>
        <translation>Criteri di ricerca</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Keine Produkte erfüllen diese Suchkriterien.</source>
        <translation>Nessun prodotto soddisfa questi criteri di ricerca.</translation>
    </message>
    <message>
        <source>%1 Treffer: die Liste zeigt die %2, deren Kälteleistung der gewünschten am nächsten liegt.</source>
        <translation>%1 risultati: l&apos;elenco mostra i %2 la cui potenza frigorifera è più vicina a quella richiesta.</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Salva come CSV</translation>
    </message>
    <message>
        <source>Suchergebnis</source>
        <translation>Risultato della ricerca</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Als CSV speichern...</source>
        <translation>Salva come CSV...</translation>
    </message>
    <message>
        <source>sauggasgekühlt</source>
        <translation>raffreddati dal gas aspirato</translation>
    </message>
    <message>
        <source>luftgekühlt</source>
        <translation>raffreddati ad aria</translation>
    </message>
    <message>
        <source>8/4-polig sauggasgekühlt</source>
        <translation>8/4 poli raffreddati dal gas aspirato</translation>
    </message>
    <message>
        <source>zweistufig sauggasgekühlt</source>
        <translation>bistadio raffreddati dal gas aspirato</translation>
    </message>
    <message>
        <source>Duplex sauggasgekühlt</source>
        <translation>Duplex raffreddati dal gas aspirato</translation>
    </message>
    <message>
        <source>Duplex luftgekühlt</source>
        <translation>Duplex raffreddati ad aria</translation>
    </message>
    <message>
        <source>Verdichtersätze</source>
        <translation>Gruppi compressori</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichtersätze</source>
        <translation>Gruppi compressori semiermetici</translation>
    </message>
    <message>
        <source>Halbhermetische Verflüssigungssätze</source>
        <translation>Unità condensatrici semiermetiche</translation>
    </message>
    <message>
        <source>Offene Verdichtersätze</source>
        <translation>Gruppi compressori aperti</translation>
    </message>
    <message>
        <source>Kältemittel:</source>
        <translation>Refrigerante:</translation>
    </message>
    <message>
        <source>Kälteleistung:</source>
        <translation>Potenza frigorifera:</translation>
    </message>
    <message>
        <source>Verflüssigungstemperatur:</source>
        <translation>Temperatura di condensazione:</translation>
    </message>
    <message>
        <source>Unterkühlung:</source>
        <translation>Sottoraffreddamento:</translation>
    </message>
    <message>
        <source>Gewünschte Kälteleistung eingeben</source>
        <translation>Inserire la potenza frigorifera desiderata</translation>
    </message>
    <message>
        <source>Für Verflüssigungstemperaturen unterhalb 20 °C</source>
        <translation>Per temperature di condensazione inferiori a 20 °C</translation>
    </message>
    <message>
        <source>Kälteleistung zu groß</source>
        <translation>Potenza frigorifera troppo elevata</translation>
    </message>
    <message>
        <source>Kein größerer Verdichter verfügbar</source>
        <translation>Nessun compressore più grande disponibile</translation>
    </message>
    <message>
        <source>Return oder Doppelklick für nähere Informationen</source>
        <translation>Invio o doppio clic per maggiori informazioni</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>TFrmTechnik</name>
    <message>
        <source>Artikel %1 (%2) hat für kein Kältemittel Leistungsdaten</source>
        <translation>L&apos;articolo %1 (%2) non ha dati di potenza per nessun refrigerante</translation>
    </message>
    <message>
        <source>Artikel %1 (%2): kein Kältemittel gewählt</source>
        <translation>Articolo %1 (%2): nessun refrigerante scelto</translation>
    </message>
    <message>
        <source>Artikel %1 (%2) hat keine Leistungsdaten für %3</source>
        <translation>L&apos;articolo %1 (%2) non ha dati di potenza per %3</translation>
    </message>
    <message>
        <source>%1 — Unterkühlung %2 bei tc %3 lässt sich nicht berechnen</source>
        <translation>%1 — il sottoraffreddamento %2 a tc %3 non si può calcolare</translation>
    </message>
    <message>
        <source>%1 — der Betriebspunkt t0 %2, tc %3 lässt sich nicht berechnen</source>
        <translation>%1 — il punto di funzionamento t0 %2, tc %3 non si può calcolare</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige Zahl.</source>
        <translation>&quot;%1&quot; non è un numero valido.</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>Stampa risultato della ricerca</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Alternativer Verdichter</source>
        <translation>Altro compressore</translation>
    </message>
    <message>
        <source>Diese Seite einklinken</source>
        <translation>Aggancia questa pagina</translation>
    </message>
    <message>
        <source>Techn. Daten</source>
        <translation>Dati tecnici</translation>
    </message>
    <message>
        <source>Lieferumfang</source>
        <translation>Fornitura</translation>
    </message>
    <message>
        <source>Zubehör</source>
        <translation>Accessori</translation>
    </message>
    <message>
        <source>Einsatzgrenzen</source>
        <translation>Limiti di applicazione</translation>
    </message>
    <message>
        <source>Ausschreibungstexte</source>
        <translation>Voci di capitolato</translation>
    </message>
    <message>
        <source>Kältemittel</source>
        <translation>Refrigerante</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Frequenz Verdichter 2</source>
        <translation>Frequenza compressore 2</translation>
    </message>
    <message>
        <source>Drehzahl</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Verdampfungstemperatur</source>
        <translation>Temperatura di evaporazione</translation>
    </message>
    <message>
        <source>Verflüssigungstemperatur</source>
        <translation>Temperatura di condensazione</translation>
    </message>
    <message>
        <source>Lufteintrittstemperatur</source>
        <translation>Temperatura aria in ingresso</translation>
    </message>
    <message>
        <source>Unterkühlung</source>
        <translation>Sottoraffreddamento</translation>
    </message>
    <message>
        <source>Sauggastemperatur</source>
        <translation>Temperatura del gas aspirato</translation>
    </message>
    <message>
        <source>Überhitzung (Verdampfer)</source>
        <translation>Surriscaldamento (evaporatore)</translation>
    </message>
    <message>
        <source>Frequenz Verdichter 1</source>
        <translation>Frequenza compressore 1</translation>
    </message>
    <message>
        <source>Verdichterkälteleistung</source>
        <translation>Potenza frigorifera del compressore</translation>
    </message>
    <message>
        <source>Verdampferkälteleistung</source>
        <translation>Potenza frigorifera dell&apos;evaporatore</translation>
    </message>
    <message>
        <source>Leistungsaufnahme</source>
        <translation>Potenza assorbita</translation>
    </message>
    <message>
        <source>Stromaufnahme</source>
        <translation>Corrente assorbita</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Coppia</translation>
    </message>
    <message>
        <source>Kälteleistungszahl (COP)</source>
        <translation>Coefficiente di prestazione (COP)</translation>
    </message>
    <message>
        <source>Verflüssigungsleistung</source>
        <translation>Potenza di condensazione</translation>
    </message>
    <message>
        <source>Massenstrom</source>
        <translation>Portata massica</translation>
    </message>
    <message>
        <source>Temperatur am Zwischenkühleraustritt</source>
        <translation>Temperatura in uscita dal refrigeratore intermedio</translation>
    </message>
    <message>
        <source>Antriebsleistung</source>
        <translation>Potenza di azionamento</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motore</translation>
    </message>
    <message>
        <source>Technische Daten</source>
        <translation>Dati tecnici</translation>
    </message>
    <message>
        <source>Temperatur des unterkühlten Kältemittels am Zwischenkühleraustritt bezogen auf Null Kelvin Unterkühlung am Zwischenkühlereingang</source>
        <translation>Temperatura del refrigerante sottoraffreddato all&apos;uscita del raffreddatore intermedio, riferita a zero kelvin di sottoraffreddamento all&apos;ingresso del raffreddatore intermedio</translation>
    </message>
    <message>
        <source>Maße und Anschlüsse</source>
        <translation>Dimensioni e attacchi</translation>
    </message>
    <message>
        <source>Produktfoto</source>
        <translation>Foto del prodotto</translation>
    </message>
    <message>
        <source>Tabelle Leistungsdaten</source>
        <translation>Tabella dati di prestazione</translation>
    </message>
    <message>
        <source>Leistungsdaten</source>
        <translation>Dati di prestazione</translation>
    </message>
    <message>
        <source>Änderungen vorbehalten.</source>
        <translation>Con riserva di modifiche.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Alternativ-Verdichter</source>
        <translation>Compressore alternativo</translation>
    </message>
    <message>
        <source>Alternativ-Verdichter schließen</source>
        <translation>Chiudi compressore alternativo</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Zurück zur Suche</source>
        <translation>Torna alla ricerca</translation>
    </message>
    <message>
        <source>bei folgendem Betriebspunkt:</source>
        <translation>al seguente punto di lavoro:</translation>
    </message>
    <message>
        <source>Fabrikat:  OSTREL</source>
        <translation>Marca:  OSTREL</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>Impossibile creare la cartella «%1».</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Abbildung ähnlich</source>
        <translation>Immagine indicativa</translation>
    </message>
    <message>
        <source>Zu Word</source>
        <translation>In Word</translation>
    </message>
    <message>
        <source>Referenzbedingungen</source>
        <translation>Condizioni di riferimento</translation>
    </message>
    <message>
        <source>für ASERCOM-Zertifizierung</source>
        <translation>per la certificazione ASERCOM</translation>
    </message>
    <message>
        <source>Der Ausschreibungstext ist in der Datei
%1
gespeichert. Kein Programm hat sie geöffnet: öffnen Sie sie mit Ihrer Textverarbeitung.</source>
        <translation>Il testo di capitolato è stato salvato nel file
%1
Nessun programma lo ha aperto: apritelo con il vostro programma di videoscrittura.</translation>
    </message>
    <message>
        <source>Das Bild kann nicht in die Datei „%1“ geschrieben werden: %2</source>
        <translation>Impossibile scrivere l&apos;immagine nel file «%1»: %2</translation>
    </message>
    <message>
        <source>&amp;Umschaltung Polpaarzahl 4</source>
        <translation>&amp;Commutazione numero di poli 4</translation>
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
        <translation>Passo</translation>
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
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Klicken Sie einen Eintrag an, um die Daten oben zu übernehmen</source>
        <translation>Fare clic su una voce per riprenderne i dati nei campi in alto</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Als CSV speichern...</source>
        <translation>Salva come CSV...</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Salva come CSV</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>TFrmZertHinweis</name>
    <message>
        <source>Hinweis zur Zertifizierung</source>
        <translation>Avvertenza sulla certificazione</translation>
    </message>
</context>
<context>
    <name>TStoff</name>
    <message>
        <source>Taupunkt bei %1</source>
        <translation>punto di rugiada a %1</translation>
    </message>
    <message>
        <source>Siedepunkt bei %1</source>
        <translation>punto di bolla a %1</translation>
    </message>
    <message>
        <source>Flüssigkeit bei %1</source>
        <translation>liquido a %1</translation>
    </message>
    <message>
        <source>Dampf bei %1 und %2</source>
        <translation>vapore a %1 e %2</translation>
    </message>
    <message>
        <source>Zustand bei %1 und h = %2 kJ/kg</source>
        <translation>stato a %1 e h = %2 kJ/kg</translation>
    </message>
    <message>
        <source>Dampf bei %1 und s = %2 kJ/(kg·K)</source>
        <translation>vapore a %1 e s = %2 kJ/(kg·K)</translation>
    </message>
    <message>
        <source>%1: unbekanntes Kältemittel, es gibt keine Stoffdatei „%1.ref“</source>
        <translation>%1: refrigerante sconosciuto, non esiste il file «%1.ref»</translation>
    </message>
    <message>
        <source>%1: die Stoffdatei des Kältemittels ist unbrauchbar</source>
        <translation>%1: il file del refrigerante non è utilizzabile</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, der Ordner der Stoffdateien fehlt</source>
        <translation>%1: %2 non si può calcolare, manca la cartella dei file dei fluidi</translation>
    </message>
    <message>
        <source>%1: %2 ist kein Dampf, der Zustand liegt im Flüssigkeits- oder Nassdampfgebiet</source>
        <translation>%1: %2 non è vapore, lo stato è liquido o bifase</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, die Rechnung konvergiert nicht</source>
        <translation>%1: %2 non si può calcolare, il calcolo non converge</translation>
    </message>
    <message>
        <source>%1: %2 liegt über der kritischen Temperatur %3</source>
        <translation>%1: %2 è al di sopra della temperatura critica %3</translation>
    </message>
    <message>
        <source>%1: %2 liegt unter der tiefsten Temperatur der Zustandsgleichung (%3)</source>
        <translation>%1: %2 è al di sotto della temperatura minima dell&apos;equazione di stato (%3)</translation>
    </message>
    <message>
        <source>%1: %2 liegt über dem kritischen Druck %3</source>
        <translation>%1: %2 è al di sopra della pressione critica %3</translation>
    </message>
    <message>
        <source>%1: %2 liegt außerhalb des Bereichs der Zustandsgleichung</source>
        <translation>%1: %2 è fuori dal campo dell&apos;equazione di stato</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, die Stoffwertbibliothek ist nicht geladen</source>
        <translation>%1: %2 non si può calcolare, la libreria delle proprietà non è caricata</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen (Fehler %3 der Stoffwertbibliothek)</source>
        <translation>%1: %2 non si può calcolare (errore %3 della libreria delle proprietà)</translation>
    </message>
</context>
<context>
    <name>Tabellenwechsel</name>
    <message>
        <source>Die Tabellendateien in %1 wurden gerade ausgetauscht, als das Programm endete, und das Journal %2, das die vorigen wiederherstellen würde, ist nicht lesbar. Die Tabellen werden nicht geöffnet. Bauen Sie alle Tabellen mit „selkon-cli --prog %3 rebuild --force“ aus den Exporten in diesem Ordner neu auf (das beschädigte Journal wird beiseitegelegt) oder installieren Sie das Programm neu.</source>
        <translation>I file di tabella in %1 erano in fase di sostituzione quando il programma è terminato, e il giornale %2 che ripristinerebbe quelli precedenti non è leggibile. Le tabelle non vengono aperte. Ricostruire tutte le tabelle dalle esportazioni di quella cartella con «selkon-cli --prog %3 rebuild --force» (il giornale danneggiato viene messo da parte) o reinstallare il programma.</translation>
    </message>
</context>
<context>
    <name>Tabellenwerte</name>
    <message>
        <source>%1: das Feld %2 der Tabellen hat den Wert %3, den keine Messung ergeben kann (erlaubt ist höchstens %4 dem Betrag nach). Die Tabellen sind beschädigt: bitte bauen Sie sie aus den Exporten neu auf.</source>
        <translation>%1: il campo %2 delle tabelle ha il valore %3, che nessuna misura può dare (è ammesso al massimo %4 in valore assoluto). Le tabelle sono danneggiate: ricostruirle dalle esportazioni.</translation>
    </message>
</context>
</TS>
