// The bytes of an export as the XML reader gets them. The reader keeps a whole text (or comment,
// CDATA section, attribute value) in memory before it hands it on, so a value of hundreds of
// megabytes would be held whole however little of it a field can take. This device cuts every such
// run after kLaufGrenze bytes, far more than the longest field needs, at a character boundary and
// never inside a character reference; the markup passes unchanged. It also notes the first byte
// that is not UTF-8 in a UTF-8 export, and maps the reader's positions back to the export's.
#pragma once

#include <QIODevice>
#include <optional>
#include <vector>

class XmlQuelle : public QIODevice {
public:
    static constexpr qint64 kLaufGrenze = 64 * 1024;

    // `roh` must be open for reading; it is read from its current position. Opens itself.
    explicit XmlQuelle(QIODevice* roh);

    struct Position {
        qint64 zeile = 1;  // from 1
        qint64 spalte = 0; // characters, as the XML reader counts them
    };
    // The position in the export of what the reader reports at its character offset, line and
    // column (they differ only behind a cut that took away line breaks or characters of a line).
    Position ImOriginal(qint64 zeichen, qint64 zeile, qint64 spalte) const;

    // The first byte that is not UTF-8 among those the reader has got (only in an export that is
    // UTF-8 by its declaration or the lack of one): its value and position (column from 1).
    struct FalschesByte {
        unsigned char wert = 0;
        Position position;
        qint64 ausgabe = 0; // offset in the bytes handed on
    };
    std::optional<FalschesByte> ErstesFalschesByte() const;
    // Whether a run was cut.
    bool Gekuerzt() const { return !schnitte_.empty(); }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* daten, qint64 maxlen) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    enum class Art { Unbekannt, Utf8, Einbytig, Durchreichen };
    enum class Zustand {
        Text,
        Kleiner,      // after "<"
        Ausruf,       // after "<!"
        AusrufStrich, // after "<!-"
        CDataAnfang,  // in "<![CDATA["
        Tag,          // in a start or end tag
        Attribut,     // in a quoted attribute value
        Kommentar,
        CData,
        Pi,
        Deklaration // "<!DOCTYPE ...>" and the like: passed unchanged
    };
    struct Zaehler {
        qint64 zeile = 1, spalte = 0, zeichen = 0;
        void weiter(unsigned char b, bool utf8);
    };
    struct Schnitt {
        qint64 zeichen; // the reader's character offset where the text goes on after a cut
        qint64 zeilen;  // line breaks left out up to there
        qint64 spalten; // characters of that line left out
        qint64 zeile;   // the reader's line there
    };

    void artBestimmen();
    void verarbeiten(const char* p, qint64 n);
    void byteVerarbeiten(unsigned char b);
    void zeichen(const unsigned char* b, int n, bool gueltig, const Zaehler& pos);
    void laufZeichen(const unsigned char* b, int n, const Zaehler& pos);
    void einheit(const unsigned char* b, int n, const Zaehler& pos, bool schneidbar = true);
    // `schlicht`: printable ASCII without a line break, counted in one step.
    void ausgeben(const unsigned char* b, qint64 n, const Zaehler& pos, bool schlicht = false);
    qint64 schlichteBytes(const unsigned char* b, qint64 n) const;
    void laufBeginnen(Zustand z);
    const char* laufEnde() const; // "-->", "]]>", "?>" or nullptr

    QIODevice* roh_;
    Art art_ = Art::Unbekannt;
    QByteArray aus_; // filtered bytes not yet read
    qint64 ausPos_ = 0;
    qint64 ausBasis_ = 0; // offset of aus_[0] in the bytes handed on
    bool rohEnde_ = false;

    Zustand zustand_ = Zustand::Text;
    qint64 lauf_ = 0;        // bytes of the current run handed on
    bool weglassen_ = false; // the current run is beyond the limit
    bool luecke_ = false;    // bytes were left out since the last one handed on
    int treffer_ = 0;        // bytes of the run's end marker matched so far
    int cdataTreffer_ = 0;
    unsigned char quote_ = 0;
    int klammern_ = 0; // "[" depth inside a declaration
    QByteArray referenz_;
    Zaehler referenzPos_;
    bool inReferenz_ = false;

    // The character being assembled (UTF-8).
    unsigned char zeichen_[4] = {};
    int zeichenN_ = 0;
    int folge_ = 0;
    unsigned char folgeMin_ = 0x80, folgeMax_ = 0xBF;
    Zaehler zeichenPos_;

    Zaehler original_, gefiltert_;
    std::vector<Schnitt> schnitte_;
    std::optional<FalschesByte> falsch_;
};
