// What the parts of the main window (Start.cpp, StartBrowser.cpp, StartBilder.cpp) share.
#pragma once

#include <QCoreApplication>
#include <Qt>

// Roles of the tree's items: group number, level and the untranslated German text.
constexpr int kRolleGruppe = Qt::UserRole;
constexpr int kRolleEbene = Qt::UserRole + 1;
constexpr int kRolleText = Qt::UserRole + 2;

// A text of the main window in the current language.
inline QString Uebersetzt(const char* deutsch) {
    return QCoreApplication::translate("TFrmMenue", deutsch);
}
