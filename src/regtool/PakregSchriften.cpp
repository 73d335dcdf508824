#include "PakregSchriften.h"

#include "Schriftpruefung.h"
#include "Stil.h"

QString PakregSchriftenPruefen() {
    // One line in each script of the interface languages: Latin with the German, French, Polish,
    // Portuguese and Spanish letters, Cyrillic, Chinese and Korean.
    static const char* const kProben[] = {"Kältemittel Überhitzung Größe 0123456789 °C ±",
                                          "çéèàâ ñáíóú ãõ ąęłńśźż", "Холодильный агент", "制冷剂 压缩机 页",
                                          "냉매 압축기"};
    TSchriftPruefung p;
    QFont schrift;
    schrift.setFamilies(SchriftFamilien());
    for (const char* probe : kProben)
        p.Pruefen(QString::fromUtf8(probe), schrift);
    return p.Meldung();
}
