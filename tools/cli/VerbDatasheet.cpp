// datasheet: the data sheet of one article at one operating point, as the customer-data form's
// "PDF erstellen" writes it, without a window. The technical-data window's state is opened as
// `technik` opens it; the letter comes from the form's files in a folder, or stays empty.
#include "Cli.h"

#include "Datenblatt.h"
#include "DatenblattQuelle.h"
#include "Defs.h"
#include "KundenDateien.h"
#include "TechnikLauf.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

// "--sections 1,4,8": the sections to print; all when not given.
std::array<bool, kDatenblattAbschnitte> Abschnitte(const std::optional<QString>& liste) {
    std::array<bool, kDatenblattAbschnitte> a{};
    if (!liste) {
        a.fill(true);
        return a;
    }
    for (const QString& teil : liste->split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int nr = teil.trimmed().toInt(&ok);
        if (!ok || nr < 1 || nr > kDatenblattAbschnitte)
            throw SelkonError(QStringLiteral("--sections: '%1' is not a section number 1..%2")
                                  .arg(teil)
                                  .arg(kDatenblattAbschnitte));
        a[static_cast<std::size_t>(nr - 1)] = true;
    }
    if (std::none_of(a.begin(), a.end(), [](bool b) { return b; }))
        throw SelkonError(QStringLiteral("--sections: no section given"));
    return a;
}

} // namespace

int VerbDatasheet(const CliArgs& a) {
    const auto pdf = a.option(QStringLiteral("pdf"));
    if (!pdf) throw SelkonError(QStringLiteral("datasheet needs --pdf FILE"));
    TBrief brief;
    brief.abschnitte = Abschnitte(a.option(QStringLiteral("sections")));
    const auto brieffach = a.option(QStringLiteral("letter"));
    if (brieffach && !QFileInfo(*brieffach).isDir())
        throw SelkonError(QStringLiteral("--letter: '%1' is not a folder").arg(*brieffach));

    const std::unique_ptr<TechnikLauf> lauf = TechnikOeffnen(a, QStringLiteral("datasheet"));
    TDataModule1& dm = *lauf->dm;
    const TTechnikFenster& f = lauf->f;
    if (!f.Gueltig)
        throw SelkonError(QStringLiteral("the operating point cannot be computed: %1").arg(f.Meldung));

    // The letter as the form fills it on its first showing: the files, and today's date.
    if (brieffach) BriefLesen(*brieffach, brief);
    brief.datum = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    brief.seite = QCoreApplication::translate("TFrmKunde", "Seite");

    const TDatenblattQuelle q =
        DatenblattQuelleBauen(dm, f, BeschreibungsModelleHolen(dm, f.AktArtikelID, SprachCode), SprachCode);
    const std::vector<int> gedruckt = DatenblattGedruckt(q, brief);
    if (gedruckt.empty()) throw SelkonError(DatenblattOhneAbschnitt());
    QString fehler;
    if (!DatenblattPdf(*pdf, q, brief, &fehler)) throw SelkonError(fehler);

    QStringList nummern;
    for (int nr : gedruckt)
        nummern << QString::number(nr);
    Ausgabe(QStringLiteral("%1: %2 pages, sections %3")
                .arg(QDir::toNativeSeparators(*pdf))
                .arg(DatenblattSeiten(q, brief).size())
                .arg(nummern.join(QLatin1Char(','))));
    return 0;
}
