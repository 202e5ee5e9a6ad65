#include <iostream>
#include <ostream>
#include <string>

#include "files/GlossaryFile.h"
#include "model/Random.h"
#include "model/TextRules.h"
#include "model/WordListHistory.h"
#include "quiz/QuizProgress.h"
#include "quiz/QuizResults.h"
#include "quiz/QuizRun.h"
#include "settings/AppSettings.h"
#include "settings/RegistryStore.h"
#include "text/Utf.h"
#include "tool/ToolSupport.h"

namespace lexicor::tool {
namespace {

constexpr KnownOption kOptions[] = {
    {"--direction", true}, {"--passes", true}, {"--requiz", true},
    {"--order", true},     {"--words", true},  {"--ignore-case", false},
    {"--check", true},     {"--seed", true},   {"--save", false},
};

// The quiz texts hold CR LF line ends for message boxes; the terminal wants LF.
std::string terminalLines(std::u16string_view s) {
    std::u16string t;
    t.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') {
            continue;
        }
        t += s[i];
    }
    return text::toUtf8(t);
}

bool intOption(const ToolArgs& args, std::string_view name, long long min, long long max,
               std::int32_t& field, ToolIo& io) {
    if (!args.has(name)) {
        return true;
    }
    const auto value = parseInteger(args.value(name));
    if (!value || *value < min || *value > max) {
        io.err << "lexicor-tool quiz: " << name << " must be a number from " << min << " to " << max
               << '\n';
        return false;
    }
    field = static_cast<std::int32_t>(*value);
    return true;
}

// The stored quiz settings with the command line's options over them.
bool quizSettingsFor(const ToolArgs& args, QuizSettings& s, ToolIo& io) {
    if (!intOption(args, "--direction", 0, 1, s.showLanguage, io) ||
        !intOption(args, "--passes", 1, 100, s.quizNumber, io) ||
        !intOption(args, "--requiz", 0, 2, s.requiz, io) ||
        !intOption(args, "--order", 0, 2, s.order, io)) {
        return false;
    }
    if (args.has("--ignore-case")) {
        s.ignoreCase = true;
    }
    if (args.has("--check")) {
        const std::string check = args.value("--check");
        if (check == "all") {
            s.characterCheck = 0;
        } else if (check == "letters") {
            s.characterCheck = 1;
        } else if (check == "letters-spaces") {
            s.characterCheck = 2;
        } else {
            io.err << "lexicor-tool quiz: --check must be all, letters or letters-spaces\n";
            return false;
        }
    }
    if (args.has("--words")) {
        std::string words = args.value("--words");
        const bool share = !words.empty() && words.back() == '%';
        if (share) {
            words.pop_back();
        }
        const auto n = parseInteger(words);
        if (words == "all" && !share) {
            s.wordsToQuiz = static_cast<std::int32_t>(WordsToQuiz::All);
        } else if (n && share && *n >= 1 && *n <= 100) {
            s.wordsToQuiz = static_cast<std::int32_t>(WordsToQuiz::Share);
            s.partOfWords = static_cast<std::int32_t>(*n);
        } else if (n && !share && *n >= 1 && *n <= 2147483647) {
            s.wordsToQuiz = static_cast<std::int32_t>(WordsToQuiz::Number);
            s.numberOfWords = static_cast<std::int32_t>(*n);
        } else {
            io.err << "lexicor-tool quiz: --words must be all, a number from 1 or a share "
                      "from 1% to 100%\n";
            return false;
        }
    }
    return true;
}

// Reads one answer; false at the end of the input.
bool readAnswer(std::u16string& answer) {
    std::string line;
    if (!std::getline(std::cin, line)) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    answer = text::fromUtf8(line);
    return true;
}

int runQuiz(const ToolArgs& args, ToolIo& io) {
    // Read-only: the tool takes the user's quiz settings but never rewrites the file.
    RegistryStore store(RegistryStore::userFilePath(), RegistryStore::Mode::readOnly);
    AppSettings app(store);
    app.load();
    QuizSettings settings = app.quiz;
    if (!quizSettingsFor(args, settings, io)) {
        return kExitUsage;
    }
    std::uint64_t seed = Random::entropySeed();
    if (args.has("--seed")) {
        const auto value = parseInteger(args.value("--seed"));
        if (!value || *value < 0 || *value > 0xFFFFFFFFLL) {
            io.err << "lexicor-tool quiz: --seed must be a number from 0 to 4294967295\n";
            return kExitUsage;
        }
        seed = static_cast<std::uint64_t>(*value);
    }

    const std::string& path = args.positional()[0];
    WordListHistory history;
    history.setFileName(text::fromUtf8(path));
    LoadResult result = LoadResult::Failed;
    GlossaryFileInfo info;
    if (!loadForTool(path, history.current(), io, &result, &info)) {
        return kExitFailure;
    }
    const bool save = args.has("--save");
    // Writing flags back would replace a foreign or unknown file with a glossary file.
    if (save && (result == LoadResult::PlainText || result == LoadResult::UnknownVersion ||
                 info.format == kWordQuizMagic)) {
        io.err << "lexicor-tool quiz: " << path
               << ": --save writes only Lexicor glossary files; convert it first\n";
        return kExitFailure;
    }
    if (history.current().count() == 0) {
        io.err << "lexicor-tool quiz: " << path << ": the glossary has no entries\n";
        return kExitFailure;
    }
    history.current().setSaved(true);

    Random& random = Random::instance();
    random.seedMixed(seed);
    QuizRun run(history, settings, QuizRun::requizLimitOf(settings), random);
    QuizProgress progress(run, settings.requiz == 2);
    int shownPass = -1;
    int shownRequizPass = -1;
    for (;;) {
        if (run.pass() != shownPass || run.requizPass() != shownRequizPass) {
            shownPass = run.pass();
            shownRequizPass = run.requizPass();
            io.out << terminalLines(run.passCaption()) << '\n';
        }
        const int position = progress.position();
        io.out << terminalLines(progress.wordLine()) << "  " << terminalLines(progress.scoreLine())
               << '\n'
               << terminalLines(run.questionText(position)) << '\n';
        // Learning mode fills the answer field with the right answer, so an empty line
        // answers with it, as Enter does at once in the window.
        const std::u16string expected(run.entryOf(run.sequence()[position]).word(run.toLanguage()));
        if (settings.learning) {
            io.out << terminalLines(expected) << '\n';
        }
        io.out.flush();
        std::u16string typed;
        if (!readAnswer(typed)) {
            break;
        }
        if (settings.learning && typed.empty()) {
            typed = expected;
        }
        const std::u16string answer = normalizeWordText(typed);
        const int judgement = run.recordAnswer(position, answer);
        const QuizFeedback feedback = run.feedback(judgement, answer, position, settings);
        if (!feedback.message.empty()) {
            io.out << terminalLines(feedback.message) << '\n';
        }
        if (!progress.advance(judgement)) {
            break;
        }
    }

    const FlagLimits limits = FlagLimits::of(settings);
    io.out << '\n'
           << terminalLines(QuizResultTable(run).resultText()) << '\n'
           << terminalLines(flagSummaryText(run, limits)) << '\n';
    if (!save) {
        return kExitOk;
    }
    run.applyFlags(limits.flagLimit, limits.unflagLimit, limits.unaskedTo);
    if (history.current().isSaved()) {
        return kExitOk; // no flag changed: the file stays as it is
    }
    // As the history saves, but through the tool's writer so a failure names its cause.
    history.markOtherStatesUnsaved();
    return saveForTool(history.current(), path, app.editor.alwaysSaveInUnicode, io) ? kExitOk
                                                                                    : kExitFailure;
}

} // namespace

extern const ToolCommand kQuizCommand{
    "quiz",
    "a standard quiz in the terminal",
    "quiz FILE [--direction 0|1] [--passes N] [--requiz 0|1|2] [--order 0|1|2]\n"
    "       [--words all|N|N%] [--ignore-case] [--check all|letters|letters-spaces]\n"
    "       [--seed N] [--save]",
    "Asks the words of FILE one at a time as the standard quiz does: it prints the pass,\n"
    "the word line and the question, and reads one answer per line from standard input.\n"
    "The quiz settings are the program's own; the options override them:\n"
    "  --direction 0|1   0 asks language 1 for language 2, 1 the other way round\n"
    "  --passes N        base passes, 1 to 100\n"
    "  --requiz 0|1|2    wrong words: not again, in extra passes, or again at once\n"
    "  --order 0|1|2     glossary order, backwards, or random\n"
    "  --words all|N|N%  all words, N of them, or a share of them\n"
    "  --ignore-case     answers may differ in letter case\n"
    "  --check MODE      characters compared: all, letters, or letters-spaces\n"
    "  --seed N          the random seed, for a quiz that can be repeated\n"
    "  --save            apply the flag rules to the words and save FILE\n"
    "The end of the input ends the quiz early. The result table and what the flag rules\n"
    "do follow; without --save the file is not changed.\n",
    kOptions,
    1,
    runQuiz,
};

} // namespace lexicor::tool
