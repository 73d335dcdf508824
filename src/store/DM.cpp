/*
 * Sets up the product tables as a graph of masters and details, adds calculated fields to the two
 * article tables and answers lookups that depend on several cursors at once. The current
 * refrigerant is not stored: it is read from TBKMittelS, which is linked to TBLeistung, which is
 * linked to TBArtikel, so moving either master can change the designation and condenser lookups.
 * The start tables are read on the caller's thread or in the background; in the second case
 * StartTabellenAbwarten must run before anything else is opened.
 */
#include "DM.h"

#include "Defs.h"
#include "Zugriff.h"

#include <QCoreApplication>
#include <QDir>
#include <chrono>
#include <system_error>

namespace {

QString DatenDatei(const QString& progVerz, const char* datei) {
    return PfadVerbinden(PfadVerbinden(progVerz, QStringLiteral("Daten")), QString::fromLatin1(datei));
}

// The comparison is case-sensitive; a caller that wants to ignore case passes upper-cased text, as
// the NH3 rules below do.
bool BeginntMit(const QString& t, std::initializer_list<const char*> praefixe) {
    for (const char* p : praefixe)
        if (t.startsWith(QLatin1String(p))) return true;
    return false;
}

bool GleichEinem(const QString& t, std::initializer_list<const char*> texte) {
    for (const char* p : texte)
        if (t == QLatin1String(p)) return true;
    return false;
}

} // namespace

QString XEinfuegen(const QString& bezeichnung) {
    for (int i = 1; i < bezeichnung.size(); ++i) {
        const QChar c = bezeichnung[i];
        // Zero does not count as the first digit. "J14" becomes "JX14", "W05" becomes "W0X5", and
        // "JRX14" comes back unchanged because an X already precedes the 1.
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) {
            if (bezeichnung[i - 1] == QLatin1Char('X')) return bezeichnung;
            QString r = bezeichnung;
            r.insert(i, QLatin1Char('X'));
            return r;
        }
    }
    return bezeichnung;
}

// The order of the rules is part of the result. "W20K" first gets 500 to 3000 from the prefix W2,
// then 500 to 3500 from the K rule; "W20 NH3" also starts with 500 to 3000 but ends at 700 to 1450
// through the last rule. A new rule must therefore stand after the broader ones it refines.
Drehzahlgrenzen DrehzahlgrenzenBestimmen(const QString& bezeichnung, int produktgruppe) {
    // Each matching rule overrides the ones before. The designation is compared as stored: the
    // HFC "X" that the displayed designation carries is not part of it, while an "X" that belongs
    // to the type (JRX...) is.
    Drehzahlgrenzen r{1450, 1740};
    if (ProduktArt(produktgruppe) == 6) r = {700, 1800};
    if (produktgruppe == 51 || produktgruppe == 63) r = {700, 1450};
    const QString& t = bezeichnung;
    // These short types are compared whole, since "J1" as a prefix would also catch "J14", which
    // has limits of its own.
    if (GleichEinem(t, {"J1", "J2", "J3", "JRX1", "JRX2", "JRX3"})) r = {960, 1800};
    if (GleichEinem(t, {"J4", "J5", "JRX4", "JRX5"})) r = {500, 1800};
    if (BeginntMit(t, {"J14", "J16", "JRX14", "JRX16"})) r = {700, 1800};
    if (BeginntMit(t, {"W1", "W2", "W3", "W4"})) r = {500, 3000};
    const bool mx = t.endsWith(QLatin1String("MX"));
    if (mx && BeginntMit(t, {"W20", "W30", "W40", "W50"})) r = {500, 2600};
    if (!mx && BeginntMit(t, {"W20", "W26", "W30", "W40", "W50"})) {
        if (t.endsWith(QLatin1Char('K'))) r = {500, 3500};
        if (t.endsWith(QLatin1Char('N'))) r = {500, 3000};
    }
    // Case is ignored only from here on; the rules above need the spelling as stored.
    const QString gross = t.toUpper();
    if (gross == QLatin1String("J2 NH3") || gross == QLatin1String("J3 NH3")) r = {960, 1450};
    // J2 and J3 are left out so that the 960 set just above for "J2 NH3" and "J3 NH3" is not
    // replaced by 700.
    if (BeginntMit(gross, {"J", "W"}) && !BeginntMit(gross, {"J2", "J3", "JRX"}) &&
        gross.contains(QLatin1String("NH3")))
        r = {700, 1450};
    return r;
}

TDataModule1::TDataModule1(const QString& progVerz) {
    struct Def {
        TTable* t;
        const char* datei;
        const char* order;
        TTable* master;
        const char* masterFeld;
    };
    // Each row names the table's own order and the master field that goes with it, for example
    // ArtikelID of TBLeistung with ID of TBArtikel. Some data files serve two table objects, so
    // that each has its own position: TBArtikel carries the linked details while STBArtikel moves
    // independently, and TBKMittelS follows TBLeistung while TBKMittel has no master.
    const Def defs[] = {
        {&TBArtikel, "Articles.cds", "ID", nullptr, ""},
        {&TBGruppen, "ProductGroups.cds", "ID", &TBArtikel, "Produktgruppe"},
        {&TBLeistung, "CapacityData.cds", "ArtikelID", &TBArtikel, "ID"},
        {&TBKMittelS, "Refrigerants.cds", "ID", &TBLeistung, "KaeltemittelID"},
        {&TBMotorArtikel, "MotorArticle.cds", "ArtikelID", &TBArtikel, "ID"},
        {&TBMotoren, "Motors.cds", "ID", &TBMotorArtikel, "MotorID"},
        {&TBLukos, "AirCooledCondensers.cds", "ID", nullptr, ""},
        {&TBLukoArtikel, "AirCooledCondenserArticle.cds", "ArtikelID", &TBArtikel, "ID"},
        {&TBLukoLeistung, "AirCooledCondenserRefrigerant.cds", "LuftkondensatorID", &TBLukoArtikel,
         "LuftkondensatorID"},
        {&TBKMittel, "Refrigerants.cds", "ID", nullptr, ""},
        {&STBArtikel, "Articles.cds", "ID", nullptr, ""},
        {&TBGruppenS, "ProductGroups.cds", "ID", nullptr, ""},
        {&TBTechWerte, "TechnValue.cds", "Teilenummer", &TBArtikel, "ID"},
        {&TBTechBeschr, "TechnDescr.cds", "ID", &TBTechWerte, "BeschreibungID"},
        {&TBTechGruppen, "TechnGroups.cds", "ID", &TBTechBeschr, "GruppenID"},
        {&TBLieferumfang, "ShipmentVolumes.cds", "Teilenummer", &TBArtikel, "ID"},
        {&TBLieferTexte, "ShipmentTexts.cds", "ID;Reihenfolge", &TBLieferumfang, "TextID"},
        {&TBZubehoer, "Accessories.cds", "Teilenummer", &TBArtikel, "ID"},
        {&TBZubTexte, "AccTexts.cds", "ID", &TBZubehoer, "TextID"},
        {&TBAnschlMass, "InterfVals.cds", "Teilenummer", &TBArtikel, "ID"},
        {&TBAnschlTyp, "Interfaces.cds", "ID", &TBAnschlMass, "AnschlusstypID"},
        {&TBFussnote, "Fussnoten.cds", "ID", nullptr, ""},
        {&TBZerti, "Zertifikate.cds", "Teilenummer;KaeltemittelID", nullptr, ""},
        {&TBZertiTyp, "ZertifikatTypen.cds", "ID", &TBZerti, "ZertifikatsID"},
        {&TBZertiTypS, "ZertifikatTypen.cds", "ID", nullptr, ""},
        {&TBLegenden, "Legenden.cds", "ID", nullptr, ""},
        {&TBTextRes, "TextResources.cds", "ID;TypeID", nullptr, ""},
        {&TBTextResTypes, "TextResourcesTypes.cds", "ID", &TBTextRes, "TypeID"},
    };
    for (const Def& d : defs) {
        d.t->SetDateiName(DatenDatei(progVerz, d.datei));
        // A combined order such as "ID;Reihenfolge" becomes a list of two fields, the first being
        // the leading one.
        d.t->SetOrder(QString::fromLatin1(d.order).split(QLatin1Char(';')));
        if (d.master) d.t->SetMaster(d.master, QString::fromLatin1(d.masterFeld));
        alle_.push_back(d.t);
    }

    // Works from the row number it is handed, not from the table's current record, so the limits
    // can be calculated for a row without moving the cursor.
    auto grenzen = [](const TTable& t, int zeile) {
        return DrehzahlgrenzenBestimmen(
            t.ZeilenWert(zeile, t.FeldIndex(QStringLiteral("Bezeichnung1"))).toString(),
            t.ZeilenWert(zeile, t.FeldIndex(QStringLiteral("Produktgruppe"))).toInt());
    };
    TBArtikel.AddBerechnetesFeld(QStringLiteral("nGrmin"), FeldTyp::Integer,
                                 [grenzen](const TTable& t, int z) { return QVariant(grenzen(t, z).min); });
    TBArtikel.AddBerechnetesFeld(QStringLiteral("nGrmax"), FeldTyp::Integer,
                                 [grenzen](const TTable& t, int z) { return QVariant(grenzen(t, z).max); });
    STBArtikel.AddBerechnetesFeld(QStringLiteral("BasisID"), FeldTyp::Integer, [](const TTable& t, int z) {
        bool ok = false;
        const int id =
            t.ZeilenWert(z, t.FeldIndex(QStringLiteral("Basisartikel"))).toString().trimmed().toInt(&ok);
        // Text that is empty or not a whole number gives a null value rather than 0, so a missing
        // base article is not mistaken for an ID.
        return ok ? QVariant(id) : QVariant();
    });
}

// It only waits and does not call get(), because get() would rethrow a reading error out of the
// destructor.
TDataModule1::~TDataModule1() {
    // The start tables' thread works on the tables: it ends before they go. Reading that was
    // put off for want of a thread is not done now.
    if (startLeser_.valid() && startLeser_.wait_for(std::chrono::seconds(0)) != std::future_status::deferred)
        startLeser_.wait();
    // Unlink before the members go, whatever their order of destruction.
    for (TTable* t : alle_)
        t->SetMaster(nullptr, {});
}

namespace {

// Calls Open directly instead of Oeffnen: while the start tables are read in the background the
// guard flag is set, and Oeffnen would refuse the reader's own work.
void StartTabellenLesen(TDataModule1& dm) {
    for (TTable* t : {&dm.TBArtikel, &dm.TBLeistung, &dm.TBMotorArtikel, &dm.TBMotoren, &dm.TBLukos,
                      &dm.TBLukoArtikel, &dm.TBLukoLeistung, &dm.TBKMittelS})
        t->Open();
}

} // namespace

void TDataModule1::StartTabellenOeffnen() {
    startLeserPruefen(TBArtikel);
    StartTabellenLesen(*this);
}

void TDataModule1::StartTabellenImHintergrund() {
    startLeserPruefen(TBArtikel);
    // Set before the launch, so there is no moment in which the thread runs and another open is
    // still accepted. With the deferred fallback it stays set as well, until the tables are waited
    // for.
    startLeserLaeuft_ = true;
    try {
        startLeser_ = std::async(std::launch::async, [this] { StartTabellenLesen(*this); });
    } catch (const std::system_error&) {
        // No thread to be had: the tables are read when they are waited for.
        startLeser_ = std::async(std::launch::deferred, [this] { StartTabellenLesen(*this); });
    }
}

void TDataModule1::StartTabellenAbwarten() {
    if (!startLeser_.valid()) return;
    // Clears the flag on leaving the function, even when get() throws, so that tables can be
    // opened again after a failed start.
    struct Ende {
        std::atomic<bool>& laeuft;
        ~Ende() { laeuft = false; }
    } ende{startLeserLaeuft_};
    // In the deferred case the reading happens here, on the calling thread. get() also makes the
    // future invalid, so a second call returns at once.
    startLeser_.get();
}

void TDataModule1::startLeserPruefen(const TTable& t) const {
    if (startLeserLaeuft_)
        throw SelkonError(QCoreApplication::translate("TDataModule1",
                                                      "Die Tabelle %1 sollte geöffnet werden, während die "
                                                      "Starttabellen noch gelesen wurden: ein Fehler des "
                                                      "Programms. Bitte starten Sie das Programm neu.")
                              .arg(t.Name()));
}

TTable* TDataModule1::Tabelle(const QString& name) {
    for (TTable* t : alle_)
        if (t->Name().compare(name, Qt::CaseInsensitive) == 0) return t;
    return nullptr;
}

TTable& TDataModule1::Oeffnen(TTable& t) {
    // Checked before Open, so during the background reading even a table that is already open is
    // refused.
    startLeserPruefen(t);
    t.Open();
    return t;
}

// Empty when the table is closed or has no record. An empty text equals neither R22 nor R717, so
// TypBezeichnungHolen then inserts the X.
QString TDataModule1::aktuellesKaeltemittel() const {
    if (!TBKMittelS.Active() || TBKMittelS.IsEmpty()) return {};
    return TBKMittelS.AsString(QStringLiteral("Ashrae")).toUpper();
}

QString TDataModule1::TypBezeichnungHolen(const QString& prefix) const {
    // Only the designation depends on the prefix; the refrigerant comes from the chain below
    // TBArtikel, even for "S". With R134A, "J14" is shown as "JX14", with R717 as "J14".
    const TTable& t = prefix.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0 ? STBArtikel : TBArtikel;
    const QString b = t.AsString(QStringLiteral("Bezeichnung1"));
    const QString r = aktuellesKaeltemittel();
    if (r == QLatin1String("R22") || r == QLatin1String("R717")) return b;
    return XEinfuegen(b);
}

QString TDataModule1::TypBezeichnung2Holen(const QString& prefix) const {
    const TTable& t = prefix.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0 ? STBArtikel : TBArtikel;
    const QString b = t.AsString(QStringLiteral("Bezeichnung1"));
    const QString r = aktuellesKaeltemittel();
    if (r == QLatin1String("R22") || r == QLatin1String("R717")) return XEinfuegen(b);
    return b;
}

void TDataModule1::LeistungSuchen(const QString& kaeltemittel, int artikelID) {
    // Locate is skipped when the article is already current, which leaves TBLeistung where it
    // stands for the check that follows.
    if (TBArtikel.IsEmpty() || TBArtikel.AsInteger(QStringLiteral("ID")) != artikelID)
        TBArtikel.Locate({artikelID});
    if (aktuellesKaeltemittel() == kaeltemittel.toUpper()) return;
    QString suche = kaeltemittel;
    // A longer text that contains R404A is reduced to that name, because the loop below accepts
    // only an exact match.
    if (suche.contains(QLatin1String("R404A"), Qt::CaseInsensitive)) suche = QStringLiteral("R404A");
    suche = suche.toUpper();
    TBLeistung.First();
    // Each step of TBLeistung brings the linked TBKMittelS along, which is what changes the
    // refrigerant compared here.
    while (!TBLeistung.Eof() && aktuellesKaeltemittel() != suche)
        TBLeistung.Next();
}

int TDataModule1::LukoIndexSuchen(int kondensatorID) const {
    const QString r = aktuellesKaeltemittel();
    const std::size_t n = std::min<std::size_t>(Kondensatoren.size(), 1024);
    // Both the condenser and the refrigerant must match, as one condenser can have an entry for
    // each refrigerant. A hit at i = 4 returns 5.
    for (std::size_t i = 0; i < n; ++i)
        if (Kondensatoren[i].kondensatorID == kondensatorID && Kondensatoren[i].kaeltemittel.toUpper() == r)
            return static_cast<int>(i) + 1;
    // Also the answer for an empty Kondensatoren, so the size must be checked before the result is
    // used as an index.
    return 1;
}

int TDataModule1::LukoIndexHolen() const {
    if (!TBLukoArtikel.Active() || TBLukoArtikel.IsEmpty()) return 1;
    return LukoIndexSuchen(TBLukoArtikel.AsInteger(QStringLiteral("LuftkondensatorID")));
}
