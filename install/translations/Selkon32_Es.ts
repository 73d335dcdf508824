<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
<context>
    <name>QObject</name>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 fehlt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Rtf</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmDBInfo</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moment bitte, die Datenbanken werden vorbereitet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dies dauert ein wenig.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmEinheiten</name>
    <message>
        <source>Einheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wahlen Sie die Einheiten, in denen gerechnet werden soll !!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalteleistung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antriebsleistung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmMenue</name>
    <message>
        <source>Suche nach Leistung / Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halbhermetische Verdichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauggasgekuhlt QN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>einstufig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zweistufig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8/4polig (zwei Drehzahlen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplex Verdichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdichtersatze mit Sammler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verflussigungssatze luftgekuhlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2 subkritisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R410A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luftgekuhlt QM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offene Motorverdichter CW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offene Verdichter J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdichtersatze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NH3-Verdichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NH3-Verdichtersatze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrzeugverdichter W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bus- und Bahnklimatisierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transportkuhlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   und andere Anwendungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Typen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hubvolumen bei 50 Hz (1450 1/min) m3/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hubv 50Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor KW/PS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgangertyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hubvolumen (1450 1/min) m3/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hubv         </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LP/HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hubraum in ccm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Franzosisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koreanisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinesisch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
