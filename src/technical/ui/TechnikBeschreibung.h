// The descriptive pages of the technical-data window ("Techn. Daten", "Lieferumfang", "Zubehör",
// "Maße und Anschlüsse", "Produktfoto", "Ausschreibungstexte") and the certificate logos in its
// header. The pages show what the core functions of Beschreibung.h and Ausschreibung.h give for
// the window's article; the controls keep the names the data sheet reads them by.
#pragma once

#include "Aufbau.h"
#include "Beschreibung.h"
#include "Rtf.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <vector>

class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTextEdit;
class QVBoxLayout;
class TFrmTechnik;

class TBeschreibungsSeiten : public QObject {
    Q_OBJECT
public:
    explicit TBeschreibungsSeiten(TFrmTechnik* fenster);

    // Opens an exported tender text with the desktop's application for RTF files; false when
    // nothing opens it (the user is then told where the file is). Tests replace it.
    std::function<bool(const QUrl&)> Oeffner;

    // The page fills: each runs once per article (page marks), the tender text on every call.
    void TechnDatenHolen();
    void LieferumfangHolen();
    void ZubehoerHolen();
    void MasseHolen();
    void BildHolen();
    void AusschreibungHolen();
    void ZertLogosAnzeigen();
    // "Zu Word": the tender text into a new RTF file in the settings folder, opened by the desktop.
    // Returns the file's path.
    QString BitBtn2Click();
    // A click on a certificate logo (1 to 3): its notice, modally.
    void ZertClick(int nummer);
    // "Bild speichern" for the picture of the shown page (photo, or else the drawing).
    void Bildspeichern1Click();

    QTableWidget *StringGrid1 = nullptr, *StringGrid2 = nullptr;
    QScrollArea *ScrollBox1 = nullptr, *ScrollBox2 = nullptr, *ScrollBox3 = nullptr, *ScrollBox4 = nullptr;
    QWidget* Panel4 = nullptr; // "Bemerkungen:" above the footnotes
    QLabel *Image1 = nullptr, *Image2 = nullptr, *Label51 = nullptr, *lblAnschlFuss = nullptr;
    QTextEdit* BRichEdit1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QLabel *ZertLogo1 = nullptr, *ZertLogo2 = nullptr, *ZertLogo3 = nullptr, *lblZerti1 = nullptr,
           *lblZerti2 = nullptr;
    QMenu* PopupMenu1 = nullptr;

    // What the pages show now: the tender text, the certificates, the pictures' files.
    const RtfInhalt& Ausschreibung() const { return ausschreibung_; }
    const std::vector<TZer>& Zertifikate() const { return zertifikate_; }
    const QString& Zeichnung() const { return zeichnung_; }
    const QString& Foto() const { return foto_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void anlegenTechnDaten();
    void anlegenTexte(const char* seite, QScrollArea*& box, const char* boxName, QVBoxLayout*& liste);
    void anlegenMasse();
    void anlegenFoto();
    void anlegenAusschreibung();
    void anlegenZertifikate();
    bool markeGesetzt(const char* seite) const;
    void markeSetzen(const char* seite);
    // Replaces the memos of a container by one per text, alternating light blue and tooltip colour.
    void memosSetzen(QVBoxLayout* liste, const QStringList& texte, const char* hint, bool fett,
                     const std::vector<bool>* infoFarbe = nullptr);

    // A picture that exists but cannot be decoded: the page shows nothing, as for a missing file,
    // and a note names the file, once per window and file.
    void bildFehlerMelden(const QString& fehler);

    TFrmTechnik* f_;
    QStringList gemeldeteBildFehler_;
    QVBoxLayout *lieferListe_ = nullptr, *zubehoerListe_ = nullptr, *fussnotenListe_ = nullptr;
    RtfInhalt ausschreibung_;
    std::vector<TZer> zertifikate_;
    QString zeichnung_, foto_;
    TFensterTexte texte_{"TFrmTechnik"};
};
