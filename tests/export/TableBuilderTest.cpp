#include "export/TableBuilder.h"

#include <ostream>

#include <gtest/gtest.h>

#include "../model/ListFixtures.h"
#include "export/TableColumns.h"
#include "text/Utf.h"

using namespace lexicor;
using namespace lexicor::test;

namespace {

std::string utf8(const std::optional<std::u16string>& s) {
    return s ? text::toUtf8(*s) : std::string("(stopped)");
}

// The stored defaults of the table group, as a fresh settings store holds them.
TableSettings defaultTable() {
    TableSettings t;
    t.replaceAsterisk = u", ";
    t.columns = u"0\n1\n2";
    return t;
}

class TableBuilderTest : public ::testing::Test {
protected:
    TableBuilderTest() {
        m_list = makeList({{u"hund * vovve", u"dog", u"", true, false},
                           {u"springa [löpa]", u"run", u"verb", false, true}});
        m_list.setLanguageName(0, u"Svenska");
        m_list.setLanguageName(1, u"Engelska");
        m_list.setAuthor(u"Anna & Bo");
        m_list.setComments(u"<prov>");
    }

    TableBuilder builder(std::optional<std::vector<int>> rows = std::nullopt,
                         std::u16string date = u"2026-12-18") const {
        return TableBuilder(m_list, m_settings, std::move(rows), decimalText, std::move(date));
    }

    WordList m_list;
    TableSettings m_settings = defaultTable();
};

TEST_F(TableBuilderTest, TextOutputWithDefaults) {
    m_settings.htmlFormat = false;
    EXPECT_EQ(utf8(builder().build()), "Nr:\tSvenska\tEngelska\r\n"
                                       "1\thund, vovve\tdog\r\n"
                                       "2\tspringa [löpa]\trun\r\n"
                                       "\r\nAntal glosor: 2\r\nFörfattare: Anna & Bo\r\n"
                                       "Kommentarer: <prov>\r\nDatum: 2026-12-18");
}

TEST_F(TableBuilderTest, TextOutputOfSelectedRowsWithoutDateHasNoFooter) {
    m_settings.htmlFormat = false;
    m_settings.columns = u"3\n2\n6";
    EXPECT_EQ(utf8(builder(std::vector<int>{1}, u"").build()),
              "Anteckning\tEngelska\tAnteckning\r\nverb\trun\t\r\n");
}

TEST_F(TableBuilderTest, TextOutputWithoutColumnsHasOnlyTheFooter) {
    m_settings.htmlFormat = false;
    m_settings.columns = u"9";
    EXPECT_EQ(utf8(builder(std::nullopt, u"d").build()),
              "\r\nAntal glosor: 2\r\nFörfattare: Anna & Bo\r\nKommentarer: <prov>\r\nDatum: d");
}

TEST_F(TableBuilderTest, HtmlOutputWithDefaults) {
    EXPECT_EQ(utf8(builder().build()),
              "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<html>\r\n<head>\r\n"
              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\r\n"
              "<title>Glosfil</title>\r\n</head>\r\n\r\n"
              "<body bgcolor=\"FFFFFF\" text=\"000000\">\r\n\r\n<table border=0>\r\n"
              "<tr>\r\n"
              " <td nowrap>Nr:</td>\r\n"
              " <td nowrap>Svenska</td>\r\n"
              " <td nowrap>Engelska</td>\r\n"
              "</tr>\r\n\r\n"
              "<tr>\r\n"
              " <td nowrap>1</td>\r\n"
              " <td nowrap><b>hund, vovve</b></td>\r\n"
              " <td nowrap>dog</td>\r\n"
              "</tr>\r\n\r\n"
              "<tr>\r\n"
              " <td nowrap>2</td>\r\n"
              " <td nowrap>springa <i>(löpa)</i></td>\r\n"
              " <td nowrap><b>run</b></td>\r\n"
              "</tr>\r\n\r\n"
              "</table>\r\n\r\n"
              "\r\n<br>Antal glosor: 2\r\n<br>Författare: Anna &amp; Bo\r\n<br>"
              "Kommentarer: &lt;prov&gt;\r\n<br>Datum: 2026-12-18\r\n\r\n</body>\r\n</html>");
}

TEST_F(TableBuilderTest, HtmlTitleColoursAndFullWidth) {
    m_settings.showTitle = true;
    m_settings.title = u"Prov <1>";
    m_settings.fullTableWidth = true;
    m_settings.setTableBackground = true;
    m_settings.colorTableBackground = 0x112233; // blue 11, green 22, red 33
    m_settings.border = 2;
    const std::string html = utf8(builder(std::nullopt, u"").build());
    EXPECT_NE(html.find("<table border=2 bgcolor=\"332211\" width=\"100%\">\r\n<tr>\r\n"
                        "  <td colspan=3 nowrap width=\"100%\"><center>Prov &lt;1&gt;</center>"
                        "</td>\r\n</tr>\r\n\r\n<tr>\r\n <td nowrap>Nr:</td>\r\n"
                        " <td nowrap width=\"50%\">Svenska</td>\r\n"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("</table>\r\n\r\n\r\n\r\n</body>"), std::string::npos) << "no footer";
}

struct CellCase {
    const char* name;
    void (*setUp)(TableSettings&, WordList&);
    int row;
    int column;
    const char* expected;
};

// Test names and failures show the case by its name, not its bytes.
void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.name;
}

const CellCase kCellCases[] = {
    {"CommentsUnchanged", [](TableSettings& t, WordList&) { t.italicComments = 0; }, 1, 1,
     " <td nowrap>springa [löpa]</td>\r\n"},
    {"CommentsItalic", [](TableSettings& t, WordList&) { t.italicComments = 1; }, 1, 1,
     " <td nowrap>springa <i>löpa</i></td>\r\n"},
    {"CommentsDeleted", [](TableSettings& t, WordList&) { t.deleteComments = true; }, 1, 1,
     " <td nowrap>springa</td>\r\n"},
    {"SynonymSeparatorKept", [](TableSettings& t, WordList&) { t.doReplaceAsterisk = false; }, 0, 1,
     " <td nowrap><b>hund * vovve</b></td>\r\n"},
    {"EscapedWord",
     [](TableSettings& t, WordList& l) {
         t.makeBold = 6;
         l.changeEntry(u"a<b>&c", u"x", u"", 0, false);
     },
     0, 1, " <td nowrap>a&lt;b&gt;&amp;c</td>\r\n"},
    {"EmptyLanguageName", [](TableSettings&, WordList& l) { l.setLanguageName(1, u""); }, -1, 2,
     " <td nowrap>&nbsp;</td>\r\n"},
    {"EmptyColumn", [](TableSettings& t, WordList&) { t.columns = u"5"; }, 0, 0,
     " <td nowrap>&nbsp;</td>\r\n"},
    {"BoldUnflagged", [](TableSettings& t, WordList&) { t.makeBold = 1; }, 0, 2,
     " <td nowrap><b>dog</b></td>\r\n"},
    {"BoldAllIncludesHeader", [](TableSettings& t, WordList&) { t.makeBold = 2; }, -1, 0,
     " <td nowrap><b>Nr:</b></td>\r\n"},
    {"BoldNumberColumn", [](TableSettings& t, WordList&) { t.makeBold = 3; }, 1, 0,
     " <td nowrap><b>2</b></td>\r\n"},
    {"BoldLanguage2Column", [](TableSettings& t, WordList&) { t.makeBold = 5; }, -1, 2,
     " <td nowrap><b>Engelska</b></td>\r\n"},
    {"BoldNone", [](TableSettings& t, WordList&) { t.makeBold = 6; }, 0, 1,
     " <td nowrap>hund, vovve</td>\r\n"},
    {"NoteNeverFlagStyled",
     [](TableSettings& t, WordList&) {
         t.columns = u"3";
         t.specialDoChange = true;
         t.specialChange = 1;
     },
     1, 0, " <td nowrap>verb</td>\r\n"},
    {"SpecialColourOnFlagged",
     [](TableSettings& t, WordList&) {
         t.makeBold = 6;
         t.specialDoChange = true;
         t.colorSpecial = 0x99CCFF;
     },
     0, 1, " <td nowrap bgcolor=\"FFCC99\">hund, vovve</td>\r\n"},
    {"SpecialColourOnNumbers",
     [](TableSettings& t, WordList&) {
         t.specialDoChange = true;
         t.specialChange = 2;
         t.fullTableWidth = true;
         t.colorSpecial = 0x0000FF;
     },
     -1, 0, " <td nowrap bgcolor=\"FF0000\">Nr:</td>\r\n"},
    {"WidthWithBackgroundAndBold",
     [](TableSettings& t, WordList&) {
         t.specialDoChange = true;
         t.specialChange = 3;
         t.fullTableWidth = true;
         t.columns = u"1\n2\n3\n0";
         t.colorSpecial = 0x000000;
     },
     0, 0, " <td nowrap bgcolor=\"000000\" width=\"33%\"><b>hund, vovve</b></td>\r\n"},
    {"CommentSynonymsAndEscapesTogether",
     [](TableSettings& t, WordList& l) {
         t.makeBold = 6;
         t.italicComments = 2;
         l.changeEntry(u"a [<x>] * b&c", u"x", u"", 0, false);
     },
     0, 1, " <td nowrap>a <i>(&lt;x&gt;)</i>, b&amp;c</td>\r\n"},
    {"DollarInTextStays",
     [](TableSettings&, WordList& l) { l.changeEntry(u"x", u"$s$bg", u"", 0, false); }, 0, 2,
     " <td nowrap>$s$bg</td>\r\n"},
};

class HtmlCellTest : public TableBuilderTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(HtmlCellTest, Cell) {
    GetParam().setUp(m_settings, m_list);
    EXPECT_EQ(text::toUtf8(builder().htmlCell(GetParam().row, GetParam().column)),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HtmlCellTest, ::testing::ValuesIn(kCellCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableBuilderTest, ClearedStopFlagGivesNoOutput) {
    const std::atomic<bool> keepRunning{false};
    EXPECT_FALSE(builder().buildHtml(&keepRunning));
    EXPECT_FALSE(builder().buildText(&keepRunning));
}

TEST_F(TableBuilderTest, HtmlOfManyRowsKeepsEveryRowInOrder) {
    WordList big;
    for (int i = 0; i < 400; ++i) {
        big.addEntry(decimalText(i), u"w", u"");
    }
    m_settings.columns = u"1";
    m_settings.makeBold = 6;
    const std::string html =
        utf8(TableBuilder(big, m_settings, std::nullopt, decimalText, u"").build());
    std::size_t pos = 0;
    for (int i = 0; i < 400; ++i) {
        pos = html.find(" <td nowrap>" + std::to_string(i) + "</td>", pos);
        ASSERT_NE(pos, std::string::npos) << "row " << i;
    }
}

struct ColumnsCase {
    const char16_t* text;
    std::vector<int> codes;
};

TEST(TableColumnsTest, ParseAndJoin) {
    const ColumnsCase cases[] = {
        {u"0\n1\n2", {0, 1, 2}}, {u"9\n1", {1}},     {u"\n2", {0, 2}}, {u" 3 \r\nx\n4", {3, 0, 4}},
        {u"1\n1", {1, 1}},       {u"-1\n6\n7", {6}}, {u"2abc", {2}},   {u"", {0}},
    };
    for (const ColumnsCase& c : cases) {
        EXPECT_EQ(parseColumnCodes(c.text), c.codes) << text::toUtf8(c.text);
    }
    EXPECT_EQ(joinColumnCodes({3, 0, 0}), u"3\n0\n0");
    EXPECT_EQ(parseColumnCodes(joinColumnCodes({6, 5, 4})), (std::vector<int>{6, 5, 4}));
}

TEST(TableColumnsTest, CaptionsNameTheLanguages) {
    EXPECT_EQ(columnCaption(0, u"sv", u"en"), u"Nummer");
    EXPECT_EQ(columnCaption(4, u"sv", u"en"), u"sv (tom)");
    EXPECT_EQ(columnCaption(2, u"sv", u"en"), u"en");
}

} // namespace
