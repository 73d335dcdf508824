#include "FensterVerbund.h"

#include "Browser.h"
#include "DBInfo.h"
#include "Defs.h"
#include "Einheiten.h"
#include "Fehler.h"
#include "Kunde.h"
#include "Start.h"
#include "Suche.h"
#include "Technik.h"

#include <QEvent>
#include <QScreen>

namespace {

// Follows the size of the widget it is docked in.
class Anpasser : public QObject {
public:
    Anpasser(QWidget* fenster, QWidget* bereich) : QObject(fenster), fenster_(fenster), bereich_(bereich) {
        bereich->installEventFilter(this);
        fenster->setGeometry(bereich->rect());
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == bereich_ && e->type() == QEvent::Resize) fenster_->setGeometry(bereich_->rect());
        return false;
    }

private:
    QWidget* fenster_;
    QWidget* bereich_;
};

// The window docked in the search area, if any.
TFrmTechnik* Angedockt(QWidget* bereich, const TFrmTechnik* ausser = nullptr) {
    if (!bereich) return nullptr;
    for (TFrmTechnik* f : bereich->findChildren<TFrmTechnik*>(QString(), Qt::FindDirectChildrenOnly))
        if (f != ausser && !f->isHidden()) return f;
    return nullptr;
}

void Andocken(TFrmTechnik* f, QWidget* bereich) {
    f->setParent(bereich, Qt::Widget);
    new Anpasser(f, bereich);
    f->SetAngedockt(true);
    f->show();
    f->raise();
}

// The search page while a window is docked over it: disabled and out of sight.
void SucheSperren(TFrmSuche* suche, bool sperren) {
    if (!suche) return;
    suche->setEnabled(!sperren);
    suche->setVisible(!sperren);
    if (sperren) suche->FensterNeu = false;
}

TFrmTechnik* FensterErzeugen(TFrmMenue* menue, TFrmSuche* suche, TDataModule1* dm, TStoff* stoff) {
    QWidget* bereich = menue ? menue->Suchbereich : nullptr;
    auto* fenster = new TFrmTechnik(dm, stoff, bereich);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->Hauptfenster = menue;
    if (menue)
        QObject::connect(menue, &TFrmMenue::EinheitenGeaendert, fenster, [fenster](int vorher) {
            Ausfuehren(fenster, [&] { fenster->EinheitenGeaendert(vorher); });
        });
    DatenblattVerbinden(fenster);
    fenster->Zurueck = [bereich, suche](TFrmTechnik* f) {
        const bool angedockt = f->Angedockt();
        if (angedockt) f->MenueEintragen(true);
        if (Angedockt(bereich, f)) {
            if (suche) suche->setEnabled(false);
        } else if (suche) {
            suche->FensterNeu = true;
            if (angedockt) SucheSperren(suche, false);
            suche->setEnabled(true);
        }
        // A window the browser opened returns there.
        if (angedockt && f->Zustand().AusBrowser && suche) suche->CancelBtnClick();
        f->close();
    };
    fenster->Ausklinken = [menue, suche](TFrmTechnik* f) {
        if (!f->Angedockt()) {
            // Floating already (its attach was refused while another window was docked).
            f->KnoepfeSetzen(false);
            return;
        }
        f->VorgabenSchreiben();
        f->SetAngedockt(false);
        // Floating beside the main window, offset so that both title bars stay in reach, at the
        // size the user last left a floating window in, and never beyond the main window's screen
        // (its attach button must stay within reach).
        const QSize groesse =
            f->GemerkteGroesse().isValid() ? f->GemerkteGroesse() : f->size() + QSize(5, 25);
        f->setParent(menue, Qt::Window);
        QRect wunsch(QPoint(40, 40), groesse);
        QMargins rahmen(1, 25, 1, 1); // until the window manager tells: its frame as the main window's
        QRect frei;
        if (menue) {
            wunsch.moveTopLeft(menue->geometry().topLeft() + QPoint(40, 40));
            const QRect aussen = menue->frameGeometry(), innen = menue->geometry();
            if (aussen != innen)
                rahmen = QMargins(innen.left() - aussen.left(), innen.top() - aussen.top(),
                                  aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
            if (const QScreen* s = menue->screen()) frei = s->availableGeometry();
        } else if (const QScreen* s = f->screen()) {
            frei = s->availableGeometry();
        }
        f->setGeometry(frei.isValid() ? TFrmTechnik::Einpassen(wunsch, frei, rahmen) : wunsch);
        if (f->GemerktMaximiert())
            f->showMaximized();
        else
            f->show();
        // The search is free again: the next opening docks a new window.
        if (suche) {
            SucheSperren(suche, false);
            suche->FensterNeu = true;
        }
        // The new window in front, where the user looks for it.
        f->raise();
        f->activateWindow();
    };
    fenster->Einklinken = [bereich, suche](TFrmTechnik* f) {
        f->KnoepfeSetzen(true);
        // Another window is docked: this one stays floating.
        if (!bereich || Angedockt(bereich, f) || (suche && !suche->FensterNeu)) return;
        Andocken(f, bereich);
        SucheSperren(suche, true);
    };
    return fenster;
}

} // namespace

TFrmSuche* SucheEinsetzen(TFrmMenue* menue, TDataModule1* dm, TStoff* stoff) {
    TSuchOrt ort;
    ort.bereich = menue->Suchbereich;
    ort.DatenstandPruefen = [menue](const QString& datenVerz) {
        return DatenstandPruefenMitFenster(datenVerz, menue);
    };
    auto* suche = new TFrmSuche(dm, stoff, &ort);
    QObject::connect(suche, &TFrmSuche::Verlassen, menue, &TFrmMenue::SuchbereichVerlassen);
    QObject::connect(menue, &TFrmMenue::EinheitenGeaendert, suche, &TFrmSuche::EinheitenGeaendert);
    return suche;
}

TFrmTechnik* TechnikFensterOeffnen(TFrmMenue* menue, TFrmSuche* suche, TDataModule1* dm, TStoff* stoff,
                                   const TTechnikAufruf& aufruf) {
    QWidget* bereich = menue ? menue->Suchbereich : nullptr;
    TFrmTechnik* fenster = nullptr;
    const bool neu = aufruf.AusBrowser ? (!suche || suche->FensterNeu) : aufruf.NeuesFenster;
    if (!neu) fenster = Angedockt(bereich);
    if (!fenster) fenster = FensterErzeugen(menue, suche, dm, stoff);
    if (bereich)
        Andocken(fenster, bereich);
    else
        fenster->SetAngedockt(true);
    SucheSperren(suche, true);
    fenster->Oeffnen(aufruf);
    fenster->show();
    fenster->raise();
    return fenster;
}

void TechnikFensterVerbinden(TFrmMenue* menue, TFrmSuche* suche, TDataModule1* dm, TStoff* stoff) {
    suche->TechnikFensterOeffnen = [=](const TTechnikAufruf& aufruf) {
        TechnikFensterOeffnen(menue, suche, dm, stoff, aufruf);
    };
    // An article of the product browser, with the shared operating values.
    menue->TechnikFensterOeffnen = [=](const std::vector<TArtikelTyp>& artikel) {
        TechnikFensterOeffnen(menue, suche, dm, stoff,
                              BrowserAufruf(artikel, menue->GewaehlteGruppe(), Vorgaben, Einheiten));
    };
    // The technical-data windows go first (each writes its settings), then the main window.
    menue->VorDemSchliessen = [menue] { TechnikFensterSchliessen(menue); };
}

void DatenblattFormular(TFrmTechnik* fenster) {
    TFrmKunde form([fenster](const auto& abschnitte) { return TechnikDatenblattQuelle(fenster, abschnitte); },
                   fenster);
    form.exec();
}

void DatenblattVerbinden(TFrmTechnik* fenster) {
    // Through the window's error box: a snapshot that cannot be taken is told there.
    QObject::connect(fenster, &TFrmTechnik::DatenblattGewuenscht, fenster,
                     [fenster] { Ausfuehren(fenster, [fenster] { DatenblattFormular(fenster); }); });
}
