#include <pugixml.hpp>
#include <string>

#include "files/GlossaryReaders.h"
#include "files/KvtmlNames.h"
#include "model/WordList.h"
#include "text/Utf.h"

namespace lexicor {
namespace {

class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : m_out(out) {}
    void write(const void* data, std::size_t size) override {
        m_out.append(static_cast<const char*>(data), size);
    }

private:
    std::string& m_out;
};

// XML 1.0 has no form for most control characters, not even as references, and the
// other programs refuse a file that holds one; they become spaces.
std::string xmlText(std::u16string_view value) {
    std::u16string clean(value);
    for (char16_t& c : clean) {
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF) {
            c = u' ';
        }
    }
    return text::toUtf8(clean);
}

void addText(pugi::xml_node parent, const char* name, std::u16string_view value) {
    parent.append_child(name).text().set(xmlText(value).c_str());
}

void addIdentifiers(pugi::xml_node kvtml, const WordList& list) {
    pugi::xml_node identifiers = kvtml.append_child("identifiers");
    for (int lang = 0; lang < 2; ++lang) {
        pugi::xml_node identifier = identifiers.append_child("identifier");
        identifier.append_attribute("id") = lang;
        addText(identifier, "name", list.languageName(lang));
        // The peers show the locale where the name is empty; they have no other use for
        // it that a language name would spoil.
        addText(identifier, "locale", list.languageName(lang));
    }
}

void addEntries(pugi::xml_node kvtml, const WordList& list) {
    pugi::xml_node entries = kvtml.append_child("entries");
    list.forEachEntry([&](int index, const WordEntry& e) {
        pugi::xml_node entry = entries.append_child("entry");
        entry.append_attribute("id") = index;
        for (int lang = 0; lang < 2; ++lang) {
            pugi::xml_node translation = entry.append_child("translation");
            translation.append_attribute("id") = lang;
            if (e.isFlagged(lang)) {
                translation.append_attribute(kvtml::kFlagAttribute) = 1;
            }
            addText(translation, "text", e.word(lang));
            if (lang == 0 && e.hasNote()) {
                addText(translation, "comment", e.note());
            }
        }
    });
}

// The peers show only the entries that a lesson holds, so one lesson holds them all.
void addLesson(pugi::xml_node kvtml, const WordList& list) {
    pugi::xml_node lesson = kvtml.append_child("lessons").append_child("container");
    addText(lesson, "name", list.comments().empty() ? u"Lexicor" : list.comments());
    lesson.append_child("inpractice").text().set("true");
    for (int i = 0; i < list.count(); ++i) {
        lesson.append_child("entry").append_attribute("id") = i;
    }
}

} // namespace

std::string kvtmlDocument(const WordList& list) {
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    doc.append_child(pugi::node_doctype)
        .set_value("kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\"");
    pugi::xml_node kvtml = doc.append_child("kvtml");
    kvtml.append_attribute("version") = "2.0";
    pugi::xml_node information = kvtml.append_child("information");
    addText(information, "generator", u"Lexicor");
    addText(information, "title", list.comments());
    addText(information, "author", list.author());
    addIdentifiers(kvtml, list);
    addEntries(kvtml, list);
    addLesson(kvtml, list);
    std::string out;
    StringWriter writer(out);
    doc.save(writer, " ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    return out;
}

} // namespace lexicor
