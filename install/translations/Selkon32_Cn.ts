<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="de">
<context>
    <name>Bericht</name>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
    <message>
        <source>Das PDF kann nicht angelegt werden.</source>
        <translation>无法创建 PDF。</translation>
    </message>
    <message>
        <source>Das PDF kann nicht abgeschlossen werden.</source>
        <translation>无法完成 PDF。</translation>
    </message>
</context>
<context>
    <name>Bild</name>
    <message>
        <source>Das Bild „%1“ kann nicht gelesen werden: %2. Es wird weggelassen; ersetzen Sie die Datei durch ein lesbares JPEG- oder PNG-Bild.</source>
        <translation>无法读取图片“%1”：%2。该图片将被省略；请用可读的 JPEG 或 PNG 图片替换该文件。</translation>
    </message>
    <message>
        <source>die Datei ist nicht vorhanden</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>die Datei ist leer</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>die Datei ist kein Bild in einem bekannten Format</source>
        <translation>该文件不是已知格式的图片</translation>
    </message>
    <message>
        <source>die Datei kann nicht gelesen werden</source>
        <translation>无法读取该文件</translation>
    </message>
    <message>
        <source>das Bild ist zu groß</source>
        <translation>图片过大</translation>
    </message>
    <message>
        <source>die Bilddaten sind beschädigt oder unvollständig</source>
        <translation>图片数据已损坏或不完整</translation>
    </message>
</context>
<context>
    <name>Brief</name>
    <message>
        <source>%1 kann nicht gelesen werden: %2. Bitte prüfen Sie die Rechte der Datei.</source>
        <translation>无法读取 %1：%2。请检查该文件的访问权限。</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe) und wird nicht gelesen. Bitte löschen oder ersetzen Sie sie.</source>
        <translation>%1 不是普通文件（而是文件夹、设备或管道），不会被读取。请删除或替换它。</translation>
    </message>
    <message>
        <source>%1 ist größer als %2 MiB und wird nicht gelesen. Bitte kürzen Sie den Text.</source>
        <translation>%1 大于 %2 MiB，不会被读取。请缩短文本。</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden: %2.</source>
        <translation>无法读取 %1：%2。</translation>
    </message>
</context>
<context>
    <name>Datenblatt</name>
    <message>
        <source>Keiner der gewählten Abschnitte kann gedruckt werden.</source>
        <translation>所选的部分均无法打印。</translation>
    </message>
</context>
<context>
    <name>Hilfe</name>
    <message>
        <source>Hilfe</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 fehlt.</source>
        <translation>缺少帮助文件 %1。</translation>
    </message>
</context>
<context>
    <name>Leistungsrechnung</name>
    <message>
        <source>%1: die %2 bei t0 = %3 °C, tc = %4 °C wäre %5 kW, mehr als ein Verdichter haben kann (%6 kW). Die Leistungsdaten sind beschädigt: bitte bauen Sie die Tabellen aus den Exporten neu auf.</source>
        <translation>%1：在 t0 = %3 °C、tc = %4 °C 时%2将为 %5 kW，超出了压缩机可能达到的值（%6 kW）。性能数据已损坏：请根据导出文件重新生成数据表。</translation>
    </message>
    <message>
        <source>Kälteleistung</source>
        <translation>制冷量</translation>
    </message>
    <message>
        <source>Leistungsaufnahme</source>
        <translation>输入功率</translation>
    </message>
</context>
<context>
    <name>Rtf</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden: %2</source>
        <translation>无法打开文件“%1”：%2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist kein RTF-Text und kann nicht angezeigt werden. Ersetzen Sie sie durch die Datei der Installation.</source>
        <translation>文件“%1”不是 RTF 文本，无法显示。请用安装包中的文件替换它。</translation>
    </message>
</context>
<context>
    <name>Schriftpruefung</name>
    <message>
        <source>lateinische Schrift</source>
        <translation>拉丁文字</translation>
    </message>
    <message>
        <source>griechische Schrift</source>
        <translation>希腊文字</translation>
    </message>
    <message>
        <source>kyrillische Schrift</source>
        <translation>西里尔文字</translation>
    </message>
    <message>
        <source>chinesische Schrift</source>
        <translation>中文字符</translation>
    </message>
    <message>
        <source>koreanische Schrift</source>
        <translation>韩文字符</translation>
    </message>
    <message>
        <source>japanische Schrift</source>
        <translation>日文字符</translation>
    </message>
    <message>
        <source>Unicode-Schrift Nr. %1</source>
        <translation>Unicode 文字 %1 号</translation>
    </message>
    <message>
        <source>%1 („%2“): Schriftart %3 fehlt, Paket %4</source>
        <translation>%1（“%2”）：缺少字体 %3，软件包 %4</translation>
    </message>
    <message>
        <source>Für einige Zeichen ist keine Schriftart installiert; sie würden als Kästchen gedruckt. %1. Bitte installieren Sie die genannten Pakete.</source>
        <translation>某些字符没有安装字体，将被打印为方框。%1。请安装所列的软件包。</translation>
    </message>
</context>
<context>
    <name>Speichern</name>
    <message>
        <source>Die Datei %1 kann nicht gespeichert werden: %2. Eine vorhandene Datei bleibt unverändert.</source>
        <translation>无法保存文件 %1：%2。现有文件保持不变。</translation>
    </message>
</context>
<context>
    <name>SuchDruck</name>
    <message>
        <source>Suchergebnis</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>打印搜索结果</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Kältemittel: %1</source>
        <translation>制冷剂：%1</translation>
    </message>
    <message>
        <source>Lufteintritt: %1</source>
        <translation>进风温度：%1</translation>
    </message>
    <message>
        <source>Kälteleistung: %1</source>
        <translation>制冷量：%1</translation>
    </message>
    <message>
        <source>Aggregate</source>
        <translation>机组</translation>
    </message>
    <message>
        <source>Verdichter</source>
        <translation>压缩机</translation>
    </message>
    <message>
        <source>Einheiten: %1</source>
        <translation>单位：%1</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>日期：%1</translation>
    </message>
</context>
<context>
    <name>TDataModule1</name>
    <message>
        <source>Die Tabelle %1 sollte geöffnet werden, während die Starttabellen noch gelesen wurden: ein Fehler des Programms. Bitte starten Sie das Programm neu.</source>
        <translation>启动表仍在读取时试图打开表 %1：程序错误。请重新启动程序。</translation>
    </message>
</context>
<context>
    <name>TFrmCopyright2</name>
    <message>
        <source>Ostrel - Auswahlprogramm</source>
        <translation>Ostrel - 选型程序</translation>
    </message>
    <message>
        <source>%1  ·  Copyright © Ostrel. Alle Rechte vorbehalten.</source>
        <translation>%1  ·  Copyright © Ostrel。保留所有权利。</translation>
    </message>
</context>
<context>
    <name>TFrmDBInfo</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Moment bitte, die Datenbanken werden vorbereitet.</source>
        <translation>请稍候，正在准备数据库。</translation>
    </message>
    <message>
        <source>Dies dauert ein wenig.</source>
        <translation>这需要一点时间。</translation>
    </message>
</context>
<context>
    <name>TFrmEinheiten</name>
    <message>
        <source>Einheiten</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Antriebsleistung:</source>
        <translation>驱动功率：</translation>
    </message>
    <message>
        <source>Temperatur:</source>
        <translation>温度：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Wählen Sie die Einheiten, in denen gerechnet werden soll !!</source>
        <translation>请选择计算所用的单位！！</translation>
    </message>
    <message>
        <source>Kälteleistung:</source>
        <translation>制冷量：</translation>
    </message>
    <message>
        <source>Die gewählten Einheiten gelten bis zum Ende dieser Sitzung.</source>
        <translation>所选单位在本次会话结束前有效。</translation>
    </message>
</context>
<context>
    <name>TFrmHinweis</name>
    <message>
        <source>Hinweis</source>
        <translation>注意事项</translation>
    </message>
</context>
<context>
    <name>TFrmHinweise</name>
    <message>
        <source>Hinweise</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Einsatzgrenze beachten ! (t0, tc, toh)</source>
        <translation>注意运行范围！(t0, tc, toh)</translation>
    </message>
    <message>
        <source>t0: Einsatzgrenze beachten !    t0 zu klein</source>
        <translation>t0：注意运行范围！    t0 过低</translation>
    </message>
    <message>
        <source>tc: Einsatzgrenze beachten !    tc zu klein</source>
        <translation>tc：注意运行范围！    tc 过低</translation>
    </message>
    <message>
        <source>Drehzahl: Einsatzgrenze beachten !    n zu klein </source>
        <translation>转速：注意运行范围！    n 过低 </translation>
    </message>
    <message>
        <source>Spitzendrehzahlbereich 3000 ... 3500 1/min z.B. bei</source>
        <translation>峰值转速范围 3000 ... 3500 1/min，例如</translation>
    </message>
    <message>
        <source>Siehe Technische Daten.</source>
        <translation>参见技术数据。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>max. Überhitzung 10K !</source>
        <translation>最大过热度 10K！</translation>
    </message>
    <message>
        <source>Zusatzkühlung erforderlich</source>
        <translation>需要附加冷却</translation>
    </message>
    <message>
        <source>Reduzierte Sauggastemp. und/oder Zusatzkühlung nötig.</source>
        <translation>需要降低吸气温度和/或附加冷却。</translation>
    </message>
    <message>
        <source>t0: Einsatzgrenze beachten !    t0 zu groß</source>
        <translation>t0：注意运行范围！    t0 过高</translation>
    </message>
    <message>
        <source>tc: Einsatzgrenze beachten !    tc zu groß</source>
        <translation>tc：注意运行范围！    tc 过高</translation>
    </message>
    <message>
        <source>Drehzahl: Einsatzgrenze beachten !  n zu groß</source>
        <translation>转速：注意运行范围！  n 过高</translation>
    </message>
    <message>
        <source>Schaltvorgängen, Bergabfahrten im Schubbetrieb usw.</source>
        <translation>换挡、下坡倒拖滑行等情况。</translation>
    </message>
    <message>
        <source>Maximale Leistungsaufnahme überschritten !</source>
        <translation>超过最大输入功率！</translation>
    </message>
</context>
<context>
    <name>TFrmKunde</name>
    <message>
        <source>PDF erstellen</source>
        <translation>创建 PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Absender-Adresse</source>
        <translation>发件人地址</translation>
    </message>
    <message>
        <source>Empfänger-Adresse</source>
        <translation>收件人地址</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>正文</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Zuständig</source>
        <translation>负责人</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Leistungsdaten</source>
        <translation>性能数据</translation>
    </message>
    <message>
        <source>Technische Daten</source>
        <translation>技术数据</translation>
    </message>
    <message>
        <source>Einsatzgrenzen</source>
        <translation>运行范围</translation>
    </message>
    <message>
        <source>Lieferumfang</source>
        <translation>供货范围</translation>
    </message>
    <message>
        <source>Zubehör</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>Maße und Anschlüsse</source>
        <translation>尺寸和接口</translation>
    </message>
    <message>
        <source>Produktfoto</source>
        <translation>产品照片</translation>
    </message>
    <message>
        <source>Tabelle Leistungsdaten</source>
        <translation>性能数据表</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Drucker</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Kundenadresse</source>
        <translation>客户地址</translation>
    </message>
    <message>
        <source>Diese Dateien im Ordner %1 konnten nicht gespeichert werden: %2</source>
        <translation>无法保存文件夹 %1 中的这些文件：%2</translation>
    </message>
    <message>
        <source>Datenblatt</source>
        <translation>数据表</translation>
    </message>
    <message>
        <source>Das Datenblatt kann nicht gedruckt werden: %1</source>
        <translation>无法打印数据表：%1</translation>
    </message>
    <message>
        <source>Kompakt</source>
        <translation>紧凑</translation>
    </message>
    <message>
        <source>Die Abschnitte folgen ohne Seitenwechsel aufeinander</source>
        <translation>各部分连续排列，不分页</translation>
    </message>
</context>
<context>
    <name>TFrmMenue</name>
    <message>
        <source>Suche nach Leistung / Typ</source>
        <translation>按制冷量 / 型号搜索</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichter</source>
        <translation>半封闭压缩机</translation>
    </message>
    <message>
        <source>einstufig</source>
        <translation>单级</translation>
    </message>
    <message>
        <source>zweistufig</source>
        <translation>双级</translation>
    </message>
    <message>
        <source>8/4polig (zwei Drehzahlen)</source>
        <translation>8/4 极（双速）</translation>
    </message>
    <message>
        <source>Duplex Verdichter</source>
        <translation>双联压缩机</translation>
    </message>
    <message>
        <source>CO2 subkritisch</source>
        <translation>CO2 亚临界</translation>
    </message>
    <message>
        <source>R410A</source>
        <translation>R410A</translation>
    </message>
    <message>
        <source>Offene Motorverdichter CW</source>
        <translation>开启式电机压缩机 CW</translation>
    </message>
    <message>
        <source>Offene Verdichter J</source>
        <translation>开启式压缩机 J</translation>
    </message>
    <message>
        <source>NH3-Verdichter</source>
        <translation>NH3 压缩机</translation>
    </message>
    <message>
        <source>Fahrzeugverdichter W</source>
        <translation>车用压缩机 W</translation>
    </message>
    <message>
        <source>Bus- und Bahnklimatisierung</source>
        <translation>大巴和轨道车辆空调</translation>
    </message>
    <message>
        <source>   und andere Anwendungen</source>
        <translation>   及其他应用</translation>
    </message>
    <message>
        <source>Aktuelle Typen</source>
        <translation>当前型号</translation>
    </message>
    <message>
        <source>Hubvolumen bei 50 Hz (1450 1/min) m3/h</source>
        <translation>50 Hz (1450 1/min) 时的理论排气量 m3/h</translation>
    </message>
    <message>
        <source>Hubv 50Hz</source>
        <translation>排气量 50Hz</translation>
    </message>
    <message>
        <source>Motor KW/PS</source>
        <translation>电机 kW/马力</translation>
    </message>
    <message>
        <source>Hubvolumen (1450 1/min) m3/h</source>
        <translation>理论排气量 (1450 1/min) m3/h</translation>
    </message>
    <message>
        <source>Hubv         </source>
        <translation>排气量         </translation>
    </message>
    <message>
        <source>LP/HP</source>
        <translation>LP/HP</translation>
    </message>
    <message>
        <source>Hubraum in ccm</source>
        <translation>排量 (cm³)</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Koreanisch</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Chinesisch</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Druckerauswahl</source>
        <translation>打印机选择(&amp;P)</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>注意事项</translation>
    </message>
    <message>
        <source>Neu in dieser Version</source>
        <translation>本版本新增功能</translation>
    </message>
    <message>
        <source>Ostrel im Internet</source>
        <translation>Ostrel 网站</translation>
    </message>
    <message>
        <source>Kontakt zu Ostrel</source>
        <translation>联系 Ostrel</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Von diesen Produkten sind hier keine weiteren Dokumentationen</source>
        <translation>此处未列出这些产品的更多文档。</translation>
    </message>
    <message>
        <source>Auswahlprogramm</source>
        <translation>选型程序</translation>
    </message>
    <message>
        <source>Leider sind zu diesem Artikel keine Daten vorhanden !!!</source>
        <translation>很抱歉，此产品型号没有数据！！！</translation>
    </message>
    <message>
        <source>Sauggasgekühlt QN</source>
        <translation>吸气冷却 QN</translation>
    </message>
    <message>
        <source>Verdichtersätze mit Sammler</source>
        <translation>带储液器的压缩机组</translation>
    </message>
    <message>
        <source>Verflüssigungssätze luftgekühlt</source>
        <translation>风冷冷凝机组</translation>
    </message>
    <message>
        <source>Luftgekühlt QM</source>
        <translation>风冷 QM</translation>
    </message>
    <message>
        <source>Verdichtersätze</source>
        <translation>压缩机组</translation>
    </message>
    <message>
        <source>NH3-Verdichtersätze</source>
        <translation>NH3 压缩机组</translation>
    </message>
    <message>
        <source>Transportkühlung</source>
        <translation>冷藏运输</translation>
    </message>
    <message>
        <source>Vorgängertyp</source>
        <translation>前代型号</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>aufgeführt. Im Bedarfsfall bitten wir um Anfrage.</source>
        <translation>如有需要，请向我们咨询。</translation>
    </message>
    <message>
        <source>Für diese Adresse ist kein Programm eingerichtet, das sie öffnet.</source>
        <translation>没有设置可以打开此地址的程序。</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht angelegt werden: %2.</source>
        <translation>无法创建文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>an seiner Stelle steht eine Datei</source>
        <translation>该位置上存在一个同名文件</translation>
    </message>
    <message>
        <source>Das Programm arbeitet ohne seinen Einstellungsordner: die Einheiten, die Sprache und die Angaben des Datenblatts gelten nur bis zum Ende dieser Sitzung. Bitte legen Sie den Ordner an oder geben Sie ihn zum Schreiben frei.</source>
        <translation>程序在没有设置文件夹的情况下运行：单位、语言和数据表信息仅在本次会话结束前有效。请创建该文件夹或为其开放写入权限。</translation>
    </message>
</context>
<context>
    <name>TFrmPakreg</name>
    <message>
        <source>Bitte installieren Sie das Programm neu.</source>
        <translation>请重新安装程序。</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite wurde nicht gefunden: %1</source>
        <translation>未找到数据库运行库 SQLite：%1</translation>
    </message>
    <message>
        <source>Bitte installieren Sie das Paket %1.</source>
        <translation>请安装软件包 %1。</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite %1 ist zu alt: das Programm benötigt %2 oder neuer.</source>
        <translation>数据库运行库 SQLite %1 版本过旧：程序需要 %2 或更高版本。</translation>
    </message>
    <message>
        <source>Bitte aktualisieren Sie das Paket %1.</source>
        <translation>请更新软件包 %1。</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite %1 ist vorhanden (das Programm benötigt %2 oder neuer).</source>
        <translation>数据库运行库 SQLite %1 已安装（程序需要 %2 或更高版本）。</translation>
    </message>
    <message>
        <source>Der Ordner %1 fehlt.</source>
        <translation>缺少文件夹 %1。</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es keine Tabellendateien (*.cds).</source>
        <translation>文件夹 %1 中没有数据表文件 (*.cds)。</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 kann nicht geöffnet werden: %2</source>
        <translation>无法打开数据表文件 %1：%2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Tabellendatei: %2</source>
        <translation>文件 %1 不是数据表文件：%2</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 ist beschädigt: %2</source>
        <translation>数据表文件 %1 已损坏：%2</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 enthält die Tabelle %2 nicht.</source>
        <translation>数据表文件 %1 不包含数据表 %2。</translation>
    </message>
    <message>
        <source>Fehlerfrei gelesen: %1 von %2 Tabellendateien im Ordner %3.</source>
        <translation>无错误读取：文件夹 %3 中 %2 个数据表文件中的 %1 个。</translation>
    </message>
    <message>
        <source>Tabellendateien gelesen: %1 im Ordner %2.</source>
        <translation>已读取数据表文件：%1 个（文件夹 %2）。</translation>
    </message>
    <message>
        <source>Das Programm kann seine Tabellen lesen; es muss nichts registriert werden.</source>
        <translation>程序可以读取其数据表，无需注册任何内容。</translation>
    </message>
    <message>
        <source>Datenbank-Laufzeit</source>
        <translation>数据库运行库</translation>
    </message>
    <message>
        <source>Sobald Sie auf den Knopf klicken, wird geprüft, ob die Datenbank-Laufzeit (SQLite) vorhanden ist und alle Tabellendateien des Programms lesen kann.</source>
        <translation>单击按钮后，将检查数据库运行库 (SQLite) 是否存在，以及能否读取程序的所有数据表文件。</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 fehlt.</source>
        <translation>缺少数据表文件 %1。</translation>
    </message>
    <message>
        <source>An der Stelle der Tabellendatei %1 steht keine Datei.</source>
        <translation>数据表文件 %1 的位置上不是一个文件。</translation>
    </message>
    <message>
        <source>Der Tabellendatei %1 fehlen Felder, die das Programm liest: %2 (sie enthält wohl eine andere Tabelle).</source>
        <translation>数据表文件 %1 缺少程序读取的字段：%2（它可能包含另一个数据表）。</translation>
    </message>
    <message>
        <source>Ein Austausch der Tabellen ist nicht abgeschlossen (%1): der nächste Start des Programms stellt die vorigen Tabellen wieder her. Bleibt diese Meldung danach, bauen Sie die Tabellen mit „selkon-cli --prog %2 rebuild --force“ neu auf.</source>
        <translation>数据表的替换尚未完成（%1）：程序下次启动时将恢复之前的数据表。如果此后该消息仍然存在，请使用“selkon-cli --prog %2 rebuild --force”重新生成数据表。</translation>
    </message>
    <message>
        <source>Das Journal %1 ist beschädigt: das Programm öffnet seine Tabellen nicht. Bauen Sie alle Tabellen mit „selkon-cli --prog %2 rebuild --force“ aus den Exporten neu auf (das beschädigte Journal wird beiseitegelegt) oder installieren Sie das Programm neu.</source>
        <translation>日志 %1 已损坏：程序无法打开其数据表。请使用“selkon-cli --prog %2 rebuild --force”根据导出文件重新生成所有数据表（损坏的日志将被另行保存），或重新安装程序。</translation>
    </message>
</context>
<context>
    <name>TFrmSplash</name>
    <message>
        <source>Ostrel - Auswahlprogramm</source>
        <translation>Ostrel - 选型程序</translation>
    </message>
</context>
<context>
    <name>TFrmSuche</name>
    <message>
        <source>Typ</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Suchen nach:</source>
        <translation>搜索：</translation>
    </message>
    <message>
        <source>Verdichter</source>
        <translation>压缩机</translation>
    </message>
    <message>
        <source>Aggregate</source>
        <translation>机组</translation>
    </message>
    <message>
        <source>einstufig</source>
        <translation>单级</translation>
    </message>
    <message>
        <source>zweistufig</source>
        <translation>双级</translation>
    </message>
    <message>
        <source>Fahrzeugverdichter</source>
        <translation>车用压缩机</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichter</source>
        <translation>半封闭压缩机</translation>
    </message>
    <message>
        <source>Offene Verdichter</source>
        <translation>开启式压缩机</translation>
    </message>
    <message>
        <source>mit Sammler</source>
        <translation>带储液器</translation>
    </message>
    <message>
        <source>Verdampfungstemperatur:</source>
        <translation>蒸发温度：</translation>
    </message>
    <message>
        <source>Lufteintrittstemperatur:</source>
        <translation>进风温度：</translation>
    </message>
    <message>
        <source>Sauggastemperatur:</source>
        <translation>吸气温度：</translation>
    </message>
    <message>
        <source>Frequenz:</source>
        <translation>频率：</translation>
    </message>
    <message>
        <source>Drehzahl:</source>
        <translation>转速：</translation>
    </message>
    <message>
        <source>Leistungsdaten bitte anfragen.</source>
        <translation>性能数据请询问。</translation>
    </message>
    <message>
        <source>Suche starten</source>
        <translation>开始搜索</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>打印搜索结果</translation>
    </message>
    <message>
        <source>Suchkriterien</source>
        <translation>搜索条件</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Keine Produkte erfüllen diese Suchkriterien.</source>
        <translation>没有符合这些搜索条件的产品。</translation>
    </message>
    <message>
        <source>%1 Treffer: die Liste zeigt die %2, deren Kälteleistung der gewünschten am nächsten liegt.</source>
        <translation>共 %1 个结果：列表显示制冷量最接近所需值的 %2 个。</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>另存为 CSV</translation>
    </message>
    <message>
        <source>Suchergebnis</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Als CSV speichern...</source>
        <translation>另存为 CSV...</translation>
    </message>
    <message>
        <source>sauggasgekühlt</source>
        <translation>吸气冷却</translation>
    </message>
    <message>
        <source>luftgekühlt</source>
        <translation>风冷</translation>
    </message>
    <message>
        <source>8/4-polig sauggasgekühlt</source>
        <translation>8/4 极 吸气冷却</translation>
    </message>
    <message>
        <source>zweistufig sauggasgekühlt</source>
        <translation>双级 吸气冷却</translation>
    </message>
    <message>
        <source>Duplex sauggasgekühlt</source>
        <translation>双联 吸气冷却</translation>
    </message>
    <message>
        <source>Duplex luftgekühlt</source>
        <translation>双联 风冷</translation>
    </message>
    <message>
        <source>Verdichtersätze</source>
        <translation>压缩机组</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichtersätze</source>
        <translation>半封闭压缩机组</translation>
    </message>
    <message>
        <source>Halbhermetische Verflüssigungssätze</source>
        <translation>半封闭冷凝机组</translation>
    </message>
    <message>
        <source>Offene Verdichtersätze</source>
        <translation>开启式压缩机组</translation>
    </message>
    <message>
        <source>Kältemittel:</source>
        <translation>制冷剂：</translation>
    </message>
    <message>
        <source>Kälteleistung:</source>
        <translation>制冷量：</translation>
    </message>
    <message>
        <source>Verflüssigungstemperatur:</source>
        <translation>冷凝温度：</translation>
    </message>
    <message>
        <source>Unterkühlung:</source>
        <translation>过冷度：</translation>
    </message>
    <message>
        <source>Gewünschte Kälteleistung eingeben</source>
        <translation>输入所需制冷量</translation>
    </message>
    <message>
        <source>Für Verflüssigungstemperaturen unterhalb 20 °C</source>
        <translation>冷凝温度低于 20 °C 时</translation>
    </message>
    <message>
        <source>Kälteleistung zu groß</source>
        <translation>制冷量过大</translation>
    </message>
    <message>
        <source>Kein größerer Verdichter verfügbar</source>
        <translation>没有更大的压缩机</translation>
    </message>
    <message>
        <source>Return oder Doppelklick für nähere Informationen</source>
        <translation>按回车键或双击查看详细信息</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>TFrmTechnik</name>
    <message>
        <source>Artikel %1 (%2) hat für kein Kältemittel Leistungsdaten</source>
        <translation>物品 %1（%2）没有任何制冷剂的性能数据</translation>
    </message>
    <message>
        <source>Artikel %1 (%2): kein Kältemittel gewählt</source>
        <translation>物品 %1（%2）：未选择制冷剂</translation>
    </message>
    <message>
        <source>Artikel %1 (%2) hat keine Leistungsdaten für %3</source>
        <translation>物品 %1（%2）没有 %3 的性能数据</translation>
    </message>
    <message>
        <source>%1 — Unterkühlung %2 bei tc %3 lässt sich nicht berechnen</source>
        <translation>%1 — 无法计算 tc %3 时 %2 的过冷度</translation>
    </message>
    <message>
        <source>%1 — der Betriebspunkt t0 %2, tc %3 lässt sich nicht berechnen</source>
        <translation>%1 — 无法计算工况点 t0 %2、tc %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige Zahl.</source>
        <translation>&quot;%1&quot; 不是有效的数字。</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>打印搜索结果</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Alternativer Verdichter</source>
        <translation>备选压缩机</translation>
    </message>
    <message>
        <source>Diese Seite einklinken</source>
        <translation>停靠此页面</translation>
    </message>
    <message>
        <source>Techn. Daten</source>
        <translation>技术数据</translation>
    </message>
    <message>
        <source>Lieferumfang</source>
        <translation>供货范围</translation>
    </message>
    <message>
        <source>Zubehör</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>Einsatzgrenzen</source>
        <translation>运行范围</translation>
    </message>
    <message>
        <source>Ausschreibungstexte</source>
        <translation>招标技术文本</translation>
    </message>
    <message>
        <source>Kältemittel</source>
        <translation>制冷剂</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Frequenz Verdichter 2</source>
        <translation>压缩机 2 频率</translation>
    </message>
    <message>
        <source>Drehzahl</source>
        <translation>转速</translation>
    </message>
    <message>
        <source>Verdampfungstemperatur</source>
        <translation>蒸发温度</translation>
    </message>
    <message>
        <source>Verflüssigungstemperatur</source>
        <translation>冷凝温度</translation>
    </message>
    <message>
        <source>Lufteintrittstemperatur</source>
        <translation>进风温度</translation>
    </message>
    <message>
        <source>Unterkühlung</source>
        <translation>过冷度</translation>
    </message>
    <message>
        <source>Sauggastemperatur</source>
        <translation>吸气温度</translation>
    </message>
    <message>
        <source>Überhitzung (Verdampfer)</source>
        <translation>过热度（蒸发器）</translation>
    </message>
    <message>
        <source>Frequenz Verdichter 1</source>
        <translation>压缩机 1 频率</translation>
    </message>
    <message>
        <source>Verdichterkälteleistung</source>
        <translation>压缩机制冷量</translation>
    </message>
    <message>
        <source>Verdampferkälteleistung</source>
        <translation>蒸发器制冷量</translation>
    </message>
    <message>
        <source>Leistungsaufnahme</source>
        <translation>输入功率</translation>
    </message>
    <message>
        <source>Stromaufnahme</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>扭矩</translation>
    </message>
    <message>
        <source>Kälteleistungszahl (COP)</source>
        <translation>制冷系数（COP）</translation>
    </message>
    <message>
        <source>Verflüssigungsleistung</source>
        <translation>冷凝热量</translation>
    </message>
    <message>
        <source>Massenstrom</source>
        <translation>质量流量</translation>
    </message>
    <message>
        <source>Temperatur am Zwischenkühleraustritt</source>
        <translation>中间冷却器出口温度</translation>
    </message>
    <message>
        <source>Antriebsleistung</source>
        <translation>驱动功率</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>电机</translation>
    </message>
    <message>
        <source>Technische Daten</source>
        <translation>技术数据</translation>
    </message>
    <message>
        <source>Temperatur des unterkühlten Kältemittels am Zwischenkühleraustritt bezogen auf Null Kelvin Unterkühlung am Zwischenkühlereingang</source>
        <translation>中间冷却器出口处过冷制冷剂的温度（以中间冷却器进口过冷度为零开尔文为基准）</translation>
    </message>
    <message>
        <source>Maße und Anschlüsse</source>
        <translation>外形尺寸和接口</translation>
    </message>
    <message>
        <source>Produktfoto</source>
        <translation>产品照片</translation>
    </message>
    <message>
        <source>Tabelle Leistungsdaten</source>
        <translation>性能数据表</translation>
    </message>
    <message>
        <source>Leistungsdaten</source>
        <translation>性能数据</translation>
    </message>
    <message>
        <source>Änderungen vorbehalten.</source>
        <translation>保留更改权利。</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>工具(&amp;X)</translation>
    </message>
    <message>
        <source>Alternativ-Verdichter</source>
        <translation>备选压缩机</translation>
    </message>
    <message>
        <source>Alternativ-Verdichter schließen</source>
        <translation>关闭备选压缩机</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Zurück zur Suche</source>
        <translation>返回搜索</translation>
    </message>
    <message>
        <source>bei folgendem Betriebspunkt:</source>
        <translation>在以下工况点：</translation>
    </message>
    <message>
        <source>Fabrikat:  OSTREL</source>
        <translation>品牌：  OSTREL</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>Abbildung ähnlich</source>
        <translation>图片仅供参考</translation>
    </message>
    <message>
        <source>Zu Word</source>
        <translation>导出到 Word</translation>
    </message>
    <message>
        <source>Referenzbedingungen</source>
        <translation>参考条件</translation>
    </message>
    <message>
        <source>für ASERCOM-Zertifizierung</source>
        <translation>用于 ASERCOM 认证</translation>
    </message>
    <message>
        <source>Der Ausschreibungstext ist in der Datei
%1
gespeichert. Kein Programm hat sie geöffnet: öffnen Sie sie mit Ihrer Textverarbeitung.</source>
        <translation>招标文本已保存在文件
%1
中。没有程序打开它：请用您的文字处理程序打开。</translation>
    </message>
    <message>
        <source>Das Bild kann nicht in die Datei „%1“ geschrieben werden: %2</source>
        <translation>无法将图片写入文件“%1”：%2</translation>
    </message>
    <message>
        <source>&amp;Umschaltung Polpaarzahl 4</source>
        <translation>切换极数(&amp;U) 4</translation>
    </message>
    <message>
        <source>to min</source>
        <translation>to 最小</translation>
    </message>
    <message>
        <source>max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>步长</translation>
    </message>
    <message>
        <source>tc min</source>
        <translation>tc 最小</translation>
    </message>
    <message>
        <source>tle min</source>
        <translation>tle 最小</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Klicken Sie einen Eintrag an, um die Daten oben zu übernehmen</source>
        <translation>单击表中条目，将其数据应用到上方字段</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Als CSV speichern...</source>
        <translation>另存为 CSV...</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>另存为 CSV</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
</context>
<context>
    <name>TFrmZertHinweis</name>
    <message>
        <source>Hinweis zur Zertifizierung</source>
        <translation>认证说明</translation>
    </message>
</context>
<context>
    <name>TStoff</name>
    <message>
        <source>Taupunkt bei %1</source>
        <translation>%1 时的露点</translation>
    </message>
    <message>
        <source>Siedepunkt bei %1</source>
        <translation>%1 时的泡点</translation>
    </message>
    <message>
        <source>Flüssigkeit bei %1</source>
        <translation>%1 时的液体</translation>
    </message>
    <message>
        <source>Dampf bei %1 und %2</source>
        <translation>%1 和 %2 时的蒸气</translation>
    </message>
    <message>
        <source>Zustand bei %1 und h = %2 kJ/kg</source>
        <translation>%1 和 h = %2 kJ/kg 时的状态</translation>
    </message>
    <message>
        <source>Dampf bei %1 und s = %2 kJ/(kg·K)</source>
        <translation>%1 和 s = %2 kJ/(kg·K) 时的蒸气</translation>
    </message>
    <message>
        <source>%1: unbekanntes Kältemittel, es gibt keine Stoffdatei „%1.ref“</source>
        <translation>%1：未知制冷剂，没有物性文件“%1.ref”</translation>
    </message>
    <message>
        <source>%1: die Stoffdatei des Kältemittels ist unbrauchbar</source>
        <translation>%1：制冷剂的物性文件不可用</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, der Ordner der Stoffdateien fehlt</source>
        <translation>%1：无法计算%2，物性文件夹缺失</translation>
    </message>
    <message>
        <source>%1: %2 ist kein Dampf, der Zustand liegt im Flüssigkeits- oder Nassdampfgebiet</source>
        <translation>%1：%2 不是蒸气，该状态位于液相或两相区</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, die Rechnung konvergiert nicht</source>
        <translation>%1：无法计算%2，计算不收敛</translation>
    </message>
    <message>
        <source>%1: %2 liegt über der kritischen Temperatur %3</source>
        <translation>%1：%2 高于临界温度 %3</translation>
    </message>
    <message>
        <source>%1: %2 liegt unter der tiefsten Temperatur der Zustandsgleichung (%3)</source>
        <translation>%1：%2 低于状态方程的最低温度（%3）</translation>
    </message>
    <message>
        <source>%1: %2 liegt über dem kritischen Druck %3</source>
        <translation>%1：%2 高于临界压力 %3</translation>
    </message>
    <message>
        <source>%1: %2 liegt außerhalb des Bereichs der Zustandsgleichung</source>
        <translation>%1：%2 超出状态方程的范围</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, die Stoffwertbibliothek ist nicht geladen</source>
        <translation>%1：无法计算%2，物性库未加载</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen (Fehler %3 der Stoffwertbibliothek)</source>
        <translation>%1：无法计算%2（物性库错误 %3）</translation>
    </message>
</context>
<context>
    <name>Tabellenwechsel</name>
    <message>
        <source>Die Tabellendateien in %1 wurden gerade ausgetauscht, als das Programm endete, und das Journal %2, das die vorigen wiederherstellen würde, ist nicht lesbar. Die Tabellen werden nicht geöffnet. Bauen Sie alle Tabellen mit „selkon-cli --prog %3 rebuild --force“ aus den Exporten in diesem Ordner neu auf (das beschädigte Journal wird beiseitegelegt) oder installieren Sie das Programm neu.</source>
        <translation>程序结束时 %1 中的数据表文件正在替换，而用于恢复之前文件的日志 %2 无法读取。数据表不会被打开。请使用“selkon-cli --prog %3 rebuild --force”根据该文件夹中的导出文件重新生成所有数据表（损坏的日志将被另行保存），或重新安装程序。</translation>
    </message>
</context>
<context>
    <name>Tabellenwerte</name>
    <message>
        <source>%1: das Feld %2 der Tabellen hat den Wert %3, den keine Messung ergeben kann (erlaubt ist höchstens %4 dem Betrag nach). Die Tabellen sind beschädigt: bitte bauen Sie sie aus den Exporten neu auf.</source>
        <translation>%1：数据表字段 %2 的值为 %3，这是任何测量都不可能得到的（其绝对值最多允许为 %4）。数据表已损坏：请根据导出文件重新生成。</translation>
    </message>
</context>
</TS>
