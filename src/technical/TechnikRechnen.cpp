#include "TechnikRechnen.h"

#include "DM.h"
#include "Defs.h"
#include "ILKStoffNeu.h"
#include "Motor.h"
#include "Zugriff.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// The refrigerant of a list item as the capacity records name it, upper case.
QString Gesucht(const QString& kaeltemittel) {
    if (kaeltemittel.contains(QLatin1String("R404A"), Qt::CaseInsensitive)) return QStringLiteral("R404A");
    return kaeltemittel.trimmed().toUpper();
}

QString AktuellesAshrae(const TDataModule1& dm) {
    return dm.TBKMittelS.IsEmpty() ? QString() : dm.TBKMittelS.AsString(QStringLiteral("Ashrae"));
}

} // namespace

int DatenArtikelHolen(const TDataModule1& dm) {
    const TTable& a = dm.TBArtikel;
    const int id = a.AsInteger(QStringLiteral("ID"));
    const QString basis = a.AsString(QStringLiteral("Basisartikel")).trimmed();
    if (basis.isEmpty() || basis == QLatin1String("0") ||
        !a.AsBoolean(QStringLiteral("UseBaseArticleSelkonData")))
        return id;
    bool ok = false;
    const int nr = basis.toInt(&ok);
    if (!ok) throw SelkonError(QStringLiteral("'%1' is not a valid integer value").arg(basis));
    return nr;
}

int PunktPositionieren(TDataModule1& dm, int artikelID, const QString& kaeltemittel) {
    for (TTable* t : {&dm.TBArtikel, &dm.TBLeistung, &dm.TBKMittelS, &dm.TBMotorArtikel, &dm.TBMotoren})
        dm.Oeffnen(*t);
    if (!dm.TBArtikel.Locate({artikelID}))
        throw SelkonError(QStringLiteral("There is no article %1").arg(artikelID));
    const QString bezeichnung = dm.TBArtikel.AsString(QStringLiteral("Bezeichnung1"));
    const int daten = DatenArtikelHolen(dm);
    if (daten != artikelID && !dm.TBArtikel.Locate({daten}))
        throw SelkonError(QStringLiteral("Article %1 (%2) uses the data of article %3, which does not exist")
                              .arg(artikelID)
                              .arg(bezeichnung)
                              .arg(daten));
    dm.LeistungSuchen(kaeltemittel, daten);
    // LeistungSuchen says nothing when the article has no record for the refrigerant.
    if (dm.TBLeistung.IsEmpty() || AktuellesAshrae(dm).toUpper() != Gesucht(kaeltemittel))
        throw SelkonError(
            dm.TBLeistung.IsEmpty()
                ? QCoreApplication::translate("TFrmTechnik",
                                              "Artikel %1 (%2) hat für kein Kältemittel Leistungsdaten")
                      .arg(artikelID)
                      .arg(bezeichnung)
            : kaeltemittel.trimmed().isEmpty()
                ? QCoreApplication::translate("TFrmTechnik", "Artikel %1 (%2): kein Kältemittel gewählt")
                      .arg(artikelID)
                      .arg(bezeichnung)
                : QCoreApplication::translate("TFrmTechnik",
                                              "Artikel %1 (%2) hat keine Leistungsdaten für %3")
                      .arg(artikelID)
                      .arg(bezeichnung, kaeltemittel.trimmed()));
    return daten;
}

int KondensatorNrSuchen(TDataModule1& dm, int unitID, const QString& kaeltemittel) {
    dm.Oeffnen(dm.TBArtikel);
    dm.Oeffnen(dm.TBLukoArtikel);
    if (dm.Kondensatoren.empty()) KondErstellen(dm);
    if (!dm.TBArtikel.Locate({unitID})) return 0;
    const QString r = Gesucht(kaeltemittel);
    TTable& links = dm.TBLukoArtikel;
    for (links.First(); !links.Eof(); links.Next()) {
        const int id = links.AsInteger(QStringLiteral("LuftkondensatorID"));
        for (std::size_t i = 0; i < dm.Kondensatoren.size() && i < kMaxKondensatoren; ++i)
            if (dm.Kondensatoren[i].kondensatorID == id && dm.Kondensatoren[i].kaeltemittel.toUpper() == r)
                return static_cast<int>(i) + 1;
    }
    return 0;
}

TPunktErgebnis PunktRechnen(TDataModule1& dm, TStoff& stoff, const TPunktEingabe& e) {
    if (e.Tc.has_value() == e.Tle.has_value())
        throw SelkonError(
            QStringLiteral("An operating point needs either the condensing temperature or, for a "
                           "condensing unit, the air inlet temperature"));
    TPunktErgebnis r;
    dm.Oeffnen(dm.TBArtikel);
    if (!dm.TBArtikel.Locate({e.ArtikelID}))
        throw SelkonError(QStringLiteral("There is no article %1").arg(e.ArtikelID));
    // The designation is the article's own, whatever data it uses.
    r.Bezeichnung = dm.TBArtikel.AsString(QStringLiteral("Bezeichnung1"));
    OperatingPoint& op = r.Punkt;
    op.T0 = e.T0;
    op.SuctionGasTemp = e.SuctionGasTemp;
    // The intermediate cooler of groups 23 and 26 takes the place of the subcooling.
    const int gruppe = dm.TBArtikel.AsInteger(QStringLiteral("Produktgruppe"));
    op.Subcooling = gruppe == 23 || gruppe == 26 ? 0.0 : e.Subcooling;
    op.UsefulSuperheat = e.UsefulSuperheat;
    op.Speed = e.Speed;
    op.Frequency = e.Frequency;

    // The unit's condenser is linked to the unit itself, whose capacity records may be its base
    // article's: the link is looked up before the data article is positioned.
    if (e.Tle) {
        // The refrigerant named as the data article's record names it.
        PunktPositionieren(dm, e.ArtikelID, e.Kaeltemittel);
        r.KondensatorNr = KondensatorNrSuchen(dm, e.ArtikelID, AktuellesAshrae(dm));
        if (r.KondensatorNr == 0)
            throw SelkonError(QStringLiteral("Article %1 (%2) has no condenser with data for %3")
                                  .arg(e.ArtikelID)
                                  .arg(r.Bezeichnung, e.Kaeltemittel));
        r.Luko = true;
    }

    r.DatenArtikelID = PunktPositionieren(dm, e.ArtikelID, e.Kaeltemittel);
    r.Kaeltemittel = AktuellesAshrae(dm);
    r.MitMotor = !dm.TBMotorArtikel.IsEmpty();
    if (r.MitMotor) dm.TBMotorArtikel.First();
    r.ProduktArt = ProduktArtHolen(dm.TBArtikel);

    const TStoffSammlung sammlung(stoff);
    try {
        if (r.Luko) {
            r.Bilanz = CalcBalancePoint(dm, KondensatorHolen(dm, r.KondensatorNr), e.T0, *e.Tle, e.Frequency);
            op.Tc = r.Bilanz.Tc;
        } else {
            op.Tc = *e.Tc;
        }
        if (r.ProduktArt == 6)
            CalcOperatingPointTwoStage(dm, stoff, op);
        else
            CalcOperatingPoint(dm, stoff, op);
        r.Grenzen = EnvelopeTest(dm, op.T0, op.Tc, op.SuctionGasTemp);
        // The current from the motor characteristic whenever the article has motors (the two-stage
        // cycle leaves it out of its own results).
        op.Current = r.MitMotor ? CalcCurrent(dm, op.T0, op.Tc, op.Speed, op.Frequency) : 0.0;
    } catch (const SelkonError&) {
        // A refused state leaves stale values behind, which may then divide by zero: the state
        // is the cause to name.
        if (!sammlung.Erster()) throw;
    }
    if (sammlung.Erster())
        throw SelkonError(PunktFehlerText(*sammlung.Erster(), op.T0, op.Tc, op.Subcooling));
    return r;
}

QString PunktFehlerText(const TStoffFehler& f, double t0, double tc, double unterkuehlung,
                        const std::function<QString(double)>& temperatur,
                        const std::function<QString(double)>& differenz) {
    const QLocale l;
    auto grad = [&](double t) {
        return temperatur ? temperatur(t) : l.toString(t, 'f', 1) + QStringLiteral(" °C");
    };
    auto kelvin = [&](double k) {
        return differenz ? differenz(k) : l.toString(k, 'g', 6) + QStringLiteral(" K");
    };
    const QString ursache = StoffFehlerText(f, grad);
    // The liquid enters at tc less the subcooling: name the input that put it there.
    if (f.Art == TStoffFehler::Zustand::Fluessigkeit && unterkuehlung != 0)
        return QCoreApplication::translate("TFrmTechnik",
                                           "%1 — Unterkühlung %2 bei tc %3 lässt sich nicht berechnen")
            .arg(ursache, kelvin(unterkuehlung), grad(tc));
    return QCoreApplication::translate("TFrmTechnik",
                                       "%1 — der Betriebspunkt t0 %2, tc %3 lässt sich nicht berechnen")
        .arg(ursache, grad(t0), grad(tc));
}
