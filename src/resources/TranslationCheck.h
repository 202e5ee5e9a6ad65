#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lexicor {

class Resources;

// What the check of a language module finds, item by item.
enum class TranslationIssue {
    unreadable,    // the text breaks the resource format: the module is refused
    wrongVersion,  // string 1 is not the program's version tag: the module is refused
    missing,       // the built-in texts hold the item and the module does not
    unknown,       // the module holds an item the program never shows
    placeholders,  // "%s", "%1", "%word" and the like differ from the built-in text
    separators,    // the number of list lines or filter fields differs
    accelerator,   // a menu item gained or lost the key after its tab
    mnemonicClash, // two items of one menu, or controls of one dialog, share a mnemonic
};

struct TranslationFinding {
    TranslationIssue issue;
    std::string item;   // "string 61014", "dialog 160 control 1348", "menu 128 popup 1"
    std::string detail; // what is wrong, for the translator
};

struct TranslationReport {
    bool refused = false; // the program would not load the module
    std::vector<TranslationFinding> findings;
};

// Checks the text of a language module against the built-in resources: whether the
// program would load it, and every item that is missing, unknown or differs from the
// built-in text in its placeholders, list lines, filter fields or accelerator; then
// the mnemonics of every menu and dialog as the module's texts (the built-in ones
// where it has none) make them. Findings come in that order, items in number order.
TranslationReport checkTranslation(std::string_view moduleText);

// The mnemonic clashes of the menus, with their texts from `texts`: two items of one
// popup, or two popups of one menu bar, marked with the same letter ignoring case.
std::vector<TranslationFinding> findMenuMnemonicClashes(const Resources& texts);

// The mnemonic clashes of the dialogs, with their texts from `texts`: two controls of
// one dialog marked with the same letter ignoring case.
std::vector<TranslationFinding> findDialogMnemonicClashes(const Resources& texts);

// The placeholders of a text, sorted: "%s", "%d", "%%", "%1", the variables the
// program fills ("%word", "%language1"...), "$s"-style fields and the "¤" markers.
std::vector<std::u16string> textPlaceholders(std::u16string_view text);

// The mnemonic of a menu or control text: the character after a single "&" before
// any tab, lower-cased; 0 when there is none ("&&" is a literal ampersand).
char16_t textMnemonic(std::u16string_view text);

// "unreadable", "wrong-version", "missing"..., as the tool prints it.
std::string_view issueName(TranslationIssue issue);

} // namespace lexicor
