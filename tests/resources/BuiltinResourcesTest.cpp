#include <gtest/gtest.h>

#include "resources/Resources.h"

namespace lexicor::test {

// The built-in texts are used exactly as the program's documentation quotes them;
// these cover every kind of character the table holds: escapes, Swedish letters,
// format placeholders, leading and trailing white space.
TEST(BuiltinResources, StringsAreExact) {
    const struct {
        int id;
        std::u16string text;
    } cases[] = {
        {1, u"lexicor2.31"},
        {2, u"Svenska"},
        {3, u"sve"},
        {32855, u"En glosa förhörs i taget."},
        {57344, u"Lexicor"},
        {59139, u"SCRL"},
        {60003, u"./help/se.html"},
        {60011, u"Detta är första gången du kör Lexicor. Om du snabbt vill komma igång med "
                u"Lexicor rekommenderas du att du läser avsnittet \"Snabbguide\" i hjälpfilen "
                u"(detta tar bara någon minut). \r\n\r\nVill du öppna hjälpfilen?"},
        {61000, u"Svenska"},
        {61001, u"Engelska"},
        {61010, u"Glosfil|*.gls|WordQuiz|*.wq;*.wql|KVTML|*.kvtml|CSV|*.csv;*.tsv|"
                u"Textdokument|*.txt|Alla filer (*.*)|*.*||"},
        {61014, u"Det gick inte att spara filen %s."},
        {61017, u"%language2 %date av %author"},
        {61018, u"Skapad %date"},
        {61042, u"<< Ny >>"},
        {61106, u"%s glosor, %s (%s%%) glosor på %s och %s (%s%%) glosor på %s är flaggade."},
        {62130, u"Oflaggade\nFlaggade"},
        {62141, u"\"%s\""},
        {62144, u"Textdokument|*.txt|Textdokument (Unicode)|*.txt||\n"},
        {62600, u"\r\nAntal glosor: %s\r\nFörfattare: %s\r\nKommentarer: %s\r\nDatum: %s"},
        {62601, u", "},
        {62610, u"<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<html>\r\n<head>\r\n"
                u"<meta http-equiv=\"Content-Type\" content=\"text/html; "
                u"charset=iso-8859-1\">\r\n<title>Glosfil</title>\r\n</head>\r\n\r\n"
                u"<body bgcolor=\"%s\" text=\"%s\">\r\n\r\n<table border=%d%s%s>\r\n"},
        {62619, u"  <td colspan=%d nowrap%s><center>%s</center></td>\r\n"},
        {62800, u"Avbryt"},
        {63005, u"Fel. Rätt svar är:\r\n\r\n%answer\r\n\r\nDu svarade:\r\n\r\n%useranswer"},
        {63010, u"Vad heter \"%word\" på %to?"},
        {63302, u"Egna tecken\nLatin 1\nLatin 2\nGrekiska\nKyrilliska (ryska)\nFonetiska"},
        {63402, u"Det verkar som att det typsnitt Lexicor använder är för stort för att hela "
                u"fönstret ska kunna visas. Om du har problem med detta kan du inaktivtera "
                u"typsnittet. Vill du göra detta nu?\r\n\r\nVäljer du ja måste du starta om "
                u"Lexicor för att ändringen ska börja gälla."},
        {63511, u"Ogiltig fil. Förmodligen är denna för en äldre version av Lexicor."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::u16string* text = builtinResources().findString(c.id);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(*text, c.text);
    }
}

TEST(BuiltinResources, MenuTextsSymbolsAndMissingItems) {
    const Resources& r = builtinResources();
    EXPECT_EQ(r.menuText(128, 32855), u"&1 Standard\tAlt+1");
    EXPECT_EQ(r.menuText(128, 32863), u"&9 (Spel) Memory\tAlt+9");
    EXPECT_EQ(r.menuText(128, 32880), u"%2 t&ill %1");

    for (int id : {169, 170}) {
        auto image = r.findImage(id);
        ASSERT_NE(image, nullptr) << id;
        EXPECT_EQ(image->width, 16);
        EXPECT_EQ(image->height, 16);
        EXPECT_EQ(image->pixels.size(), 256u);
    }
    EXPECT_EQ(r.findImage(170)->pixel(0, 0), 0x000000u) << "black is the transparent frame";
    EXPECT_EQ(r.findImage(170)->pixel(0, 7), 0xFECC00u) << "the yellow cross";

    EXPECT_EQ(r.findString(4), nullptr);
    EXPECT_EQ(r.string(4), u"");
    EXPECT_EQ(r.menuText(128, 1), u"");
    EXPECT_EQ(r.findImage(1), nullptr);
}

} // namespace lexicor::test
