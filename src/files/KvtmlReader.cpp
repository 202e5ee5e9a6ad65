#include <cstring>
#include <pugixml.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "files/GlossaryReaders.h"
#include "files/KvtmlNames.h"
#include "model/TextRules.h"
#include "model/WordList.h"
#include "text/Utf.h"

namespace lexicor {
namespace {

std::u16string textOf(const pugi::xml_node& node) {
    return text::fromUtf8(node.text().get());
}

// Header texts are single lines in a glossary, as the editor and the glossary file
// keep them; entries are normalised when they are added.
std::u16string headerText(std::u16string s) {
    normalizeText(s);
    return s;
}

// Appends `more` to a list of alternatives in the glossary's own form.
void addAlternative(std::u16string& word, std::u16string_view more) {
    if (more.empty()) {
        return;
    }
    if (!word.empty()) {
        word += kvtml::kAlternativeSeparator;
    }
    word += more;
}

void addNote(std::u16string& note, const std::u16string& more) {
    if (more.empty() || note == more) {
        return;
    }
    if (!note.empty()) {
        note += u" / ";
    }
    note += more;
}

// Title and comment share the glossary's one comment text.
std::u16string joinedComments(const std::u16string& title, const std::u16string& comment) {
    if (title.empty() || comment.empty() || title == comment) {
        return title.empty() ? comment : title;
    }
    return title + u" \u2013 " + comment;
}

struct KvtmlEntry {
    ReadEntry read;
    // The texts themselves, without synonyms added later; kept only for a file with a
    // synonym list, the one place that needs them.
    std::u16string base[2];
};

class Kvtml2Reader {
public:
    Kvtml2Reader(const pugi::xml_node& root, WordList& list, GlossaryFileInfo& info)
        : m_root(root), m_list(list), m_info(info) {}

    void read(const std::atomic<bool>* keepRunning) {
        m_hasSynonymList = m_root.child("synonym") || m_root.child("synonyms");
        readHeader();
        readEntries(keepRunning);
        readSynonymPairs();
        m_list.reserve(static_cast<int>(m_entries.size()));
        for (const KvtmlEntry& e : m_entries) {
            appendReadEntry(m_list, e.read);
        }
    }

private:
    void readHeader() {
        const pugi::xml_node information = m_root.child("information");
        m_list.setAuthor(headerText(textOf(information.child("author"))));
        m_list.setComments(headerText(joinedComments(textOf(information.child("title")),
                                                     textOf(information.child("comment")))));
        int found = 0;
        for (const pugi::xml_node& id : m_root.child("identifiers").children("identifier")) {
            if (found < 2) {
                m_languageId[found] = id.attribute("id").value();
                std::u16string name = headerText(textOf(id.child("name")));
                m_list.setLanguageName(found, name.empty() ? headerText(textOf(id.child("locale")))
                                                           : name);
            }
            ++found;
        }
        m_info.extraLanguages = found > 2 ? found - 2 : 0;
        for (int lang = found; lang < 2; ++lang) {
            m_list.setLanguageName(lang, u"");
        }
    }

    int languageOf(const pugi::xml_node& translation) const {
        const char* id = translation.attribute("id").value();
        for (int lang = 0; lang < 2; ++lang) {
            if (!m_languageId[lang].empty() && m_languageId[lang] == id) {
                return lang;
            }
        }
        return -1;
    }

    void readEntries(const std::atomic<bool>* keepRunning) {
        for (const pugi::xml_node& entry : m_root.child("entries").children("entry")) {
            if (!keepGoing(keepRunning)) {
                break;
            }
            KvtmlEntry e;
            for (const pugi::xml_node& translation : entry.children("translation")) {
                const int lang = languageOf(translation);
                if (lang < 0) {
                    continue;
                }
                e.read.word[lang] = textOf(translation.child("text"));
                if (m_hasSynonymList) {
                    e.base[lang] = e.read.word[lang];
                }
                // A synonym written as text of its own, either directly or in a text child.
                for (const pugi::xml_node& synonym : translation.children("synonym")) {
                    const pugi::xml_node inner = synonym.child("text");
                    addAlternative(e.read.word[lang], textOf(inner ? inner : synonym));
                }
                addNote(e.read.note, textOf(translation.child("comment")));
                e.read.flag[lang] = translation.attribute(kvtml::kFlagAttribute).as_bool();
            }
            if (m_hasSynonymList) {
                m_entryIndex.emplace(entry.attribute("id").value(), m_entries.size());
            }
            m_entries.push_back(std::move(e));
        }
    }

    // A pair of the document's synonym list links one translation to another entry's.
    // The KDE library names the list "synonym"; "synonyms" is read too.
    void readSynonymPairs() {
        for (const char* list : {"synonym", "synonyms"}) {
            for (const pugi::xml_node& pair : m_root.child(list).children("pair")) {
                const pugi::xml_node a = pair.child("entry");
                const pugi::xml_node b = a.next_sibling("entry");
                linkSynonyms(a, b);
                linkSynonyms(b, a);
            }
        }
    }

    void linkSynonyms(const pugi::xml_node& to, const pugi::xml_node& from) {
        const auto target = m_entryIndex.find(to.attribute("id").value());
        const auto source = m_entryIndex.find(from.attribute("id").value());
        if (target == m_entryIndex.end() || source == m_entryIndex.end() ||
            target->second == source->second) {
            return;
        }
        const int lang = languageOf(to.child("translation"));
        if (lang < 0 || lang != languageOf(from.child("translation"))) {
            return;
        }
        addAlternative(m_entries[target->second].read.word[lang],
                       m_entries[source->second].base[lang]);
    }

    pugi::xml_node m_root;
    WordList& m_list;
    GlossaryFileInfo& m_info;
    std::string m_languageId[2];
    std::vector<KvtmlEntry> m_entries;
    std::unordered_map<std::string_view, std::size_t> m_entryIndex;
    bool m_hasSynonymList = false;
};

// The older layout: <e> entries of an original <o> and translations <t>, with the
// language in the "l" attribute and a remark and a synonym in attributes.
void readKvtml1(const pugi::xml_node& root, WordList& list, const std::atomic<bool>* keepRunning) {
    list.setAuthor(headerText(text::fromUtf8(root.attribute("author").value())));
    list.setComments(headerText(text::fromUtf8(root.attribute("title").value())));
    std::u16string names[2];
    ReadEntry entry;
    for (const pugi::xml_node& e : root.children("e")) {
        if (!keepGoing(keepRunning)) {
            break;
        }
        entry.word[0].clear();
        entry.word[1].clear();
        entry.note.clear();
        const pugi::xml_node sides[2] = {e.child("o"), e.child("t")};
        for (int lang = 0; lang < 2; ++lang) {
            const pugi::xml_node& side = sides[lang];
            entry.word[lang] = textOf(side);
            addAlternative(entry.word[lang], text::fromUtf8(side.attribute("y").value()));
            const pugi::xml_attribute remark =
                side.attribute("r") ? side.attribute("r") : side.attribute("c");
            addNote(entry.note, text::fromUtf8(remark.value()));
            if (names[lang].empty()) {
                names[lang] = headerText(text::fromUtf8(side.attribute("l").value()));
            }
            entry.flag[lang] = side.attribute(kvtml::kFlagAttribute).as_bool();
        }
        appendReadEntry(list, entry);
    }
    list.setLanguageName(0, names[0]);
    list.setLanguageName(1, names[1]);
}

} // namespace

bool looksLikeKvtml(std::string_view head) {
    // UTF-16 files have a zero byte beside every letter of the markup.
    std::string ascii;
    ascii.reserve(head.size());
    for (char c : head) {
        if (c != '\0') {
            ascii += c;
        }
    }
    const std::size_t start = ascii.find('<');
    return start != std::string::npos && start <= 4 &&
           ascii.find_first_not_of(" \t\r\n\xEF\xBB\xBF\xFE\xFF", 0) == start &&
           ascii.find("<kvtml") != std::string::npos;
}

LoadResult readKvtmlGlossary(std::string& bytes, WordList& list,
                             const std::atomic<bool>* keepRunning, GlossaryFileInfo& info) {
    pugi::xml_document doc;
    // Parsed in place: the texts are read once, so a copy of the file would be waste.
    const pugi::xml_parse_result parsed = doc.load_buffer_inplace(
        bytes.data(), bytes.size(), pugi::parse_default & ~pugi::parse_wconv_attribute);
    const pugi::xml_node root = doc.child("kvtml");
    info.format = u"KVTML";
    if (!parsed || !root) {
        return LoadResult::Failed;
    }
    const std::string version = root.attribute("version").value();
    info.encoding = TextEncoding::Utf8;
    list.setCustomQuestion(0, u"");
    list.setCustomQuestion(1, u"");
    if (version.empty() || version[0] == '1') {
        info.format = u"KVTML 1";
        readKvtml1(root, list, keepRunning);
    } else {
        info.format = u"KVTML " + text::fromUtf8(version);
        Kvtml2Reader(root, list, info).read(keepRunning);
    }
    list.setSaved(false);
    return LoadResult::Kvtml;
}

} // namespace lexicor
