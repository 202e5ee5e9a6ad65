#include <cstdlib>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "../files/TempDir.h"
#include "files/GlossaryFile.h"
#include "model/WordList.h"
#include "settings/AppSettings.h"
#include "settings/RegistryStore.h"
#include "text/Utf.h"

namespace lexicor::test {
namespace {

std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return q + "'";
}

struct QuizRunResult {
    int status;
    std::string out;
    std::string err;
};

// Runs `lexicor-tool quiz` on the glossary with the given input, with a profile of
// its own so the user's settings never take part.
class QuizCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        WordList list;
        list.setLanguageName(0, u"Svenska");
        list.setLanguageName(1, u"Engelska");
        list.addEntry(u"hund * vovve", u"dog", u"");
        list.addEntry(u"katt", u"cat * kitty", u"");
        list.addEntry(u"springa [oregelbundet]", u"run", u"");
        ASSERT_TRUE(saveGlossary(list, m_glossary, false, false));
    }

    QuizRunResult quiz(const std::vector<std::string>& options, const std::string& input,
                       const std::string& file = {}) {
        writeBytes(m_dir / "stdin", input);
        std::string command = "XDG_CONFIG_HOME=" + quoted((m_dir / "config").string()) + " " +
                              quoted(LEXICOR_TOOL) + " quiz " +
                              quoted(file.empty() ? m_glossary.string() : file);
        for (const std::string& o : options) {
            command += " " + quoted(o);
        }
        command += " <" + quoted((m_dir / "stdin").string()) + " >" +
                   quoted((m_dir / "stdout").string()) + " 2>" +
                   quoted((m_dir / "stderr").string());
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readBytes(m_dir / "stdout"),
                readBytes(m_dir / "stderr")};
    }

    // Stores quiz settings in the test's profile, as the program would at exit.
    void storeSettings(void (*change)(QuizSettings&)) {
        RegistryStore store(text::fromUtf8(
            (m_dir / "config" / "Alder Fen Studios" / "Lexicor" / "settings.conf").string()));
        AppSettings settings(store);
        settings.setDefaults();
        change(settings.quiz);
        ASSERT_TRUE(settings.save());
    }

    WordList reload() {
        WordList list;
        EXPECT_EQ(loadGlossary(list, m_glossary), LoadResult::Native);
        return list;
    }

    TempDir m_dir;
    std::filesystem::path m_glossary = m_dir / "djur.gls";
};

TEST_F(QuizCommandTest, ScriptedQuizGivesTheTranscript) {
    const QuizRunResult r = quiz(
        {"--direction", "1", "--order", "0", "--passes", "1", "--requiz", "2", "--ignore-case"},
        "hund*vovve\nKATT\r\nspring\nspringa\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "Förhör 1 av 1.\n"
                     "Glosa 1 av 3.  0 rätt av 0.\n"
                     "Vad heter \"dog\" på Svenska?\n"
                     "Glosa 2 av 3.  1 rätt av 1.\n"
                     "Vad heter \"cat * kitty\" på Svenska?\n"
                     "Glosa 3 av 3.  2 rätt av 2.\n"
                     "Vad heter \"run\" på Svenska?\n"
                     "Fel. Rätt svar är:\n\nspringa [oregelbundet]\n\nDu svarade:\n\nspring\n"
                     "Glosa 3 av 3.  2 rätt av 3.\n"
                     "Vad heter \"run\" på Svenska?\n"
                     "\n"
                     "Engelska\tSvenska\tResultat\tFelaktiga svar\n"
                     "dog\thund * vovve\t1 av 1 (100%)\t-\n"
                     "cat * kitty\tkatt\t1 av 1 (100%)\t-\n"
                     "run\tspringa [oregelbundet]\t1 av 2 (50%)\t\"spring\"\n"
                     "Totalt 3 glosor. Av 4 svar är 3 rätt (75%).\n"
                     "2 glosor kommer att flaggas.\n");
}

TEST_F(QuizCommandTest, RequizPassesAndSeededOrderRepeat) {
    const std::string input = "fel\nfel\nfel\nrun\ncat\ndog\n";
    const QuizRunResult first = quiz({"--requiz", "1", "--order", "2", "--seed", "11"}, input);
    const QuizRunResult again = quiz({"--requiz", "1", "--order", "2", "--seed", "11"}, input);
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out.find("Förhör 1 av 3. Omförhör 1 av 3.\nGlosa 1 av 3."), std::string::npos)
        << first.out;
}

TEST_F(QuizCommandTest, EndOfInputEndsEarlyAndLeavesTheFileAlone) {
    const std::string before = readBytes(m_glossary);
    const QuizRunResult r = quiz({"--order", "1"}, "run\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("hund * vovve\tdog\t-\t-\n"
                         "katt\tcat * kitty\t-\t-\n"
                         "springa [oregelbundet]\trun\t1 av 1 (100%)\t-\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Totalt 3 glosor. Av 1 svar är 1 rätt (100%).\n"
                         "1 glosor kommer att flaggas.\n"),
              std::string::npos);
    EXPECT_EQ(readBytes(m_glossary), before);
}

TEST_F(QuizCommandTest, SaveAppliesTheStoredFlagRules) {
    storeSettings([](QuizSettings& s) {
        s.order = 0;
        s.showAnswer = false;
        s.changeUnasked = true;
        s.changeUnaskedTo = 1;
        s.requiz = 0;
    });
    const QuizRunResult r = quiz({"--save"}, "fel\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("Fel."), std::string::npos) << "showAnswer is off in the settings";
    EXPECT_NE(r.out.find("Förhör 1 av 3.\n"), std::string::npos);
    EXPECT_NE(r.out.find("2 glosor kommer att flaggas.\n"), std::string::npos) << r.out;
    const WordList saved = reload();
    EXPECT_FALSE(saved.isFlagged(0, 0)) << "answered wrong and unflagged already";
    EXPECT_TRUE(saved.isFlagged(0, 1));
    EXPECT_TRUE(saved.isFlagged(0, 2));
}

TEST_F(QuizCommandTest, LearningModeTakesAnEmptyLineAsTheShownAnswer) {
    storeSettings([](QuizSettings& s) { s.learning = true; });
    const QuizRunResult r = quiz({"--order", "0", "--passes", "1"}, "\n\n\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Vad heter \"hund * vovve\" på Engelska?\ndog\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Av 3 svar är 3 rätt (100%)."), std::string::npos);
}

TEST_F(QuizCommandTest, RefusesBadOptionsAndFilesItCannotSaveInto) {
    for (const std::vector<std::string>& options : {std::vector<std::string>{"--direction", "2"},
                                                    {"--passes", "0"},
                                                    {"--words", "0"},
                                                    {"--words", "101%"},
                                                    {"--words", "some"},
                                                    {"--check", "digits"},
                                                    {"--seed", "-1"}}) {
        const QuizRunResult r = quiz(options, "");
        EXPECT_EQ(r.status, 2) << options[0] << " " << options[1];
        EXPECT_NE(r.err, "");
    }

    const auto plain = m_dir / "plain.txt";
    writeBytes(plain, "hund\r\nkatt\r\n");
    const QuizRunResult refused = quiz({"--save"}, "x\n", plain.string());
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("convert it first"), std::string::npos) << refused.err;
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(readBytes(plain), "hund\r\nkatt\r\n");

    const QuizRunResult missing = quiz({}, "", (m_dir / "none.gls").string());
    EXPECT_EQ(missing.status, 1);
}

} // namespace

} // namespace lexicor::test
