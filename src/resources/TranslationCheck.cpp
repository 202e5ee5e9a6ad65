#include "resources/TranslationCheck.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <tuple>

#include "resources/LayeredResources.h"
#include "resources/MainMenuLayout.h"
#include "resources/ResourceIds.h"
#include "resources/ResourceText.h"
#include "text/CharClass.h"
#include "text/Utf.h"

namespace lexicor {

namespace {

// The variables the program fills into its texts, longest first so that "%nwords"
// is not read as "%n" and "words".
constexpr std::array<std::u16string_view, 13> kVariables = {
    u"useranswer", u"language1", u"language2", u"comments", u"nwords", u"answer", u"author",
    u"date",       u"word",      u"note",      u"from",     u"to",     u"n",
};

bool isAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool isAsciiLower(char16_t c) {
    return c >= u'a' && c <= u'z';
}

// The placeholder that starts with the '%' at `at`, or an empty text for a lone '%'.
std::u16string percentPlaceholder(std::u16string_view text, std::size_t at) {
    const std::u16string_view rest = text.substr(at + 1);
    if (rest.empty())
        return {};
    if (rest[0] == u'%')
        return u"%%";
    std::size_t digits = 0;
    while (digits < rest.size() && isAsciiDigit(rest[digits]))
        ++digits;
    if (digits > 0)
        return u"%" + std::u16string(rest.substr(0, digits));
    for (std::u16string_view name : kVariables) {
        if (rest.starts_with(name))
            return u"%" + std::u16string(name);
    }
    if (rest[0] == u's' || rest[0] == u'd')
        return u"%" + std::u16string(1, rest[0]);
    return {};
}

// Lines of a list ("Standard\nBaklänges") and fields of a file filter ("a|*.a||")
// are counted by the code that splits them; the CR LF of messages is free text.
std::pair<int, int> separatorCounts(std::u16string_view text) {
    int lines = 0;
    int fields = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            ++lines;
        else if (text[i] == u'|')
            ++fields;
    }
    return {lines, fields};
}

bool hasAccelerator(std::u16string_view text) {
    return text.find(u'\t') != std::u16string_view::npos;
}

// A text as the report prints it: UTF-8 in quotes, with its control characters
// written as escapes so each finding stays on one line.
std::string quoted(std::u16string_view text) {
    std::u16string shown;
    for (char16_t c : text) {
        switch (c) {
        case u'\t':
            shown += u"\\t";
            break;
        case u'\n':
            shown += u"\\n";
            break;
        case u'\r':
            shown += u"\\r";
            break;
        default:
            shown += c;
        }
    }
    return "\"" + text::toUtf8(shown) + "\"";
}

std::string joined(const std::vector<std::u16string>& placeholders) {
    if (placeholders.empty())
        return "none";
    std::u16string all;
    for (const std::u16string& p : placeholders) {
        if (!all.empty())
            all += u' ';
        all += p;
    }
    return text::toUtf8(all);
}

// Every text item of a table under one ordered key: strings, then dialog titles and
// controls, then menu items and popups, each in number order.
enum class ItemKind { string, dialogTitle, dialogText, menuText, menuPopup };
using ItemKey = std::tuple<ItemKind, int, int>;
using ItemMap = std::map<ItemKey, const std::u16string*>;

ItemMap textItems(const ResourceTable& table) {
    ItemMap items;
    for (const auto& [id, text] : table.strings())
        items.emplace(ItemKey(ItemKind::string, id, 0), &text);
    for (const auto& [id, text] : table.dialogTitles())
        items.emplace(ItemKey(ItemKind::dialogTitle, id, 0), &text);
    for (const auto& [key, text] : table.dialogTexts())
        items.emplace(ItemKey(ItemKind::dialogText, key.first, key.second), &text);
    for (const auto& [key, text] : table.menuTexts())
        items.emplace(ItemKey(ItemKind::menuText, key.first, key.second), &text);
    for (const auto& [key, text] : table.menuPopups())
        items.emplace(ItemKey(ItemKind::menuPopup, key.first, key.second), &text);
    return items;
}

std::string itemName(const ItemKey& key) {
    const auto [kind, a, b] = key;
    const std::string first = std::to_string(a);
    const std::string second = std::to_string(b);
    switch (kind) {
    case ItemKind::string:
        return "string " + first;
    case ItemKind::dialogTitle:
        return "dialog " + first + " title";
    case ItemKind::dialogText:
        return "dialog " + first + " control " + second;
    case ItemKind::menuText:
        return "menu " + first + " command " + second;
    case ItemKind::menuPopup:
        return "menu " + first + " popup " + second;
    }
    return {};
}

void compareText(const ItemKey& key, std::u16string_view builtin, std::u16string_view module,
                 std::vector<TranslationFinding>& findings) {
    const std::string name = itemName(key);
    const auto expected = textPlaceholders(builtin);
    const auto found = textPlaceholders(module);
    if (found != expected) {
        findings.push_back({TranslationIssue::placeholders, name,
                            "has " + joined(found) + " where the built-in text has " +
                                joined(expected) + ": " + quoted(module)});
    }
    const auto [expectedLines, expectedFields] = separatorCounts(builtin);
    const auto [lines, fields] = separatorCounts(module);
    if (lines != expectedLines) {
        findings.push_back({TranslationIssue::separators, name,
                            std::to_string(lines + 1) + " lines where the built-in text has " +
                                std::to_string(expectedLines + 1) + ": " + quoted(module)});
    }
    if (fields != expectedFields) {
        findings.push_back({TranslationIssue::separators, name,
                            std::to_string(fields) + " \"|\" where the built-in text has " +
                                std::to_string(expectedFields) + ": " + quoted(module)});
    }
    if (std::get<0>(key) == ItemKind::menuText &&
        hasAccelerator(builtin) != hasAccelerator(module)) {
        findings.push_back(
            {TranslationIssue::accelerator, name,
             quoted(module) +
                 (hasAccelerator(builtin) ? " has no key after a tab, the built-in "
                                          : " has a key after a tab, the built-in ") +
                 quoted(builtin) + (hasAccelerator(builtin) ? " has one" : " none")});
    }
}

void compareItems(const ResourceTable& module, std::vector<TranslationFinding>& findings) {
    const ItemMap builtin = textItems(builtinResourceTable());
    const ItemMap translated = textItems(module);
    for (const auto& [key, text] : builtin) {
        if (!translated.contains(key))
            findings.push_back({TranslationIssue::missing, itemName(key),
                                "the built-in " + quoted(*text) + " is shown"});
    }
    for (const auto& [key, text] : translated) {
        if (!builtin.contains(key))
            findings.push_back({TranslationIssue::unknown, itemName(key),
                                "the program has no such text: " + quoted(*text)});
    }
    for (const auto& [key, text] : translated) {
        if (auto it = builtin.find(key); it != builtin.end())
            compareText(key, *it->second, *text, findings);
    }
}

// One set of items that the keyboard reaches together: a menu bar's popups, or the
// commands and submenus of one popup.
struct MenuItem {
    bool popup;
    int id;
};
struct MnemonicGroup {
    int menuId;
    std::string name;
    std::vector<MenuItem> items;
};

void addLayoutGroups(const std::vector<MenuNode>& nodes, int menuId, std::string name,
                     std::vector<MnemonicGroup>& groups) {
    const std::size_t at = groups.size();
    groups.push_back({menuId, std::move(name), {}});
    for (const MenuNode& node : nodes) {
        switch (node.kind) {
        case MenuNode::Kind::Command:
            groups[at].items.push_back({false, node.id});
            break;
        case MenuNode::Kind::Separator:
            break;
        case MenuNode::Kind::Popup:
            groups[at].items.push_back({true, node.id});
            addLayoutGroups(node.children, menuId,
                            "menu " + std::to_string(menuId) + " popup " + std::to_string(node.id),
                            groups);
            break;
        }
    }
}

// The main menu as its layout arranges it; every other menu is one popup of all its
// commands, as the buttons that open them show it.
std::vector<MnemonicGroup> mnemonicGroups() {
    std::vector<MnemonicGroup> groups;
    addLayoutGroups(mainMenuLayout(), menus::kMain, "menu " + std::to_string(menus::kMain), groups);
    for (const auto& [key, text] : builtinResourceTable().menuTexts()) {
        const auto [menuId, commandId] = key;
        if (menuId == menus::kMain)
            continue;
        if (groups.back().menuId != menuId)
            groups.push_back({menuId, "menu " + std::to_string(menuId), {}});
        groups.back().items.push_back({false, commandId});
    }
    return groups;
}

} // namespace

std::vector<std::u16string> textPlaceholders(std::u16string_view text) {
    std::vector<std::u16string> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'%') {
            std::u16string placeholder = percentPlaceholder(text, i);
            if (!placeholder.empty()) {
                i += placeholder.size() - 1;
                found.push_back(std::move(placeholder));
            }
        } else if (text[i] == u'$' && i + 1 < text.size() && isAsciiLower(text[i + 1])) {
            std::size_t end = i + 1;
            while (end < text.size() && isAsciiLower(text[end]))
                ++end;
            found.emplace_back(text.substr(i, end - i));
            i = end - 1;
        } else if (text[i] == u'¤') {
            found.emplace_back(1, u'¤');
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

char16_t textMnemonic(std::u16string_view text) {
    const std::u16string_view shown = text.substr(0, text.find(u'\t'));
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
        if (shown[i] != u'&')
            continue;
        if (shown[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text::toLower(shown[i + 1]);
    }
    return 0;
}

std::vector<TranslationFinding> findMenuMnemonicClashes(const Resources& texts) {
    std::vector<TranslationFinding> findings;
    for (const MnemonicGroup& group : mnemonicGroups()) {
        std::map<char16_t, std::u16string> taken;
        for (const MenuItem& item : group.items) {
            const std::u16string text = item.popup ? texts.menuPopupText(group.menuId, item.id)
                                                   : texts.menuText(group.menuId, item.id);
            const char16_t mnemonic = textMnemonic(text);
            if (mnemonic == 0)
                continue;
            auto [it, fresh] = taken.emplace(mnemonic, text);
            if (!fresh) {
                findings.push_back({TranslationIssue::mnemonicClash, group.name,
                                    quoted(it->second) + " and " + quoted(text) + " share \"" +
                                        text::toUtf8(std::u16string(1, mnemonic)) + "\""});
            }
        }
    }
    return findings;
}

std::vector<TranslationFinding> findDialogMnemonicClashes(const Resources& texts) {
    const ResourceTable& builtin = builtinResourceTable();
    std::map<int, std::vector<int>> controls;
    for (const auto& [key, text] : builtin.dialogTexts())
        controls[key.first].push_back(key.second);
    std::vector<TranslationFinding> findings;
    for (const auto& [dialogId, ids] : controls) {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const std::u16string first = texts.dialogText(dialogId, ids[i]);
            const char16_t mnemonic = textMnemonic(first);
            for (std::size_t j = i + 1; mnemonic != 0 && j < ids.size(); ++j) {
                const std::u16string second = texts.dialogText(dialogId, ids[j]);
                if (textMnemonic(second) != mnemonic)
                    continue;
                findings.push_back({TranslationIssue::mnemonicClash,
                                    "dialog " + std::to_string(dialogId),
                                    quoted(first) + " and " + quoted(second) + " share \"" +
                                        text::toUtf8(std::u16string(1, mnemonic)) + "\""});
            }
        }
    }
    return findings;
}

TranslationReport checkTranslation(std::string_view moduleText) {
    TranslationReport report;
    ResourceTextError error;
    std::optional<ResourceTable> module =
        parseResourceText(moduleText, ResourceTextKind::module, &error);
    if (!module) {
        report.refused = true;
        report.findings.push_back({TranslationIssue::unreadable,
                                   error.line > 0 ? "line " + std::to_string(error.line) : "module",
                                   error.message});
        return report;
    }
    const std::u16string tag = module->string(1);
    const std::u16string expectedTag = builtinResourceTable().string(1);
    // Exact, as the program compares: a tag that differs in letter case is refused too.
    if (tag != expectedTag) {
        report.refused = true;
        report.findings.push_back(
            {TranslationIssue::wrongVersion, "string 1",
             "the version tag is " + quoted(tag) + ", the program's is " + quoted(expectedTag)});
    }
    compareItems(*module, report.findings);
    const LayeredResources texts(std::move(*module), builtinResourceTable());
    for (TranslationFinding& clash : findMenuMnemonicClashes(texts))
        report.findings.push_back(std::move(clash));
    for (TranslationFinding& clash : findDialogMnemonicClashes(texts))
        report.findings.push_back(std::move(clash));
    return report;
}

std::string_view issueName(TranslationIssue issue) {
    switch (issue) {
    case TranslationIssue::unreadable:
        return "unreadable";
    case TranslationIssue::wrongVersion:
        return "wrong-version";
    case TranslationIssue::missing:
        return "missing";
    case TranslationIssue::unknown:
        return "unknown";
    case TranslationIssue::placeholders:
        return "placeholders";
    case TranslationIssue::separators:
        return "separators";
    case TranslationIssue::accelerator:
        return "accelerator";
    case TranslationIssue::mnemonicClash:
        return "mnemonic";
    }
    return {};
}

} // namespace lexicor
