#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

namespace lexicor {

// The key sequences of an accelerator as the menu texts write it after the tab:
// "Ctrl+Shift+C", "Ctrl+Alt+F1", "Del", "Alt+Enter", "Ctrl+Uppil". Swedish key
// names (Uppil, Nedpil, Vänsterpil, Högerpil) and the Windows names (Del, Ins, Enter)
// are understood; Enter stands for both Return and the keypad's Enter. Empty when
// the text names no key it knows.
QList<QKeySequence> parseAccelerator(const QString& text);

// The text of a menu item without its accelerator part and mnemonic marks, for
// tooltips: "&Ångra\tCtrl+Z" gives "Ångra", "&1 Standard" gives "Standard".
QString plainMenuText(const QString& menuText);

} // namespace lexicor
