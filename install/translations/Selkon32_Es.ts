<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
<context>
    <name>Bericht</name>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Das PDF kann nicht angelegt werden.</source>
        <translation>No se puede crear el PDF.</translation>
    </message>
    <message>
        <source>Das PDF kann nicht abgeschlossen werden.</source>
        <translation>No se puede completar el PDF.</translation>
    </message>
</context>
<context>
    <name>Bild</name>
    <message>
        <source>Das Bild „%1“ kann nicht gelesen werden: %2. Es wird weggelassen; ersetzen Sie die Datei durch ein lesbares JPEG- oder PNG-Bild.</source>
        <translation>No se puede leer la imagen «%1»: %2. Se omite; sustituya el archivo por una imagen JPEG o PNG legible.</translation>
    </message>
    <message>
        <source>die Datei ist nicht vorhanden</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>die Datei ist leer</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>die Datei ist kein Bild in einem bekannten Format</source>
        <translation>el archivo no es una imagen en un formato conocido</translation>
    </message>
    <message>
        <source>die Datei kann nicht gelesen werden</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>das Bild ist zu groß</source>
        <translation>la imagen es demasiado grande</translation>
    </message>
    <message>
        <source>die Bilddaten sind beschädigt oder unvollständig</source>
        <translation>los datos de la imagen están dañados o incompletos</translation>
    </message>
</context>
<context>
    <name>Brief</name>
    <message>
        <source>%1 kann nicht gelesen werden: %2. Bitte prüfen Sie die Rechte der Datei.</source>
        <translation>No se puede leer %1: %2. Compruebe los permisos del archivo.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe) und wird nicht gelesen. Bitte löschen oder ersetzen Sie sie.</source>
        <translation>%1 no es un archivo normal (sino una carpeta, un dispositivo o una tubería) y no se lee. Elimínelo o sustitúyalo.</translation>
    </message>
    <message>
        <source>%1 ist größer als %2 MiB und wird nicht gelesen. Bitte kürzen Sie den Text.</source>
        <translation>%1 supera los %2 MiB y no se lee. Acorte el texto.</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
    </message>
</context>
<context>
    <name>Datenblatt</name>
    <message>
        <source>Keiner der gewählten Abschnitte kann gedruckt werden.</source>
        <translation>Ninguna de las secciones seleccionadas se puede imprimir.</translation>
    </message>
</context>
<context>
    <name>Hilfe</name>
    <message>
        <source>Hilfe</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 fehlt.</source>
        <translation>Falta el archivo de ayuda %1.</translation>
    </message>
</context>
<context>
    <name>Leistungsrechnung</name>
    <message>
        <source>%1: die %2 bei t0 = %3 °C, tc = %4 °C wäre %5 kW, mehr als ein Verdichter haben kann (%6 kW). Die Leistungsdaten sind beschädigt: bitte bauen Sie die Tabellen aus den Exporten neu auf.</source>
        <translation>%1: la %2 a t0 = %3 °C, tc = %4 °C sería de %5 kW, más de lo que puede tener un compresor (%6 kW). Los datos de rendimiento están dañados: reconstruya las tablas a partir de las exportaciones.</translation>
    </message>
    <message>
        <source>Kälteleistung</source>
        <translation>potencia frigorífica</translation>
    </message>
    <message>
        <source>Leistungsaufnahme</source>
        <translation>potencia absorbida</translation>
    </message>
</context>
<context>
    <name>Rtf</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden: %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist kein RTF-Text und kann nicht angezeigt werden. Ersetzen Sie sie durch die Datei der Installation.</source>
        <translation>El archivo «%1» no es un texto RTF y no se puede mostrar. Sustitúyalo por el archivo de la instalación.</translation>
    </message>
</context>
<context>
    <name>Schriftpruefung</name>
    <message>
        <source>lateinische Schrift</source>
        <translation>escritura latina</translation>
    </message>
    <message>
        <source>griechische Schrift</source>
        <translation>escritura griega</translation>
    </message>
    <message>
        <source>kyrillische Schrift</source>
        <translation>escritura cirílica</translation>
    </message>
    <message>
        <source>chinesische Schrift</source>
        <translation>escritura china</translation>
    </message>
    <message>
        <source>koreanische Schrift</source>
        <translation>escritura coreana</translation>
    </message>
    <message>
        <source>japanische Schrift</source>
        <translation>escritura japonesa</translation>
    </message>
    <message>
        <source>Unicode-Schrift Nr. %1</source>
        <translation>escritura Unicode n.º %1</translation>
    </message>
    <message>
        <source>%1 („%2“): Schriftart %3 fehlt, Paket %4</source>
        <translation>%1 («%2»): falta la fuente %3, paquete %4</translation>
    </message>
    <message>
        <source>Für einige Zeichen ist keine Schriftart installiert; sie würden als Kästchen gedruckt. %1. Bitte installieren Sie die genannten Pakete.</source>
        <translation>No hay ninguna fuente instalada para algunos caracteres; se imprimirían como cuadros. %1. Instale los paquetes indicados.</translation>
    </message>
</context>
<context>
    <name>Speichern</name>
    <message>
        <source>Die Datei %1 kann nicht gespeichert werden: %2. Eine vorhandene Datei bleibt unverändert.</source>
        <translation>No se puede guardar el archivo %1: %2. Un archivo existente queda sin cambios.</translation>
    </message>
</context>
<context>
    <name>SuchDruck</name>
    <message>
        <source>Suchergebnis</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>Imprimir resultado de la búsqueda</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Kältemittel: %1</source>
        <translation>Refrigerante: %1</translation>
    </message>
    <message>
        <source>Lufteintritt: %1</source>
        <translation>Entrada de aire: %1</translation>
    </message>
    <message>
        <source>Kälteleistung: %1</source>
        <translation>Potencia frigorífica: %1</translation>
    </message>
    <message>
        <source>Aggregate</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Verdichter</source>
        <translation>Compresores</translation>
    </message>
    <message>
        <source>Einheiten: %1</source>
        <translation>Unidades: %1</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Fecha: %1</translation>
    </message>
</context>
<context>
    <name>TDataModule1</name>
    <message>
        <source>Die Tabelle %1 sollte geöffnet werden, während die Starttabellen noch gelesen wurden: ein Fehler des Programms. Bitte starten Sie das Programm neu.</source>
        <translation>La tabla %1 se iba a abrir mientras aún se leían las tablas de inicio: un error del programa. Vuelva a iniciar el programa.</translation>
    </message>
</context>
<context>
    <name>TFrmCopyright2</name>
    <message>
        <source>Ostrel - Auswahlprogramm</source>
        <translation>Ostrel - Programa de selección</translation>
    </message>
    <message>
        <source>%1  ·  Copyright © Ostrel. Alle Rechte vorbehalten.</source>
        <translation>%1  ·  Copyright © Ostrel. Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>TFrmDBInfo</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Moment bitte, die Datenbanken werden vorbereitet.</source>
        <translation>Un momento, por favor: se están preparando las bases de datos.</translation>
    </message>
    <message>
        <source>Dies dauert ein wenig.</source>
        <translation>Esto tardará un poco.</translation>
    </message>
</context>
<context>
    <name>TFrmEinheiten</name>
    <message>
        <source>Einheiten</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Antriebsleistung:</source>
        <translation>Potencia de accionamiento:</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Wählen Sie die Einheiten, in denen gerechnet werden soll !!</source>
        <translation>¡¡Seleccione las unidades que se usarán en los cálculos !!</translation>
    </message>
    <message>
        <source>Kälteleistung:</source>
        <translation>Potencia frigorífica:</translation>
    </message>
    <message>
        <source>Die gewählten Einheiten gelten bis zum Ende dieser Sitzung.</source>
        <translation>Las unidades elegidas se aplican hasta el final de esta sesión.</translation>
    </message>
</context>
<context>
    <name>TFrmHinweis</name>
    <message>
        <source>Hinweis</source>
        <translation>Indicaciones</translation>
    </message>
</context>
<context>
    <name>TFrmHinweise</name>
    <message>
        <source>Hinweise</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Einsatzgrenze beachten ! (t0, tc, toh)</source>
        <translation>¡Respete el límite de aplicación ! (t0, tc, toh)</translation>
    </message>
    <message>
        <source>t0: Einsatzgrenze beachten !    t0 zu klein</source>
        <translation>t0: ¡respete el límite de aplicación !    t0 demasiado baja</translation>
    </message>
    <message>
        <source>tc: Einsatzgrenze beachten !    tc zu klein</source>
        <translation>tc: ¡respete el límite de aplicación !    tc demasiado baja</translation>
    </message>
    <message>
        <source>Drehzahl: Einsatzgrenze beachten !    n zu klein </source>
        <translation>Velocidad: ¡respete el límite de aplicación !    n demasiado baja </translation>
    </message>
    <message>
        <source>Spitzendrehzahlbereich 3000 ... 3500 1/min z.B. bei</source>
        <translation>Margen de velocidad punta 3000 ... 3500 1/min, p. ej. en</translation>
    </message>
    <message>
        <source>Siehe Technische Daten.</source>
        <translation>Véanse los datos técnicos.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>max. Überhitzung 10K !</source>
        <translation>¡Recalentamiento máx. 10K !</translation>
    </message>
    <message>
        <source>Zusatzkühlung erforderlich</source>
        <translation>Refrigeración adicional necesaria</translation>
    </message>
    <message>
        <source>Reduzierte Sauggastemp. und/oder Zusatzkühlung nötig.</source>
        <translation>Temp. del gas de aspiración reducida y/o refrigeración adicional necesarias.</translation>
    </message>
    <message>
        <source>t0: Einsatzgrenze beachten !    t0 zu groß</source>
        <translation>t0: ¡respete el límite de aplicación !    t0 demasiado alta</translation>
    </message>
    <message>
        <source>tc: Einsatzgrenze beachten !    tc zu groß</source>
        <translation>tc: ¡respete el límite de aplicación !    tc demasiado alta</translation>
    </message>
    <message>
        <source>Drehzahl: Einsatzgrenze beachten !  n zu groß</source>
        <translation>Velocidad: ¡respete el límite de aplicación !  n demasiado alta</translation>
    </message>
    <message>
        <source>Schaltvorgängen, Bergabfahrten im Schubbetrieb usw.</source>
        <translation>cambios de marcha, bajadas con freno motor, etc.</translation>
    </message>
    <message>
        <source>Maximale Leistungsaufnahme überschritten !</source>
        <translation>¡Potencia absorbida máxima superada !</translation>
    </message>
</context>
<context>
    <name>TFrmKunde</name>
    <message>
        <source>PDF erstellen</source>
        <translation>Crear PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Absender-Adresse</source>
        <translation>Dirección del remitente</translation>
    </message>
    <message>
        <source>Empfänger-Adresse</source>
        <translation>Dirección del destinatario</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Zuständig</source>
        <translation>Responsable</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Leistungsdaten</source>
        <translation>Datos de rendimiento</translation>
    </message>
    <message>
        <source>Technische Daten</source>
        <translation>Datos técnicos</translation>
    </message>
    <message>
        <source>Einsatzgrenzen</source>
        <translation>Límites de aplicación</translation>
    </message>
    <message>
        <source>Lieferumfang</source>
        <translation>Alcance del suministro</translation>
    </message>
    <message>
        <source>Zubehör</source>
        <translation>Accesorios</translation>
    </message>
    <message>
        <source>Maße und Anschlüsse</source>
        <translation>Dimensiones y conexiones</translation>
    </message>
    <message>
        <source>Produktfoto</source>
        <translation>Foto del producto</translation>
    </message>
    <message>
        <source>Tabelle Leistungsdaten</source>
        <translation>Tabla de rendimiento</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Drucker</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Kundenadresse</source>
        <translation>Dirección del cliente</translation>
    </message>
    <message>
        <source>Diese Dateien im Ordner %1 konnten nicht gespeichert werden: %2</source>
        <translation>No se han podido guardar estos archivos en la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Datenblatt</source>
        <translation>Hoja de datos</translation>
    </message>
    <message>
        <source>Das Datenblatt kann nicht gedruckt werden: %1</source>
        <translation>No se puede imprimir la hoja de datos: %1</translation>
    </message>
    <message>
        <source>Kompakt</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>Die Abschnitte folgen ohne Seitenwechsel aufeinander</source>
        <translation>Las secciones se suceden sin salto de página</translation>
    </message>
</context>
<context>
    <name>TFrmMenue</name>
    <message>
        <source>Suche nach Leistung / Typ</source>
        <translation>Búsqueda por potencia / tipo</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichter</source>
        <translation>Compresores semiherméticos</translation>
    </message>
    <message>
        <source>einstufig</source>
        <translation>una etapa</translation>
    </message>
    <message>
        <source>zweistufig</source>
        <translation>dos etapas</translation>
    </message>
    <message>
        <source>8/4polig (zwei Drehzahlen)</source>
        <translation>8/4 polos (dos velocidades)</translation>
    </message>
    <message>
        <source>Duplex Verdichter</source>
        <translation>Compresores dúplex</translation>
    </message>
    <message>
        <source>CO2 subkritisch</source>
        <translation>CO2 subcrítico</translation>
    </message>
    <message>
        <source>R410A</source>
        <translation>R410A</translation>
    </message>
    <message>
        <source>Offene Motorverdichter CW</source>
        <translation>Motocompresores abiertos CW</translation>
    </message>
    <message>
        <source>Offene Verdichter J</source>
        <translation>Compresores abiertos J</translation>
    </message>
    <message>
        <source>NH3-Verdichter</source>
        <translation>Compresores NH3</translation>
    </message>
    <message>
        <source>Fahrzeugverdichter W</source>
        <translation>Compresores para vehículos W</translation>
    </message>
    <message>
        <source>Bus- und Bahnklimatisierung</source>
        <translation>Climatización de autobuses y trenes</translation>
    </message>
    <message>
        <source>   und andere Anwendungen</source>
        <translation>   y otras aplicaciones</translation>
    </message>
    <message>
        <source>Aktuelle Typen</source>
        <translation>Tipos actuales</translation>
    </message>
    <message>
        <source>Hubvolumen bei 50 Hz (1450 1/min) m3/h</source>
        <translation>Volumen desplazado a 50 Hz (1450 1/min) m3/h</translation>
    </message>
    <message>
        <source>Hubv 50Hz</source>
        <translation>Vol.desp. 50Hz</translation>
    </message>
    <message>
        <source>Motor KW/PS</source>
        <translation>Motor kW/CV</translation>
    </message>
    <message>
        <source>Hubvolumen (1450 1/min) m3/h</source>
        <translation>Volumen desplazado (1450 1/min) m3/h</translation>
    </message>
    <message>
        <source>Hubv         </source>
        <translation>Vol.desp.         </translation>
    </message>
    <message>
        <source>LP/HP</source>
        <translation>LP/HP</translation>
    </message>
    <message>
        <source>Hubraum in ccm</source>
        <translation>Cilindrada en cm³</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Koreanisch</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Chinesisch</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Druckerauswahl</source>
        <translation>&amp;Selección de impresora</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Indicaciones</translation>
    </message>
    <message>
        <source>Neu in dieser Version</source>
        <translation>Novedades de esta versión</translation>
    </message>
    <message>
        <source>Ostrel im Internet</source>
        <translation>Ostrel en Internet</translation>
    </message>
    <message>
        <source>Kontakt zu Ostrel</source>
        <translation>Contactar con Ostrel</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Von diesen Produkten sind hier keine weiteren Dokumentationen</source>
        <translation>De estos productos no se incluye aquí más</translation>
    </message>
    <message>
        <source>Auswahlprogramm</source>
        <translation>Programa de selección</translation>
    </message>
    <message>
        <source>Leider sind zu diesem Artikel keine Daten vorhanden !!!</source>
        <translation>¡¡¡Lamentablemente no hay datos disponibles para este artículo !!!</translation>
    </message>
    <message>
        <source>Sauggasgekühlt QN</source>
        <translation>Refrigerados por gas de aspiración QN</translation>
    </message>
    <message>
        <source>Verdichtersätze mit Sammler</source>
        <translation>Grupos de compresores con recipiente</translation>
    </message>
    <message>
        <source>Verflüssigungssätze luftgekühlt</source>
        <translation>Unidades condensadoras por aire</translation>
    </message>
    <message>
        <source>Luftgekühlt QM</source>
        <translation>Refrigerados por aire QM</translation>
    </message>
    <message>
        <source>Verdichtersätze</source>
        <translation>Grupos de compresores</translation>
    </message>
    <message>
        <source>NH3-Verdichtersätze</source>
        <translation>Grupos de compresores NH3</translation>
    </message>
    <message>
        <source>Transportkühlung</source>
        <translation>Transporte frigorífico</translation>
    </message>
    <message>
        <source>Vorgängertyp</source>
        <translation>Tipo predecesor</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>aufgeführt. Im Bedarfsfall bitten wir um Anfrage.</source>
        <translation>documentación. Si la necesita, consúltenos.</translation>
    </message>
    <message>
        <source>Für diese Adresse ist kein Programm eingerichtet, das sie öffnet.</source>
        <translation>No hay ningún programa configurado para abrir esta dirección.</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht angelegt werden: %2.</source>
        <translation>No se puede crear la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>an seiner Stelle steht eine Datei</source>
        <translation>en su lugar hay un archivo</translation>
    </message>
    <message>
        <source>Das Programm arbeitet ohne seinen Einstellungsordner: die Einheiten, die Sprache und die Angaben des Datenblatts gelten nur bis zum Ende dieser Sitzung. Bitte legen Sie den Ordner an oder geben Sie ihn zum Schreiben frei.</source>
        <translation>El programa funciona sin su carpeta de configuración: las unidades, el idioma y los datos de la hoja de datos solo se aplican hasta el final de esta sesión. Cree la carpeta o habilite su escritura.</translation>
    </message>
</context>
<context>
    <name>TFrmPakreg</name>
    <message>
        <source>Bitte installieren Sie das Programm neu.</source>
        <translation>Vuelva a instalar el programa.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite wurde nicht gefunden: %1</source>
        <translation>No se ha encontrado el motor de base de datos SQLite: %1</translation>
    </message>
    <message>
        <source>Bitte installieren Sie das Paket %1.</source>
        <translation>Instale el paquete %1.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite %1 ist zu alt: das Programm benötigt %2 oder neuer.</source>
        <translation>El motor de base de datos SQLite %1 es demasiado antiguo: el programa necesita la versión %2 o posterior.</translation>
    </message>
    <message>
        <source>Bitte aktualisieren Sie das Paket %1.</source>
        <translation>Actualice el paquete %1.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite %1 ist vorhanden (das Programm benötigt %2 oder neuer).</source>
        <translation>El motor de base de datos SQLite %1 está presente (el programa necesita la versión %2 o posterior).</translation>
    </message>
    <message>
        <source>Der Ordner %1 fehlt.</source>
        <translation>Falta la carpeta %1.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es keine Tabellendateien (*.cds).</source>
        <translation>La carpeta %1 no contiene archivos de tablas (*.cds).</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 kann nicht geöffnet werden: %2</source>
        <translation>No se puede abrir el archivo de tabla %1: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Tabellendatei: %2</source>
        <translation>El archivo %1 no es un archivo de tabla: %2</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 ist beschädigt: %2</source>
        <translation>El archivo de tabla %1 está dañado: %2</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 enthält die Tabelle %2 nicht.</source>
        <translation>El archivo de tabla %1 no contiene la tabla %2.</translation>
    </message>
    <message>
        <source>Fehlerfrei gelesen: %1 von %2 Tabellendateien im Ordner %3.</source>
        <translation>Leídos sin errores: %1 de %2 archivos de tablas en la carpeta %3.</translation>
    </message>
    <message>
        <source>Tabellendateien gelesen: %1 im Ordner %2.</source>
        <translation>Archivos de tablas leídos: %1 en la carpeta %2.</translation>
    </message>
    <message>
        <source>Das Programm kann seine Tabellen lesen; es muss nichts registriert werden.</source>
        <translation>El programa puede leer sus tablas; no es necesario registrar nada.</translation>
    </message>
    <message>
        <source>Datenbank-Laufzeit</source>
        <translation>Motor de base de datos</translation>
    </message>
    <message>
        <source>Sobald Sie auf den Knopf klicken, wird geprüft, ob die Datenbank-Laufzeit (SQLite) vorhanden ist und alle Tabellendateien des Programms lesen kann.</source>
        <translation>En cuanto haga clic en el botón, se comprueba que el motor de base de datos (SQLite) está presente y puede leer todos los archivos de tablas del programa.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 fehlt.</source>
        <translation>Falta el archivo de tabla %1.</translation>
    </message>
    <message>
        <source>An der Stelle der Tabellendatei %1 steht keine Datei.</source>
        <translation>En el lugar del archivo de tabla %1 hay algo que no es un archivo.</translation>
    </message>
    <message>
        <source>Der Tabellendatei %1 fehlen Felder, die das Programm liest: %2 (sie enthält wohl eine andere Tabelle).</source>
        <translation>Al archivo de tabla %1 le faltan campos que lee el programa: %2 (probablemente contiene otra tabla).</translation>
    </message>
    <message>
        <source>Ein Austausch der Tabellen ist nicht abgeschlossen (%1): der nächste Start des Programms stellt die vorigen Tabellen wieder her. Bleibt diese Meldung danach, bauen Sie die Tabellen mit „selkon-cli --prog %2 rebuild --force“ neu auf.</source>
        <translation>Un reemplazo de las tablas no ha terminado (%1): el próximo inicio del programa restablece las tablas anteriores. Si este mensaje persiste después, reconstruya las tablas con «selkon-cli --prog %2 rebuild --force».</translation>
    </message>
    <message>
        <source>Das Journal %1 ist beschädigt: das Programm öffnet seine Tabellen nicht. Bauen Sie alle Tabellen mit „selkon-cli --prog %2 rebuild --force“ aus den Exporten neu auf (das beschädigte Journal wird beiseitegelegt) oder installieren Sie das Programm neu.</source>
        <translation>El diario %1 está dañado: el programa no abre sus tablas. Reconstruya todas las tablas a partir de las exportaciones con «selkon-cli --prog %2 rebuild --force» (el diario dañado se aparta) o vuelva a instalar el programa.</translation>
    </message>
</context>
<context>
    <name>TFrmSplash</name>
    <message>
        <source>Ostrel - Auswahlprogramm</source>
        <translation>Ostrel - Programa de selección</translation>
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
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Verdichter</source>
        <translation>Compresores</translation>
    </message>
    <message>
        <source>Aggregate</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>einstufig</source>
        <translation>una etapa</translation>
    </message>
    <message>
        <source>zweistufig</source>
        <translation>dos etapas</translation>
    </message>
    <message>
        <source>Fahrzeugverdichter</source>
        <translation>Compresores para vehículos</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichter</source>
        <translation>Compresores semiherméticos</translation>
    </message>
    <message>
        <source>Offene Verdichter</source>
        <translation>Compresores abiertos</translation>
    </message>
    <message>
        <source>mit Sammler</source>
        <translation>con recipiente</translation>
    </message>
    <message>
        <source>Verdampfungstemperatur:</source>
        <translation>Temperatura de evaporación:</translation>
    </message>
    <message>
        <source>Lufteintrittstemperatur:</source>
        <translation>Temperatura de entrada de aire:</translation>
    </message>
    <message>
        <source>Sauggastemperatur:</source>
        <translation>Temperatura del gas de aspiración:</translation>
    </message>
    <message>
        <source>Frequenz:</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>Drehzahl:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Leistungsdaten bitte anfragen.</source>
        <translation>Solicite los datos de rendimiento.</translation>
    </message>
    <message>
        <source>Suche starten</source>
        <translation>Iniciar búsqueda</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>Imprimir resultado de la búsqueda</translation>
    </message>
    <message>
        <source>Suchkriterien</source>
        <translation>Criterios de búsqueda</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Keine Produkte erfüllen diese Suchkriterien.</source>
        <translation>Ningún producto cumple estos criterios de búsqueda.</translation>
    </message>
    <message>
        <source>%1 Treffer: die Liste zeigt die %2, deren Kälteleistung der gewünschten am nächsten liegt.</source>
        <translation>%1 resultados: la lista muestra los %2 cuya potencia frigorífica es la más cercana a la deseada.</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>Suchergebnis</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Als CSV speichern...</source>
        <translation>Guardar como CSV...</translation>
    </message>
    <message>
        <source>sauggasgekühlt</source>
        <translation>refrigerados por gas de aspiración</translation>
    </message>
    <message>
        <source>luftgekühlt</source>
        <translation>refrigerados por aire</translation>
    </message>
    <message>
        <source>8/4-polig sauggasgekühlt</source>
        <translation>8/4 polos refrigerados por gas de aspiración</translation>
    </message>
    <message>
        <source>zweistufig sauggasgekühlt</source>
        <translation>dos etapas refrigerados por gas de aspiración</translation>
    </message>
    <message>
        <source>Duplex sauggasgekühlt</source>
        <translation>Dúplex refrigerados por gas de aspiración</translation>
    </message>
    <message>
        <source>Duplex luftgekühlt</source>
        <translation>Dúplex refrigerados por aire</translation>
    </message>
    <message>
        <source>Verdichtersätze</source>
        <translation>Grupos de compresores</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichtersätze</source>
        <translation>Grupos de compresores semiherméticos</translation>
    </message>
    <message>
        <source>Halbhermetische Verflüssigungssätze</source>
        <translation>Unidades condensadoras semiherméticas</translation>
    </message>
    <message>
        <source>Offene Verdichtersätze</source>
        <translation>Grupos de compresores abiertos</translation>
    </message>
    <message>
        <source>Kältemittel:</source>
        <translation>Refrigerante:</translation>
    </message>
    <message>
        <source>Kälteleistung:</source>
        <translation>Potencia frigorífica:</translation>
    </message>
    <message>
        <source>Verflüssigungstemperatur:</source>
        <translation>Temperatura de condensación:</translation>
    </message>
    <message>
        <source>Unterkühlung:</source>
        <translation>Subenfriamiento:</translation>
    </message>
    <message>
        <source>Gewünschte Kälteleistung eingeben</source>
        <translation>Introduzca la potencia frigorífica deseada</translation>
    </message>
    <message>
        <source>Für Verflüssigungstemperaturen unterhalb 20 °C</source>
        <translation>Para temperaturas de condensación inferiores a 20 °C</translation>
    </message>
    <message>
        <source>Kälteleistung zu groß</source>
        <translation>Potencia frigorífica demasiado alta</translation>
    </message>
    <message>
        <source>Kein größerer Verdichter verfügbar</source>
        <translation>No hay ningún compresor mayor disponible</translation>
    </message>
    <message>
        <source>Return oder Doppelklick für nähere Informationen</source>
        <translation>Intro o doble clic para más información</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>TFrmTechnik</name>
    <message>
        <source>Artikel %1 (%2) hat für kein Kältemittel Leistungsdaten</source>
        <translation>El artículo %1 (%2) no tiene datos de potencia para ningún refrigerante</translation>
    </message>
    <message>
        <source>Artikel %1 (%2): kein Kältemittel gewählt</source>
        <translation>Artículo %1 (%2): ningún refrigerante elegido</translation>
    </message>
    <message>
        <source>Artikel %1 (%2) hat keine Leistungsdaten für %3</source>
        <translation>El artículo %1 (%2) no tiene datos de potencia para %3</translation>
    </message>
    <message>
        <source>%1 — Unterkühlung %2 bei tc %3 lässt sich nicht berechnen</source>
        <translation>%1 — el subenfriamiento %2 a tc %3 no se puede calcular</translation>
    </message>
    <message>
        <source>%1 — der Betriebspunkt t0 %2, tc %3 lässt sich nicht berechnen</source>
        <translation>%1 — el punto de funcionamiento t0 %2, tc %3 no se puede calcular</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige Zahl.</source>
        <translation>&quot;%1&quot; no es un número válido.</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>Imprimir resultado de la búsqueda</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Alternativer Verdichter</source>
        <translation>Otro compresor</translation>
    </message>
    <message>
        <source>Diese Seite einklinken</source>
        <translation>Acoplar esta página</translation>
    </message>
    <message>
        <source>Techn. Daten</source>
        <translation>Datos técnicos</translation>
    </message>
    <message>
        <source>Lieferumfang</source>
        <translation>Alcance del suministro</translation>
    </message>
    <message>
        <source>Zubehör</source>
        <translation>Accesorios</translation>
    </message>
    <message>
        <source>Einsatzgrenzen</source>
        <translation>Límites de aplicación</translation>
    </message>
    <message>
        <source>Ausschreibungstexte</source>
        <translation>Textos para pliegos</translation>
    </message>
    <message>
        <source>Kältemittel</source>
        <translation>Refrigerante</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Frequenz Verdichter 2</source>
        <translation>Frecuencia del compresor 2</translation>
    </message>
    <message>
        <source>Drehzahl</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Verdampfungstemperatur</source>
        <translation>Temperatura de evaporación</translation>
    </message>
    <message>
        <source>Verflüssigungstemperatur</source>
        <translation>Temperatura de condensación</translation>
    </message>
    <message>
        <source>Lufteintrittstemperatur</source>
        <translation>Temperatura de entrada de aire</translation>
    </message>
    <message>
        <source>Unterkühlung</source>
        <translation>Subenfriamiento</translation>
    </message>
    <message>
        <source>Sauggastemperatur</source>
        <translation>Temperatura del gas de aspiración</translation>
    </message>
    <message>
        <source>Überhitzung (Verdampfer)</source>
        <translation>Recalentamiento (evaporador)</translation>
    </message>
    <message>
        <source>Frequenz Verdichter 1</source>
        <translation>Frecuencia del compresor 1</translation>
    </message>
    <message>
        <source>Verdichterkälteleistung</source>
        <translation>Potencia frigorífica del compresor</translation>
    </message>
    <message>
        <source>Verdampferkälteleistung</source>
        <translation>Potencia frigorífica del evaporador</translation>
    </message>
    <message>
        <source>Leistungsaufnahme</source>
        <translation>Potencia absorbida</translation>
    </message>
    <message>
        <source>Stromaufnahme</source>
        <translation>Intensidad absorbida</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Kälteleistungszahl (COP)</source>
        <translation>Coeficiente de rendimiento (COP)</translation>
    </message>
    <message>
        <source>Verflüssigungsleistung</source>
        <translation>Potencia de condensación</translation>
    </message>
    <message>
        <source>Massenstrom</source>
        <translation>Caudal másico</translation>
    </message>
    <message>
        <source>Temperatur am Zwischenkühleraustritt</source>
        <translation>Temperatura a la salida del enfriador intermedio</translation>
    </message>
    <message>
        <source>Antriebsleistung</source>
        <translation>Potencia de accionamiento</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Technische Daten</source>
        <translation>Datos técnicos</translation>
    </message>
    <message>
        <source>Temperatur des unterkühlten Kältemittels am Zwischenkühleraustritt bezogen auf Null Kelvin Unterkühlung am Zwischenkühlereingang</source>
        <translation>Temperatura del refrigerante subenfriado a la salida del enfriador intermedio, referida a cero kelvin de subenfriamiento a la entrada del enfriador intermedio</translation>
    </message>
    <message>
        <source>Maße und Anschlüsse</source>
        <translation>Dimensiones y conexiones</translation>
    </message>
    <message>
        <source>Produktfoto</source>
        <translation>Foto del producto</translation>
    </message>
    <message>
        <source>Tabelle Leistungsdaten</source>
        <translation>Tabla de datos de rendimiento</translation>
    </message>
    <message>
        <source>Leistungsdaten</source>
        <translation>Datos de rendimiento</translation>
    </message>
    <message>
        <source>Änderungen vorbehalten.</source>
        <translation>Sujeto a cambios.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Alternativ-Verdichter</source>
        <translation>Compresor alternativo</translation>
    </message>
    <message>
        <source>Alternativ-Verdichter schließen</source>
        <translation>Cerrar compresor alternativo</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Zurück zur Suche</source>
        <translation>Volver a la búsqueda</translation>
    </message>
    <message>
        <source>bei folgendem Betriebspunkt:</source>
        <translation>en el siguiente punto de funcionamiento:</translation>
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
        <translation>Observaciones:</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>No se puede crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Abbildung ähnlich</source>
        <translation>Imagen similar</translation>
    </message>
    <message>
        <source>Zu Word</source>
        <translation>A Word</translation>
    </message>
    <message>
        <source>Referenzbedingungen</source>
        <translation>Condiciones de referencia</translation>
    </message>
    <message>
        <source>für ASERCOM-Zertifizierung</source>
        <translation>para la certificación ASERCOM</translation>
    </message>
    <message>
        <source>Der Ausschreibungstext ist in der Datei
%1
gespeichert. Kein Programm hat sie geöffnet: öffnen Sie sie mit Ihrer Textverarbeitung.</source>
        <translation>El texto de licitación se ha guardado en el archivo
%1
Ningún programa lo ha abierto: ábralo con su procesador de textos.</translation>
    </message>
    <message>
        <source>Das Bild kann nicht in die Datei „%1“ geschrieben werden: %2</source>
        <translation>No se puede escribir la imagen en el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>&amp;Umschaltung Polpaarzahl 4</source>
        <translation>&amp;Conmutación del número de polos 4</translation>
    </message>
    <message>
        <source>to min</source>
        <translation>to mín</translation>
    </message>
    <message>
        <source>max</source>
        <translation>máx</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>tc min</source>
        <translation>tc mín</translation>
    </message>
    <message>
        <source>tle min</source>
        <translation>tle mín</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Klicken Sie einen Eintrag an, um die Daten oben zu übernehmen</source>
        <translation>Haga clic en una entrada para pasar sus datos a los campos de arriba</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Als CSV speichern...</source>
        <translation>Guardar como CSV...</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>TFrmZertHinweis</name>
    <message>
        <source>Hinweis zur Zertifizierung</source>
        <translation>Indicación sobre la certificación</translation>
    </message>
</context>
<context>
    <name>TStoff</name>
    <message>
        <source>Taupunkt bei %1</source>
        <translation>punto de rocío a %1</translation>
    </message>
    <message>
        <source>Siedepunkt bei %1</source>
        <translation>punto de burbuja a %1</translation>
    </message>
    <message>
        <source>Flüssigkeit bei %1</source>
        <translation>líquido a %1</translation>
    </message>
    <message>
        <source>Dampf bei %1 und %2</source>
        <translation>vapor a %1 y %2</translation>
    </message>
    <message>
        <source>Zustand bei %1 und h = %2 kJ/kg</source>
        <translation>estado a %1 y h = %2 kJ/kg</translation>
    </message>
    <message>
        <source>Dampf bei %1 und s = %2 kJ/(kg·K)</source>
        <translation>vapor a %1 y s = %2 kJ/(kg·K)</translation>
    </message>
    <message>
        <source>%1: unbekanntes Kältemittel, es gibt keine Stoffdatei „%1.ref“</source>
        <translation>%1: refrigerante desconocido, no existe el archivo «%1.ref»</translation>
    </message>
    <message>
        <source>%1: die Stoffdatei des Kältemittels ist unbrauchbar</source>
        <translation>%1: el archivo del refrigerante no es utilizable</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, der Ordner der Stoffdateien fehlt</source>
        <translation>%1: %2 no se puede calcular, falta la carpeta de archivos de fluidos</translation>
    </message>
    <message>
        <source>%1: %2 ist kein Dampf, der Zustand liegt im Flüssigkeits- oder Nassdampfgebiet</source>
        <translation>%1: %2 no es vapor, el estado está en la región líquida o bifásica</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, die Rechnung konvergiert nicht</source>
        <translation>%1: %2 no se puede calcular, el cálculo no converge</translation>
    </message>
    <message>
        <source>%1: %2 liegt über der kritischen Temperatur %3</source>
        <translation>%1: %2 está por encima de la temperatura crítica %3</translation>
    </message>
    <message>
        <source>%1: %2 liegt unter der tiefsten Temperatur der Zustandsgleichung (%3)</source>
        <translation>%1: %2 está por debajo de la temperatura mínima de la ecuación de estado (%3)</translation>
    </message>
    <message>
        <source>%1: %2 liegt über dem kritischen Druck %3</source>
        <translation>%1: %2 está por encima de la presión crítica %3</translation>
    </message>
    <message>
        <source>%1: %2 liegt außerhalb des Bereichs der Zustandsgleichung</source>
        <translation>%1: %2 está fuera del rango de la ecuación de estado</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, die Stoffwertbibliothek ist nicht geladen</source>
        <translation>%1: %2 no se puede calcular, la biblioteca de propiedades no está cargada</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen (Fehler %3 der Stoffwertbibliothek)</source>
        <translation>%1: %2 no se puede calcular (error %3 de la biblioteca de propiedades)</translation>
    </message>
</context>
<context>
    <name>Tabellenwechsel</name>
    <message>
        <source>Die Tabellendateien in %1 wurden gerade ausgetauscht, als das Programm endete, und das Journal %2, das die vorigen wiederherstellen würde, ist nicht lesbar. Die Tabellen werden nicht geöffnet. Bauen Sie alle Tabellen mit „selkon-cli --prog %3 rebuild --force“ aus den Exporten in diesem Ordner neu auf (das beschädigte Journal wird beiseitegelegt) oder installieren Sie das Programm neu.</source>
        <translation>Los archivos de tabla de %1 se estaban reemplazando cuando terminó el programa, y el diario %2, que restablecería los anteriores, no se puede leer. Las tablas no se abren. Reconstruya todas las tablas a partir de las exportaciones de esa carpeta con «selkon-cli --prog %3 rebuild --force» (el diario dañado se aparta) o vuelva a instalar el programa.</translation>
    </message>
</context>
<context>
    <name>Tabellenwerte</name>
    <message>
        <source>%1: das Feld %2 der Tabellen hat den Wert %3, den keine Messung ergeben kann (erlaubt ist höchstens %4 dem Betrag nach). Die Tabellen sind beschädigt: bitte bauen Sie sie aus den Exporten neu auf.</source>
        <translation>%1: el campo %2 de las tablas tiene el valor %3, que ninguna medición puede dar (se admite como máximo %4 en valor absoluto). Las tablas están dañadas: reconstrúyalas a partir de las exportaciones.</translation>
    </message>
</context>
</TS>
