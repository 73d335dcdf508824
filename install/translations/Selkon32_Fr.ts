<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>Bericht</name>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Das PDF kann nicht angelegt werden.</source>
        <translation>Impossible de créer le PDF.</translation>
    </message>
    <message>
        <source>Das PDF kann nicht abgeschlossen werden.</source>
        <translation>Impossible de terminer le PDF.</translation>
    </message>
</context>
<context>
    <name>Bild</name>
    <message>
        <source>Das Bild „%1“ kann nicht gelesen werden: %2. Es wird weggelassen; ersetzen Sie die Datei durch ein lesbares JPEG- oder PNG-Bild.</source>
        <translation>L&apos;image « %1 » ne peut pas être lue : %2. Elle est omise ; remplacez le fichier par une image JPEG ou PNG lisible.</translation>
    </message>
    <message>
        <source>die Datei ist nicht vorhanden</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>die Datei ist leer</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>die Datei ist kein Bild in einem bekannten Format</source>
        <translation>le fichier n&apos;est pas une image dans un format connu</translation>
    </message>
    <message>
        <source>die Datei kann nicht gelesen werden</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>das Bild ist zu groß</source>
        <translation>l&apos;image est trop grande</translation>
    </message>
    <message>
        <source>die Bilddaten sind beschädigt oder unvollständig</source>
        <translation>les données de l&apos;image sont endommagées ou incomplètes</translation>
    </message>
</context>
<context>
    <name>Brief</name>
    <message>
        <source>%1 kann nicht gelesen werden: %2. Bitte prüfen Sie die Rechte der Datei.</source>
        <translation>%1 ne peut pas être lu : %2. Veuillez vérifier les droits d&apos;accès du fichier.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe) und wird nicht gelesen. Bitte löschen oder ersetzen Sie sie.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire (mais un dossier, un périphérique ou un tube) et n&apos;est pas lu. Veuillez le supprimer ou le remplacer.</translation>
    </message>
    <message>
        <source>%1 ist größer als %2 MiB und wird nicht gelesen. Bitte kürzen Sie den Text.</source>
        <translation>%1 dépasse %2 Mio et n&apos;est pas lu. Veuillez raccourcir le texte.</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden: %2.</source>
        <translation>%1 ne peut pas être lu : %2.</translation>
    </message>
</context>
<context>
    <name>Datenblatt</name>
    <message>
        <source>Keiner der gewählten Abschnitte kann gedruckt werden.</source>
        <translation>Aucune des sections sélectionnées ne peut être imprimée.</translation>
    </message>
</context>
<context>
    <name>Hilfe</name>
    <message>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 fehlt.</source>
        <translation>Le fichier d&apos;aide %1 est introuvable.</translation>
    </message>
</context>
<context>
    <name>Leistungsrechnung</name>
    <message>
        <source>%1: die %2 bei t0 = %3 °C, tc = %4 °C wäre %5 kW, mehr als ein Verdichter haben kann (%6 kW). Die Leistungsdaten sind beschädigt: bitte bauen Sie die Tabellen aus den Exporten neu auf.</source>
        <translation>%1 : la %2 à t0 = %3 °C, tc = %4 °C serait de %5 kW, plus que ne peut avoir un compresseur (%6 kW). Les données de performance sont endommagées : veuillez reconstruire les tables à partir des exports.</translation>
    </message>
    <message>
        <source>Kälteleistung</source>
        <translation>puissance frigorifique</translation>
    </message>
    <message>
        <source>Leistungsaufnahme</source>
        <translation>puissance absorbée</translation>
    </message>
</context>
<context>
    <name>Rtf</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist kein RTF-Text und kann nicht angezeigt werden. Ersetzen Sie sie durch die Datei der Installation.</source>
        <translation>Le fichier « %1 » n&apos;est pas un texte RTF et ne peut pas être affiché. Remplacez-le par le fichier de l&apos;installation.</translation>
    </message>
</context>
<context>
    <name>Schriftpruefung</name>
    <message>
        <source>lateinische Schrift</source>
        <translation>écriture latine</translation>
    </message>
    <message>
        <source>griechische Schrift</source>
        <translation>écriture grecque</translation>
    </message>
    <message>
        <source>kyrillische Schrift</source>
        <translation>écriture cyrillique</translation>
    </message>
    <message>
        <source>chinesische Schrift</source>
        <translation>écriture chinoise</translation>
    </message>
    <message>
        <source>koreanische Schrift</source>
        <translation>écriture coréenne</translation>
    </message>
    <message>
        <source>japanische Schrift</source>
        <translation>écriture japonaise</translation>
    </message>
    <message>
        <source>Unicode-Schrift Nr. %1</source>
        <translation>écriture Unicode n° %1</translation>
    </message>
    <message>
        <source>%1 („%2“): Schriftart %3 fehlt, Paket %4</source>
        <translation>%1 (« %2 ») : police %3 absente, paquet %4</translation>
    </message>
    <message>
        <source>Für einige Zeichen ist keine Schriftart installiert; sie würden als Kästchen gedruckt. %1. Bitte installieren Sie die genannten Pakete.</source>
        <translation>Aucune police n&apos;est installée pour certains caractères ; ils seraient imprimés sous forme de carrés. %1. Veuillez installer les paquets indiqués.</translation>
    </message>
</context>
<context>
    <name>Speichern</name>
    <message>
        <source>Die Datei %1 kann nicht gespeichert werden: %2. Eine vorhandene Datei bleibt unverändert.</source>
        <translation>Le fichier %1 ne peut pas être enregistré : %2. Un fichier existant reste inchangé.</translation>
    </message>
</context>
<context>
    <name>SuchDruck</name>
    <message>
        <source>Suchergebnis</source>
        <translation>Résultat de la recherche</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>Imprimer le résultat de la recherche</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Kältemittel: %1</source>
        <translation>Fluide frigorigène : %1</translation>
    </message>
    <message>
        <source>Lufteintritt: %1</source>
        <translation>Entrée d&apos;air : %1</translation>
    </message>
    <message>
        <source>Kälteleistung: %1</source>
        <translation>Puissance frigorifique : %1</translation>
    </message>
    <message>
        <source>Aggregate</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Verdichter</source>
        <translation>Compresseurs</translation>
    </message>
    <message>
        <source>Einheiten: %1</source>
        <translation>Unités : %1</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Date : %1</translation>
    </message>
</context>
<context>
    <name>TDataModule1</name>
    <message>
        <source>Die Tabelle %1 sollte geöffnet werden, während die Starttabellen noch gelesen wurden: ein Fehler des Programms. Bitte starten Sie das Programm neu.</source>
        <translation>La table %1 devait être ouverte pendant que les tables de démarrage étaient encore en cours de lecture : erreur du programme. Veuillez redémarrer le programme.</translation>
    </message>
</context>
<context>
    <name>TFrmCopyright2</name>
    <message>
        <source>Ostrel - Auswahlprogramm</source>
        <translation>Ostrel - Programme de sélection</translation>
    </message>
    <message>
        <source>%1  ·  Copyright © Ostrel. Alle Rechte vorbehalten.</source>
        <translation>%1  ·  Copyright © Ostrel. Tous droits réservés.</translation>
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
        <translation>Un instant, s&apos;il vous plaît : préparation des bases de données.</translation>
    </message>
    <message>
        <source>Dies dauert ein wenig.</source>
        <translation>Cela peut prendre un moment.</translation>
    </message>
</context>
<context>
    <name>TFrmEinheiten</name>
    <message>
        <source>Einheiten</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Antriebsleistung:</source>
        <translation>Puissance d&apos;entraînement :</translation>
    </message>
    <message>
        <source>Temperatur:</source>
        <translation>Température :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Wählen Sie die Einheiten, in denen gerechnet werden soll !!</source>
        <translation>Choisissez les unités à utiliser pour les calculs !!</translation>
    </message>
    <message>
        <source>Kälteleistung:</source>
        <translation>Puissance frigorifique :</translation>
    </message>
    <message>
        <source>Die gewählten Einheiten gelten bis zum Ende dieser Sitzung.</source>
        <translation>Les unités choisies s&apos;appliquent jusqu&apos;à la fin de cette session.</translation>
    </message>
</context>
<context>
    <name>TFrmHinweis</name>
    <message>
        <source>Hinweis</source>
        <translation>Remarques</translation>
    </message>
</context>
<context>
    <name>TFrmHinweise</name>
    <message>
        <source>Hinweise</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Einsatzgrenze beachten ! (t0, tc, toh)</source>
        <translation>Attention à la limite d&apos;utilisation ! (t0, tc, toh)</translation>
    </message>
    <message>
        <source>t0: Einsatzgrenze beachten !    t0 zu klein</source>
        <translation>t0 : attention à la limite d&apos;utilisation !    t0 trop basse</translation>
    </message>
    <message>
        <source>tc: Einsatzgrenze beachten !    tc zu klein</source>
        <translation>tc : attention à la limite d&apos;utilisation !    tc trop basse</translation>
    </message>
    <message>
        <source>Drehzahl: Einsatzgrenze beachten !    n zu klein </source>
        <translation>Vitesse : attention à la limite d&apos;utilisation !    n trop basse </translation>
    </message>
    <message>
        <source>Spitzendrehzahlbereich 3000 ... 3500 1/min z.B. bei</source>
        <translation>Plage de vitesse de pointe 3000 ... 3500 1/min, p. ex. lors de</translation>
    </message>
    <message>
        <source>Siehe Technische Daten.</source>
        <translation>Voir les données techniques.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>max. Überhitzung 10K !</source>
        <translation>Surchauffe max. 10K !</translation>
    </message>
    <message>
        <source>Zusatzkühlung erforderlich</source>
        <translation>Refroidissement additionnel nécessaire</translation>
    </message>
    <message>
        <source>Reduzierte Sauggastemp. und/oder Zusatzkühlung nötig.</source>
        <translation>Temp. des gaz aspirés réduite et/ou refroidissement additionnel nécessaire.</translation>
    </message>
    <message>
        <source>t0: Einsatzgrenze beachten !    t0 zu groß</source>
        <translation>t0 : attention à la limite d&apos;utilisation !    t0 trop élevée</translation>
    </message>
    <message>
        <source>tc: Einsatzgrenze beachten !    tc zu groß</source>
        <translation>tc : attention à la limite d&apos;utilisation !    tc trop élevée</translation>
    </message>
    <message>
        <source>Drehzahl: Einsatzgrenze beachten !  n zu groß</source>
        <translation>Vitesse : attention à la limite d&apos;utilisation !  n trop élevée</translation>
    </message>
    <message>
        <source>Schaltvorgängen, Bergabfahrten im Schubbetrieb usw.</source>
        <translation>changements de vitesse, descentes en frein moteur, etc.</translation>
    </message>
    <message>
        <source>Maximale Leistungsaufnahme überschritten !</source>
        <translation>Puissance absorbée maximale dépassée !</translation>
    </message>
</context>
<context>
    <name>TFrmKunde</name>
    <message>
        <source>PDF erstellen</source>
        <translation>Créer un PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Absender-Adresse</source>
        <translation>Adresse de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>Empfänger-Adresse</source>
        <translation>Adresse du destinataire</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Zuständig</source>
        <translation>Responsable</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Leistungsdaten</source>
        <translation>Données de performance</translation>
    </message>
    <message>
        <source>Technische Daten</source>
        <translation>Données techniques</translation>
    </message>
    <message>
        <source>Einsatzgrenzen</source>
        <translation>Limites d&apos;utilisation</translation>
    </message>
    <message>
        <source>Lieferumfang</source>
        <translation>Étendue de la fourniture</translation>
    </message>
    <message>
        <source>Zubehör</source>
        <translation>Accessoires</translation>
    </message>
    <message>
        <source>Maße und Anschlüsse</source>
        <translation>Dimensions et raccords</translation>
    </message>
    <message>
        <source>Produktfoto</source>
        <translation>Photo du produit</translation>
    </message>
    <message>
        <source>Tabelle Leistungsdaten</source>
        <translation>Tableau des performances</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Drucker</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Kundenadresse</source>
        <translation>Adresse du client</translation>
    </message>
    <message>
        <source>Diese Dateien im Ordner %1 konnten nicht gespeichert werden: %2</source>
        <translation>Ces fichiers du dossier %1 n&apos;ont pas pu être enregistrés : %2</translation>
    </message>
    <message>
        <source>Datenblatt</source>
        <translation>Fiche technique</translation>
    </message>
    <message>
        <source>Das Datenblatt kann nicht gedruckt werden: %1</source>
        <translation>La fiche technique ne peut pas être imprimée : %1</translation>
    </message>
    <message>
        <source>Kompakt</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Die Abschnitte folgen ohne Seitenwechsel aufeinander</source>
        <translation>Les sections se suivent sans saut de page</translation>
    </message>
</context>
<context>
    <name>TFrmMenue</name>
    <message>
        <source>Suche nach Leistung / Typ</source>
        <translation>Recherche par puissance / type</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichter</source>
        <translation>Compresseurs hermétiques accessibles</translation>
    </message>
    <message>
        <source>einstufig</source>
        <translation>mono-étagés</translation>
    </message>
    <message>
        <source>zweistufig</source>
        <translation>bi-étagés</translation>
    </message>
    <message>
        <source>8/4polig (zwei Drehzahlen)</source>
        <translation>8/4 pôles (deux vitesses)</translation>
    </message>
    <message>
        <source>Duplex Verdichter</source>
        <translation>Compresseurs duplex</translation>
    </message>
    <message>
        <source>CO2 subkritisch</source>
        <translation>CO2 sous-critique</translation>
    </message>
    <message>
        <source>R410A</source>
        <translation>R410A</translation>
    </message>
    <message>
        <source>Offene Motorverdichter CW</source>
        <translation>Motocompresseurs ouverts CW</translation>
    </message>
    <message>
        <source>Offene Verdichter J</source>
        <translation>Compresseurs ouverts J</translation>
    </message>
    <message>
        <source>NH3-Verdichter</source>
        <translation>Compresseurs NH3</translation>
    </message>
    <message>
        <source>Fahrzeugverdichter W</source>
        <translation>Compresseurs pour véhicules W</translation>
    </message>
    <message>
        <source>Bus- und Bahnklimatisierung</source>
        <translation>Climatisation des bus et des trains</translation>
    </message>
    <message>
        <source>   und andere Anwendungen</source>
        <translation>   et autres applications</translation>
    </message>
    <message>
        <source>Aktuelle Typen</source>
        <translation>Types actuels</translation>
    </message>
    <message>
        <source>Hubvolumen bei 50 Hz (1450 1/min) m3/h</source>
        <translation>Volume balayé à 50 Hz (1450 1/min) m3/h</translation>
    </message>
    <message>
        <source>Hubv 50Hz</source>
        <translation>Vol.bal. 50Hz</translation>
    </message>
    <message>
        <source>Motor KW/PS</source>
        <translation>Moteur kW/ch</translation>
    </message>
    <message>
        <source>Hubvolumen (1450 1/min) m3/h</source>
        <translation>Volume balayé (1450 1/min) m3/h</translation>
    </message>
    <message>
        <source>Hubv         </source>
        <translation>Vol.bal.         </translation>
    </message>
    <message>
        <source>LP/HP</source>
        <translation>LP/HP</translation>
    </message>
    <message>
        <source>Hubraum in ccm</source>
        <translation>Cylindrée en cm³</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Koreanisch</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Chinesisch</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Druckerauswahl</source>
        <translation>&amp;Choix de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Neu in dieser Version</source>
        <translation>Nouveautés de cette version</translation>
    </message>
    <message>
        <source>Ostrel im Internet</source>
        <translation>Ostrel sur Internet</translation>
    </message>
    <message>
        <source>Kontakt zu Ostrel</source>
        <translation>Contacter Ostrel</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Von diesen Produkten sind hier keine weiteren Dokumentationen</source>
        <translation>Aucune autre documentation sur ces produits ne figure</translation>
    </message>
    <message>
        <source>Auswahlprogramm</source>
        <translation>Programme de sélection</translation>
    </message>
    <message>
        <source>Leider sind zu diesem Artikel keine Daten vorhanden !!!</source>
        <translation>Désolé, aucune donnée n&apos;est disponible pour cet article !!!</translation>
    </message>
    <message>
        <source>Sauggasgekühlt QN</source>
        <translation>Refroidis par les gaz aspirés QN</translation>
    </message>
    <message>
        <source>Verdichtersätze mit Sammler</source>
        <translation>Centrales avec réservoir</translation>
    </message>
    <message>
        <source>Verflüssigungssätze luftgekühlt</source>
        <translation>Groupes de condensation à air</translation>
    </message>
    <message>
        <source>Luftgekühlt QM</source>
        <translation>Refroidis par air QM</translation>
    </message>
    <message>
        <source>Verdichtersätze</source>
        <translation>Centrales</translation>
    </message>
    <message>
        <source>NH3-Verdichtersätze</source>
        <translation>Centrales NH3</translation>
    </message>
    <message>
        <source>Transportkühlung</source>
        <translation>Transport frigorifique</translation>
    </message>
    <message>
        <source>Vorgängertyp</source>
        <translation>Type précédent</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>aufgeführt. Im Bedarfsfall bitten wir um Anfrage.</source>
        <translation>ici. Si nécessaire, veuillez nous consulter.</translation>
    </message>
    <message>
        <source>Für diese Adresse ist kein Programm eingerichtet, das sie öffnet.</source>
        <translation>Aucun programme n&apos;est configuré pour ouvrir cette adresse.</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht angelegt werden: %2.</source>
        <translation>Le dossier %1 ne peut pas être créé : %2.</translation>
    </message>
    <message>
        <source>an seiner Stelle steht eine Datei</source>
        <translation>un fichier se trouve à sa place</translation>
    </message>
    <message>
        <source>Das Programm arbeitet ohne seinen Einstellungsordner: die Einheiten, die Sprache und die Angaben des Datenblatts gelten nur bis zum Ende dieser Sitzung. Bitte legen Sie den Ordner an oder geben Sie ihn zum Schreiben frei.</source>
        <translation>Le programme fonctionne sans son dossier de paramètres : les unités, la langue et les données de la fiche technique ne s&apos;appliquent que jusqu&apos;à la fin de cette session. Veuillez créer le dossier ou l&apos;autoriser en écriture.</translation>
    </message>
</context>
<context>
    <name>TFrmPakreg</name>
    <message>
        <source>Bitte installieren Sie das Programm neu.</source>
        <translation>Veuillez réinstaller le programme.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite wurde nicht gefunden: %1</source>
        <translation>Le moteur de base de données SQLite est introuvable : %1</translation>
    </message>
    <message>
        <source>Bitte installieren Sie das Paket %1.</source>
        <translation>Veuillez installer le paquet %1.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite %1 ist zu alt: das Programm benötigt %2 oder neuer.</source>
        <translation>Le moteur de base de données SQLite %1 est trop ancien : le programme nécessite la version %2 ou une version ultérieure.</translation>
    </message>
    <message>
        <source>Bitte aktualisieren Sie das Paket %1.</source>
        <translation>Veuillez mettre à jour le paquet %1.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite %1 ist vorhanden (das Programm benötigt %2 oder neuer).</source>
        <translation>Le moteur de base de données SQLite %1 est présent (le programme nécessite la version %2 ou une version ultérieure).</translation>
    </message>
    <message>
        <source>Der Ordner %1 fehlt.</source>
        <translation>Le dossier %1 est absent.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es keine Tabellendateien (*.cds).</source>
        <translation>Le dossier %1 ne contient aucun fichier de table (*.cds).</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 kann nicht geöffnet werden: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier de table %1 : %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Tabellendatei: %2</source>
        <translation>Le fichier %1 n&apos;est pas un fichier de table : %2</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 ist beschädigt: %2</source>
        <translation>Le fichier de table %1 est endommagé : %2</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 enthält die Tabelle %2 nicht.</source>
        <translation>Le fichier de table %1 ne contient pas la table %2.</translation>
    </message>
    <message>
        <source>Fehlerfrei gelesen: %1 von %2 Tabellendateien im Ordner %3.</source>
        <translation>Fichiers de table lus sans erreur : %1 sur %2 dans le dossier %3.</translation>
    </message>
    <message>
        <source>Tabellendateien gelesen: %1 im Ordner %2.</source>
        <translation>Fichiers de table lus : %1 dans le dossier %2.</translation>
    </message>
    <message>
        <source>Das Programm kann seine Tabellen lesen; es muss nichts registriert werden.</source>
        <translation>Le programme peut lire ses tables ; aucun enregistrement n&apos;est nécessaire.</translation>
    </message>
    <message>
        <source>Datenbank-Laufzeit</source>
        <translation>Moteur de base de données</translation>
    </message>
    <message>
        <source>Sobald Sie auf den Knopf klicken, wird geprüft, ob die Datenbank-Laufzeit (SQLite) vorhanden ist und alle Tabellendateien des Programms lesen kann.</source>
        <translation>Dès que vous cliquez sur le bouton, l&apos;outil vérifie que le moteur de base de données (SQLite) est présent et peut lire tous les fichiers de table du programme.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 fehlt.</source>
        <translation>Le fichier de table %1 est absent.</translation>
    </message>
    <message>
        <source>An der Stelle der Tabellendatei %1 steht keine Datei.</source>
        <translation>À l&apos;emplacement du fichier de table %1 se trouve autre chose qu&apos;un fichier.</translation>
    </message>
    <message>
        <source>Der Tabellendatei %1 fehlen Felder, die das Programm liest: %2 (sie enthält wohl eine andere Tabelle).</source>
        <translation>Il manque au fichier de table %1 des champs que le programme lit : %2 (il contient probablement une autre table).</translation>
    </message>
    <message>
        <source>Ein Austausch der Tabellen ist nicht abgeschlossen (%1): der nächste Start des Programms stellt die vorigen Tabellen wieder her. Bleibt diese Meldung danach, bauen Sie die Tabellen mit „selkon-cli --prog %2 rebuild --force“ neu auf.</source>
        <translation>Un remplacement des tables n&apos;est pas terminé (%1) : le prochain démarrage du programme rétablit les tables précédentes. Si ce message subsiste ensuite, reconstruisez les tables avec « selkon-cli --prog %2 rebuild --force ».</translation>
    </message>
    <message>
        <source>Das Journal %1 ist beschädigt: das Programm öffnet seine Tabellen nicht. Bauen Sie alle Tabellen mit „selkon-cli --prog %2 rebuild --force“ aus den Exporten neu auf (das beschädigte Journal wird beiseitegelegt) oder installieren Sie das Programm neu.</source>
        <translation>Le journal %1 est endommagé : le programme n&apos;ouvre pas ses tables. Reconstruisez toutes les tables à partir des exports avec « selkon-cli --prog %2 rebuild --force » (le journal endommagé est mis de côté) ou réinstallez le programme.</translation>
    </message>
</context>
<context>
    <name>TFrmSplash</name>
    <message>
        <source>Ostrel - Auswahlprogramm</source>
        <translation>Ostrel - Programme de sélection</translation>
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
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Verdichter</source>
        <translation>Compresseurs</translation>
    </message>
    <message>
        <source>Aggregate</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>einstufig</source>
        <translation>mono-étagés</translation>
    </message>
    <message>
        <source>zweistufig</source>
        <translation>bi-étagés</translation>
    </message>
    <message>
        <source>Fahrzeugverdichter</source>
        <translation>Compresseurs pour véhicules</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichter</source>
        <translation>Compresseurs hermétiques accessibles</translation>
    </message>
    <message>
        <source>Offene Verdichter</source>
        <translation>Compresseurs ouverts</translation>
    </message>
    <message>
        <source>mit Sammler</source>
        <translation>avec réservoir</translation>
    </message>
    <message>
        <source>Verdampfungstemperatur:</source>
        <translation>Température d&apos;évaporation :</translation>
    </message>
    <message>
        <source>Lufteintrittstemperatur:</source>
        <translation>Température d&apos;entrée d&apos;air :</translation>
    </message>
    <message>
        <source>Sauggastemperatur:</source>
        <translation>Température des gaz aspirés :</translation>
    </message>
    <message>
        <source>Frequenz:</source>
        <translation>Fréquence :</translation>
    </message>
    <message>
        <source>Drehzahl:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Leistungsdaten bitte anfragen.</source>
        <translation>Veuillez nous demander les données de performance.</translation>
    </message>
    <message>
        <source>Suche starten</source>
        <translation>Lancer la recherche</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>Imprimer le résultat de la recherche</translation>
    </message>
    <message>
        <source>Suchkriterien</source>
        <translation>Critères de recherche</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Keine Produkte erfüllen diese Suchkriterien.</source>
        <translation>Aucun produit ne répond à ces critères de recherche.</translation>
    </message>
    <message>
        <source>%1 Treffer: die Liste zeigt die %2, deren Kälteleistung der gewünschten am nächsten liegt.</source>
        <translation>%1 résultats : la liste montre les %2 dont la puissance frigorifique est la plus proche de celle demandée.</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>Suchergebnis</source>
        <translation>Résultat de la recherche</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Als CSV speichern...</source>
        <translation>Enregistrer en CSV...</translation>
    </message>
    <message>
        <source>sauggasgekühlt</source>
        <translation>refroidis par les gaz aspirés</translation>
    </message>
    <message>
        <source>luftgekühlt</source>
        <translation>refroidis par air</translation>
    </message>
    <message>
        <source>8/4-polig sauggasgekühlt</source>
        <translation>8/4 pôles refroidis par les gaz aspirés</translation>
    </message>
    <message>
        <source>zweistufig sauggasgekühlt</source>
        <translation>bi-étagés refroidis par les gaz aspirés</translation>
    </message>
    <message>
        <source>Duplex sauggasgekühlt</source>
        <translation>Duplex refroidis par les gaz aspirés</translation>
    </message>
    <message>
        <source>Duplex luftgekühlt</source>
        <translation>Duplex refroidis par air</translation>
    </message>
    <message>
        <source>Verdichtersätze</source>
        <translation>Centrales</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichtersätze</source>
        <translation>Centrales à compresseurs hermétiques accessibles</translation>
    </message>
    <message>
        <source>Halbhermetische Verflüssigungssätze</source>
        <translation>Groupes de condensation hermétiques accessibles</translation>
    </message>
    <message>
        <source>Offene Verdichtersätze</source>
        <translation>Centrales à compresseurs ouverts</translation>
    </message>
    <message>
        <source>Kältemittel:</source>
        <translation>Fluide frigorigène :</translation>
    </message>
    <message>
        <source>Kälteleistung:</source>
        <translation>Puissance frigorifique :</translation>
    </message>
    <message>
        <source>Verflüssigungstemperatur:</source>
        <translation>Température de condensation :</translation>
    </message>
    <message>
        <source>Unterkühlung:</source>
        <translation>Sous-refroidissement :</translation>
    </message>
    <message>
        <source>Gewünschte Kälteleistung eingeben</source>
        <translation>Saisir la puissance frigorifique souhaitée</translation>
    </message>
    <message>
        <source>Für Verflüssigungstemperaturen unterhalb 20 °C</source>
        <translation>Pour des températures de condensation inférieures à 20 °C</translation>
    </message>
    <message>
        <source>Kälteleistung zu groß</source>
        <translation>Puissance frigorifique trop élevée</translation>
    </message>
    <message>
        <source>Kein größerer Verdichter verfügbar</source>
        <translation>Aucun compresseur plus grand disponible</translation>
    </message>
    <message>
        <source>Return oder Doppelklick für nähere Informationen</source>
        <translation>Entrée ou double-clic pour plus d&apos;informations</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>TFrmTechnik</name>
    <message>
        <source>Artikel %1 (%2) hat für kein Kältemittel Leistungsdaten</source>
        <translation>L&apos;article %1 (%2) n&apos;a de données de puissance pour aucun fluide frigorigène</translation>
    </message>
    <message>
        <source>Artikel %1 (%2): kein Kältemittel gewählt</source>
        <translation>Article %1 (%2) : aucun fluide frigorigène choisi</translation>
    </message>
    <message>
        <source>Artikel %1 (%2) hat keine Leistungsdaten für %3</source>
        <translation>L&apos;article %1 (%2) n&apos;a pas de données de puissance pour %3</translation>
    </message>
    <message>
        <source>%1 — Unterkühlung %2 bei tc %3 lässt sich nicht berechnen</source>
        <translation>%1 — le sous-refroidissement %2 à tc %3 ne peut pas être calculé</translation>
    </message>
    <message>
        <source>%1 — der Betriebspunkt t0 %2, tc %3 lässt sich nicht berechnen</source>
        <translation>%1 — le point de fonctionnement t0 %2, tc %3 ne peut pas être calculé</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige Zahl.</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre valide.</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>Imprimer le résultat de la recherche</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Alternativer Verdichter</source>
        <translation>Autre compresseur</translation>
    </message>
    <message>
        <source>Diese Seite einklinken</source>
        <translation>Ancrer cette page</translation>
    </message>
    <message>
        <source>Techn. Daten</source>
        <translation>Données techn.</translation>
    </message>
    <message>
        <source>Lieferumfang</source>
        <translation>Étendue de la fourniture</translation>
    </message>
    <message>
        <source>Zubehör</source>
        <translation>Accessoires</translation>
    </message>
    <message>
        <source>Einsatzgrenzen</source>
        <translation>Limites d&apos;utilisation</translation>
    </message>
    <message>
        <source>Ausschreibungstexte</source>
        <translation>Textes de prescription</translation>
    </message>
    <message>
        <source>Kältemittel</source>
        <translation>Fluide frigorigène</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Frequenz Verdichter 2</source>
        <translation>Fréquence compresseur 2</translation>
    </message>
    <message>
        <source>Drehzahl</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Verdampfungstemperatur</source>
        <translation>Température d&apos;évaporation</translation>
    </message>
    <message>
        <source>Verflüssigungstemperatur</source>
        <translation>Température de condensation</translation>
    </message>
    <message>
        <source>Lufteintrittstemperatur</source>
        <translation>Température d&apos;entrée d&apos;air</translation>
    </message>
    <message>
        <source>Unterkühlung</source>
        <translation>Sous-refroidissement</translation>
    </message>
    <message>
        <source>Sauggastemperatur</source>
        <translation>Température des gaz aspirés</translation>
    </message>
    <message>
        <source>Überhitzung (Verdampfer)</source>
        <translation>Surchauffe (évaporateur)</translation>
    </message>
    <message>
        <source>Frequenz Verdichter 1</source>
        <translation>Fréquence compresseur 1</translation>
    </message>
    <message>
        <source>Verdichterkälteleistung</source>
        <translation>Puissance frigorifique du compresseur</translation>
    </message>
    <message>
        <source>Verdampferkälteleistung</source>
        <translation>Puissance frigorifique de l&apos;évaporateur</translation>
    </message>
    <message>
        <source>Leistungsaufnahme</source>
        <translation>Puissance absorbée</translation>
    </message>
    <message>
        <source>Stromaufnahme</source>
        <translation>Intensité absorbée</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Couple</translation>
    </message>
    <message>
        <source>Kälteleistungszahl (COP)</source>
        <translation>Coefficient de performance (COP)</translation>
    </message>
    <message>
        <source>Verflüssigungsleistung</source>
        <translation>Puissance de condensation</translation>
    </message>
    <message>
        <source>Massenstrom</source>
        <translation>Débit massique</translation>
    </message>
    <message>
        <source>Temperatur am Zwischenkühleraustritt</source>
        <translation>Température en sortie du refroidisseur intermédiaire</translation>
    </message>
    <message>
        <source>Antriebsleistung</source>
        <translation>Puissance d&apos;entraînement</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>Technische Daten</source>
        <translation>Données techniques</translation>
    </message>
    <message>
        <source>Temperatur des unterkühlten Kältemittels am Zwischenkühleraustritt bezogen auf Null Kelvin Unterkühlung am Zwischenkühlereingang</source>
        <translation>Température du fluide frigorigène sous-refroidi à la sortie du refroidisseur intermédiaire, rapportée à un sous-refroidissement de zéro kelvin à l&apos;entrée du refroidisseur intermédiaire</translation>
    </message>
    <message>
        <source>Maße und Anschlüsse</source>
        <translation>Dimensions et raccordements</translation>
    </message>
    <message>
        <source>Produktfoto</source>
        <translation>Photo du produit</translation>
    </message>
    <message>
        <source>Tabelle Leistungsdaten</source>
        <translation>Tableau des performances</translation>
    </message>
    <message>
        <source>Leistungsdaten</source>
        <translation>Données de performance</translation>
    </message>
    <message>
        <source>Änderungen vorbehalten.</source>
        <translation>Sous réserve de modifications.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Alternativ-Verdichter</source>
        <translation>Compresseur alternatif</translation>
    </message>
    <message>
        <source>Alternativ-Verdichter schließen</source>
        <translation>Fermer le compresseur alternatif</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Zurück zur Suche</source>
        <translation>Retour à la recherche</translation>
    </message>
    <message>
        <source>bei folgendem Betriebspunkt:</source>
        <translation>au point de fonctionnement suivant :</translation>
    </message>
    <message>
        <source>Fabrikat:  OSTREL</source>
        <translation>Marque :  OSTREL</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation>Remarques :</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>Le dossier « %1 » ne peut pas être créé.</translation>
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
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Abbildung ähnlich</source>
        <translation>Illustration non contractuelle</translation>
    </message>
    <message>
        <source>Zu Word</source>
        <translation>Vers Word</translation>
    </message>
    <message>
        <source>Referenzbedingungen</source>
        <translation>Conditions de référence</translation>
    </message>
    <message>
        <source>für ASERCOM-Zertifizierung</source>
        <translation>pour la certification ASERCOM</translation>
    </message>
    <message>
        <source>Der Ausschreibungstext ist in der Datei
%1
gespeichert. Kein Programm hat sie geöffnet: öffnen Sie sie mit Ihrer Textverarbeitung.</source>
        <translation>Le texte d&apos;appel d&apos;offres a été enregistré dans le fichier
%1
Aucun programme ne l&apos;a ouvert : ouvrez-le avec votre traitement de texte.</translation>
    </message>
    <message>
        <source>Das Bild kann nicht in die Datei „%1“ geschrieben werden: %2</source>
        <translation>L&apos;image ne peut pas être écrite dans le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>&amp;Umschaltung Polpaarzahl 4</source>
        <translation>&amp;Commutation du nombre de pôles 4</translation>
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
        <translation>Pas</translation>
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
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Klicken Sie einen Eintrag an, um die Daten oben zu übernehmen</source>
        <translation>Cliquez sur une valeur pour reprendre ses données dans les champs ci-dessus</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Als CSV speichern...</source>
        <translation>Enregistrer en CSV...</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>TFrmZertHinweis</name>
    <message>
        <source>Hinweis zur Zertifizierung</source>
        <translation>Remarque sur la certification</translation>
    </message>
</context>
<context>
    <name>TStoff</name>
    <message>
        <source>Taupunkt bei %1</source>
        <translation>point de rosée à %1</translation>
    </message>
    <message>
        <source>Siedepunkt bei %1</source>
        <translation>point de bulle à %1</translation>
    </message>
    <message>
        <source>Flüssigkeit bei %1</source>
        <translation>liquide à %1</translation>
    </message>
    <message>
        <source>Dampf bei %1 und %2</source>
        <translation>vapeur à %1 et %2</translation>
    </message>
    <message>
        <source>Zustand bei %1 und h = %2 kJ/kg</source>
        <translation>état à %1 et h = %2 kJ/kg</translation>
    </message>
    <message>
        <source>Dampf bei %1 und s = %2 kJ/(kg·K)</source>
        <translation>vapeur à %1 et s = %2 kJ/(kg·K)</translation>
    </message>
    <message>
        <source>%1: unbekanntes Kältemittel, es gibt keine Stoffdatei „%1.ref“</source>
        <translation>%1 : fluide frigorigène inconnu, il n&apos;existe pas de fichier « %1.ref »</translation>
    </message>
    <message>
        <source>%1: die Stoffdatei des Kältemittels ist unbrauchbar</source>
        <translation>%1 : le fichier du fluide frigorigène est inutilisable</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, der Ordner der Stoffdateien fehlt</source>
        <translation>%1 : %2 ne peut pas être calculé, le dossier des fichiers de fluides manque</translation>
    </message>
    <message>
        <source>%1: %2 ist kein Dampf, der Zustand liegt im Flüssigkeits- oder Nassdampfgebiet</source>
        <translation>%1 : %2 n&apos;est pas de la vapeur, l&apos;état est liquide ou diphasique</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, die Rechnung konvergiert nicht</source>
        <translation>%1 : %2 ne peut pas être calculé, le calcul ne converge pas</translation>
    </message>
    <message>
        <source>%1: %2 liegt über der kritischen Temperatur %3</source>
        <translation>%1 : %2 est au-dessus de la température critique %3</translation>
    </message>
    <message>
        <source>%1: %2 liegt unter der tiefsten Temperatur der Zustandsgleichung (%3)</source>
        <translation>%1 : %2 est en dessous de la plus basse température de l&apos;équation d&apos;état (%3)</translation>
    </message>
    <message>
        <source>%1: %2 liegt über dem kritischen Druck %3</source>
        <translation>%1 : %2 est au-dessus de la pression critique %3</translation>
    </message>
    <message>
        <source>%1: %2 liegt außerhalb des Bereichs der Zustandsgleichung</source>
        <translation>%1 : %2 est hors du domaine de l&apos;équation d&apos;état</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, die Stoffwertbibliothek ist nicht geladen</source>
        <translation>%1 : %2 ne peut pas être calculé, la bibliothèque des propriétés n&apos;est pas chargée</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen (Fehler %3 der Stoffwertbibliothek)</source>
        <translation>%1 : %2 ne peut pas être calculé (erreur %3 de la bibliothèque des propriétés)</translation>
    </message>
</context>
<context>
    <name>Tabellenwechsel</name>
    <message>
        <source>Die Tabellendateien in %1 wurden gerade ausgetauscht, als das Programm endete, und das Journal %2, das die vorigen wiederherstellen würde, ist nicht lesbar. Die Tabellen werden nicht geöffnet. Bauen Sie alle Tabellen mit „selkon-cli --prog %3 rebuild --force“ aus den Exporten in diesem Ordner neu auf (das beschädigte Journal wird beiseitegelegt) oder installieren Sie das Programm neu.</source>
        <translation>Les fichiers de table de %1 étaient en cours de remplacement lorsque le programme s&apos;est arrêté, et le journal %2 qui rétablirait les précédents est illisible. Les tables ne sont pas ouvertes. Reconstruisez toutes les tables à partir des exports de ce dossier avec « selkon-cli --prog %3 rebuild --force » (le journal endommagé est mis de côté) ou réinstallez le programme.</translation>
    </message>
</context>
<context>
    <name>Tabellenwerte</name>
    <message>
        <source>%1: das Feld %2 der Tabellen hat den Wert %3, den keine Messung ergeben kann (erlaubt ist höchstens %4 dem Betrag nach). Die Tabellen sind beschädigt: bitte bauen Sie sie aus den Exporten neu auf.</source>
        <translation>%1 : le champ %2 des tables a la valeur %3, qu&apos;aucune mesure ne peut donner (au plus %4 en valeur absolue). Les tables sont endommagées : veuillez les reconstruire à partir des exports.</translation>
    </message>
</context>
</TS>
