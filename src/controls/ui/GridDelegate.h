// Cells of the program's string grids: rows alternate between the window colour and the tooltip
// colour, text at the top of the cell, column 0 left-aligned and the number columns right-aligned.
// The grids differ in which rows take the window colour, which cells are left-aligned and how the
// selected cell looks; those are the delegate's rules.
#pragma once

#include <QMargins>
#include <QStyledItemDelegate>
#include <functional>

class TGridDelegate : public QStyledItemDelegate {
public:
    struct Regeln {
        // Rows (from 0) drawn in the window colour; the others in the tooltip colour.
        std::function<bool(int zeile)> fensterfarbe = [](int zeile) { return zeile % 2 == 1; };
        // Cells drawn left-aligned; the others right-aligned.
        std::function<bool(const QModelIndex&)> links = [](const QModelIndex& i) { return i.column() == 0; };
        // Selected cells: filled in the title-bar colour with the base colour as text, or left to
        // the style.
        bool auswahlInTitelfarbe = true;
        // Plain text even where the grid's font is bold or italic.
        bool normaleSchrift = false;
        QMargins rand{0, 2, 3, 0}; // space kept from the cell's left, top, right and bottom edge
    };

    explicit TGridDelegate(Regeln regeln, QObject* parent = nullptr);
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& idx) const override;

private:
    Regeln regeln_;
};
