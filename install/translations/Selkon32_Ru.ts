<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de">
<context>
    <name>Bericht</name>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>Не удаётся записать файл %1: %2</translation>
    </message>
    <message>
        <source>Das PDF kann nicht angelegt werden.</source>
        <translation>Не удаётся создать PDF.</translation>
    </message>
    <message>
        <source>Das PDF kann nicht abgeschlossen werden.</source>
        <translation>Не удаётся завершить PDF.</translation>
    </message>
</context>
<context>
    <name>Bild</name>
    <message>
        <source>Das Bild „%1“ kann nicht gelesen werden: %2. Es wird weggelassen; ersetzen Sie die Datei durch ein lesbares JPEG- oder PNG-Bild.</source>
        <translation>Не удаётся прочитать изображение «%1»: %2. Оно пропускается; замените файл читаемым изображением JPEG или PNG.</translation>
    </message>
    <message>
        <source>die Datei ist nicht vorhanden</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>die Datei ist leer</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>die Datei ist kein Bild in einem bekannten Format</source>
        <translation>файл не является изображением известного формата</translation>
    </message>
    <message>
        <source>die Datei kann nicht gelesen werden</source>
        <translation>файл не удаётся прочитать</translation>
    </message>
    <message>
        <source>das Bild ist zu groß</source>
        <translation>изображение слишком велико</translation>
    </message>
    <message>
        <source>die Bilddaten sind beschädigt oder unvollständig</source>
        <translation>данные изображения повреждены или неполны</translation>
    </message>
</context>
<context>
    <name>Brief</name>
    <message>
        <source>%1 kann nicht gelesen werden: %2. Bitte prüfen Sie die Rechte der Datei.</source>
        <translation>Не удаётся прочитать %1: %2. Проверьте права доступа к файлу.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe) und wird nicht gelesen. Bitte löschen oder ersetzen Sie sie.</source>
        <translation>%1 не является обычным файлом (это папка, устройство или канал) и не читается. Удалите или замените его.</translation>
    </message>
    <message>
        <source>%1 ist größer als %2 MiB und wird nicht gelesen. Bitte kürzen Sie den Text.</source>
        <translation>%1 больше %2 МиБ и не читается. Сократите текст.</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden: %2.</source>
        <translation>Не удаётся прочитать %1: %2.</translation>
    </message>
</context>
<context>
    <name>Datenblatt</name>
    <message>
        <source>Keiner der gewählten Abschnitte kann gedruckt werden.</source>
        <translation>Ни один из выбранных разделов нельзя напечатать.</translation>
    </message>
</context>
<context>
    <name>Hilfe</name>
    <message>
        <source>Hilfe</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 fehlt.</source>
        <translation>Файл справки %1 отсутствует.</translation>
    </message>
</context>
<context>
    <name>Leistungsrechnung</name>
    <message>
        <source>%1: die %2 bei t0 = %3 °C, tc = %4 °C wäre %5 kW, mehr als ein Verdichter haben kann (%6 kW). Die Leistungsdaten sind beschädigt: bitte bauen Sie die Tabellen aus den Exporten neu auf.</source>
        <translation>%1: %2 при t0 = %3 °C, tc = %4 °C составила бы %5 кВт — больше, чем может иметь компрессор (%6 кВт). Данные производительности повреждены: пересоздайте таблицы из файлов экспорта.</translation>
    </message>
    <message>
        <source>Kälteleistung</source>
        <translation>холодопроизводительность</translation>
    </message>
    <message>
        <source>Leistungsaufnahme</source>
        <translation>потребляемая мощность</translation>
    </message>
</context>
<context>
    <name>Rtf</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden: %2</source>
        <translation>Не удаётся открыть файл «%1»: %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist kein RTF-Text und kann nicht angezeigt werden. Ersetzen Sie sie durch die Datei der Installation.</source>
        <translation>Файл «%1» не является текстом RTF и не может быть показан. Замените его файлом из установки.</translation>
    </message>
</context>
<context>
    <name>Schriftpruefung</name>
    <message>
        <source>lateinische Schrift</source>
        <translation>латиница</translation>
    </message>
    <message>
        <source>griechische Schrift</source>
        <translation>греческое письмо</translation>
    </message>
    <message>
        <source>kyrillische Schrift</source>
        <translation>кириллица</translation>
    </message>
    <message>
        <source>chinesische Schrift</source>
        <translation>китайское письмо</translation>
    </message>
    <message>
        <source>koreanische Schrift</source>
        <translation>корейское письмо</translation>
    </message>
    <message>
        <source>japanische Schrift</source>
        <translation>японское письмо</translation>
    </message>
    <message>
        <source>Unicode-Schrift Nr. %1</source>
        <translation>письменность Unicode № %1</translation>
    </message>
    <message>
        <source>%1 („%2“): Schriftart %3 fehlt, Paket %4</source>
        <translation>%1 («%2»): отсутствует шрифт %3, пакет %4</translation>
    </message>
    <message>
        <source>Für einige Zeichen ist keine Schriftart installiert; sie würden als Kästchen gedruckt. %1. Bitte installieren Sie die genannten Pakete.</source>
        <translation>Для некоторых символов не установлен шрифт; они были бы напечатаны в виде квадратов. %1. Установите указанные пакеты.</translation>
    </message>
</context>
<context>
    <name>Speichern</name>
    <message>
        <source>Die Datei %1 kann nicht gespeichert werden: %2. Eine vorhandene Datei bleibt unverändert.</source>
        <translation>Не удаётся сохранить файл %1: %2. Существующий файл остаётся без изменений.</translation>
    </message>
</context>
<context>
    <name>SuchDruck</name>
    <message>
        <source>Suchergebnis</source>
        <translation>Результат поиска</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>Печать результатов поиска</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Kältemittel: %1</source>
        <translation>Хладагент: %1</translation>
    </message>
    <message>
        <source>Lufteintritt: %1</source>
        <translation>Вход воздуха: %1</translation>
    </message>
    <message>
        <source>Kälteleistung: %1</source>
        <translation>Холодопроизводительность: %1</translation>
    </message>
    <message>
        <source>Aggregate</source>
        <translation>Агрегаты</translation>
    </message>
    <message>
        <source>Verdichter</source>
        <translation>Компрессоры</translation>
    </message>
    <message>
        <source>Einheiten: %1</source>
        <translation>Единицы: %1</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Дата: %1</translation>
    </message>
</context>
<context>
    <name>TDataModule1</name>
    <message>
        <source>Die Tabelle %1 sollte geöffnet werden, während die Starttabellen noch gelesen wurden: ein Fehler des Programms. Bitte starten Sie das Programm neu.</source>
        <translation>Таблицу %1 пытались открыть, пока ещё читались стартовые таблицы: ошибка программы. Запустите программу заново.</translation>
    </message>
</context>
<context>
    <name>TFrmCopyright2</name>
    <message>
        <source>Ostrel - Auswahlprogramm</source>
        <translation>Ostrel - Программа подбора</translation>
    </message>
    <message>
        <source>%1  ·  Copyright © Ostrel. Alle Rechte vorbehalten.</source>
        <translation>%1  ·  Copyright © Ostrel. Все права защищены.</translation>
    </message>
</context>
<context>
    <name>TFrmDBInfo</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Moment bitte, die Datenbanken werden vorbereitet.</source>
        <translation>Подождите, пожалуйста: идёт подготовка баз данных.</translation>
    </message>
    <message>
        <source>Dies dauert ein wenig.</source>
        <translation>Это займёт некоторое время.</translation>
    </message>
</context>
<context>
    <name>TFrmEinheiten</name>
    <message>
        <source>Einheiten</source>
        <translation>Единицы измерения</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Antriebsleistung:</source>
        <translation>Мощность привода:</translation>
    </message>
    <message>
        <source>Temperatur:</source>
        <translation>Температура:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Wählen Sie die Einheiten, in denen gerechnet werden soll !!</source>
        <translation>Выберите единицы измерения для расчётов !!</translation>
    </message>
    <message>
        <source>Kälteleistung:</source>
        <translation>Холодопроизводительность:</translation>
    </message>
    <message>
        <source>Die gewählten Einheiten gelten bis zum Ende dieser Sitzung.</source>
        <translation>Выбранные единицы действуют до конца этого сеанса.</translation>
    </message>
</context>
<context>
    <name>TFrmHinweis</name>
    <message>
        <source>Hinweis</source>
        <translation>Примечания</translation>
    </message>
</context>
<context>
    <name>TFrmHinweise</name>
    <message>
        <source>Hinweise</source>
        <translation>Указания</translation>
    </message>
    <message>
        <source>Einsatzgrenze beachten ! (t0, tc, toh)</source>
        <translation>Соблюдайте границы применения ! (t0, tc, toh)</translation>
    </message>
    <message>
        <source>t0: Einsatzgrenze beachten !    t0 zu klein</source>
        <translation>t0: соблюдайте границы применения !    t0 слишком низкая</translation>
    </message>
    <message>
        <source>tc: Einsatzgrenze beachten !    tc zu klein</source>
        <translation>tc: соблюдайте границы применения !    tc слишком низкая</translation>
    </message>
    <message>
        <source>Drehzahl: Einsatzgrenze beachten !    n zu klein </source>
        <translation>Частота вращения: соблюдайте границы применения !    n слишком низкая </translation>
    </message>
    <message>
        <source>Spitzendrehzahlbereich 3000 ... 3500 1/min z.B. bei</source>
        <translation>Диапазон пиковой частоты вращения 3000 ... 3500 1/min, напр. при</translation>
    </message>
    <message>
        <source>Siehe Technische Daten.</source>
        <translation>См. технические данные.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>max. Überhitzung 10K !</source>
        <translation>Макс. перегрев 10K !</translation>
    </message>
    <message>
        <source>Zusatzkühlung erforderlich</source>
        <translation>Требуется дополнительное охлаждение</translation>
    </message>
    <message>
        <source>Reduzierte Sauggastemp. und/oder Zusatzkühlung nötig.</source>
        <translation>Требуется пониженная темп. всасываемого пара и/или дополнительное охлаждение.</translation>
    </message>
    <message>
        <source>t0: Einsatzgrenze beachten !    t0 zu groß</source>
        <translation>t0: соблюдайте границы применения !    t0 слишком высокая</translation>
    </message>
    <message>
        <source>tc: Einsatzgrenze beachten !    tc zu groß</source>
        <translation>tc: соблюдайте границы применения !    tc слишком высокая</translation>
    </message>
    <message>
        <source>Drehzahl: Einsatzgrenze beachten !  n zu groß</source>
        <translation>Частота вращения: соблюдайте границы применения !  n слишком высокая</translation>
    </message>
    <message>
        <source>Schaltvorgängen, Bergabfahrten im Schubbetrieb usw.</source>
        <translation>переключении передач, спуске под уклон с торможением двигателем и т. п.</translation>
    </message>
    <message>
        <source>Maximale Leistungsaufnahme überschritten !</source>
        <translation>Превышена максимальная потребляемая мощность !</translation>
    </message>
</context>
<context>
    <name>TFrmKunde</name>
    <message>
        <source>PDF erstellen</source>
        <translation>Создать PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Absender-Adresse</source>
        <translation>Адрес отправителя</translation>
    </message>
    <message>
        <source>Empfänger-Adresse</source>
        <translation>Адрес получателя</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Zuständig</source>
        <translation>Ответственный</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Leistungsdaten</source>
        <translation>Рабочие характеристики</translation>
    </message>
    <message>
        <source>Technische Daten</source>
        <translation>Технические данные</translation>
    </message>
    <message>
        <source>Einsatzgrenzen</source>
        <translation>Границы применения</translation>
    </message>
    <message>
        <source>Lieferumfang</source>
        <translation>Комплект поставки</translation>
    </message>
    <message>
        <source>Zubehör</source>
        <translation>Принадлежности</translation>
    </message>
    <message>
        <source>Maße und Anschlüsse</source>
        <translation>Размеры и присоединения</translation>
    </message>
    <message>
        <source>Produktfoto</source>
        <translation>Фото изделия</translation>
    </message>
    <message>
        <source>Tabelle Leistungsdaten</source>
        <translation>Таблица характеристик</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Drucker</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Kundenadresse</source>
        <translation>Адрес клиента</translation>
    </message>
    <message>
        <source>Diese Dateien im Ordner %1 konnten nicht gespeichert werden: %2</source>
        <translation>Не удалось сохранить эти файлы в папке %1: %2</translation>
    </message>
    <message>
        <source>Datenblatt</source>
        <translation>Технический лист</translation>
    </message>
    <message>
        <source>Das Datenblatt kann nicht gedruckt werden: %1</source>
        <translation>Не удаётся напечатать технический лист: %1</translation>
    </message>
    <message>
        <source>Kompakt</source>
        <translation>Компактно</translation>
    </message>
    <message>
        <source>Die Abschnitte folgen ohne Seitenwechsel aufeinander</source>
        <translation>Разделы следуют друг за другом без разрыва страниц</translation>
    </message>
</context>
<context>
    <name>TFrmMenue</name>
    <message>
        <source>Suche nach Leistung / Typ</source>
        <translation>Поиск по производительности / типу</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichter</source>
        <translation>Полугерметичные компрессоры</translation>
    </message>
    <message>
        <source>einstufig</source>
        <translation>одноступенчатые</translation>
    </message>
    <message>
        <source>zweistufig</source>
        <translation>двухступенчатые</translation>
    </message>
    <message>
        <source>8/4polig (zwei Drehzahlen)</source>
        <translation>8/4-полюсные (две частоты вращения)</translation>
    </message>
    <message>
        <source>Duplex Verdichter</source>
        <translation>Сдвоенные компрессоры</translation>
    </message>
    <message>
        <source>CO2 subkritisch</source>
        <translation>CO2 докритический</translation>
    </message>
    <message>
        <source>R410A</source>
        <translation>R410A</translation>
    </message>
    <message>
        <source>Offene Motorverdichter CW</source>
        <translation>Открытые компрессоры с электродвигателем CW</translation>
    </message>
    <message>
        <source>Offene Verdichter J</source>
        <translation>Открытые компрессоры J</translation>
    </message>
    <message>
        <source>NH3-Verdichter</source>
        <translation>Компрессоры NH3</translation>
    </message>
    <message>
        <source>Fahrzeugverdichter W</source>
        <translation>Транспортные компрессоры W</translation>
    </message>
    <message>
        <source>Bus- und Bahnklimatisierung</source>
        <translation>Кондиционирование автобусов и железнодорожного транспорта</translation>
    </message>
    <message>
        <source>   und andere Anwendungen</source>
        <translation>   и другие применения</translation>
    </message>
    <message>
        <source>Aktuelle Typen</source>
        <translation>Актуальные типы</translation>
    </message>
    <message>
        <source>Hubvolumen bei 50 Hz (1450 1/min) m3/h</source>
        <translation>Объём, описываемый поршнями, при 50 Hz (1450 1/min) m3/h</translation>
    </message>
    <message>
        <source>Hubv 50Hz</source>
        <translation>Vh 50Hz</translation>
    </message>
    <message>
        <source>Motor KW/PS</source>
        <translation>Двиг. kW/л.с.</translation>
    </message>
    <message>
        <source>Hubvolumen (1450 1/min) m3/h</source>
        <translation>Объём, описываемый поршнями (1450 1/min) m3/h</translation>
    </message>
    <message>
        <source>Hubv         </source>
        <translation>Vh         </translation>
    </message>
    <message>
        <source>LP/HP</source>
        <translation>LP/HP</translation>
    </message>
    <message>
        <source>Hubraum in ccm</source>
        <translation>Рабочий объём в cm³</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Koreanisch</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Chinesisch</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Druckerauswahl</source>
        <translation>&amp;Выбор принтера</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Единицы измерения</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Neu in dieser Version</source>
        <translation>Новое в этой версии</translation>
    </message>
    <message>
        <source>Ostrel im Internet</source>
        <translation>Ostrel в Интернете</translation>
    </message>
    <message>
        <source>Kontakt zu Ostrel</source>
        <translation>Связаться с Ostrel</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Von diesen Produkten sind hier keine weiteren Dokumentationen</source>
        <translation>Другая документация по этим изделиям здесь</translation>
    </message>
    <message>
        <source>Auswahlprogramm</source>
        <translation>Программа подбора</translation>
    </message>
    <message>
        <source>Leider sind zu diesem Artikel keine Daten vorhanden !!!</source>
        <translation>К сожалению, данные по этому артикулу отсутствуют !!!</translation>
    </message>
    <message>
        <source>Sauggasgekühlt QN</source>
        <translation>С охлаждением всасываемым паром QN</translation>
    </message>
    <message>
        <source>Verdichtersätze mit Sammler</source>
        <translation>Компрессорные агрегаты с ресивером</translation>
    </message>
    <message>
        <source>Verflüssigungssätze luftgekühlt</source>
        <translation>Компрессорно-конденсаторные агрегаты с воздушным охлаждением</translation>
    </message>
    <message>
        <source>Luftgekühlt QM</source>
        <translation>С воздушным охлаждением QM</translation>
    </message>
    <message>
        <source>Verdichtersätze</source>
        <translation>Компрессорные агрегаты</translation>
    </message>
    <message>
        <source>NH3-Verdichtersätze</source>
        <translation>Компрессорные агрегаты NH3</translation>
    </message>
    <message>
        <source>Transportkühlung</source>
        <translation>Транспортный холод</translation>
    </message>
    <message>
        <source>Vorgängertyp</source>
        <translation>Предшествующий тип</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>aufgeführt. Im Bedarfsfall bitten wir um Anfrage.</source>
        <translation>не приводится. При необходимости просим обращаться к нам.</translation>
    </message>
    <message>
        <source>Für diese Adresse ist kein Programm eingerichtet, das sie öffnet.</source>
        <translation>Не настроена программа, которая открывает этот адрес.</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht angelegt werden: %2.</source>
        <translation>Не удаётся создать папку %1: %2.</translation>
    </message>
    <message>
        <source>an seiner Stelle steht eine Datei</source>
        <translation>на её месте находится файл</translation>
    </message>
    <message>
        <source>Das Programm arbeitet ohne seinen Einstellungsordner: die Einheiten, die Sprache und die Angaben des Datenblatts gelten nur bis zum Ende dieser Sitzung. Bitte legen Sie den Ordner an oder geben Sie ihn zum Schreiben frei.</source>
        <translation>Программа работает без папки настроек: единицы измерения, язык и данные технического листа действуют только до конца этого сеанса. Создайте папку или разрешите запись в неё.</translation>
    </message>
</context>
<context>
    <name>TFrmPakreg</name>
    <message>
        <source>Bitte installieren Sie das Programm neu.</source>
        <translation>Переустановите программу.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite wurde nicht gefunden: %1</source>
        <translation>Библиотека базы данных SQLite не найдена: %1</translation>
    </message>
    <message>
        <source>Bitte installieren Sie das Paket %1.</source>
        <translation>Установите пакет %1.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite %1 ist zu alt: das Programm benötigt %2 oder neuer.</source>
        <translation>Библиотека базы данных SQLite %1 устарела: программе нужна версия %2 или новее.</translation>
    </message>
    <message>
        <source>Bitte aktualisieren Sie das Paket %1.</source>
        <translation>Обновите пакет %1.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite %1 ist vorhanden (das Programm benötigt %2 oder neuer).</source>
        <translation>Библиотека базы данных SQLite %1 установлена (программе нужна версия %2 или новее).</translation>
    </message>
    <message>
        <source>Der Ordner %1 fehlt.</source>
        <translation>Папка %1 отсутствует.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es keine Tabellendateien (*.cds).</source>
        <translation>В папке %1 нет файлов таблиц (*.cds).</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 kann nicht geöffnet werden: %2</source>
        <translation>Не удаётся открыть файл таблицы %1: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Tabellendatei: %2</source>
        <translation>Файл %1 не является файлом таблицы: %2</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 ist beschädigt: %2</source>
        <translation>Файл таблицы %1 повреждён: %2</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 enthält die Tabelle %2 nicht.</source>
        <translation>Файл таблицы %1 не содержит таблицу %2.</translation>
    </message>
    <message>
        <source>Fehlerfrei gelesen: %1 von %2 Tabellendateien im Ordner %3.</source>
        <translation>Прочитано без ошибок: %1 из %2 файлов таблиц в папке %3.</translation>
    </message>
    <message>
        <source>Tabellendateien gelesen: %1 im Ordner %2.</source>
        <translation>Прочитано файлов таблиц: %1 в папке %2.</translation>
    </message>
    <message>
        <source>Das Programm kann seine Tabellen lesen; es muss nichts registriert werden.</source>
        <translation>Программа может читать свои таблицы; ничего регистрировать не нужно.</translation>
    </message>
    <message>
        <source>Datenbank-Laufzeit</source>
        <translation>Библиотека базы данных</translation>
    </message>
    <message>
        <source>Sobald Sie auf den Knopf klicken, wird geprüft, ob die Datenbank-Laufzeit (SQLite) vorhanden ist und alle Tabellendateien des Programms lesen kann.</source>
        <translation>После нажатия кнопки будет проверено, установлена ли библиотека базы данных (SQLite) и может ли она прочитать все файлы таблиц программы.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 fehlt.</source>
        <translation>Отсутствует файл таблицы %1.</translation>
    </message>
    <message>
        <source>An der Stelle der Tabellendatei %1 steht keine Datei.</source>
        <translation>На месте файла таблицы %1 находится не файл.</translation>
    </message>
    <message>
        <source>Der Tabellendatei %1 fehlen Felder, die das Programm liest: %2 (sie enthält wohl eine andere Tabelle).</source>
        <translation>В файле таблицы %1 нет полей, которые читает программа: %2 (вероятно, он содержит другую таблицу).</translation>
    </message>
    <message>
        <source>Ein Austausch der Tabellen ist nicht abgeschlossen (%1): der nächste Start des Programms stellt die vorigen Tabellen wieder her. Bleibt diese Meldung danach, bauen Sie die Tabellen mit „selkon-cli --prog %2 rebuild --force“ neu auf.</source>
        <translation>Замена таблиц не завершена (%1): при следующем запуске программа восстановит прежние таблицы. Если после этого сообщение останется, пересоздайте таблицы командой «selkon-cli --prog %2 rebuild --force».</translation>
    </message>
    <message>
        <source>Das Journal %1 ist beschädigt: das Programm öffnet seine Tabellen nicht. Bauen Sie alle Tabellen mit „selkon-cli --prog %2 rebuild --force“ aus den Exporten neu auf (das beschädigte Journal wird beiseitegelegt) oder installieren Sie das Programm neu.</source>
        <translation>Журнал %1 повреждён: программа не открывает свои таблицы. Пересоздайте все таблицы из файлов экспорта командой «selkon-cli --prog %2 rebuild --force» (повреждённый журнал будет отложен) или переустановите программу.</translation>
    </message>
</context>
<context>
    <name>TFrmSplash</name>
    <message>
        <source>Ostrel - Auswahlprogramm</source>
        <translation>Ostrel - Программа подбора</translation>
    </message>
</context>
<context>
    <name>TFrmSuche</name>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Suchen nach:</source>
        <translation>Искать:</translation>
    </message>
    <message>
        <source>Verdichter</source>
        <translation>Компрессоры</translation>
    </message>
    <message>
        <source>Aggregate</source>
        <translation>Агрегаты</translation>
    </message>
    <message>
        <source>einstufig</source>
        <translation>одноступенчатые</translation>
    </message>
    <message>
        <source>zweistufig</source>
        <translation>двухступенчатые</translation>
    </message>
    <message>
        <source>Fahrzeugverdichter</source>
        <translation>Транспортные компрессоры</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichter</source>
        <translation>Полугерметичные компрессоры</translation>
    </message>
    <message>
        <source>Offene Verdichter</source>
        <translation>Открытые компрессоры</translation>
    </message>
    <message>
        <source>mit Sammler</source>
        <translation>с ресивером</translation>
    </message>
    <message>
        <source>Verdampfungstemperatur:</source>
        <translation>Температура кипения:</translation>
    </message>
    <message>
        <source>Lufteintrittstemperatur:</source>
        <translation>Температура воздуха на входе:</translation>
    </message>
    <message>
        <source>Sauggastemperatur:</source>
        <translation>Температура всасываемого пара:</translation>
    </message>
    <message>
        <source>Frequenz:</source>
        <translation>Частота:</translation>
    </message>
    <message>
        <source>Drehzahl:</source>
        <translation>Частота вращения:</translation>
    </message>
    <message>
        <source>Leistungsdaten bitte anfragen.</source>
        <translation>Данные о производительности — по запросу.</translation>
    </message>
    <message>
        <source>Suche starten</source>
        <translation>Начать поиск</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>Печать результатов поиска</translation>
    </message>
    <message>
        <source>Suchkriterien</source>
        <translation>Критерии поиска</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Keine Produkte erfüllen diese Suchkriterien.</source>
        <translation>Нет изделий, отвечающих этим критериям поиска.</translation>
    </message>
    <message>
        <source>%1 Treffer: die Liste zeigt die %2, deren Kälteleistung der gewünschten am nächsten liegt.</source>
        <translation>Найдено %1: в списке %2 с холодопроизводительностью, ближайшей к заданной.</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Сохранить как CSV</translation>
    </message>
    <message>
        <source>Suchergebnis</source>
        <translation>Результат поиска</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Als CSV speichern...</source>
        <translation>Сохранить как CSV...</translation>
    </message>
    <message>
        <source>sauggasgekühlt</source>
        <translation>с охлаждением всасываемым паром</translation>
    </message>
    <message>
        <source>luftgekühlt</source>
        <translation>с воздушным охлаждением</translation>
    </message>
    <message>
        <source>8/4-polig sauggasgekühlt</source>
        <translation>8/4-полюсные с охлаждением всасываемым паром</translation>
    </message>
    <message>
        <source>zweistufig sauggasgekühlt</source>
        <translation>двухступенчатые с охлаждением всасываемым паром</translation>
    </message>
    <message>
        <source>Duplex sauggasgekühlt</source>
        <translation>Сдвоенные с охлаждением всасываемым паром</translation>
    </message>
    <message>
        <source>Duplex luftgekühlt</source>
        <translation>Сдвоенные с воздушным охлаждением</translation>
    </message>
    <message>
        <source>Verdichtersätze</source>
        <translation>Компрессорные агрегаты</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichtersätze</source>
        <translation>Полугерметичные компрессорные агрегаты</translation>
    </message>
    <message>
        <source>Halbhermetische Verflüssigungssätze</source>
        <translation>Полугерметичные компрессорно-конденсаторные агрегаты</translation>
    </message>
    <message>
        <source>Offene Verdichtersätze</source>
        <translation>Компрессорные агрегаты с открытыми компрессорами</translation>
    </message>
    <message>
        <source>Kältemittel:</source>
        <translation>Хладагент:</translation>
    </message>
    <message>
        <source>Kälteleistung:</source>
        <translation>Холодопроизводительность:</translation>
    </message>
    <message>
        <source>Verflüssigungstemperatur:</source>
        <translation>Температура конденсации:</translation>
    </message>
    <message>
        <source>Unterkühlung:</source>
        <translation>Переохлаждение:</translation>
    </message>
    <message>
        <source>Gewünschte Kälteleistung eingeben</source>
        <translation>Введите требуемую холодопроизводительность</translation>
    </message>
    <message>
        <source>Für Verflüssigungstemperaturen unterhalb 20 °C</source>
        <translation>Для температур конденсации ниже 20 °C</translation>
    </message>
    <message>
        <source>Kälteleistung zu groß</source>
        <translation>Слишком большая холодопроизводительность</translation>
    </message>
    <message>
        <source>Kein größerer Verdichter verfügbar</source>
        <translation>Более крупный компрессор отсутствует</translation>
    </message>
    <message>
        <source>Return oder Doppelklick für nähere Informationen</source>
        <translation>Enter или двойной щелчок — подробная информация</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>TFrmTechnik</name>
    <message>
        <source>Artikel %1 (%2) hat für kein Kältemittel Leistungsdaten</source>
        <translation>У артикула %1 (%2) нет данных производительности ни для одного хладагента</translation>
    </message>
    <message>
        <source>Artikel %1 (%2): kein Kältemittel gewählt</source>
        <translation>Артикул %1 (%2): хладагент не выбран</translation>
    </message>
    <message>
        <source>Artikel %1 (%2) hat keine Leistungsdaten für %3</source>
        <translation>У артикула %1 (%2) нет данных производительности для %3</translation>
    </message>
    <message>
        <source>%1 — Unterkühlung %2 bei tc %3 lässt sich nicht berechnen</source>
        <translation>%1 — переохлаждение %2 при tc %3 невозможно рассчитать</translation>
    </message>
    <message>
        <source>%1 — der Betriebspunkt t0 %2, tc %3 lässt sich nicht berechnen</source>
        <translation>%1 — рабочую точку t0 %2, tc %3 невозможно рассчитать</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige Zahl.</source>
        <translation>&quot;%1&quot; не является допустимым числом.</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>Печать результатов поиска</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Alternativer Verdichter</source>
        <translation>Альтернативный компрессор</translation>
    </message>
    <message>
        <source>Diese Seite einklinken</source>
        <translation>Закрепить эту страницу</translation>
    </message>
    <message>
        <source>Techn. Daten</source>
        <translation>Техн. данные</translation>
    </message>
    <message>
        <source>Lieferumfang</source>
        <translation>Комплект поставки</translation>
    </message>
    <message>
        <source>Zubehör</source>
        <translation>Принадлежности</translation>
    </message>
    <message>
        <source>Einsatzgrenzen</source>
        <translation>Границы применения</translation>
    </message>
    <message>
        <source>Ausschreibungstexte</source>
        <translation>Тексты для тендеров</translation>
    </message>
    <message>
        <source>Kältemittel</source>
        <translation>Хладагент</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Frequenz Verdichter 2</source>
        <translation>Частота компрессора 2</translation>
    </message>
    <message>
        <source>Drehzahl</source>
        <translation>Частота вращения</translation>
    </message>
    <message>
        <source>Verdampfungstemperatur</source>
        <translation>Температура кипения</translation>
    </message>
    <message>
        <source>Verflüssigungstemperatur</source>
        <translation>Температура конденсации</translation>
    </message>
    <message>
        <source>Lufteintrittstemperatur</source>
        <translation>Температура воздуха на входе</translation>
    </message>
    <message>
        <source>Unterkühlung</source>
        <translation>Переохлаждение</translation>
    </message>
    <message>
        <source>Sauggastemperatur</source>
        <translation>Температура всасываемого пара</translation>
    </message>
    <message>
        <source>Überhitzung (Verdampfer)</source>
        <translation>Перегрев (в испарителе)</translation>
    </message>
    <message>
        <source>Frequenz Verdichter 1</source>
        <translation>Частота компрессора 1</translation>
    </message>
    <message>
        <source>Verdichterkälteleistung</source>
        <translation>Холодопроизводительность компрессора</translation>
    </message>
    <message>
        <source>Verdampferkälteleistung</source>
        <translation>Холодопроизводительность испарителя</translation>
    </message>
    <message>
        <source>Leistungsaufnahme</source>
        <translation>Потребляемая мощность</translation>
    </message>
    <message>
        <source>Stromaufnahme</source>
        <translation>Потребляемый ток</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Крутящий момент</translation>
    </message>
    <message>
        <source>Kälteleistungszahl (COP)</source>
        <translation>Холодильный коэффициент (COP)</translation>
    </message>
    <message>
        <source>Verflüssigungsleistung</source>
        <translation>Тепловая нагрузка конденсатора</translation>
    </message>
    <message>
        <source>Massenstrom</source>
        <translation>Массовый расход</translation>
    </message>
    <message>
        <source>Temperatur am Zwischenkühleraustritt</source>
        <translation>Температура на выходе промежуточного охладителя</translation>
    </message>
    <message>
        <source>Antriebsleistung</source>
        <translation>Мощность привода</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Двигатель</translation>
    </message>
    <message>
        <source>Technische Daten</source>
        <translation>Технические данные</translation>
    </message>
    <message>
        <source>Temperatur des unterkühlten Kältemittels am Zwischenkühleraustritt bezogen auf Null Kelvin Unterkühlung am Zwischenkühlereingang</source>
        <translation>Температура переохлаждённого хладагента на выходе промежуточного охладителя при нулевом переохлаждении на его входе</translation>
    </message>
    <message>
        <source>Maße und Anschlüsse</source>
        <translation>Размеры и присоединения</translation>
    </message>
    <message>
        <source>Produktfoto</source>
        <translation>Фото изделия</translation>
    </message>
    <message>
        <source>Tabelle Leistungsdaten</source>
        <translation>Таблица рабочих характеристик</translation>
    </message>
    <message>
        <source>Leistungsdaten</source>
        <translation>Рабочие характеристики</translation>
    </message>
    <message>
        <source>Änderungen vorbehalten.</source>
        <translation>Возможны изменения.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Alternativ-Verdichter</source>
        <translation>Альтернативный компрессор</translation>
    </message>
    <message>
        <source>Alternativ-Verdichter schließen</source>
        <translation>Закрыть альтернативный компрессор</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Zurück zur Suche</source>
        <translation>Назад к поиску</translation>
    </message>
    <message>
        <source>bei folgendem Betriebspunkt:</source>
        <translation>в следующей рабочей точке:</translation>
    </message>
    <message>
        <source>Fabrikat:  OSTREL</source>
        <translation>Изготовитель:  OSTREL</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation>Примечания:</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>Не удаётся создать папку «%1».</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>Abbildung ähnlich</source>
        <translation>Изображение может отличаться</translation>
    </message>
    <message>
        <source>Zu Word</source>
        <translation>В Word</translation>
    </message>
    <message>
        <source>Referenzbedingungen</source>
        <translation>Контрольные условия</translation>
    </message>
    <message>
        <source>für ASERCOM-Zertifizierung</source>
        <translation>для сертификации ASERCOM</translation>
    </message>
    <message>
        <source>Der Ausschreibungstext ist in der Datei
%1
gespeichert. Kein Programm hat sie geöffnet: öffnen Sie sie mit Ihrer Textverarbeitung.</source>
        <translation>Текст для тендера сохранён в файле
%1
Ни одна программа его не открыла: откройте его в своём текстовом редакторе.</translation>
    </message>
    <message>
        <source>Das Bild kann nicht in die Datei „%1“ geschrieben werden: %2</source>
        <translation>Не удаётся записать изображение в файл «%1»: %2</translation>
    </message>
    <message>
        <source>&amp;Umschaltung Polpaarzahl 4</source>
        <translation>&amp;Переключение числа полюсов 4</translation>
    </message>
    <message>
        <source>to min</source>
        <translation>to мин</translation>
    </message>
    <message>
        <source>max</source>
        <translation>макс</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>tc min</source>
        <translation>tc мин</translation>
    </message>
    <message>
        <source>tle min</source>
        <translation>tle мин</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Klicken Sie einen Eintrag an, um die Daten oben zu übernehmen</source>
        <translation>Щёлкните по значению, чтобы перенести его данные в поля выше</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Als CSV speichern...</source>
        <translation>Сохранить как CSV...</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Сохранить как CSV</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>TFrmZertHinweis</name>
    <message>
        <source>Hinweis zur Zertifizierung</source>
        <translation>Примечание о сертификации</translation>
    </message>
</context>
<context>
    <name>TStoff</name>
    <message>
        <source>Taupunkt bei %1</source>
        <translation>точка росы при %1</translation>
    </message>
    <message>
        <source>Siedepunkt bei %1</source>
        <translation>точка кипения при %1</translation>
    </message>
    <message>
        <source>Flüssigkeit bei %1</source>
        <translation>жидкость при %1</translation>
    </message>
    <message>
        <source>Dampf bei %1 und %2</source>
        <translation>пар при %1 и %2</translation>
    </message>
    <message>
        <source>Zustand bei %1 und h = %2 kJ/kg</source>
        <translation>состояние при %1 и h = %2 кДж/кг</translation>
    </message>
    <message>
        <source>Dampf bei %1 und s = %2 kJ/(kg·K)</source>
        <translation>пар при %1 и s = %2 кДж/(кг·К)</translation>
    </message>
    <message>
        <source>%1: unbekanntes Kältemittel, es gibt keine Stoffdatei „%1.ref“</source>
        <translation>%1: неизвестный хладагент, файла свойств «%1.ref» нет</translation>
    </message>
    <message>
        <source>%1: die Stoffdatei des Kältemittels ist unbrauchbar</source>
        <translation>%1: файл свойств хладагента непригоден</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, der Ordner der Stoffdateien fehlt</source>
        <translation>%1: %2 невозможно рассчитать, папка файлов свойств отсутствует</translation>
    </message>
    <message>
        <source>%1: %2 ist kein Dampf, der Zustand liegt im Flüssigkeits- oder Nassdampfgebiet</source>
        <translation>%1: %2 не является паром, состояние лежит в области жидкости или влажного пара</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, die Rechnung konvergiert nicht</source>
        <translation>%1: %2 невозможно рассчитать, расчёт не сходится</translation>
    </message>
    <message>
        <source>%1: %2 liegt über der kritischen Temperatur %3</source>
        <translation>%1: %2 выше критической температуры %3</translation>
    </message>
    <message>
        <source>%1: %2 liegt unter der tiefsten Temperatur der Zustandsgleichung (%3)</source>
        <translation>%1: %2 ниже наименьшей температуры уравнения состояния (%3)</translation>
    </message>
    <message>
        <source>%1: %2 liegt über dem kritischen Druck %3</source>
        <translation>%1: %2 выше критического давления %3</translation>
    </message>
    <message>
        <source>%1: %2 liegt außerhalb des Bereichs der Zustandsgleichung</source>
        <translation>%1: %2 вне области уравнения состояния</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, die Stoffwertbibliothek ist nicht geladen</source>
        <translation>%1: %2 невозможно рассчитать, библиотека свойств не загружена</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen (Fehler %3 der Stoffwertbibliothek)</source>
        <translation>%1: %2 невозможно рассчитать (ошибка %3 библиотеки свойств)</translation>
    </message>
</context>
<context>
    <name>Tabellenwechsel</name>
    <message>
        <source>Die Tabellendateien in %1 wurden gerade ausgetauscht, als das Programm endete, und das Journal %2, das die vorigen wiederherstellen würde, ist nicht lesbar. Die Tabellen werden nicht geöffnet. Bauen Sie alle Tabellen mit „selkon-cli --prog %3 rebuild --force“ aus den Exporten in diesem Ordner neu auf (das beschädigte Journal wird beiseitegelegt) oder installieren Sie das Programm neu.</source>
        <translation>Файлы таблиц в %1 заменялись в момент завершения программы, а журнал %2, по которому восстанавливаются прежние, не читается. Таблицы не открываются. Пересоздайте все таблицы из файлов экспорта в этой папке командой «selkon-cli --prog %3 rebuild --force» (повреждённый журнал будет отложен) или переустановите программу.</translation>
    </message>
</context>
<context>
    <name>Tabellenwerte</name>
    <message>
        <source>%1: das Feld %2 der Tabellen hat den Wert %3, den keine Messung ergeben kann (erlaubt ist höchstens %4 dem Betrag nach). Die Tabellen sind beschädigt: bitte bauen Sie sie aus den Exporten neu auf.</source>
        <translation>%1: поле %2 таблиц имеет значение %3, которое не может дать никакое измерение (допускается не более %4 по модулю). Таблицы повреждены: пересоздайте их из файлов экспорта.</translation>
    </message>
</context>
</TS>
