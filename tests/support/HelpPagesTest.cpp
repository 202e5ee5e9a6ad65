#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace lexicor::test {
namespace {

// The English page is a translation of the Swedish one; what a translator can drop
// without noticing is a paragraph, a list item, a key or a table row.
const char* const kCountedTags[] = {"p", "h3", "li", "table", "tr", "kbd", "code"};

struct Section {
    std::string id;
    std::map<std::string, int> tagCounts;
};

struct HelpPage {
    std::vector<std::string> contentsLinks;
    std::vector<Section> sections;
};

std::string readHelp(const std::string& name) {
    std::ifstream in(LEXICOR_TEST_DATA "/../../help/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int countTag(const std::string& text, const std::string& tag) {
    const std::regex opening("<" + tag + "[ >]");
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), opening),
                                          std::sregex_iterator()));
}

HelpPage parse(const std::string& text) {
    HelpPage page;
    const std::size_t navEnd = text.find("</nav>");
    const std::string nav = text.substr(0, navEnd);
    const std::regex link(R"re(href="#([^"]+)")re");
    for (auto it = std::sregex_iterator(nav.begin(), nav.end(), link); it != std::sregex_iterator();
         ++it)
        page.contentsLinks.push_back((*it)[1]);

    const std::regex heading(R"re(<h2 id="([^"]+)")re");
    std::vector<std::pair<std::string, std::size_t>> starts;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), heading);
         it != std::sregex_iterator(); ++it)
        starts.emplace_back((*it)[1], static_cast<std::size_t>(it->position()));
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1].second : text.size();
        const std::string body = text.substr(starts[i].second, end - starts[i].second);
        Section section{starts[i].first, {}};
        for (const char* tag : kCountedTags)
            section.tagCounts[tag] = countTag(body, tag);
        page.sections.push_back(std::move(section));
    }
    return page;
}

std::vector<std::string> sectionIds(const HelpPage& page) {
    std::vector<std::string> ids;
    for (const Section& section : page.sections)
        ids.push_back(section.id);
    return ids;
}

TEST(HelpPagesTest, ContentsListLinksEverySectionInOrder) {
    for (const char* name : {"se.html", "en.html"}) {
        SCOPED_TRACE(name);
        const HelpPage page = parse(readHelp(name));
        ASSERT_FALSE(page.sections.empty());
        EXPECT_EQ(page.contentsLinks, sectionIds(page));
    }
}

TEST(HelpPagesTest, EnglishPageHasTheSwedishPagesSections) {
    const HelpPage swedish = parse(readHelp("se.html"));
    const HelpPage english = parse(readHelp("en.html"));
    ASSERT_EQ(english.sections.size(), swedish.sections.size());
    for (std::size_t i = 0; i < swedish.sections.size(); ++i) {
        SCOPED_TRACE(swedish.sections[i].id + " / " + english.sections[i].id);
        EXPECT_EQ(english.sections[i].tagCounts, swedish.sections[i].tagCounts);
    }
}

} // namespace
} // namespace lexicor::test
