<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="de">
<context>
    <name>Bericht</name>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>Não é possível gravar o ficheiro %1: %2</translation>
    </message>
    <message>
        <source>Das PDF kann nicht angelegt werden.</source>
        <translation>Não é possível criar o PDF.</translation>
    </message>
    <message>
        <source>Das PDF kann nicht abgeschlossen werden.</source>
        <translation>Não é possível concluir o PDF.</translation>
    </message>
</context>
<context>
    <name>Bild</name>
    <message>
        <source>Das Bild „%1“ kann nicht gelesen werden: %2. Es wird weggelassen; ersetzen Sie die Datei durch ein lesbares JPEG- oder PNG-Bild.</source>
        <translation>Não é possível ler a imagem «%1»: %2. É omitida; substitua o ficheiro por uma imagem JPEG ou PNG legível.</translation>
    </message>
    <message>
        <source>die Datei ist nicht vorhanden</source>
        <translation>o ficheiro não existe</translation>
    </message>
    <message>
        <source>die Datei ist leer</source>
        <translation>o ficheiro está vazio</translation>
    </message>
    <message>
        <source>die Datei ist kein Bild in einem bekannten Format</source>
        <translation>o ficheiro não é uma imagem num formato conhecido</translation>
    </message>
    <message>
        <source>die Datei kann nicht gelesen werden</source>
        <translation>não é possível ler o ficheiro</translation>
    </message>
    <message>
        <source>das Bild ist zu groß</source>
        <translation>a imagem é demasiado grande</translation>
    </message>
    <message>
        <source>die Bilddaten sind beschädigt oder unvollständig</source>
        <translation>os dados da imagem estão danificados ou incompletos</translation>
    </message>
</context>
<context>
    <name>Brief</name>
    <message>
        <source>%1 kann nicht gelesen werden: %2. Bitte prüfen Sie die Rechte der Datei.</source>
        <translation>Não é possível ler %1: %2. Verifique as permissões do ficheiro.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe) und wird nicht gelesen. Bitte löschen oder ersetzen Sie sie.</source>
        <translation>%1 não é um ficheiro normal (mas uma pasta, um dispositivo ou um pipe) e não é lido. Elimine-o ou substitua-o.</translation>
    </message>
    <message>
        <source>%1 ist größer als %2 MiB und wird nicht gelesen. Bitte kürzen Sie den Text.</source>
        <translation>%1 excede %2 MiB e não é lido. Encurte o texto.</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden: %2.</source>
        <translation>Não é possível ler %1: %2.</translation>
    </message>
</context>
<context>
    <name>Datenblatt</name>
    <message>
        <source>Keiner der gewählten Abschnitte kann gedruckt werden.</source>
        <translation>Nenhuma das secções selecionadas pode ser impressa.</translation>
    </message>
</context>
<context>
    <name>Hilfe</name>
    <message>
        <source>Hilfe</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 fehlt.</source>
        <translation>O arquivo de ajuda %1 não foi encontrado.</translation>
    </message>
</context>
<context>
    <name>Leistungsrechnung</name>
    <message>
        <source>%1: die %2 bei t0 = %3 °C, tc = %4 °C wäre %5 kW, mehr als ein Verdichter haben kann (%6 kW). Die Leistungsdaten sind beschädigt: bitte bauen Sie die Tabellen aus den Exporten neu auf.</source>
        <translation>%1: a %2 a t0 = %3 °C, tc = %4 °C seria de %5 kW, mais do que um compressor pode ter (%6 kW). Os dados de desempenho estão danificados: reconstrua as tabelas a partir das exportações.</translation>
    </message>
    <message>
        <source>Kälteleistung</source>
        <translation>capacidade frigorífica</translation>
    </message>
    <message>
        <source>Leistungsaufnahme</source>
        <translation>potência absorvida</translation>
    </message>
</context>
<context>
    <name>Rtf</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden: %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist kein RTF-Text und kann nicht angezeigt werden. Ersetzen Sie sie durch die Datei der Installation.</source>
        <translation>O ficheiro «%1» não é um texto RTF e não pode ser apresentado. Substitua-o pelo ficheiro da instalação.</translation>
    </message>
</context>
<context>
    <name>Schriftpruefung</name>
    <message>
        <source>lateinische Schrift</source>
        <translation>escrita latina</translation>
    </message>
    <message>
        <source>griechische Schrift</source>
        <translation>escrita grega</translation>
    </message>
    <message>
        <source>kyrillische Schrift</source>
        <translation>escrita cirílica</translation>
    </message>
    <message>
        <source>chinesische Schrift</source>
        <translation>escrita chinesa</translation>
    </message>
    <message>
        <source>koreanische Schrift</source>
        <translation>escrita coreana</translation>
    </message>
    <message>
        <source>japanische Schrift</source>
        <translation>escrita japonesa</translation>
    </message>
    <message>
        <source>Unicode-Schrift Nr. %1</source>
        <translation>escrita Unicode n.º %1</translation>
    </message>
    <message>
        <source>%1 („%2“): Schriftart %3 fehlt, Paket %4</source>
        <translation>%1 («%2»): falta o tipo de letra %3, pacote %4</translation>
    </message>
    <message>
        <source>Für einige Zeichen ist keine Schriftart installiert; sie würden als Kästchen gedruckt. %1. Bitte installieren Sie die genannten Pakete.</source>
        <translation>Não está instalado nenhum tipo de letra para alguns caracteres; seriam impressos como quadrados. %1. Instale os pacotes indicados.</translation>
    </message>
</context>
<context>
    <name>Speichern</name>
    <message>
        <source>Die Datei %1 kann nicht gespeichert werden: %2. Eine vorhandene Datei bleibt unverändert.</source>
        <translation>Não é possível guardar o ficheiro %1: %2. Um ficheiro existente permanece inalterado.</translation>
    </message>
</context>
<context>
    <name>SuchDruck</name>
    <message>
        <source>Suchergebnis</source>
        <translation>Resultado da pesquisa</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>Imprimir resultado da pesquisa</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Ficheiros PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Kältemittel: %1</source>
        <translation>Refrigerante: %1</translation>
    </message>
    <message>
        <source>Lufteintritt: %1</source>
        <translation>Entrada de ar: %1</translation>
    </message>
    <message>
        <source>Kälteleistung: %1</source>
        <translation>Capacidade frigorífica: %1</translation>
    </message>
    <message>
        <source>Aggregate</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Verdichter</source>
        <translation>Compressores</translation>
    </message>
    <message>
        <source>Einheiten: %1</source>
        <translation>Unidades: %1</translation>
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
        <translation>A tabela %1 ia ser aberta enquanto as tabelas de arranque ainda estavam a ser lidas: um erro do programa. Inicie o programa novamente.</translation>
    </message>
</context>
<context>
    <name>TFrmCopyright2</name>
    <message>
        <source>Ostrel - Auswahlprogramm</source>
        <translation>Ostrel - Programa de seleção</translation>
    </message>
    <message>
        <source>%1  ·  Copyright © Ostrel. Alle Rechte vorbehalten.</source>
        <translation>%1  ·  Copyright © Ostrel. Todos os direitos reservados.</translation>
    </message>
</context>
<context>
    <name>TFrmDBInfo</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Moment bitte, die Datenbanken werden vorbereitet.</source>
        <translation>Um momento, por favor: os bancos de dados estão sendo preparados.</translation>
    </message>
    <message>
        <source>Dies dauert ein wenig.</source>
        <translation>Isso pode levar algum tempo.</translation>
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
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Antriebsleistung:</source>
        <translation>Potência de acionamento:</translation>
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
        <translation>Selecione as unidades a serem usadas nos cálculos !!</translation>
    </message>
    <message>
        <source>Kälteleistung:</source>
        <translation>Capacidade frigorífica:</translation>
    </message>
    <message>
        <source>Die gewählten Einheiten gelten bis zum Ende dieser Sitzung.</source>
        <translation>As unidades escolhidas aplicam-se até ao fim desta sessão.</translation>
    </message>
</context>
<context>
    <name>TFrmHinweis</name>
    <message>
        <source>Hinweis</source>
        <translation>Observações</translation>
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
        <translation>Observe o limite de aplicação ! (t0, tc, toh)</translation>
    </message>
    <message>
        <source>t0: Einsatzgrenze beachten !    t0 zu klein</source>
        <translation>t0: observe o limite de aplicação !    t0 baixa demais</translation>
    </message>
    <message>
        <source>tc: Einsatzgrenze beachten !    tc zu klein</source>
        <translation>tc: observe o limite de aplicação !    tc baixa demais</translation>
    </message>
    <message>
        <source>Drehzahl: Einsatzgrenze beachten !    n zu klein </source>
        <translation>Rotação: observe o limite de aplicação !    n baixa demais </translation>
    </message>
    <message>
        <source>Spitzendrehzahlbereich 3000 ... 3500 1/min z.B. bei</source>
        <translation>Faixa de rotação de pico 3000 ... 3500 1/min, p. ex. em</translation>
    </message>
    <message>
        <source>Siehe Technische Daten.</source>
        <translation>Veja os dados técnicos.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>max. Überhitzung 10K !</source>
        <translation>Superaquecimento máx. 10K !</translation>
    </message>
    <message>
        <source>Zusatzkühlung erforderlich</source>
        <translation>Resfriamento adicional necessário</translation>
    </message>
    <message>
        <source>Reduzierte Sauggastemp. und/oder Zusatzkühlung nötig.</source>
        <translation>Temp. do gás de sucção reduzida e/ou resfriamento adicional necessários.</translation>
    </message>
    <message>
        <source>t0: Einsatzgrenze beachten !    t0 zu groß</source>
        <translation>t0: observe o limite de aplicação !    t0 alta demais</translation>
    </message>
    <message>
        <source>tc: Einsatzgrenze beachten !    tc zu groß</source>
        <translation>tc: observe o limite de aplicação !    tc alta demais</translation>
    </message>
    <message>
        <source>Drehzahl: Einsatzgrenze beachten !  n zu groß</source>
        <translation>Rotação: observe o limite de aplicação !  n alta demais</translation>
    </message>
    <message>
        <source>Schaltvorgängen, Bergabfahrten im Schubbetrieb usw.</source>
        <translation>trocas de marcha, descidas com freio motor etc.</translation>
    </message>
    <message>
        <source>Maximale Leistungsaufnahme überschritten !</source>
        <translation>Potência absorvida máxima excedida !</translation>
    </message>
</context>
<context>
    <name>TFrmKunde</name>
    <message>
        <source>PDF erstellen</source>
        <translation>Criar PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Ficheiros PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Absender-Adresse</source>
        <translation>Endereço do remetente</translation>
    </message>
    <message>
        <source>Empfänger-Adresse</source>
        <translation>Endereço do destinatário</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Zuständig</source>
        <translation>Responsável</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Leistungsdaten</source>
        <translation>Dados de desempenho</translation>
    </message>
    <message>
        <source>Technische Daten</source>
        <translation>Dados técnicos</translation>
    </message>
    <message>
        <source>Einsatzgrenzen</source>
        <translation>Limites de aplicação</translation>
    </message>
    <message>
        <source>Lieferumfang</source>
        <translation>Escopo de fornecimento</translation>
    </message>
    <message>
        <source>Zubehör</source>
        <translation>Acessórios</translation>
    </message>
    <message>
        <source>Maße und Anschlüsse</source>
        <translation>Dimensões e ligações</translation>
    </message>
    <message>
        <source>Produktfoto</source>
        <translation>Foto do produto</translation>
    </message>
    <message>
        <source>Tabelle Leistungsdaten</source>
        <translation>Tabela de desempenho</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Drucker</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Kundenadresse</source>
        <translation>Endereço do cliente</translation>
    </message>
    <message>
        <source>Diese Dateien im Ordner %1 konnten nicht gespeichert werden: %2</source>
        <translation>Não foi possível guardar estes ficheiros na pasta %1: %2</translation>
    </message>
    <message>
        <source>Datenblatt</source>
        <translation>Folha de dados</translation>
    </message>
    <message>
        <source>Das Datenblatt kann nicht gedruckt werden: %1</source>
        <translation>Não é possível imprimir a folha de dados: %1</translation>
    </message>
    <message>
        <source>Kompakt</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>Die Abschnitte folgen ohne Seitenwechsel aufeinander</source>
        <translation>As secções seguem-se sem quebra de página</translation>
    </message>
</context>
<context>
    <name>TFrmMenue</name>
    <message>
        <source>Suche nach Leistung / Typ</source>
        <translation>Pesquisa por capacidade / tipo</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichter</source>
        <translation>Compressores semi-herméticos</translation>
    </message>
    <message>
        <source>einstufig</source>
        <translation>um estágio</translation>
    </message>
    <message>
        <source>zweistufig</source>
        <translation>dois estágios</translation>
    </message>
    <message>
        <source>8/4polig (zwei Drehzahlen)</source>
        <translation>8/4 polos (duas rotações)</translation>
    </message>
    <message>
        <source>Duplex Verdichter</source>
        <translation>Compressores duplex</translation>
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
        <translation>Motocompressores abertos CW</translation>
    </message>
    <message>
        <source>Offene Verdichter J</source>
        <translation>Compressores abertos J</translation>
    </message>
    <message>
        <source>NH3-Verdichter</source>
        <translation>Compressores NH3</translation>
    </message>
    <message>
        <source>Fahrzeugverdichter W</source>
        <translation>Compressores veiculares W</translation>
    </message>
    <message>
        <source>Bus- und Bahnklimatisierung</source>
        <translation>Climatização de ônibus e trens</translation>
    </message>
    <message>
        <source>   und andere Anwendungen</source>
        <translation>   e outras aplicações</translation>
    </message>
    <message>
        <source>Aktuelle Typen</source>
        <translation>Tipos atuais</translation>
    </message>
    <message>
        <source>Hubvolumen bei 50 Hz (1450 1/min) m3/h</source>
        <translation>Deslocamento volumétrico a 50 Hz (1450 1/min) m3/h</translation>
    </message>
    <message>
        <source>Hubv 50Hz</source>
        <translation>Desl. 50Hz</translation>
    </message>
    <message>
        <source>Motor KW/PS</source>
        <translation>Motor kW/cv</translation>
    </message>
    <message>
        <source>Hubvolumen (1450 1/min) m3/h</source>
        <translation>Deslocamento volumétrico (1450 1/min) m3/h</translation>
    </message>
    <message>
        <source>Hubv         </source>
        <translation>Desl.         </translation>
    </message>
    <message>
        <source>LP/HP</source>
        <translation>LP/HP</translation>
    </message>
    <message>
        <source>Hubraum in ccm</source>
        <translation>Cilindrada em cm³</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polonês</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Koreanisch</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Chinesisch</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Druckerauswahl</source>
        <translation>&amp;Seleção da impressora</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>Neu in dieser Version</source>
        <translation>Novidades desta versão</translation>
    </message>
    <message>
        <source>Ostrel im Internet</source>
        <translation>Ostrel na Internet</translation>
    </message>
    <message>
        <source>Kontakt zu Ostrel</source>
        <translation>Contato com a Ostrel</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Von diesen Produkten sind hier keine weiteren Dokumentationen</source>
        <translation>Não há outras documentações destes produtos</translation>
    </message>
    <message>
        <source>Auswahlprogramm</source>
        <translation>Programa de seleção</translation>
    </message>
    <message>
        <source>Leider sind zu diesem Artikel keine Daten vorhanden !!!</source>
        <translation>Infelizmente não há dados para este artigo !!!</translation>
    </message>
    <message>
        <source>Sauggasgekühlt QN</source>
        <translation>Resfriados pelo gás de sucção QN</translation>
    </message>
    <message>
        <source>Verdichtersätze mit Sammler</source>
        <translation>Conjuntos de compressores com reservatório</translation>
    </message>
    <message>
        <source>Verflüssigungssätze luftgekühlt</source>
        <translation>Unidades condensadoras a ar</translation>
    </message>
    <message>
        <source>Luftgekühlt QM</source>
        <translation>Resfriados a ar QM</translation>
    </message>
    <message>
        <source>Verdichtersätze</source>
        <translation>Conjuntos de compressores</translation>
    </message>
    <message>
        <source>NH3-Verdichtersätze</source>
        <translation>Conjuntos de compressores NH3</translation>
    </message>
    <message>
        <source>Transportkühlung</source>
        <translation>Transporte refrigerado</translation>
    </message>
    <message>
        <source>Vorgängertyp</source>
        <translation>Tipo antecessor</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>aufgeführt. Im Bedarfsfall bitten wir um Anfrage.</source>
        <translation>listadas aqui. Se necessário, entre em contato conosco.</translation>
    </message>
    <message>
        <source>Für diese Adresse ist kein Programm eingerichtet, das sie öffnet.</source>
        <translation>Não há nenhum programa configurado para abrir este endereço.</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht angelegt werden: %2.</source>
        <translation>Não é possível criar a pasta %1: %2.</translation>
    </message>
    <message>
        <source>an seiner Stelle steht eine Datei</source>
        <translation>no seu lugar existe um ficheiro</translation>
    </message>
    <message>
        <source>Das Programm arbeitet ohne seinen Einstellungsordner: die Einheiten, die Sprache und die Angaben des Datenblatts gelten nur bis zum Ende dieser Sitzung. Bitte legen Sie den Ordner an oder geben Sie ihn zum Schreiben frei.</source>
        <translation>O programa funciona sem a sua pasta de definições: as unidades, o idioma e os dados da folha de dados aplicam-se apenas até ao fim desta sessão. Crie a pasta ou permita a escrita nela.</translation>
    </message>
</context>
<context>
    <name>TFrmPakreg</name>
    <message>
        <source>Bitte installieren Sie das Programm neu.</source>
        <translation>Volte a instalar o programa.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite wurde nicht gefunden: %1</source>
        <translation>O motor de base de dados SQLite não foi encontrado: %1</translation>
    </message>
    <message>
        <source>Bitte installieren Sie das Paket %1.</source>
        <translation>Instale o pacote %1.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite %1 ist zu alt: das Programm benötigt %2 oder neuer.</source>
        <translation>O motor de base de dados SQLite %1 é demasiado antigo: o programa necessita da versão %2 ou posterior.</translation>
    </message>
    <message>
        <source>Bitte aktualisieren Sie das Paket %1.</source>
        <translation>Atualize o pacote %1.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite %1 ist vorhanden (das Programm benötigt %2 oder neuer).</source>
        <translation>O motor de base de dados SQLite %1 está presente (o programa necessita da versão %2 ou posterior).</translation>
    </message>
    <message>
        <source>Der Ordner %1 fehlt.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es keine Tabellendateien (*.cds).</source>
        <translation>A pasta %1 não contém ficheiros de tabelas (*.cds).</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 kann nicht geöffnet werden: %2</source>
        <translation>Não é possível abrir o ficheiro de tabela %1: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Tabellendatei: %2</source>
        <translation>O ficheiro %1 não é um ficheiro de tabela: %2</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 ist beschädigt: %2</source>
        <translation>O ficheiro de tabela %1 está danificado: %2</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 enthält die Tabelle %2 nicht.</source>
        <translation>O ficheiro de tabela %1 não contém a tabela %2.</translation>
    </message>
    <message>
        <source>Fehlerfrei gelesen: %1 von %2 Tabellendateien im Ordner %3.</source>
        <translation>Lidos sem erros: %1 de %2 ficheiros de tabelas na pasta %3.</translation>
    </message>
    <message>
        <source>Tabellendateien gelesen: %1 im Ordner %2.</source>
        <translation>Ficheiros de tabelas lidos: %1 na pasta %2.</translation>
    </message>
    <message>
        <source>Das Programm kann seine Tabellen lesen; es muss nichts registriert werden.</source>
        <translation>O programa consegue ler as suas tabelas; não é necessário registar nada.</translation>
    </message>
    <message>
        <source>Datenbank-Laufzeit</source>
        <translation>Motor de base de dados</translation>
    </message>
    <message>
        <source>Sobald Sie auf den Knopf klicken, wird geprüft, ob die Datenbank-Laufzeit (SQLite) vorhanden ist und alle Tabellendateien des Programms lesen kann.</source>
        <translation>Assim que clicar no botão, é verificado se o motor de base de dados (SQLite) está presente e consegue ler todos os ficheiros de tabelas do programa.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 fehlt.</source>
        <translation>Falta o ficheiro de tabela %1.</translation>
    </message>
    <message>
        <source>An der Stelle der Tabellendatei %1 steht keine Datei.</source>
        <translation>No lugar do ficheiro de tabela %1 existe algo que não é um ficheiro.</translation>
    </message>
    <message>
        <source>Der Tabellendatei %1 fehlen Felder, die das Programm liest: %2 (sie enthält wohl eine andere Tabelle).</source>
        <translation>Ao ficheiro de tabela %1 faltam campos que o programa lê: %2 (provavelmente contém outra tabela).</translation>
    </message>
    <message>
        <source>Ein Austausch der Tabellen ist nicht abgeschlossen (%1): der nächste Start des Programms stellt die vorigen Tabellen wieder her. Bleibt diese Meldung danach, bauen Sie die Tabellen mit „selkon-cli --prog %2 rebuild --force“ neu auf.</source>
        <translation>Uma substituição das tabelas não foi concluída (%1): o próximo arranque do programa repõe as tabelas anteriores. Se esta mensagem persistir depois, reconstrua as tabelas com «selkon-cli --prog %2 rebuild --force».</translation>
    </message>
    <message>
        <source>Das Journal %1 ist beschädigt: das Programm öffnet seine Tabellen nicht. Bauen Sie alle Tabellen mit „selkon-cli --prog %2 rebuild --force“ aus den Exporten neu auf (das beschädigte Journal wird beiseitegelegt) oder installieren Sie das Programm neu.</source>
        <translation>O diário %1 está danificado: o programa não abre as suas tabelas. Reconstrua todas as tabelas a partir das exportações com «selkon-cli --prog %2 rebuild --force» (o diário danificado é posto de parte) ou reinstale o programa.</translation>
    </message>
</context>
<context>
    <name>TFrmSplash</name>
    <message>
        <source>Ostrel - Auswahlprogramm</source>
        <translation>Ostrel - Programa de seleção</translation>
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
        <translation>Pesquisar:</translation>
    </message>
    <message>
        <source>Verdichter</source>
        <translation>Compressores</translation>
    </message>
    <message>
        <source>Aggregate</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>einstufig</source>
        <translation>um estágio</translation>
    </message>
    <message>
        <source>zweistufig</source>
        <translation>dois estágios</translation>
    </message>
    <message>
        <source>Fahrzeugverdichter</source>
        <translation>Compressores veiculares</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichter</source>
        <translation>Compressores semi-herméticos</translation>
    </message>
    <message>
        <source>Offene Verdichter</source>
        <translation>Compressores abertos</translation>
    </message>
    <message>
        <source>mit Sammler</source>
        <translation>com reservatório</translation>
    </message>
    <message>
        <source>Verdampfungstemperatur:</source>
        <translation>Temperatura de evaporação:</translation>
    </message>
    <message>
        <source>Lufteintrittstemperatur:</source>
        <translation>Temperatura de entrada do ar:</translation>
    </message>
    <message>
        <source>Sauggastemperatur:</source>
        <translation>Temperatura do gás de sucção:</translation>
    </message>
    <message>
        <source>Frequenz:</source>
        <translation>Frequência:</translation>
    </message>
    <message>
        <source>Drehzahl:</source>
        <translation>Rotação:</translation>
    </message>
    <message>
        <source>Leistungsdaten bitte anfragen.</source>
        <translation>Solicite os dados de desempenho.</translation>
    </message>
    <message>
        <source>Suche starten</source>
        <translation>Iniciar pesquisa</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>Imprimir resultado da pesquisa</translation>
    </message>
    <message>
        <source>Suchkriterien</source>
        <translation>Critérios de pesquisa</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Keine Produkte erfüllen diese Suchkriterien.</source>
        <translation>Nenhum produto satisfaz estes critérios de pesquisa.</translation>
    </message>
    <message>
        <source>%1 Treffer: die Liste zeigt die %2, deren Kälteleistung der gewünschten am nächsten liegt.</source>
        <translation>%1 resultados: a lista mostra os %2 cuja capacidade frigorífica é a mais próxima da pedida.</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>Suchergebnis</source>
        <translation>Resultado da pesquisa</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>Ficheiros CSV (*.csv)</translation>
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
        <translation>resfriados pelo gás de sucção</translation>
    </message>
    <message>
        <source>luftgekühlt</source>
        <translation>resfriados a ar</translation>
    </message>
    <message>
        <source>8/4-polig sauggasgekühlt</source>
        <translation>8/4 polos resfriados pelo gás de sucção</translation>
    </message>
    <message>
        <source>zweistufig sauggasgekühlt</source>
        <translation>dois estágios resfriados pelo gás de sucção</translation>
    </message>
    <message>
        <source>Duplex sauggasgekühlt</source>
        <translation>Duplex resfriados pelo gás de sucção</translation>
    </message>
    <message>
        <source>Duplex luftgekühlt</source>
        <translation>Duplex resfriados a ar</translation>
    </message>
    <message>
        <source>Verdichtersätze</source>
        <translation>Conjuntos de compressores</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichtersätze</source>
        <translation>Conjuntos de compressores semi-herméticos</translation>
    </message>
    <message>
        <source>Halbhermetische Verflüssigungssätze</source>
        <translation>Unidades condensadoras semi-herméticas</translation>
    </message>
    <message>
        <source>Offene Verdichtersätze</source>
        <translation>Conjuntos de compressores abertos</translation>
    </message>
    <message>
        <source>Kältemittel:</source>
        <translation>Refrigerante:</translation>
    </message>
    <message>
        <source>Kälteleistung:</source>
        <translation>Capacidade frigorífica:</translation>
    </message>
    <message>
        <source>Verflüssigungstemperatur:</source>
        <translation>Temperatura de condensação:</translation>
    </message>
    <message>
        <source>Unterkühlung:</source>
        <translation>Sub-resfriamento:</translation>
    </message>
    <message>
        <source>Gewünschte Kälteleistung eingeben</source>
        <translation>Informe a capacidade frigorífica desejada</translation>
    </message>
    <message>
        <source>Für Verflüssigungstemperaturen unterhalb 20 °C</source>
        <translation>Para temperaturas de condensação abaixo de 20 °C</translation>
    </message>
    <message>
        <source>Kälteleistung zu groß</source>
        <translation>Capacidade frigorífica muito alta</translation>
    </message>
    <message>
        <source>Kein größerer Verdichter verfügbar</source>
        <translation>Nenhum compressor maior disponível</translation>
    </message>
    <message>
        <source>Return oder Doppelklick für nähere Informationen</source>
        <translation>Enter ou clique duplo para mais informações</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>TFrmTechnik</name>
    <message>
        <source>Artikel %1 (%2) hat für kein Kältemittel Leistungsdaten</source>
        <translation>O artigo %1 (%2) não tem dados de potência para nenhum refrigerante</translation>
    </message>
    <message>
        <source>Artikel %1 (%2): kein Kältemittel gewählt</source>
        <translation>Artigo %1 (%2): nenhum refrigerante escolhido</translation>
    </message>
    <message>
        <source>Artikel %1 (%2) hat keine Leistungsdaten für %3</source>
        <translation>O artigo %1 (%2) não tem dados de potência para %3</translation>
    </message>
    <message>
        <source>%1 — Unterkühlung %2 bei tc %3 lässt sich nicht berechnen</source>
        <translation>%1 — o sub-arrefecimento %2 a tc %3 não pode ser calculado</translation>
    </message>
    <message>
        <source>%1 — der Betriebspunkt t0 %2, tc %3 lässt sich nicht berechnen</source>
        <translation>%1 — o ponto de funcionamento t0 %2, tc %3 não pode ser calculado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige Zahl.</source>
        <translation>&quot;%1&quot; não é um número válido.</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>Imprimir resultado da pesquisa</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Alternativer Verdichter</source>
        <translation>Outro compressor</translation>
    </message>
    <message>
        <source>Diese Seite einklinken</source>
        <translation>Acoplar esta página</translation>
    </message>
    <message>
        <source>Techn. Daten</source>
        <translation>Dados técnicos</translation>
    </message>
    <message>
        <source>Lieferumfang</source>
        <translation>Escopo de fornecimento</translation>
    </message>
    <message>
        <source>Zubehör</source>
        <translation>Acessórios</translation>
    </message>
    <message>
        <source>Einsatzgrenzen</source>
        <translation>Limites de aplicação</translation>
    </message>
    <message>
        <source>Ausschreibungstexte</source>
        <translation>Textos de especificação</translation>
    </message>
    <message>
        <source>Kältemittel</source>
        <translation>Refrigerante</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Frequenz Verdichter 2</source>
        <translation>Frequência do compressor 2</translation>
    </message>
    <message>
        <source>Drehzahl</source>
        <translation>Rotação</translation>
    </message>
    <message>
        <source>Verdampfungstemperatur</source>
        <translation>Temperatura de evaporação</translation>
    </message>
    <message>
        <source>Verflüssigungstemperatur</source>
        <translation>Temperatura de condensação</translation>
    </message>
    <message>
        <source>Lufteintrittstemperatur</source>
        <translation>Temperatura de entrada do ar</translation>
    </message>
    <message>
        <source>Unterkühlung</source>
        <translation>Sub-resfriamento</translation>
    </message>
    <message>
        <source>Sauggastemperatur</source>
        <translation>Temperatura do gás de sucção</translation>
    </message>
    <message>
        <source>Überhitzung (Verdampfer)</source>
        <translation>Superaquecimento (evaporador)</translation>
    </message>
    <message>
        <source>Frequenz Verdichter 1</source>
        <translation>Frequência do compressor 1</translation>
    </message>
    <message>
        <source>Verdichterkälteleistung</source>
        <translation>Capacidade frigorífica do compressor</translation>
    </message>
    <message>
        <source>Verdampferkälteleistung</source>
        <translation>Capacidade frigorífica do evaporador</translation>
    </message>
    <message>
        <source>Leistungsaufnahme</source>
        <translation>Potência absorvida</translation>
    </message>
    <message>
        <source>Stromaufnahme</source>
        <translation>Corrente absorvida</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Torque</translation>
    </message>
    <message>
        <source>Kälteleistungszahl (COP)</source>
        <translation>Coeficiente de desempenho (COP)</translation>
    </message>
    <message>
        <source>Verflüssigungsleistung</source>
        <translation>Capacidade de condensação</translation>
    </message>
    <message>
        <source>Massenstrom</source>
        <translation>Vazão mássica</translation>
    </message>
    <message>
        <source>Temperatur am Zwischenkühleraustritt</source>
        <translation>Temperatura na saída do resfriador intermediário</translation>
    </message>
    <message>
        <source>Antriebsleistung</source>
        <translation>Potência de acionamento</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Technische Daten</source>
        <translation>Dados técnicos</translation>
    </message>
    <message>
        <source>Temperatur des unterkühlten Kältemittels am Zwischenkühleraustritt bezogen auf Null Kelvin Unterkühlung am Zwischenkühlereingang</source>
        <translation>Temperatura do refrigerante sub-resfriado na saída do resfriador intermediário, referida a zero kelvin de sub-resfriamento na entrada do resfriador intermediário</translation>
    </message>
    <message>
        <source>Maße und Anschlüsse</source>
        <translation>Dimensões e ligações</translation>
    </message>
    <message>
        <source>Produktfoto</source>
        <translation>Foto do produto</translation>
    </message>
    <message>
        <source>Tabelle Leistungsdaten</source>
        <translation>Tabela de dados de desempenho</translation>
    </message>
    <message>
        <source>Leistungsdaten</source>
        <translation>Dados de desempenho</translation>
    </message>
    <message>
        <source>Änderungen vorbehalten.</source>
        <translation>Sujeito a alterações.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Alternativ-Verdichter</source>
        <translation>Compressor alternativo</translation>
    </message>
    <message>
        <source>Alternativ-Verdichter schließen</source>
        <translation>Fechar compressor alternativo</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Zurück zur Suche</source>
        <translation>Voltar à pesquisa</translation>
    </message>
    <message>
        <source>bei folgendem Betriebspunkt:</source>
        <translation>no seguinte ponto de funcionamento:</translation>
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
        <translation>Observações:</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>Não é possível criar a pasta «%1».</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Dimensões</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Guardar imagem</translation>
    </message>
    <message>
        <source>Abbildung ähnlich</source>
        <translation>Imagem ilustrativa</translation>
    </message>
    <message>
        <source>Zu Word</source>
        <translation>Para o Word</translation>
    </message>
    <message>
        <source>Referenzbedingungen</source>
        <translation>Condições de referência</translation>
    </message>
    <message>
        <source>für ASERCOM-Zertifizierung</source>
        <translation>para a certificação ASERCOM</translation>
    </message>
    <message>
        <source>Der Ausschreibungstext ist in der Datei
%1
gespeichert. Kein Programm hat sie geöffnet: öffnen Sie sie mit Ihrer Textverarbeitung.</source>
        <translation>O texto para concurso foi guardado no ficheiro
%1
Nenhum programa o abriu: abra-o com o seu processador de texto.</translation>
    </message>
    <message>
        <source>Das Bild kann nicht in die Datei „%1“ geschrieben werden: %2</source>
        <translation>Não é possível gravar a imagem no ficheiro «%1»: %2</translation>
    </message>
    <message>
        <source>&amp;Umschaltung Polpaarzahl 4</source>
        <translation>&amp;Comutação do número de polos 4</translation>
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
        <translation>Passo</translation>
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
        <translation>Clique numa entrada para transferir os seus dados para os campos acima</translation>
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
        <translation>Ficheiros CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>TFrmZertHinweis</name>
    <message>
        <source>Hinweis zur Zertifizierung</source>
        <translation>Observação sobre a certificação</translation>
    </message>
</context>
<context>
    <name>TStoff</name>
    <message>
        <source>Taupunkt bei %1</source>
        <translation>ponto de orvalho a %1</translation>
    </message>
    <message>
        <source>Siedepunkt bei %1</source>
        <translation>ponto de bolha a %1</translation>
    </message>
    <message>
        <source>Flüssigkeit bei %1</source>
        <translation>líquido a %1</translation>
    </message>
    <message>
        <source>Dampf bei %1 und %2</source>
        <translation>vapor a %1 e %2</translation>
    </message>
    <message>
        <source>Zustand bei %1 und h = %2 kJ/kg</source>
        <translation>estado a %1 e h = %2 kJ/kg</translation>
    </message>
    <message>
        <source>Dampf bei %1 und s = %2 kJ/(kg·K)</source>
        <translation>vapor a %1 e s = %2 kJ/(kg·K)</translation>
    </message>
    <message>
        <source>%1: unbekanntes Kältemittel, es gibt keine Stoffdatei „%1.ref“</source>
        <translation>%1: refrigerante desconhecido, não existe o ficheiro «%1.ref»</translation>
    </message>
    <message>
        <source>%1: die Stoffdatei des Kältemittels ist unbrauchbar</source>
        <translation>%1: o ficheiro do refrigerante não é utilizável</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, der Ordner der Stoffdateien fehlt</source>
        <translation>%1: %2 não pode ser calculado, falta a pasta dos ficheiros de fluidos</translation>
    </message>
    <message>
        <source>%1: %2 ist kein Dampf, der Zustand liegt im Flüssigkeits- oder Nassdampfgebiet</source>
        <translation>%1: %2 não é vapor, o estado está na região líquida ou bifásica</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, die Rechnung konvergiert nicht</source>
        <translation>%1: %2 não pode ser calculado, o cálculo não converge</translation>
    </message>
    <message>
        <source>%1: %2 liegt über der kritischen Temperatur %3</source>
        <translation>%1: %2 está acima da temperatura crítica %3</translation>
    </message>
    <message>
        <source>%1: %2 liegt unter der tiefsten Temperatur der Zustandsgleichung (%3)</source>
        <translation>%1: %2 está abaixo da temperatura mínima da equação de estado (%3)</translation>
    </message>
    <message>
        <source>%1: %2 liegt über dem kritischen Druck %3</source>
        <translation>%1: %2 está acima da pressão crítica %3</translation>
    </message>
    <message>
        <source>%1: %2 liegt außerhalb des Bereichs der Zustandsgleichung</source>
        <translation>%1: %2 está fora do domínio da equação de estado</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, die Stoffwertbibliothek ist nicht geladen</source>
        <translation>%1: %2 não pode ser calculado, a biblioteca de propriedades não está carregada</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen (Fehler %3 der Stoffwertbibliothek)</source>
        <translation>%1: %2 não pode ser calculado (erro %3 da biblioteca de propriedades)</translation>
    </message>
</context>
<context>
    <name>Tabellenwechsel</name>
    <message>
        <source>Die Tabellendateien in %1 wurden gerade ausgetauscht, als das Programm endete, und das Journal %2, das die vorigen wiederherstellen würde, ist nicht lesbar. Die Tabellen werden nicht geöffnet. Bauen Sie alle Tabellen mit „selkon-cli --prog %3 rebuild --force“ aus den Exporten in diesem Ordner neu auf (das beschädigte Journal wird beiseitegelegt) oder installieren Sie das Programm neu.</source>
        <translation>Os ficheiros de tabela em %1 estavam a ser substituídos quando o programa terminou, e o diário %2, que reporia os anteriores, não pode ser lido. As tabelas não são abertas. Reconstrua todas as tabelas a partir das exportações dessa pasta com «selkon-cli --prog %3 rebuild --force» (o diário danificado é posto de parte) ou reinstale o programa.</translation>
    </message>
</context>
<context>
    <name>Tabellenwerte</name>
    <message>
        <source>%1: das Feld %2 der Tabellen hat den Wert %3, den keine Messung ergeben kann (erlaubt ist höchstens %4 dem Betrag nach). Die Tabellen sind beschädigt: bitte bauen Sie sie aus den Exporten neu auf.</source>
        <translation>%1: o campo %2 das tabelas tem o valor %3, que nenhuma medição pode dar (é permitido no máximo %4 em valor absoluto). As tabelas estão danificadas: reconstrua-as a partir das exportações.</translation>
    </message>
</context>
</TS>
