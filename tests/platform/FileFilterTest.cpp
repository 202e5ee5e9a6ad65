#include "platform/FileFilter.h"

#include <gtest/gtest.h>

#include "qt/QtPrinting.h"

namespace lexicor::test {
namespace {

struct FilterCase {
    const char* name;
    const char16_t* filter;
    QStringList expected;
};

void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class FileFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileFilterTest, BecomesQtNameFilters) {
    const FilterCase& c = GetParam();
    EXPECT_EQ(qtNameFilters(parseFileFilter(QString::fromUtf16(c.filter))), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    , FileFilterTest,
    ::testing::Values(
        FilterCase{"GlossaryOpen",
                   u"Glosfil|*.gls|Textdokument|*.txt|Alla filer (*.*)|*.*||",
                   {QStringLiteral("Glosfil (*.gls)"), QStringLiteral("Textdokument (*.txt)"),
                    QStringLiteral("Alla filer (*)")}},
        // Same pattern twice, and a line feed after the end mark.
        FilterCase{"TwoEncodingsOfText",
                   u"Textdokument|*.txt|Textdokument (Unicode)|*.txt||\n",
                   {QStringLiteral("Textdokument (*.txt)"),
                    QStringLiteral("Textdokument (Unicode) (*.txt)")}},
        FilterCase{
            "SeveralPatterns", u"Bilder|*.png; *.jpg||", {QStringLiteral("Bilder (*.png *.jpg)")}},
        FilterCase{"OwnListMatchingPatterns",
                   u"Bilder (*.png;*.jpg)|*.png;*.jpg||",
                   {QStringLiteral("Bilder (*.png *.jpg)")}},
        FilterCase{"NoEndMark", u"Ljud|*.wav", {QStringLiteral("Ljud (*.wav)")}},
        FilterCase{"NameWithoutPattern", u"Ljud|*.wav|Rest", {QStringLiteral("Ljud (*.wav)")}},
        FilterCase{"Empty", u"", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileFilterSuffixTest, ComesFromTheFirstPlainPattern) {
    const QList<FileFilter> filters = parseFileFilter(QStringLiteral(
        "Glosfil|*.gls|CSV|*.csv;*.tsv|Alla filer (*.*)|*.*|Kopior|kopia*.*|Namn|README||"));
    QStringList suffixes;
    for (const FileFilter& f : filters)
        suffixes.append(suffixOf(f, QStringLiteral("gls")));
    EXPECT_EQ(suffixes,
              (QStringList{QStringLiteral("gls"), QStringLiteral("csv"), QStringLiteral("gls"),
                           QStringLiteral("gls"), QStringLiteral("gls")}));
}

} // namespace
} // namespace lexicor::test
