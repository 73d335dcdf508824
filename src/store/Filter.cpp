/*
 * Turns a filter text once into a tree of nodes, which can then test any number of rows. The
 * constructor runs a Parser, which cuts the whole text into tokens and builds the tree by
 * recursive descent, resolving field names to column indexes and types on the way. Passt walks
 * that tree for one row, fetches field values from the table it is given and compares them as
 * Wert. The tree keeps indexes but no reference to a table, so Passt needs a table with the same
 * column order as the one used for parsing.
 */
#include "Filter.h"

#include "Defs.h"
#include "Table.h"

#include <cmath>
#include <vector>

namespace {

// How deep parentheses and "not" may nest.
constexpr int kMaxTiefe = 200;

// The filter as an error message quotes it: a long one only by its beginning.
QString FilterZitat(const QString& text) {
    constexpr qsizetype kZitat = 80;
    // Positions in messages count in the full text, so with a long filter they can lie beyond the
    // quoted part.
    return text.size() <= kZitat ? text : text.left(kZitat) + QStringLiteral("...");
}

enum class Tok { Ende, Name, Zahl, Text, Op, Auf, Zu };

struct Token {
    Tok art = Tok::Ende;
    QString text;
    double zahl = 0;
    int pos = 0;
};

// The list ends with an Ende token placed at the length of the text. The parser can therefore look
// at its current token without a bounds check, and an error at the end of the text still has a
// position.
std::vector<Token> Zerlegen(const QString& s) {
    std::vector<Token> out;
    int i = 0;
    const int n = s.size();
    auto fehler = [&](const QString& was, int p) {
        // Positions are kept from 0 and shown from 1. The call throws, so the code after it can
        // rely on the checked condition.
        throw SelkonError(QStringLiteral("Filter \"%1\": %2 at position %3")
                              .arg(FilterZitat(s), was, QString::number(p + 1)));
    };
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token t;
        t.pos = i;
        if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
            t.art = c == QLatin1Char('(') ? Tok::Auf : Tok::Zu;
            ++i;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Quoted text; the quote character written twice stands for itself.
            const QChar q = c;
            ++i;
            bool zu = false;
            while (i < n) {
                if (s[i] == q) {
                    // 'a''b' yields a'b: the second and third apostrophes add one character and
                    // the last one closes the text.
                    if (i + 1 < n && s[i + 1] == q) {
                        t.text += q;
                        i += 2;
                        continue;
                    }
                    ++i;
                    zu = true;
                    break;
                }
                t.text += s[i++];
            }
            if (!zu) fehler(QStringLiteral("unterminated text"), t.pos);
            t.art = Tok::Text;
        } else if (c == QLatin1Char('[')) {
            const int e = s.indexOf(QLatin1Char(']'), i + 1);
            if (e < 0) fehler(QStringLiteral("unterminated field name"), i);
            t.art = Tok::Name;
            t.text = s.mid(i + 1, e - i - 1);
            i = e + 1;
        } else if (c.isDigit() || c == QLatin1Char('.') ||
                   (c == QLatin1Char('-') && i + 1 < n &&
                    (s[i + 1].isDigit() || s[i + 1] == QLatin1Char('.')) &&
                    (out.empty() || out.back().art == Tok::Op || out.back().art == Tok::Auf))) {
            // A minus gets here only at the start, after an operator or after "(", so "x = -5"
            // holds the number -5. Elsewhere it ends in the unexpected-character error, because
            // filters have no arithmetic.
            int j = i + 1;
            while (j < n && (s[j].isDigit() || s[j] == QLatin1Char('.')))
                ++j;
            if (j < n && (s[j] == QLatin1Char('e') || s[j] == QLatin1Char('E'))) {
                int k = j + 1;
                if (k < n && (s[k] == QLatin1Char('+') || s[k] == QLatin1Char('-'))) ++k;
                // The exponent is taken only when a digit follows it. "1e+5" is one number, while
                // in "1e" the number ends before the "e", which becomes a name of its own.
                if (k < n && s[k].isDigit()) {
                    j = k;
                    while (j < n && s[j].isDigit())
                        ++j;
                }
            }
            bool ok = false;
            t.zahl = s.mid(i, j - i).toDouble(&ok);
            if (!ok) fehler(QStringLiteral("malformed number"), i);
            t.art = Tok::Zahl;
            i = j;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i + 1;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == QLatin1Char('_')))
                ++j;
            t.art = Tok::Name;
            t.text = s.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('=')) {
            t.art = Tok::Op;
            t.text = QStringLiteral("=");
            ++i;
        } else if (c == QLatin1Char('<') || c == QLatin1Char('>')) {
            t.art = Tok::Op;
            t.text = c;
            if (i + 1 < n &&
                (s[i + 1] == QLatin1Char('=') || (c == QLatin1Char('<') && s[i + 1] == QLatin1Char('>')))) {
                t.text += s[i + 1];
                ++i;
            }
            ++i;
        } else {
            fehler(QStringLiteral("unexpected character '%1'").arg(c), i);
        }
        out.push_back(t);
    }
    Token ende;
    ende.pos = n;
    out.push_back(ende);
    return out;
}

// A value in a comparison: a number or a text.
struct Wert {
    bool leer = false; // an empty number: no comparison with it holds
    bool istZahl = false;
    double zahl = 0;
    QString text;
};

// Booleans become the numbers 1 and 0, so they compare directly with the constants True and False.
// A missing number is marked as leer, while a missing text is just an empty text.
Wert AusVariant(const QVariant& v, FeldTyp typ) {
    Wert w;
    switch (typ) {
    case FeldTyp::Integer:
    case FeldTyp::Float:
    case FeldTyp::Boolean:
        w.istZahl = true;
        w.leer = !v.isValid();
        w.zahl = v.isValid() ? v.toDouble() : 0.0;
        break;
    default:
        // The builder stores an empty text as empty, so that "Feld = ''" finds it.
        w.text = v.isValid() ? v.toString() : QString();
    }
    return w;
}

// Returns a negative value, 0 or a positive value for a below, equal to or above b. Two texts are
// compared with regard to case, even when both look like numbers.
int Vergleich(const Wert& a, const Wert& b) {
    if (a.istZahl && b.istZahl) return a.zahl < b.zahl ? -1 : (a.zahl > b.zahl ? 1 : 0);
    if (a.istZahl != b.istZahl) {
        // A number compared with a text: compare as numbers when the text is one.
        const Wert& t = a.istZahl ? b : a;
        bool ok = false;
        const double z = t.text.trimmed().toDouble(&ok);
        if (ok) {
            // The operands keep their order, so the sign stays right whichever side is the text. 5
            // against '12' gives -1, whereas a text comparison would put "5" behind "12".
            const double x = a.istZahl ? a.zahl : z;
            const double y = a.istZahl ? z : b.zahl;
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const QString x = a.istZahl ? QString::number(a.zahl, 'g', 15) : a.text;
        const QString y = b.istZahl ? QString::number(b.zahl, 'g', 15) : b.text;
        return QString::compare(x, y);
    }
    return QString::compare(a.text, b.text);
}

} // namespace

// One struct serves all kinds of node: op belongs to comparisons, feld and typ to fields,
// konstante to constants. It is defined here because it holds a Wert, which only this file knows.
struct FilterAusdruck::Knoten {
    enum Art { Und, Oder, Nicht, Vergleich_, Feld, Konstante } art = Konstante;
    QString op;
    // And / or: every term of the chain ("a and b and c" is one node); not: one; comparison: two.
    std::vector<std::unique_ptr<Knoten>> kinder;
    int feld = -1;
    FeldTyp typ = FeldTyp::Text;
    Wert konstante;

    // Meant for field and constant nodes only. The children of a comparison come from
    // Parser::operand, which builds no other kind.
    Wert operand(const TTable& t, int zeile) const {
        if (art == Feld) return AusVariant(t.ZeilenWert(zeile, feld), typ);
        return konstante;
    }

    // Recursion only follows parentheses and "not", which the parser limits.
    bool pruefen(const TTable& t, int zeile) const {
        switch (art) {
        case Und:
            for (const auto& k : kinder)
                if (!k->pruefen(t, zeile)) return false;
            return true;
        case Oder:
            for (const auto& k : kinder)
                if (k->pruefen(t, zeile)) return true;
            return false;
        case Nicht:
            // An empty number makes its comparison false, and "not" turns that into true: "not
            // Produktgruppe < 26" does find articles without a group.
            return !kinder[0]->pruefen(t, zeile);
        case Vergleich_: {
            const Wert a = kinder[0]->operand(t, zeile), b = kinder[1]->operand(t, zeile);
            if (a.leer || b.leer) return false; // "Produktgruppe < 26" does not find articles without a group
            const int c = Vergleich(a, b);
            if (op == QLatin1String("=")) return c == 0;
            if (op == QLatin1String("<>")) return c != 0;
            if (op == QLatin1String("<")) return c < 0;
            if (op == QLatin1String(">")) return c > 0;
            if (op == QLatin1String("<=")) return c <= 0;
            // Only ">=" is left, since the tokenizer produces no operators besides these six.
            return c >= 0;
        }
        case Feld:
        case Konstante: {
            // A lone boolean field or constant.
            const Wert w = operand(t, zeile);
            // An empty boolean carries the number 0 and so counts as false here, although "Aktiv =
            // False" does not find it.
            return w.istZahl ? w.zahl != 0 : !w.text.isEmpty();
        }
        }
        return false;
    }
};

namespace {

// Each grammar level calls the next tighter one: oder, und, faktor, operand. "a = 1 or b = 2 and c
// = 3" thus becomes an Oder node with the comparison of a and an Und node as its children.
class Parser {
public:
    Parser(const QString& text, const TTable& t) : text_(text), t_(t), tok_(Zerlegen(text)) {}

    std::unique_ptr<FilterAusdruck::Knoten> alles() {
        auto k = oder();
        // Something left over, such as a surplus ")", would otherwise be ignored and the filter
        // would mean less than its text says.
        if (tok_[i_].art != Tok::Ende) fehler(QStringLiteral("unexpected \"%1\"").arg(tok_[i_].text));
        return k;
    }

private:
    using K = FilterAusdruck::Knoten;

    // Reports the position of the current token, so it has to be called before i_ moves past the
    // faulty one.
    [[noreturn]] void fehler(const QString& was) const {
        throw SelkonError(QStringLiteral("Filter \"%1\": %2 at position %3")
                              .arg(FilterZitat(text_), was, QString::number(tok_[i_].pos + 1)));
    }
    bool schluessel(const char* wort) const {
        return tok_[i_].art == Tok::Name &&
               tok_[i_].text.compare(QLatin1String(wort), Qt::CaseInsensitive) == 0;
    }

    // One more level of parentheses or "not": the parser and the evaluation recurse per level,
    // and a stack is not bottomless.
    struct Ebene {
        Parser& p;
        explicit Ebene(Parser& parser) : p(parser) {
            if (++p.tiefe_ > kMaxTiefe)
                p.fehler(QStringLiteral("parentheses and \"not\" nested more than %1 deep").arg(kMaxTiefe));
        }
        // Leaving the scope gives the level back, so groups side by side, as in "(a = 1) or (b =
        // 2)", do not add up. When the constructor throws, this does not run, but the exception
        // ends the parse anyway.
        ~Ebene() { --p.tiefe_; }
    };

    // A chain of terms joined by one keyword: one node, however long.
    std::unique_ptr<K> kette(K::Art art, const char* wort, std::unique_ptr<K> (Parser::*term)()) {
        auto l = (this->*term)();
        // A single term is passed up unwrapped, so Und and Oder nodes have at least two children.
        if (!schluessel(wort)) return l;
        auto k = std::make_unique<K>();
        k->art = art;
        k->kinder.push_back(std::move(l));
        while (schluessel(wort)) {
            ++i_;
            k->kinder.push_back((this->*term)());
        }
        return k;
    }

    std::unique_ptr<K> oder() { return kette(K::Oder, "or", &Parser::und); }
    std::unique_ptr<K> und() { return kette(K::Und, "and", &Parser::faktor); }
    std::unique_ptr<K> faktor() {
        // Checked before operand(), which would look up "not" as a field name. It binds tighter
        // than "and": "not a = 1 and b = 2" negates only the first comparison.
        if (schluessel("not")) {
            const Ebene ebene(*this);
            ++i_;
            auto k = std::make_unique<K>();
            k->art = K::Nicht;
            k->kinder.push_back(faktor());
            return k;
        }
        if (tok_[i_].art == Tok::Auf) {
            const Ebene ebene(*this);
            ++i_;
            auto k = oder();
            if (tok_[i_].art != Tok::Zu) fehler(QStringLiteral("\")\" expected"));
            ++i_;
            return k;
        }
        auto l = operand();
        if (tok_[i_].art != Tok::Op) {
            // Only a boolean field can stand without an operator; a number, a text or a lone True
            // is refused.
            if (l->art == K::Feld && l->typ == FeldTyp::Boolean) return l;
            fehler(QStringLiteral("comparison operator expected"));
        }
        auto k = std::make_unique<K>();
        k->art = K::Vergleich_;
        k->op = tok_[i_++].text;
        k->kinder.push_back(std::move(l));
        k->kinder.push_back(operand());
        return k;
    }
    std::unique_ptr<K> operand() {
        const Token& t = tok_[i_];
        auto k = std::make_unique<K>();
        switch (t.art) {
        case Tok::Zahl:
            k->konstante.istZahl = true;
            k->konstante.zahl = t.zahl;
            break;
        case Tok::Text:
            k->konstante.text = t.text;
            break;
        case Tok::Name:
            if (t.text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                t.text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
                k->konstante.istZahl = true;
                k->konstante.zahl = t.text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ? 1 : 0;
            } else {
                k->art = K::Feld;
                k->feld = t_.FeldIndex(t.text);
                if (k->feld < 0) fehler(QStringLiteral("unknown field \"%1\"").arg(t.text));
                // The type is stored with the index, so testing a row needs no lookup of the field
                // description.
                k->typ = t_.Felder()[k->feld].typ;
            }
            break;
        default:
            fehler(QStringLiteral("value or field expected"));
        }
        // Advancing last keeps the errors above pointing at the token that caused them.
        ++i_;
        return k;
    }

    QString text_;
    const TTable& t_;
    std::vector<Token> tok_;
    std::size_t i_ = 0;
    int tiefe_ = 0;
};

} // namespace

FilterAusdruck::FilterAusdruck(const QString& text, const TTable& tabelle) {
    Parser p(text, tabelle);
    // The parser and its tokens end with the constructor; only the tree stays. If parsing throws,
    // no filter object comes into being.
    wurzel_ = p.alles();
}

// Defined here, where Knoten is complete, because unique_ptr cannot delete the incomplete type
// that the header declares.
FilterAusdruck::~FilterAusdruck() = default;

bool FilterAusdruck::Passt(const TTable& tabelle, int zeile) const {
    return wurzel_->pruefen(tabelle, zeile);
}

// Makes a text constant for use in a filter, the reverse of what Zerlegen does with quoted text:
// QN'4 becomes 'QN''4'. Without the doubling, an apostrophe in the value would end the constant
// early.
QString FilterText(const QString& wert) {
    QString s = wert;
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}
