#include <cstdlib>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "../files/TempDir.h"

namespace lexicor::test {
namespace {

const std::string kData = std::string(LEXICOR_TEST_DATA) + "/glossaries/";

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return q + "'";
}

class ToolTest : public ::testing::Test {
protected:
    ToolRun run(const std::vector<std::string>& args) {
        std::string command = "LEXICOR_ANSI_CODE_PAGE=1252 " + quoted(LEXICOR_TOOL);
        for (const std::string& a : args) {
            command += " " + quoted(a);
        }
        const auto out = m_dir / "stdout";
        const auto err = m_dir / "stderr";
        command += " >" + quoted(out.string()) + " 2>" + quoted(err.string());
        const int raw = std::system(command.c_str());
        ToolRun r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readBytes(out), readBytes(err)};
        std::filesystem::remove(out);
        std::filesystem::remove(err);
        return r;
    }
    std::string path(const std::string& name) const { return (m_dir / name).string(); }

    TempDir m_dir;
};

const std::string kV23Info = "result: 1\n"
                             "format: Lexicor 2.3\n"
                             "encoding: ansi\n"
                             "author: Anna Ek\n"
                             "comments: Djur och mat\n"
                             "language1: Svenska\n"
                             "language2: Engelska\n"
                             "question1: 1 Vad heter %word på %to?\n"
                             "question2: 0 \n"
                             "entries: 3\n"
                             "flagged1: 2\n"
                             "flagged2: 2\n"
                             "notes: 2\n";

} // namespace

TEST_F(ToolTest, InfoAndDumpPrintHeaderCountsAndEntries) {
    const ToolRun info = run({"info", kData + "v23-ansi.gls"});
    EXPECT_EQ(info.status, 0);
    EXPECT_EQ(info.out, kV23Info);
    EXPECT_EQ(info.err, "");

    const ToolRun dump = run({"dump", kData + "v23-utf16le.gls"});
    EXPECT_EQ(dump.status, 0);
    std::string expected = kV23Info;
    expected.replace(expected.find("ansi"), 4, "utf-16le");
    expected += "--\n"
                "1\thund * jycke\t0\tdog\tdjur\n"
                "0\tkatt [djur]\t1\tкошка\t\n"
                "1\tsmörgås\t1\tsandwich\tmat\n";
    EXPECT_EQ(dump.out, expected);

    const ToolRun escaped = run({"dump", kData + "backslash.gls"});
    EXPECT_NE(escaped.out.find("author: C:\\Anna\n"), std::string::npos) << escaped.out;
    EXPECT_NE(escaped.out.find("--\n0\ta\\\\b\t0\tx\ttab here\n"), std::string::npos)
        << escaped.out;

    const ToolRun plain = run({"info", kData + "plain-utf8.txt"});
    EXPECT_EQ(plain.status, 0);
    EXPECT_NE(plain.out.find("result: 4\nformat: text\nencoding: utf-8\n"), std::string::npos)
        << plain.out;
    const ToolRun plainDump = run({"dump", kData + "plain-utf8.txt"});
    EXPECT_NE(plainDump.out.find("0\thäst\t0\thorse\t\n"), std::string::npos) << plainDump.out;
}

TEST_F(ToolTest, ConvertWritesTheChosenVersionAndEncodingAndReadsBackEqual) {
    const ToolRun toAnsi = run({"convert", kData + "v1.gls", path("a.gls")});
    EXPECT_EQ(toAnsi.status, 0);
    EXPECT_EQ(toAnsi.out, "Lexicor 2.0\nansi\n");
    const ToolRun forced = run({"convert", kData + "v23-ansi.gls", path("u.gls"), "--unicode"});
    EXPECT_EQ(forced.out, "Lexicor 2.3\nutf-16le\n");
    EXPECT_EQ(readBytes(path("u.gls")).substr(0, 2), "\xFF\xFE");

    std::string expected = run({"dump", kData + "v23-ansi.gls"}).out;
    expected.replace(expected.find("ansi"), 4, "utf-16le");
    EXPECT_EQ(run({"dump", path("u.gls")}).out, expected);
}

TEST_F(ToolTest, ConvertPicksTheFormatByTheTargetsExtension) {
    const ToolRun toKvtml = run({"convert", kData + "three-languages.kvtml", path("a.kvtml")});
    EXPECT_EQ(toKvtml.status, 0);
    EXPECT_EQ(toKvtml.out, "KVTML 2.0\nutf-8\n");
    EXPECT_NE(toKvtml.err.find("1 more left out"), std::string::npos) << toKvtml.err;
    EXPECT_EQ(run({"convert", path("a.kvtml"), path("b.tsv")}).out, "TSV\nutf-8\n");
    EXPECT_EQ(run({"convert", path("b.tsv"), path("c.csv")}).out, "CSV\nutf-8\n");
    const ToolRun back = run({"info", path("c.csv")});
    EXPECT_NE(back.out.find("result: 6\nformat: CSV\nencoding: utf-8\n"), std::string::npos)
        << back.out;
    EXPECT_NE(back.out.find("entries: 4\n"), std::string::npos) << back.out;

    writeBytes(path("cut.kvtml"), "<?xml version=\"1.0\"?><kvtml version=\"2.0\"><entries>");
    const ToolRun broken = run({"info", path("cut.kvtml")});
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.err.find("not well-formed XML"), std::string::npos) << broken.err;
}

TEST_F(ToolTest, SortShuffleAndDuplicateCommands) {
    EXPECT_EQ(
        run({"sort", kData + "v23-ansi.gls", path("s.gls"), "--field", "1", "--descending"}).status,
        0);
    const std::string sorted = run({"dump", path("s.gls")}).out;
    const std::string entries = sorted.substr(sorted.find("--\n"));
    EXPECT_EQ(entries, "--\n1\tsmörgås\t1\tsandwich\tmat\n"
                       "1\thund * jycke\t0\tdog\tdjur\n"
                       "0\tkatt [djur]\t1\tcat\t\n");

    ASSERT_EQ(run({"shuffle", kData + "duplicates.gls", path("x1.gls"), "--seed", "7"}).status, 0);
    ASSERT_EQ(run({"shuffle", kData + "duplicates.gls", path("x2.gls"), "--seed", "7"}).status, 0);
    EXPECT_EQ(readBytes(path("x1.gls")), readBytes(path("x2.gls")));

    const ToolRun pairs = run({"duplicates", kData + "duplicates.gls"});
    EXPECT_EQ(pairs.status, 0);
    EXPECT_EQ(pairs.out, "1 1 4\n0 0 2\n");
    EXPECT_EQ(run({"duplicates", kData + "v23-ansi.gls"}).out, "");

    const ToolRun merged = run({"merge-duplicates", kData + "duplicates.gls", path("m.gls")});
    EXPECT_EQ(merged.status, 0);
    EXPECT_EQ(merged.out, "2\n");
    const std::string dump = run({"dump", path("m.gls")}).out;
    EXPECT_EQ(dump.substr(dump.find("--\n")), "--\n0\thund * jycke\t0\tdog * hound\t\n"
                                              "0\tkatt * kisse\t0\tcat\t\n"
                                              "0\thund\t0\tdog\tannan\n");
}

TEST_F(ToolTest, AnUnknownCodePageIsRefusedBeforeAnyCommandRuns) {
    for (const std::string codePage : {"99999", "1252x", "-1", "0", "123456789012"}) {
        const std::string out = path("o.gls");
        const std::string command = "LEXICOR_ANSI_CODE_PAGE=" + quoted(codePage) + " " +
                                    quoted(LEXICOR_TOOL) + " convert " + quoted(kData + "v1.gls") +
                                    " " + quoted(out) + " 2>/dev/null";
        const int raw = std::system(command.c_str());
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2) << codePage;
        EXPECT_FALSE(std::filesystem::exists(out)) << codePage;
    }
    for (const std::string codePage : {"1250", "932"}) {
        const std::string command = "LEXICOR_ANSI_CODE_PAGE=" + codePage + " " +
                                    quoted(LEXICOR_TOOL) + " info " + quoted(kData + "v1.gls") +
                                    " >/dev/null";
        EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 0) << codePage;
    }
}

TEST_F(ToolTest, FailuresExitWithOneAndUsageErrorsWithTwo) {
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const Case cases[] = {
        {{}, 2},
        {{"frobnicate"}, 2},
        {{"info"}, 2},
        {{"info", "a", "b"}, 2},
        {{"convert", kData + "v1.gls", path("o.gls"), "--bogus"}, 2},
        {{"sort", kData + "v1.gls", path("o.gls")}, 2},
        {{"sort", kData + "v1.gls", path("o.gls"), "--field", "3"}, 2},
        {{"shuffle", kData + "v1.gls", path("o.gls"), "--seed", "x"}, 2},
        {{"shuffle", kData + "v1.gls", path("o.gls"), "--seed"}, 2},
        {{"info", path("missing.gls")}, 1},
        {{"dump", kData + "wordquiz-no-vocabulary.wq"}, 1},
        {{"convert", kData + "v1.gls", path("no/such/folder.gls")}, 1},
        {{"merge-duplicates", kData + "v1.gls", m_dir.path().string()}, 1},
    };
    for (const Case& c : cases) {
        const ToolRun r = run(c.args);
        const std::string what = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(r.status, c.status) << what << " " << r.err;
        EXPECT_EQ(r.out, "") << what;
        EXPECT_NE(r.err, "") << what;
    }
    EXPECT_EQ(m_dir.names(), std::vector<std::string>{}) << "nothing written on failure";
}

TEST_F(ToolTest, HelpForTheToolAndEveryCommand) {
    const ToolRun overview = run({"--help"});
    EXPECT_EQ(overview.status, 0);
    for (const char* command :
         {"info", "dump", "convert", "sort", "shuffle", "duplicates", "merge-duplicates"}) {
        EXPECT_NE(overview.out.find(std::string("  ") + command + " "), std::string::npos)
            << command;
        const ToolRun help = run({command, "--help"});
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_EQ(help.out.rfind(std::string("Usage: lexicor-tool ") + command, 0), 0u) << command;
    }
}

TEST_F(ToolTest, TablePrintsTextAndHtmlWithTheOptions) {
    const ToolRun text = run({"table", kData + "v23-ansi.gls", "--date", "18.12.2026"});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, "Nr:\tSvenska\tEngelska\r\n"
                        "1\thund, jycke\tdog\r\n"
                        "2\tkatt [djur]\tcat\r\n"
                        "3\tsmörgås\tsandwich\r\n"
                        "\r\nAntal glosor: 3\r\nFörfattare: Anna Ek\r\nKommentarer: Djur och mat"
                        "\r\nDatum: 18.12.2026");

    const ToolRun html = run({"table", kData + "v23-ansi.gls", "--html", "--columns", "2,3",
                              "--bold", "none", "--comments", "italic", "--separator", " / ",
                              "--border", "1", "--background", "FF8000", "--date", ""});
    EXPECT_EQ(html.status, 0) << html.err;
    EXPECT_NE(html.out.find("<body bgcolor=\"FF8000\" text=\"000000\">\r\n\r\n<table border=1>"),
              std::string::npos)
        << html.out;
    EXPECT_NE(html.out.find("<tr>\r\n <td nowrap>dog</td>\r\n <td nowrap>djur</td>\r\n</tr>"),
              std::string::npos)
        << html.out;
    EXPECT_EQ(html.out.substr(html.out.size() - 32), "</table>\r\n\r\n\r\n\r\n</body>\r\n</html>");

    for (const char* bad : {"--bold=x", "--border=31", "--background=12345G", "--special=all"}) {
        const ToolRun r = run({"table", kData + "v23-ansi.gls", bad});
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_EQ(r.out, "") << bad;
    }
    EXPECT_EQ(run({"table", path("missing.gls")}).status, 1);
}

TEST_F(ToolTest, ImportMergesFilesWithAFilterAndCountsThem) {
    ASSERT_EQ(run({"convert", kData + "v23-ansi.gls", path("target.gls")}).status, 0);
    const ToolRun r = run({"import", path("target.gls"), kData + "v23-ansi.gls", kData + "v1.gls",
                           path("missing.gls"), "--ignore-duplicates"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("missing.gls: cannot be read"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.rfind("files imported: 2, ignored: 0, unreadable: 1; entries imported: ", 0),
              0u)
        << r.out;
    EXPECT_NE(r.out.find(", ignored: 3\n"), std::string::npos) << "every entry of the copy";

    const ToolRun plain = run({"import", path("target.gls"), kData + "v23-ansi.gls"});
    EXPECT_EQ(plain.out, "files imported: 1, ignored: 0, unreadable: 0; entries imported: 3, "
                         "ignored: 0\n");
    EXPECT_EQ(run({"import", path("target.gls")}).status, 2) << "no file to import";
    EXPECT_EQ(run({"import", path("target.gls"), kData + "v1.gls", "--languages", "x"}).status, 2);
    EXPECT_EQ(run({"import", path("no/such/t.gls"), kData + "v1.gls"}).status, 1);
}

// The translator's round: a template that the check accepts, a translation that the
// program would refuse, and the files that cannot be checked at all.
TEST_F(ToolTest, ModuleTemplateAndModuleCheck) {
    const ToolRun made = run({"module-template", path("new.lexmod")});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(run({"module-template"}).out, readBytes(path("new.lexmod")));
    const ToolRun again = run({"module-template", path("new.lexmod")});
    EXPECT_EQ(again.status, 1) << "a translation in progress is never overwritten";
    EXPECT_NE(again.err.find("exists already"), std::string::npos) << again.err;

    const ToolRun good = run({"module-check", path("new.lexmod")});
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.out, path("new.lexmod") + ": 0 findings; Lexicor can use this module\n");

    std::string text = readBytes(path("new.lexmod"));
    text.replace(text.find("lexicor2.31"), 11, "lexicor2.30");
    text.replace(text.find("%s glosor klistrades in."), 24, "glosor klistrades in.");
    writeBytes(path("old.lexmod"), text);
    const ToolRun old = run({"module-check", path("old.lexmod")});
    EXPECT_EQ(old.status, 1);
    EXPECT_EQ(old.out, "wrong-version string 1: the version tag is \"lexicor2.30\", the "
                       "program's is \"lexicor2.31\"\n"
                       "placeholders string 61103: has none where the built-in text has %s: "
                       "\"glosor klistrades in.\"\n" +
                           path("old.lexmod") + ": 2 findings; Lexicor refuses this module\n");

    EXPECT_EQ(run({"module-check", path("missing.lexmod")}).status, 1);
    EXPECT_EQ(run({"module-check", m_dir.path().string()}).status, 1) << "a folder";
    EXPECT_EQ(run({"module-template", path("a"), path("b")}).status, 2);
}

TEST_F(ToolTest, SearchPrintsOneLinePerGlossaryFound) {
    std::filesystem::create_directories(m_dir / "lists/old");
    ASSERT_EQ(run({"convert", kData + "v23-ansi.gls", path("lists/djur.gls")}).status, 0);
    ASSERT_EQ(run({"convert", kData + "v1.gls", path("lists/old/v1.gls")}).status, 0);
    const ToolRun r = run({"search", path("lists"), "--author", "anna", "--min", "3"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, path("lists/djur.gls") + "\t3\tSvenska\tEngelska\tAnna Ek\n");
    const ToolRun all = run({"search", path("lists"), "--changed-from", "2000-01-01"});
    EXPECT_EQ(all.out.find(path("lists/djur.gls")), 0u) << "the folder's own file first";
    EXPECT_NE(all.out.find(path("lists/old/v1.gls")), std::string::npos) << all.out;
    EXPECT_EQ(run({"search", path("lists"), "--no-subfolders", "--name", "v1*"}).out, "");

    EXPECT_EQ(run({"search", path("lists"), "--changed-to", "2000-13-01"}).status, 2);
    EXPECT_EQ(run({"search", path("lists"), "--min", "x"}).status, 2);
    EXPECT_EQ(run({"search", path("none")}).status, 1);
}

} // namespace lexicor::test
