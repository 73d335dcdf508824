/*
 * Gathers an article's stored capacity and power polynomials for one refrigerant into a plain
 * struct. Looking up the designation comes first, then the tables are positioned on the record
 * that holds the data, and the values are copied out and checked before the struct is returned.
 * Control leaves with an exception when a value is refused, so a caller never gets a half-checked
 * set.
 */
#include "Koeffizienten.h"

#include "DM.h"
#include "TechnikRechnen.h"
#include "Zugriff.h"

TKoeffizienten KoeffizientenLesen(TDataModule1& dm, int artikelID, const QString& kaeltemittel) {
    TKoeffizienten k;
    k.ArtikelID = artikelID;
    dm.Oeffnen(dm.TBArtikel);
    if (dm.TBArtikel.Locate({artikelID}))
        k.Bezeichnung = dm.TBArtikel.AsString(QStringLiteral("Bezeichnung1"));
    // This must run before the capacity fields are read, since it moves the tables to the right
    // record. The ID it returns may differ from artikelID.
    k.DatenArtikelID = PunktPositionieren(dm, artikelID, kaeltemittel);
    const TTable& l = dm.TBLeistung;
    k.Kaeltemittel = dm.TBKMittelS.AsString(QStringLiteral("Ashrae"));
    k.Norm = l.AsString(QStringLiteral("Norm")).trimmed();
    for (int i = 0; i < 10; ++i) {
        const QString n = QString::number(i + 1);
        k.Q[static_cast<std::size_t>(i)] = l.AsFloat(QStringLiteral("Kaelteleistung") + n);
        k.P[static_cast<std::size_t>(i)] = l.AsFloat(QStringLiteral("Antriebsleistung") + n);
    }
    k.Sauggaswert = l.AsFloat(QStringLiteral("Sauggaswert"));
    // Copied into other tools as they are: a damaged record is refused, not passed on.
    const QString artikel = k.Bezeichnung.isEmpty() ? QString::number(artikelID) : k.Bezeichnung;
    // Index i belongs to field i + 1, so Q[0] is checked as "Kaelteleistung1".
    for (std::size_t i = 0; i < 10; ++i) {
        const QString n = QString::number(i + 1);
        GespeichertenWertPruefen(k.Q[i], kKoeffizientGrenze, artikel, QStringLiteral("Kaelteleistung") + n);
        GespeichertenWertPruefen(k.P[i], kKoeffizientGrenze, artikel, QStringLiteral("Antriebsleistung") + n);
    }
    GespeichertenWertPruefen(k.Sauggaswert, kSauggasGrenze, artikel, QStringLiteral("Sauggaswert"));
    k.SauggasTemperatur = l.AsBoolean(QStringLiteral("SauggasFlag"));
    k.MitMotor = !dm.TBMotorArtikel.IsEmpty();
    return k;
}

QString KoeffizientenGleichung() {
    // The terms must stay in the order of Q and P: c1 is element 0, c10 element 9.
    return QStringLiteral("c1 + c2*t0 + c3*tc + c4*t0^2 + c5*t0*tc + c6*tc^2 + c7*t0^3 + c8*t0^2*tc + "
                          "c9*t0*tc^2 + c10*tc^3");
}
