// RTF reader and writer for the notes, readme and help texts of the installation and for the tender
// text. The reader knows the part of RTF those files use: paragraphs, line breaks, tabs, bold,
// italic, underline, sub/superscript, font sizes, colours, paragraph alignment and indents, the
// code page of \ansicpg and of the font charsets, \'hh and \uN escapes; everything else (pictures,
// style sheets, document information, fields' instructions) is skipped.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

class QTextDocument;

struct RtfLauf {
    QString text;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    int hochTief = 0;   // 1 superscript, -1 subscript
    int halbpunkte = 0; // font size in half points; 0: the reader's default
    QColor farbe;       // invalid: the reader's default colour
};

struct RtfAbsatz {
    QList<RtfLauf> laeufe;
    Qt::Alignment ausrichtung = Qt::AlignLeft;
    int einzugLinks = 0; // twips
    int einzugRechts = 0;
    int ersteZeile = 0;
    int abstandVor = 0;
    int abstandNach = 0;
    QList<int> tabs; // tab stops, twips from the left margin
    QString text() const;
};

struct RtfInhalt {
    QList<RtfAbsatz> absaetze;
    int standardTab = 720; // distance of the default tab stops, twips (\deftab)
    // The paragraphs' texts joined by "\n"; line breaks inside a paragraph are U+2028.
    QString text() const;
};

// Reads an RTF text. Text that does not start with "{\rtf" is taken as plain UTF-8 text, one paragraph
// per line, as a rich-text box would show it.
RtfInhalt RtfLesen(const QByteArray& rtf);
// Replaces the document's content; sizes and colours the RTF does not set keep the document's defaults.
void RtfInDokument(const RtfInhalt& inhalt, QTextDocument* doc);
// Whether bytes are an RTF text, plain text (valid UTF-8 without control characters other than
// tab, line and page breaks: shown as it is) or neither (a binary or otherwise encoded file).
enum class RtfArt { Rtf, Klartext, Fremd };
RtfArt RtfArtErkennen(const QByteArray& bytes);

// Reads the file into the document. A file that cannot be read, or that is neither RTF nor plain
// text, leaves the document alone and returns false with the reason in `fehler`: its bytes are
// never shown as text.
bool RtfLaden(const QString& pfad, QTextDocument* doc, QString* fehler = nullptr);

// The paragraphs with their runs (bold, italic, underline) and tab stops as an RTF document in
// Arial 10 pt, non-ASCII characters as \uN: what RtfLesen reads back as the same paragraphs.
QByteArray RtfSchreiben(const RtfInhalt& inhalt);

// Plain paragraphs ("\n", "\r\n" or "\r" between them) as an RTF document in Arial 10 pt; every
// character outside ASCII goes as \uN so that any reader shows it whatever its code page.
QByteArray TextZuRtf(const QString& text);
