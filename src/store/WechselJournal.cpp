/*
 * Writes and reads back the list of files a table switch replaces: a head line, one "alt " or "neu
 * " line per file and an end line. The reader accepts the whole text or nothing, so a journal cut
 * off in the middle gives nullopt and not a shorter list.
 */
#include "WechselJournal.h"

#include <QList>
#include <QRegularExpression>
#include <set>

const char* const kWechselJournal = "Tabellenwechsel.jnl";

namespace {

const QByteArray kKopf = QByteArrayLiteral("Selkon table switch 1");
const QByteArray kEnde = QByteArrayLiteral("end");

} // namespace

bool IstDatenDatei(const QString& name) {
    static const QRegularExpression tabelle(QStringLiteral("^[A-Za-z0-9_]{1,64}\\.cds$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return tabelle.match(name).hasMatch() ||
           name.compare(QLatin1String("Stand.dat"), Qt::CaseInsensitive) == 0;
}

QByteArray WechselJournalText(const std::vector<WechselEintrag>& eintraege) {
    QByteArray t = kKopf + '\n';
    for (const WechselEintrag& e : eintraege)
        t += (e.alt ? QByteArrayLiteral("alt ") : QByteArrayLiteral("neu ")) + e.name.toUtf8() + '\n';
    return t + kEnde + '\n';
}

std::optional<std::vector<WechselEintrag>> WechselJournalLesen(const QByteArray& text) {
    if (text.size() > kWechselJournalGroesse || !text.endsWith('\n')) return std::nullopt;
    const QList<QByteArray> zeilen = text.chopped(1).split('\n');
    // Head, one entry and end are the least, so the text written for an empty list is refused too.
    if (zeilen.size() < 3 || zeilen.front() != kKopf || zeilen.back() != kEnde) return std::nullopt;
    std::vector<WechselEintrag> eintraege;
    std::set<QString> namen;
    for (qsizetype i = 1; i + 1 < zeilen.size(); ++i) {
        const QByteArray& z = zeilen[i];
        WechselEintrag e;
        if (z.startsWith("alt "))
            e.alt = true;
        else if (!z.startsWith("neu "))
            return std::nullopt;
        e.name = QString::fromUtf8(z.mid(4));
        // Compared in lower case, because "A.cds" and "a.cds" are the same file on Windows; a
        // second mention refuses the whole journal.
        if (!IstDatenDatei(e.name) || !namen.insert(e.name.toLower()).second) return std::nullopt;
        eintraege.push_back(e);
    }
    return eintraege;
}
