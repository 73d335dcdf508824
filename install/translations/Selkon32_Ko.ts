<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="de">
<context>
    <name>Bericht</name>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>파일 %1을(를) 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Das PDF kann nicht angelegt werden.</source>
        <translation>PDF를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Das PDF kann nicht abgeschlossen werden.</source>
        <translation>PDF를 완료할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Bild</name>
    <message>
        <source>Das Bild „%1“ kann nicht gelesen werden: %2. Es wird weggelassen; ersetzen Sie die Datei durch ein lesbares JPEG- oder PNG-Bild.</source>
        <translation>그림 “%1”을(를) 읽을 수 없습니다: %2. 이 그림은 생략됩니다. 파일을 읽을 수 있는 JPEG 또는 PNG 그림으로 교체하십시오.</translation>
    </message>
    <message>
        <source>die Datei ist nicht vorhanden</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>die Datei ist leer</source>
        <translation>파일이 비어 있습니다</translation>
    </message>
    <message>
        <source>die Datei ist kein Bild in einem bekannten Format</source>
        <translation>파일이 알려진 형식의 그림이 아닙니다</translation>
    </message>
    <message>
        <source>die Datei kann nicht gelesen werden</source>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>das Bild ist zu groß</source>
        <translation>그림이 너무 큽니다</translation>
    </message>
    <message>
        <source>die Bilddaten sind beschädigt oder unvollständig</source>
        <translation>그림 데이터가 손상되었거나 불완전합니다</translation>
    </message>
</context>
<context>
    <name>Brief</name>
    <message>
        <source>%1 kann nicht gelesen werden: %2. Bitte prüfen Sie die Rechte der Datei.</source>
        <translation>%1을(를) 읽을 수 없습니다: %2. 파일 권한을 확인하십시오.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe) und wird nicht gelesen. Bitte löschen oder ersetzen Sie sie.</source>
        <translation>%1은(는) 일반 파일이 아니므로(폴더, 장치 또는 파이프) 읽지 않습니다. 삭제하거나 교체하십시오.</translation>
    </message>
    <message>
        <source>%1 ist größer als %2 MiB und wird nicht gelesen. Bitte kürzen Sie den Text.</source>
        <translation>%1이(가) %2 MiB보다 커서 읽지 않습니다. 텍스트를 줄이십시오.</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden: %2.</source>
        <translation>%1을(를) 읽을 수 없습니다: %2.</translation>
    </message>
</context>
<context>
    <name>Datenblatt</name>
    <message>
        <source>Keiner der gewählten Abschnitte kann gedruckt werden.</source>
        <translation>선택한 항목 중 인쇄할 수 있는 항목이 없습니다.</translation>
    </message>
</context>
<context>
    <name>Hilfe</name>
    <message>
        <source>Hilfe</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 fehlt.</source>
        <translation>도움말 파일 %1이(가) 없습니다.</translation>
    </message>
</context>
<context>
    <name>Leistungsrechnung</name>
    <message>
        <source>%1: die %2 bei t0 = %3 °C, tc = %4 °C wäre %5 kW, mehr als ein Verdichter haben kann (%6 kW). Die Leistungsdaten sind beschädigt: bitte bauen Sie die Tabellen aus den Exporten neu auf.</source>
        <translation>%1: t0 = %3 °C, tc = %4 °C에서 %2이(가) %5 kW가 되어 압축기가 가질 수 있는 값(%6 kW)을 넘습니다. 성능 데이터가 손상되었습니다. 내보내기 파일로 테이블을 다시 작성하십시오.</translation>
    </message>
    <message>
        <source>Kälteleistung</source>
        <translation>냉동능력</translation>
    </message>
    <message>
        <source>Leistungsaufnahme</source>
        <translation>소비 전력</translation>
    </message>
</context>
<context>
    <name>Rtf</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist kein RTF-Text und kann nicht angezeigt werden. Ersetzen Sie sie durch die Datei der Installation.</source>
        <translation>파일 “%1”은(는) RTF 텍스트가 아니므로 표시할 수 없습니다. 설치본의 파일로 교체하십시오.</translation>
    </message>
</context>
<context>
    <name>Schriftpruefung</name>
    <message>
        <source>lateinische Schrift</source>
        <translation>라틴 문자</translation>
    </message>
    <message>
        <source>griechische Schrift</source>
        <translation>그리스 문자</translation>
    </message>
    <message>
        <source>kyrillische Schrift</source>
        <translation>키릴 문자</translation>
    </message>
    <message>
        <source>chinesische Schrift</source>
        <translation>중국어 문자</translation>
    </message>
    <message>
        <source>koreanische Schrift</source>
        <translation>한글</translation>
    </message>
    <message>
        <source>japanische Schrift</source>
        <translation>일본어 문자</translation>
    </message>
    <message>
        <source>Unicode-Schrift Nr. %1</source>
        <translation>유니코드 문자 %1번</translation>
    </message>
    <message>
        <source>%1 („%2“): Schriftart %3 fehlt, Paket %4</source>
        <translation>%1 (“%2”): 글꼴 %3 없음, 패키지 %4</translation>
    </message>
    <message>
        <source>Für einige Zeichen ist keine Schriftart installiert; sie würden als Kästchen gedruckt. %1. Bitte installieren Sie die genannten Pakete.</source>
        <translation>일부 문자에 대한 글꼴이 설치되어 있지 않아 네모 상자로 인쇄됩니다. %1. 표시된 패키지를 설치하십시오.</translation>
    </message>
</context>
<context>
    <name>Speichern</name>
    <message>
        <source>Die Datei %1 kann nicht gespeichert werden: %2. Eine vorhandene Datei bleibt unverändert.</source>
        <translation>파일 %1을(를) 저장할 수 없습니다: %2. 기존 파일은 변경되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>SuchDruck</name>
    <message>
        <source>Suchergebnis</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>검색 결과 인쇄</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
    <message>
        <source>Kältemittel: %1</source>
        <translation>냉매: %1</translation>
    </message>
    <message>
        <source>Lufteintritt: %1</source>
        <translation>공기 입구: %1</translation>
    </message>
    <message>
        <source>Kälteleistung: %1</source>
        <translation>냉동 능력: %1</translation>
    </message>
    <message>
        <source>Aggregate</source>
        <translation>유닛</translation>
    </message>
    <message>
        <source>Verdichter</source>
        <translation>압축기</translation>
    </message>
    <message>
        <source>Einheiten: %1</source>
        <translation>단위: %1</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>날짜: %1</translation>
    </message>
</context>
<context>
    <name>TDataModule1</name>
    <message>
        <source>Die Tabelle %1 sollte geöffnet werden, während die Starttabellen noch gelesen wurden: ein Fehler des Programms. Bitte starten Sie das Programm neu.</source>
        <translation>시작 테이블을 읽는 중에 테이블 %1을(를) 열려고 했습니다: 프로그램 오류입니다. 프로그램을 다시 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>TFrmCopyright2</name>
    <message>
        <source>Ostrel - Auswahlprogramm</source>
        <translation>Ostrel - 선정 프로그램</translation>
    </message>
    <message>
        <source>%1  ·  Copyright © Ostrel. Alle Rechte vorbehalten.</source>
        <translation>%1  ·  Copyright © Ostrel. 모든 권리 보유.</translation>
    </message>
</context>
<context>
    <name>TFrmDBInfo</name>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Moment bitte, die Datenbanken werden vorbereitet.</source>
        <translation>잠시 기다려 주십시오. 데이터베이스를 준비하고 있습니다.</translation>
    </message>
    <message>
        <source>Dies dauert ein wenig.</source>
        <translation>시간이 조금 걸립니다.</translation>
    </message>
</context>
<context>
    <name>TFrmEinheiten</name>
    <message>
        <source>Einheiten</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Antriebsleistung:</source>
        <translation>동력:</translation>
    </message>
    <message>
        <source>Temperatur:</source>
        <translation>온도:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Wählen Sie die Einheiten, in denen gerechnet werden soll !!</source>
        <translation>계산에 사용할 단위를 선택하십시오 !!</translation>
    </message>
    <message>
        <source>Kälteleistung:</source>
        <translation>냉동능력:</translation>
    </message>
    <message>
        <source>Die gewählten Einheiten gelten bis zum Ende dieser Sitzung.</source>
        <translation>선택한 단위는 이 세션이 끝날 때까지 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>TFrmHinweis</name>
    <message>
        <source>Hinweis</source>
        <translation>참고 사항</translation>
    </message>
</context>
<context>
    <name>TFrmHinweise</name>
    <message>
        <source>Hinweise</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Einsatzgrenze beachten ! (t0, tc, toh)</source>
        <translation>사용 한계에 유의하십시오 ! (t0, tc, toh)</translation>
    </message>
    <message>
        <source>t0: Einsatzgrenze beachten !    t0 zu klein</source>
        <translation>t0: 사용 한계에 유의하십시오 !    t0가 너무 낮음</translation>
    </message>
    <message>
        <source>tc: Einsatzgrenze beachten !    tc zu klein</source>
        <translation>tc: 사용 한계에 유의하십시오 !    tc가 너무 낮음</translation>
    </message>
    <message>
        <source>Drehzahl: Einsatzgrenze beachten !    n zu klein </source>
        <translation>회전수: 사용 한계에 유의하십시오 !    n이 너무 낮음 </translation>
    </message>
    <message>
        <source>Spitzendrehzahlbereich 3000 ... 3500 1/min z.B. bei</source>
        <translation>최고 회전수 범위 3000 ... 3500 1/min, 예:</translation>
    </message>
    <message>
        <source>Siehe Technische Daten.</source>
        <translation>기술 데이터를 참조하십시오.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>max. Überhitzung 10K !</source>
        <translation>최대 과열도 10K !</translation>
    </message>
    <message>
        <source>Zusatzkühlung erforderlich</source>
        <translation>추가 냉각 필요</translation>
    </message>
    <message>
        <source>Reduzierte Sauggastemp. und/oder Zusatzkühlung nötig.</source>
        <translation>흡입가스 온도 저하 및/또는 추가 냉각이 필요합니다.</translation>
    </message>
    <message>
        <source>t0: Einsatzgrenze beachten !    t0 zu groß</source>
        <translation>t0: 사용 한계에 유의하십시오 !    t0가 너무 높음</translation>
    </message>
    <message>
        <source>tc: Einsatzgrenze beachten !    tc zu groß</source>
        <translation>tc: 사용 한계에 유의하십시오 !    tc가 너무 높음</translation>
    </message>
    <message>
        <source>Drehzahl: Einsatzgrenze beachten !  n zu groß</source>
        <translation>회전수: 사용 한계에 유의하십시오 !  n이 너무 높음</translation>
    </message>
    <message>
        <source>Schaltvorgängen, Bergabfahrten im Schubbetrieb usw.</source>
        <translation>변속 시, 엔진 브레이크를 쓰는 내리막 주행 시 등.</translation>
    </message>
    <message>
        <source>Maximale Leistungsaufnahme überschritten !</source>
        <translation>최대 소비전력 초과 !</translation>
    </message>
</context>
<context>
    <name>TFrmKunde</name>
    <message>
        <source>PDF erstellen</source>
        <translation>PDF 만들기</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
    <message>
        <source>Absender-Adresse</source>
        <translation>보내는 사람 주소</translation>
    </message>
    <message>
        <source>Empfänger-Adresse</source>
        <translation>받는 사람 주소</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>본문</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Zuständig</source>
        <translation>담당자</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>Leistungsdaten</source>
        <translation>성능 데이터</translation>
    </message>
    <message>
        <source>Technische Daten</source>
        <translation>기술 데이터</translation>
    </message>
    <message>
        <source>Einsatzgrenzen</source>
        <translation>사용 한계</translation>
    </message>
    <message>
        <source>Lieferumfang</source>
        <translation>공급 범위</translation>
    </message>
    <message>
        <source>Zubehör</source>
        <translation>부속품</translation>
    </message>
    <message>
        <source>Maße und Anschlüsse</source>
        <translation>치수 및 연결부</translation>
    </message>
    <message>
        <source>Produktfoto</source>
        <translation>제품 사진</translation>
    </message>
    <message>
        <source>Tabelle Leistungsdaten</source>
        <translation>성능 표</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>미리보기</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Drucker</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>Kundenadresse</source>
        <translation>고객 주소</translation>
    </message>
    <message>
        <source>Diese Dateien im Ordner %1 konnten nicht gespeichert werden: %2</source>
        <translation>폴더 %1의 다음 파일을 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Datenblatt</source>
        <translation>데이터 시트</translation>
    </message>
    <message>
        <source>Das Datenblatt kann nicht gedruckt werden: %1</source>
        <translation>데이터 시트를 인쇄할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Kompakt</source>
        <translation>간결하게</translation>
    </message>
    <message>
        <source>Die Abschnitte folgen ohne Seitenwechsel aufeinander</source>
        <translation>각 섹션이 페이지 나눔 없이 이어집니다</translation>
    </message>
</context>
<context>
    <name>TFrmMenue</name>
    <message>
        <source>Suche nach Leistung / Typ</source>
        <translation>능력 / 형식으로 검색</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichter</source>
        <translation>반밀폐형 압축기</translation>
    </message>
    <message>
        <source>einstufig</source>
        <translation>단단</translation>
    </message>
    <message>
        <source>zweistufig</source>
        <translation>2단</translation>
    </message>
    <message>
        <source>8/4polig (zwei Drehzahlen)</source>
        <translation>8/4극 (2가지 회전수)</translation>
    </message>
    <message>
        <source>Duplex Verdichter</source>
        <translation>듀플렉스 압축기</translation>
    </message>
    <message>
        <source>CO2 subkritisch</source>
        <translation>CO2 아임계</translation>
    </message>
    <message>
        <source>R410A</source>
        <translation>R410A</translation>
    </message>
    <message>
        <source>Offene Motorverdichter CW</source>
        <translation>개방형 모터 압축기 CW</translation>
    </message>
    <message>
        <source>Offene Verdichter J</source>
        <translation>개방형 압축기 J</translation>
    </message>
    <message>
        <source>NH3-Verdichter</source>
        <translation>NH3 압축기</translation>
    </message>
    <message>
        <source>Fahrzeugverdichter W</source>
        <translation>차량용 압축기 W</translation>
    </message>
    <message>
        <source>Bus- und Bahnklimatisierung</source>
        <translation>버스·철도 공조</translation>
    </message>
    <message>
        <source>   und andere Anwendungen</source>
        <translation>   및 기타 용도</translation>
    </message>
    <message>
        <source>Aktuelle Typen</source>
        <translation>현행 형식</translation>
    </message>
    <message>
        <source>Hubvolumen bei 50 Hz (1450 1/min) m3/h</source>
        <translation>50 Hz (1450 1/min)에서의 행정체적 m3/h</translation>
    </message>
    <message>
        <source>Hubv 50Hz</source>
        <translation>행정체적 50Hz</translation>
    </message>
    <message>
        <source>Motor KW/PS</source>
        <translation>모터 kW/마력</translation>
    </message>
    <message>
        <source>Hubvolumen (1450 1/min) m3/h</source>
        <translation>행정체적 (1450 1/min) m3/h</translation>
    </message>
    <message>
        <source>Hubv         </source>
        <translation>행정체적         </translation>
    </message>
    <message>
        <source>LP/HP</source>
        <translation>LP/HP</translation>
    </message>
    <message>
        <source>Hubraum in ccm</source>
        <translation>배기량 (cm³)</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>폴란드어</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>Koreanisch</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Chinesisch</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>종료(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>옵션(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Druckerauswahl</source>
        <translation>프린터 선택(&amp;P)</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>언어(&amp;L)</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>참고 사항</translation>
    </message>
    <message>
        <source>Neu in dieser Version</source>
        <translation>이 버전의 새로운 기능</translation>
    </message>
    <message>
        <source>Ostrel im Internet</source>
        <translation>인터넷의 Ostrel</translation>
    </message>
    <message>
        <source>Kontakt zu Ostrel</source>
        <translation>Ostrel 연락처</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Von diesen Produkten sind hier keine weiteren Dokumentationen</source>
        <translation>이 제품들에 대한 추가 문서는 여기에</translation>
    </message>
    <message>
        <source>Auswahlprogramm</source>
        <translation>선정 프로그램</translation>
    </message>
    <message>
        <source>Leider sind zu diesem Artikel keine Daten vorhanden !!!</source>
        <translation>죄송하지만 이 품목에 대한 데이터가 없습니다 !!!</translation>
    </message>
    <message>
        <source>Sauggasgekühlt QN</source>
        <translation>흡입가스 냉각식 QN</translation>
    </message>
    <message>
        <source>Verdichtersätze mit Sammler</source>
        <translation>수액기 포함 압축기 세트</translation>
    </message>
    <message>
        <source>Verflüssigungssätze luftgekühlt</source>
        <translation>공랭식 콘덴싱 유닛</translation>
    </message>
    <message>
        <source>Luftgekühlt QM</source>
        <translation>공랭식 QM</translation>
    </message>
    <message>
        <source>Verdichtersätze</source>
        <translation>압축기 세트</translation>
    </message>
    <message>
        <source>NH3-Verdichtersätze</source>
        <translation>NH3 압축기 세트</translation>
    </message>
    <message>
        <source>Transportkühlung</source>
        <translation>수송 냉동</translation>
    </message>
    <message>
        <source>Vorgängertyp</source>
        <translation>이전 형식</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>aufgeführt. Im Bedarfsfall bitten wir um Anfrage.</source>
        <translation>나와 있지 않습니다. 필요하시면 문의해 주십시오.</translation>
    </message>
    <message>
        <source>Für diese Adresse ist kein Programm eingerichtet, das sie öffnet.</source>
        <translation>이 주소를 여는 프로그램이 설정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht angelegt werden: %2.</source>
        <translation>폴더 %1을(를) 만들 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>an seiner Stelle steht eine Datei</source>
        <translation>그 자리에 파일이 있습니다</translation>
    </message>
    <message>
        <source>Das Programm arbeitet ohne seinen Einstellungsordner: die Einheiten, die Sprache und die Angaben des Datenblatts gelten nur bis zum Ende dieser Sitzung. Bitte legen Sie den Ordner an oder geben Sie ihn zum Schreiben frei.</source>
        <translation>프로그램이 설정 폴더 없이 실행 중입니다. 단위, 언어 및 데이터 시트 정보는 이 세션이 끝날 때까지만 적용됩니다. 폴더를 만들거나 쓰기 권한을 부여하십시오.</translation>
    </message>
</context>
<context>
    <name>TFrmPakreg</name>
    <message>
        <source>Bitte installieren Sie das Programm neu.</source>
        <translation>프로그램을 다시 설치하십시오.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite wurde nicht gefunden: %1</source>
        <translation>데이터베이스 런타임 SQLite를 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Bitte installieren Sie das Paket %1.</source>
        <translation>%1 패키지를 설치하십시오.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite %1 ist zu alt: das Programm benötigt %2 oder neuer.</source>
        <translation>데이터베이스 런타임 SQLite %1 버전이 너무 오래되었습니다. 프로그램에는 %2 이상이 필요합니다.</translation>
    </message>
    <message>
        <source>Bitte aktualisieren Sie das Paket %1.</source>
        <translation>%1 패키지를 업데이트하십시오.</translation>
    </message>
    <message>
        <source>Die Datenbank-Laufzeit SQLite %1 ist vorhanden (das Programm benötigt %2 oder neuer).</source>
        <translation>데이터베이스 런타임 SQLite %1이(가) 설치되어 있습니다(프로그램에는 %2 이상이 필요합니다).</translation>
    </message>
    <message>
        <source>Der Ordner %1 fehlt.</source>
        <translation>%1 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es keine Tabellendateien (*.cds).</source>
        <translation>%1 폴더에 테이블 파일(*.cds)이 없습니다.</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 kann nicht geöffnet werden: %2</source>
        <translation>테이블 파일 %1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Tabellendatei: %2</source>
        <translation>%1 파일은 테이블 파일이 아닙니다: %2</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 ist beschädigt: %2</source>
        <translation>테이블 파일 %1이(가) 손상되었습니다: %2</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 enthält die Tabelle %2 nicht.</source>
        <translation>테이블 파일 %1에 %2 테이블이 없습니다.</translation>
    </message>
    <message>
        <source>Fehlerfrei gelesen: %1 von %2 Tabellendateien im Ordner %3.</source>
        <translation>오류 없이 읽음: %3 폴더의 테이블 파일 %2개 중 %1개.</translation>
    </message>
    <message>
        <source>Tabellendateien gelesen: %1 im Ordner %2.</source>
        <translation>읽은 테이블 파일: %1개(%2 폴더).</translation>
    </message>
    <message>
        <source>Das Programm kann seine Tabellen lesen; es muss nichts registriert werden.</source>
        <translation>프로그램이 테이블을 읽을 수 있습니다. 등록할 것은 없습니다.</translation>
    </message>
    <message>
        <source>Datenbank-Laufzeit</source>
        <translation>데이터베이스 런타임</translation>
    </message>
    <message>
        <source>Sobald Sie auf den Knopf klicken, wird geprüft, ob die Datenbank-Laufzeit (SQLite) vorhanden ist und alle Tabellendateien des Programms lesen kann.</source>
        <translation>버튼을 누르면 데이터베이스 런타임(SQLite)이 설치되어 있고 프로그램의 모든 테이블 파일을 읽을 수 있는지 확인합니다.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 fehlt.</source>
        <translation>테이블 파일 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>An der Stelle der Tabellendatei %1 steht keine Datei.</source>
        <translation>테이블 파일 %1 자리에 파일이 아닌 항목이 있습니다.</translation>
    </message>
    <message>
        <source>Der Tabellendatei %1 fehlen Felder, die das Programm liest: %2 (sie enthält wohl eine andere Tabelle).</source>
        <translation>테이블 파일 %1에 프로그램이 읽는 필드가 없습니다: %2 (다른 테이블이 들어 있는 것으로 보입니다).</translation>
    </message>
    <message>
        <source>Ein Austausch der Tabellen ist nicht abgeschlossen (%1): der nächste Start des Programms stellt die vorigen Tabellen wieder her. Bleibt diese Meldung danach, bauen Sie die Tabellen mit „selkon-cli --prog %2 rebuild --force“ neu auf.</source>
        <translation>테이블 교체가 완료되지 않았습니다(%1). 프로그램을 다음에 시작할 때 이전 테이블이 복원됩니다. 그 후에도 이 메시지가 남아 있으면 “selkon-cli --prog %2 rebuild --force”로 테이블을 다시 작성하십시오.</translation>
    </message>
    <message>
        <source>Das Journal %1 ist beschädigt: das Programm öffnet seine Tabellen nicht. Bauen Sie alle Tabellen mit „selkon-cli --prog %2 rebuild --force“ aus den Exporten neu auf (das beschädigte Journal wird beiseitegelegt) oder installieren Sie das Programm neu.</source>
        <translation>저널 %1이(가) 손상되어 프로그램이 테이블을 열지 않습니다. “selkon-cli --prog %2 rebuild --force”로 내보내기 파일에서 모든 테이블을 다시 작성하거나(손상된 저널은 따로 보관됩니다) 프로그램을 다시 설치하십시오.</translation>
    </message>
</context>
<context>
    <name>TFrmSplash</name>
    <message>
        <source>Ostrel - Auswahlprogramm</source>
        <translation>Ostrel - 선정 프로그램</translation>
    </message>
</context>
<context>
    <name>TFrmSuche</name>
    <message>
        <source>Typ</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Suchen nach:</source>
        <translation>검색 대상:</translation>
    </message>
    <message>
        <source>Verdichter</source>
        <translation>압축기</translation>
    </message>
    <message>
        <source>Aggregate</source>
        <translation>유닛</translation>
    </message>
    <message>
        <source>einstufig</source>
        <translation>단단</translation>
    </message>
    <message>
        <source>zweistufig</source>
        <translation>2단</translation>
    </message>
    <message>
        <source>Fahrzeugverdichter</source>
        <translation>차량용 압축기</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichter</source>
        <translation>반밀폐형 압축기</translation>
    </message>
    <message>
        <source>Offene Verdichter</source>
        <translation>개방형 압축기</translation>
    </message>
    <message>
        <source>mit Sammler</source>
        <translation>수액기 포함</translation>
    </message>
    <message>
        <source>Verdampfungstemperatur:</source>
        <translation>증발온도:</translation>
    </message>
    <message>
        <source>Lufteintrittstemperatur:</source>
        <translation>공기 입구 온도:</translation>
    </message>
    <message>
        <source>Sauggastemperatur:</source>
        <translation>흡입가스 온도:</translation>
    </message>
    <message>
        <source>Frequenz:</source>
        <translation>주파수:</translation>
    </message>
    <message>
        <source>Drehzahl:</source>
        <translation>회전수:</translation>
    </message>
    <message>
        <source>Leistungsdaten bitte anfragen.</source>
        <translation>성능 데이터는 문의하십시오.</translation>
    </message>
    <message>
        <source>Suche starten</source>
        <translation>검색 시작</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>검색 결과 인쇄</translation>
    </message>
    <message>
        <source>Suchkriterien</source>
        <translation>검색 조건</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>Keine Produkte erfüllen diese Suchkriterien.</source>
        <translation>이 검색 조건에 맞는 제품이 없습니다.</translation>
    </message>
    <message>
        <source>%1 Treffer: die Liste zeigt die %2, deren Kälteleistung der gewünschten am nächsten liegt.</source>
        <translation>%1개 결과: 냉동 능력이 요청 값에 가장 가까운 %2개를 표시합니다.</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>CSV로 저장</translation>
    </message>
    <message>
        <source>Suchergebnis</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV 파일 (*.csv)</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Als CSV speichern...</source>
        <translation>CSV로 저장...</translation>
    </message>
    <message>
        <source>sauggasgekühlt</source>
        <translation>흡입가스 냉각식</translation>
    </message>
    <message>
        <source>luftgekühlt</source>
        <translation>공랭식</translation>
    </message>
    <message>
        <source>8/4-polig sauggasgekühlt</source>
        <translation>8/4극 흡입가스 냉각식</translation>
    </message>
    <message>
        <source>zweistufig sauggasgekühlt</source>
        <translation>2단 흡입가스 냉각식</translation>
    </message>
    <message>
        <source>Duplex sauggasgekühlt</source>
        <translation>듀플렉스 흡입가스 냉각식</translation>
    </message>
    <message>
        <source>Duplex luftgekühlt</source>
        <translation>듀플렉스 공랭식</translation>
    </message>
    <message>
        <source>Verdichtersätze</source>
        <translation>압축기 세트</translation>
    </message>
    <message>
        <source>Halbhermetische Verdichtersätze</source>
        <translation>반밀폐형 압축기 세트</translation>
    </message>
    <message>
        <source>Halbhermetische Verflüssigungssätze</source>
        <translation>반밀폐형 콘덴싱 유닛</translation>
    </message>
    <message>
        <source>Offene Verdichtersätze</source>
        <translation>개방형 압축기 세트</translation>
    </message>
    <message>
        <source>Kältemittel:</source>
        <translation>냉매:</translation>
    </message>
    <message>
        <source>Kälteleistung:</source>
        <translation>냉동능력:</translation>
    </message>
    <message>
        <source>Verflüssigungstemperatur:</source>
        <translation>응축온도:</translation>
    </message>
    <message>
        <source>Unterkühlung:</source>
        <translation>과냉각도:</translation>
    </message>
    <message>
        <source>Gewünschte Kälteleistung eingeben</source>
        <translation>원하는 냉동능력을 입력하십시오</translation>
    </message>
    <message>
        <source>Für Verflüssigungstemperaturen unterhalb 20 °C</source>
        <translation>응축온도 20 °C 미만의 경우</translation>
    </message>
    <message>
        <source>Kälteleistung zu groß</source>
        <translation>냉동능력이 너무 큽니다</translation>
    </message>
    <message>
        <source>Kein größerer Verdichter verfügbar</source>
        <translation>더 큰 압축기가 없습니다</translation>
    </message>
    <message>
        <source>Return oder Doppelklick für nähere Informationen</source>
        <translation>Enter 키 또는 더블클릭으로 자세한 정보 보기</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>TFrmTechnik</name>
    <message>
        <source>Artikel %1 (%2) hat für kein Kältemittel Leistungsdaten</source>
        <translation>품목 %1(%2)에는 어떤 냉매의 성능 데이터도 없습니다</translation>
    </message>
    <message>
        <source>Artikel %1 (%2): kein Kältemittel gewählt</source>
        <translation>품목 %1(%2): 냉매가 선택되지 않았습니다</translation>
    </message>
    <message>
        <source>Artikel %1 (%2) hat keine Leistungsdaten für %3</source>
        <translation>품목 %1(%2)에는 %3의 성능 데이터가 없습니다</translation>
    </message>
    <message>
        <source>%1 — Unterkühlung %2 bei tc %3 lässt sich nicht berechnen</source>
        <translation>%1 — tc %3에서 과냉각 %2은(는) 계산할 수 없습니다</translation>
    </message>
    <message>
        <source>%1 — der Betriebspunkt t0 %2, tc %3 lässt sich nicht berechnen</source>
        <translation>%1 — 운전점 t0 %2, tc %3은(는) 계산할 수 없습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige Zahl.</source>
        <translation>&quot;%1&quot;은(는) 올바른 숫자가 아닙니다.</translation>
    </message>
    <message>
        <source>Suchergebnis drucken</source>
        <translation>검색 결과 인쇄</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Alternativer Verdichter</source>
        <translation>대체 압축기</translation>
    </message>
    <message>
        <source>Diese Seite einklinken</source>
        <translation>이 페이지 도킹</translation>
    </message>
    <message>
        <source>Techn. Daten</source>
        <translation>기술 데이터</translation>
    </message>
    <message>
        <source>Lieferumfang</source>
        <translation>공급 범위</translation>
    </message>
    <message>
        <source>Zubehör</source>
        <translation>부속품</translation>
    </message>
    <message>
        <source>Einsatzgrenzen</source>
        <translation>사용 한계</translation>
    </message>
    <message>
        <source>Ausschreibungstexte</source>
        <translation>입찰 사양서</translation>
    </message>
    <message>
        <source>Kältemittel</source>
        <translation>냉매</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>Frequenz Verdichter 2</source>
        <translation>압축기 2 주파수</translation>
    </message>
    <message>
        <source>Drehzahl</source>
        <translation>회전수</translation>
    </message>
    <message>
        <source>Verdampfungstemperatur</source>
        <translation>증발온도</translation>
    </message>
    <message>
        <source>Verflüssigungstemperatur</source>
        <translation>응축온도</translation>
    </message>
    <message>
        <source>Lufteintrittstemperatur</source>
        <translation>공기 입구 온도</translation>
    </message>
    <message>
        <source>Unterkühlung</source>
        <translation>과냉각도</translation>
    </message>
    <message>
        <source>Sauggastemperatur</source>
        <translation>흡입가스 온도</translation>
    </message>
    <message>
        <source>Überhitzung (Verdampfer)</source>
        <translation>과열도 (증발기)</translation>
    </message>
    <message>
        <source>Frequenz Verdichter 1</source>
        <translation>압축기 1 주파수</translation>
    </message>
    <message>
        <source>Verdichterkälteleistung</source>
        <translation>압축기 냉동능력</translation>
    </message>
    <message>
        <source>Verdampferkälteleistung</source>
        <translation>증발기 냉동능력</translation>
    </message>
    <message>
        <source>Leistungsaufnahme</source>
        <translation>소비전력</translation>
    </message>
    <message>
        <source>Stromaufnahme</source>
        <translation>전류</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>토크</translation>
    </message>
    <message>
        <source>Kälteleistungszahl (COP)</source>
        <translation>성적계수 (COP)</translation>
    </message>
    <message>
        <source>Verflüssigungsleistung</source>
        <translation>응축능력</translation>
    </message>
    <message>
        <source>Massenstrom</source>
        <translation>질량 유량</translation>
    </message>
    <message>
        <source>Temperatur am Zwischenkühleraustritt</source>
        <translation>중간냉각기 출구 온도</translation>
    </message>
    <message>
        <source>Antriebsleistung</source>
        <translation>동력</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>모터</translation>
    </message>
    <message>
        <source>Technische Daten</source>
        <translation>기술 데이터</translation>
    </message>
    <message>
        <source>Temperatur des unterkühlten Kältemittels am Zwischenkühleraustritt bezogen auf Null Kelvin Unterkühlung am Zwischenkühlereingang</source>
        <translation>중간 냉각기 출구에서 과냉각된 냉매의 온도(중간 냉각기 입구의 과냉각 0 K 기준)</translation>
    </message>
    <message>
        <source>Maße und Anschlüsse</source>
        <translation>치수 및 연결부</translation>
    </message>
    <message>
        <source>Produktfoto</source>
        <translation>제품 사진</translation>
    </message>
    <message>
        <source>Tabelle Leistungsdaten</source>
        <translation>성능 데이터 표</translation>
    </message>
    <message>
        <source>Leistungsdaten</source>
        <translation>성능 데이터</translation>
    </message>
    <message>
        <source>Änderungen vorbehalten.</source>
        <translation>사양은 변경될 수 있습니다.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>도구(&amp;X)</translation>
    </message>
    <message>
        <source>Alternativ-Verdichter</source>
        <translation>대체 압축기</translation>
    </message>
    <message>
        <source>Alternativ-Verdichter schließen</source>
        <translation>대체 압축기 닫기</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Zurück zur Suche</source>
        <translation>검색으로 돌아가기</translation>
    </message>
    <message>
        <source>bei folgendem Betriebspunkt:</source>
        <translation>다음 운전점에서:</translation>
    </message>
    <message>
        <source>Fabrikat:  OSTREL</source>
        <translation>제조사:  OSTREL</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation>비고:</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>폴더 “%1”을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>치수</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>그림 저장</translation>
    </message>
    <message>
        <source>Abbildung ähnlich</source>
        <translation>이미지는 실제와 다를 수 있습니다</translation>
    </message>
    <message>
        <source>Zu Word</source>
        <translation>Word로</translation>
    </message>
    <message>
        <source>Referenzbedingungen</source>
        <translation>기준 조건</translation>
    </message>
    <message>
        <source>für ASERCOM-Zertifizierung</source>
        <translation>ASERCOM 인증용</translation>
    </message>
    <message>
        <source>Der Ausschreibungstext ist in der Datei
%1
gespeichert. Kein Programm hat sie geöffnet: öffnen Sie sie mit Ihrer Textverarbeitung.</source>
        <translation>입찰 문서가 다음 파일에 저장되었습니다
%1
이 파일을 연 프로그램이 없습니다. 워드 프로세서로 열어 주십시오.</translation>
    </message>
    <message>
        <source>Das Bild kann nicht in die Datei „%1“ geschrieben werden: %2</source>
        <translation>그림을 파일 “%1”에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>&amp;Umschaltung Polpaarzahl 4</source>
        <translation>극수 전환(&amp;U) 4</translation>
    </message>
    <message>
        <source>to min</source>
        <translation>to 최소</translation>
    </message>
    <message>
        <source>max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>tc min</source>
        <translation>tc 최소</translation>
    </message>
    <message>
        <source>tle min</source>
        <translation>tle 최소</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>계산</translation>
    </message>
    <message>
        <source>Klicken Sie einen Eintrag an, um die Daten oben zu übernehmen</source>
        <translation>항목을 클릭하면 해당 데이터가 위의 입력란에 적용됩니다</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Als CSV speichern...</source>
        <translation>CSV로 저장...</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>CSV로 저장</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV 파일 (*.csv)</translation>
    </message>
</context>
<context>
    <name>TFrmZertHinweis</name>
    <message>
        <source>Hinweis zur Zertifizierung</source>
        <translation>인증 관련 참고 사항</translation>
    </message>
</context>
<context>
    <name>TStoff</name>
    <message>
        <source>Taupunkt bei %1</source>
        <translation>%1에서의 이슬점</translation>
    </message>
    <message>
        <source>Siedepunkt bei %1</source>
        <translation>%1에서의 기포점</translation>
    </message>
    <message>
        <source>Flüssigkeit bei %1</source>
        <translation>%1에서의 액체</translation>
    </message>
    <message>
        <source>Dampf bei %1 und %2</source>
        <translation>%1, %2에서의 증기</translation>
    </message>
    <message>
        <source>Zustand bei %1 und h = %2 kJ/kg</source>
        <translation>%1, h = %2 kJ/kg에서의 상태</translation>
    </message>
    <message>
        <source>Dampf bei %1 und s = %2 kJ/(kg·K)</source>
        <translation>%1, s = %2 kJ/(kg·K)에서의 증기</translation>
    </message>
    <message>
        <source>%1: unbekanntes Kältemittel, es gibt keine Stoffdatei „%1.ref“</source>
        <translation>%1: 알 수 없는 냉매, 물성 파일 &quot;%1.ref&quot;이(가) 없습니다</translation>
    </message>
    <message>
        <source>%1: die Stoffdatei des Kältemittels ist unbrauchbar</source>
        <translation>%1: 냉매 물성 파일을 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, der Ordner der Stoffdateien fehlt</source>
        <translation>%1: %2을(를) 계산할 수 없습니다. 물성 파일 폴더가 없습니다</translation>
    </message>
    <message>
        <source>%1: %2 ist kein Dampf, der Zustand liegt im Flüssigkeits- oder Nassdampfgebiet</source>
        <translation>%1: %2은(는) 증기가 아닙니다. 액상 또는 2상 영역입니다</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, die Rechnung konvergiert nicht</source>
        <translation>%1: %2을(를) 계산할 수 없습니다. 계산이 수렴하지 않습니다</translation>
    </message>
    <message>
        <source>%1: %2 liegt über der kritischen Temperatur %3</source>
        <translation>%1: %2은(는) 임계 온도 %3보다 높습니다</translation>
    </message>
    <message>
        <source>%1: %2 liegt unter der tiefsten Temperatur der Zustandsgleichung (%3)</source>
        <translation>%1: %2은(는) 상태방정식의 최저 온도(%3)보다 낮습니다</translation>
    </message>
    <message>
        <source>%1: %2 liegt über dem kritischen Druck %3</source>
        <translation>%1: %2은(는) 임계 압력 %3보다 높습니다</translation>
    </message>
    <message>
        <source>%1: %2 liegt außerhalb des Bereichs der Zustandsgleichung</source>
        <translation>%1: %2은(는) 상태방정식의 범위를 벗어납니다</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen, die Stoffwertbibliothek ist nicht geladen</source>
        <translation>%1: %2을(를) 계산할 수 없습니다. 물성 라이브러리가 로드되지 않았습니다</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht berechnen (Fehler %3 der Stoffwertbibliothek)</source>
        <translation>%1: %2을(를) 계산할 수 없습니다(물성 라이브러리 오류 %3)</translation>
    </message>
</context>
<context>
    <name>Tabellenwechsel</name>
    <message>
        <source>Die Tabellendateien in %1 wurden gerade ausgetauscht, als das Programm endete, und das Journal %2, das die vorigen wiederherstellen würde, ist nicht lesbar. Die Tabellen werden nicht geöffnet. Bauen Sie alle Tabellen mit „selkon-cli --prog %3 rebuild --force“ aus den Exporten in diesem Ordner neu auf (das beschädigte Journal wird beiseitegelegt) oder installieren Sie das Programm neu.</source>
        <translation>프로그램이 종료될 때 %1의 테이블 파일을 교체하는 중이었으며, 이전 파일을 복원할 저널 %2을(를) 읽을 수 없습니다. 테이블을 열지 않습니다. “selkon-cli --prog %3 rebuild --force”로 해당 폴더의 내보내기 파일에서 모든 테이블을 다시 작성하거나(손상된 저널은 따로 보관됩니다) 프로그램을 다시 설치하십시오.</translation>
    </message>
</context>
<context>
    <name>Tabellenwerte</name>
    <message>
        <source>%1: das Feld %2 der Tabellen hat den Wert %3, den keine Messung ergeben kann (erlaubt ist höchstens %4 dem Betrag nach). Die Tabellen sind beschädigt: bitte bauen Sie sie aus den Exporten neu auf.</source>
        <translation>%1: 테이블의 필드 %2 값이 %3이며, 이는 어떤 측정으로도 나올 수 없는 값입니다(절댓값은 최대 %4까지 허용). 테이블이 손상되었습니다. 내보내기 파일로 다시 작성하십시오.</translation>
    </message>
</context>
</TS>
