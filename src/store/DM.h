// The data module: owns every table object of the product data, their links and calculated
// fields, and the lookups that position several tables at once.
#pragma once

#include "Table.h"

#include <QString>
#include <atomic>
#include <future>
#include <vector>

// One entry of the condenser capacity table: a condenser's capacity characteristic for one
// refrigerant. Entries are numbered from 1 in built order.
struct KondRec {
    QString schluessel;         // LuftkondensatorID as decimal text
    QString kaeltemittel;       // Ashrae designation of the refrigerant; empty when unknown
    double K[4] = {0, 0, 0, 0}; // KondensLeistung1..4
    int kondensatorID = 0;
};

// One entry of the condensing-unit table: a unit article with one of its condensers and one
// refrigerant of that condenser. Entries are numbered from 1 in built order (src/calc/Luko).
struct aggrec {
    QString name;         // unit designation, with the HFC "X" unless the refrigerant is R22 or R717
    QString name2;        // unit designation, with the "X" only for R22 and R717
    QString verdichter;   // designation of the unit's compressor (its base article)
    QString schluessel;   // LuftkondensatorID of the unit's condenser link as decimal text
    QString kaeltemittel; // Ashrae designation of the condenser record's refrigerant
    int kaeltemittelID = 0;
    int artikelID = 0;    // ID of the unit article
    int verdichterID = 0; // ID of the compressor article; 0 when it is not found
};

class TDataModule1 {
public:
    // Assigns every table object its file in `progVerz`/Daten, links the tables and sets their
    // orders. Opens nothing.
    explicit TDataModule1(const QString& progVerz);
    ~TDataModule1();
    TDataModule1(const TDataModule1&) = delete;
    TDataModule1& operator=(const TDataModule1&) = delete;

    // Opens the eight start tables in order. On a failure the tables after the failing one stay
    // closed and the error is thrown on (the caller shows it and goes on).
    void StartTabellenOeffnen();
    // The same on a thread of its own, so that the start-up can connect to the display and build
    // the main window meanwhile. Until StartTabellenAbwarten has joined that thread, opening any
    // table (Oeffnen, StartTabellenOeffnen) is refused with SelkonError: the tables and the
    // process state they read are not for two threads at once.
    void StartTabellenImHintergrund();
    // Waits for that thread and throws on what its reading threw; nothing when none was started.
    void StartTabellenAbwarten();

    // The table object with this name (e.g. "TBArtikel", "STBArtikel"); nullptr when unknown.
    TTable* Tabelle(const QString& name);
    // Opens the table if it is not open yet; tables stay open once opened.
    TTable& Oeffnen(TTable& t);
    const std::vector<TTable*>& Tabellen() const { return alle_; }

    // Designation of the current article of prefix + "TBArtikel" with the "X" that marks HFC
    // refrigerants inserted before the first digit 1..9, unless the current refrigerant is R22
    // or R717. TypBezeichnung2Holen inserts it only for R22 and R717.
    QString TypBezeichnungHolen(const QString& prefix) const;
    QString TypBezeichnung2Holen(const QString& prefix) const;
    // Positions TBArtikel on the article and TBLeistung on its capacity record for the
    // refrigerant. When the article has no record for it, TBLeistung is left on its last record
    // with the end reached; callers check the refrigerant afterwards.
    void LeistungSuchen(const QString& kaeltemittel, int artikelID);
    // Index (from 1) into the condenser table of the current article's condenser and refrigerant;
    // 1 when there is no link or no entry matches.
    int LukoIndexHolen() const;
    int LukoIndexSuchen(int kondensatorID) const;

    // The condenser capacity table (at most 1024 entries), filled by the condensing-unit setup.
    std::vector<KondRec> Kondensatoren;
    // The condensing-unit table (at most 1000 entries), filled by the condensing-unit setup.
    std::vector<aggrec> Aggregate;

    TTable TBArtikel{QStringLiteral("TBArtikel")};
    TTable TBGruppen{QStringLiteral("TBGruppen")};
    TTable TBLeistung{QStringLiteral("TBLeistung")};
    TTable TBKMittelS{QStringLiteral("TBKMittelS")};
    TTable TBMotorArtikel{QStringLiteral("TBMotorArtikel")};
    TTable TBMotoren{QStringLiteral("TBMotoren")};
    TTable TBLukos{QStringLiteral("TBLukos")};
    TTable TBLukoArtikel{QStringLiteral("TBLukoArtikel")};
    TTable TBLukoLeistung{QStringLiteral("TBLukoLeistung")};
    TTable TBKMittel{QStringLiteral("TBKMittel")};
    TTable STBArtikel{QStringLiteral("STBArtikel")};
    TTable TBGruppenS{QStringLiteral("TBGruppenS")};
    TTable TBTechWerte{QStringLiteral("TBTechWerte")};
    TTable TBTechBeschr{QStringLiteral("TBTechBeschr")};
    TTable TBTechGruppen{QStringLiteral("TBTechGruppen")};
    TTable TBLieferumfang{QStringLiteral("TBLieferumfang")};
    TTable TBLieferTexte{QStringLiteral("TBLieferTexte")};
    TTable TBZubehoer{QStringLiteral("TBZubehoer")};
    TTable TBZubTexte{QStringLiteral("TBZubTexte")};
    TTable TBAnschlMass{QStringLiteral("TBAnschlMass")};
    TTable TBAnschlTyp{QStringLiteral("TBAnschlTyp")};
    TTable TBFussnote{QStringLiteral("TBFussnote")};
    TTable TBZerti{QStringLiteral("TBZerti")};
    TTable TBZertiTyp{QStringLiteral("TBZertiTyp")};
    TTable TBZertiTypS{QStringLiteral("TBZertiTypS")};
    TTable TBLegenden{QStringLiteral("TBLegenden")};
    TTable TBTextRes{QStringLiteral("TBTextRes")};
    TTable TBTextResTypes{QStringLiteral("TBTextResTypes")};

private:
    QString aktuellesKaeltemittel() const;
    // Throws when the start tables' thread has not been joined yet.
    void startLeserPruefen(const TTable& t) const;
    std::vector<TTable*> alle_;
    std::future<void> startLeser_;
    std::atomic<bool> startLeserLaeuft_{false}; // from its start until it is joined
};

// Speed limits of an article (1/min) from its designation as stored, its product group and its
// product kind: {nGrmin, nGrmax}.
struct Drehzahlgrenzen {
    int min;
    int max;
};
Drehzahlgrenzen DrehzahlgrenzenBestimmen(const QString& bezeichnung, int produktgruppe);

// The designation with the HFC "X" inserted before the first digit 1..9 (from the second
// character on), unless an "X" stands there already.
QString XEinfuegen(const QString& bezeichnung);
