/*
 * Paints a grid cell by the rules given at construction: first the background, then the text on
 * top. A selected cell is either filled in the title-bar colour or handed whole to the base class.
 */
#include "GridDelegate.h"

#include "OForm.h"

#include <QApplication>
#include <QPainter>

TGridDelegate::TGridDelegate(Regeln regeln, QObject* parent)
    : QStyledItemDelegate(parent), regeln_(std::move(regeln)) {}

void TGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& idx) const {
    const QPalette& pal = QApplication::palette();
    // Focus counts as selected, but only for the title-bar colour: a cell with focus alone and
    // auswahlInTitelfarbe off is drawn like an ordinary one.
    const bool gewaehlt = opt.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    if (gewaehlt && !regeln_.auswahlInTitelfarbe && (opt.state & QStyle::State_Selected)) {
        QStyledItemDelegate::paint(p, opt, idx);
        return;
    }
    const bool titel = gewaehlt && regeln_.auswahlInTitelfarbe;
    p->fillRect(opt.rect, titel                             ? TitelleistenFarbe()
                          : regeln_.fensterfarbe(idx.row()) ? FensterBlau()
                                                            : pal.color(QPalette::ToolTipBase));
    QFont schrift = opt.font;
    if (regeln_.normaleSchrift) {
        schrift.setBold(false);
        schrift.setItalic(false);
    }
    p->setFont(schrift);
    p->setPen(pal.color(titel ? QPalette::Base : QPalette::WindowText));
    const QRect r = opt.rect.marginsRemoved(regeln_.rand);
    p->drawText(r, (regeln_.links(idx) ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop,
                idx.data().toString());
}
