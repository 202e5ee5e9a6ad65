// The commands of the main window on a glossary of 1 000 000 entries, beside the same
// command on 1 000 entries: the time from the command to its result (the list painted
// again, its window shown, or for the table guide the table built and shown) and the
// worst gap of a 10 ms heartbeat meanwhile, which is how long the window stood still.
// Goal: no gap over 200 ms.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QEventLoop>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWizard>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "QtBenchSupport.h"
#include "app/CommandTable.h"
#include "app/GlossaryDocument.h"
#include "app/MainWindow.h"
#include "app/RecentFileList.h"
#include "editor/WordListView.h"
#include "editor/WordTable.h"
#include "files/GlossaryFile.h"
#include "platform/Prompter.h"
#include "platform/Shell.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"
#include "settings/ProfileData.h"
#include "settings/QuizSettings.h"
#include "settings/RegistryStore.h"
#include "support/ReleaseThread.h"
#include "tools/TableGuide.h"
#include "tools/TableResultPage.h"

using namespace lexicor;

namespace {

const char16_t* const kSyllables[] = {u"hus", u"bil",  u"kat",  u"ö",   u"åk",  u"äpp",
                                      u"fön", u"ster", u"glas", u"kor", u"spe", u"sta",
                                      u"lan", u"dag",  u"nat",  u"vat", u"ten", u"eld"};

// Words drawn at random with a number, so sorting has work; every 50th entry repeats
// an earlier one, so there are duplicates to merge.
WordList makeGlossary(int entries) {
    WordList list = bench::generateGlossary(entries, 11, [](WordList& l, Random& random, int i) {
        if (i % 50 == 49) {
            const std::u16string w1(l.word(i - 25, 0));
            const std::u16string w2(l.word(i - 25, 1));
            l.addEntry(w1, w2, u"");
            return;
        }
        const std::u16string n = QString::number(i).toStdU16String();
        l.addEntry(bench::syllableWord(kSyllables, random) + n,
                   bench::syllableWord(kSyllables, random) + n, u"",
                   {.flag1 = random.below(4) == 0});
    });
    list.setLanguageName(0, u"Svenska");
    list.setLanguageName(1, u"Engelska");
    list.setSaved(true);
    return list;
}

// Made once; a window takes it as a cheap shared copy.
const WordList& glossary(int entries) {
    static std::map<int, WordList> made;
    auto it = made.find(entries);
    if (it == made.end())
        it = made.emplace(entries, makeGlossary(entries)).first;
    return it->second;
}

// Says Yes (or OK) to every question unless told otherwise, and cancels file choices.
class AnsweringPrompter final : public Prompter {
public:
    MessageAnswer reply = MessageAnswer::Yes;
    MessageAnswer message(const MessageRequest& request) override {
        return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : reply;
    }
    FileAnswer chooseFiles(const FileRequest&) override { return {}; }
    std::optional<QString> chooseFolder(const FolderRequest&) override { return {}; }
    std::optional<QFont> chooseFont(const FontRequest&) override { return {}; }
    std::optional<QColor> chooseColor(const ColorRequest&) override { return {}; }
};

// A main window of its own, with private settings, over the glossary of a size.
struct Frame {
    // With ownGlossary the window's list shares nothing, as after opening a file.
    Frame(int entries, bool ownGlossary)
        : store(folder.filePath(QStringLiteral("settings.conf")).toStdU16String()), settings(store),
          profile(store), recentFiles(profile) {
        settings.setDefaults();
        settings.editor.showNotes = false;
        window = std::make_unique<MainWindow>(settings, recentFiles, profile, builtinResources());
        window->resize(900, 650);
        window->show();
        window->document().history().current() =
            ownGlossary ? makeGlossary(entries) : glossary(entries);
        window->view().documentLoaded();
        QApplication::processEvents();
    }
    ~Frame() {
        window.reset();
        QApplication::processEvents();
        // The next command starts once the lists dropped here are freed.
        ReleaseThread::waitUntilIdle();
    }

    WordListView& view() { return window->view(); }
    WordTable& list() { return window->view().list(); }
    void execute(int id) { window->commands().execute(id); }

    QTemporaryDir folder;
    RegistryStore store;
    AppSettings settings;
    ProfileData profile;
    RecentFileList recentFiles;
    AnsweringPrompter prompter;
    ScopedOverride<Prompter> prompterOverride{prompter};
    RecordingShell shell;
    ScopedOverride<Shell> shellOverride{shell};
    std::unique_ptr<MainWindow> window;
};

struct Figures {
    double ms = 0;
    double worstGapMs = 0;
};

using OnShown = std::function<void(QWidget* shown, std::function<void()> finish)>;

void closeModal(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

// Runs act from the event loop with a 10 ms heartbeat beside it, until act has returned
// and its paint is done. A modal window it opens counts as its result: the time is
// taken when it shows, and it is then closed (with any that follow it). With onShown,
// the time is rather that of the work onShown starts in the shown window, until it
// calls finish.
Figures measure(const std::function<void()>& act, const OnShown& onShown) {
    bench::Heartbeat heartbeat;
    qint64 start = 0;

    Figures figures;
    bool shown = false;
    bool taken = false;
    const auto take = [&] {
        if (taken)
            return;
        figures = {(heartbeat.beat() - start) / 1e6, heartbeat.worstGapMs()};
        taken = true;
    };
    QWidget* const before = QApplication::activeModalWidget();
    QTimer modalWatch;
    modalWatch.setInterval(2);
    QObject::connect(&modalWatch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == before || !modal->isVisible())
            return;
        if (shown) {
            if (taken)
                closeModal(modal);
            return;
        }
        shown = true;
        if (!onShown) {
            take();
            closeModal(modal);
            return;
        }
        start = heartbeat.restart();
        onShown(modal, [&, modal] {
            take();
            closeModal(modal);
        });
    });

    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        act();
        QApplication::processEvents();
        take();
        loop.quit();
    });
    heartbeat.start();
    modalWatch.start();
    loop.exec();
    return figures;
}

// One command: what puts the window in its starting state (not timed), the command,
// and for a window the command opens, what is done with it once it shows (closing it
// when empty).
struct Command {
    std::string name;
    std::function<void(Frame&)> setUp;
    std::function<void(Frame&)> run;
    OnShown onShown;
    bool ownGlossary = false;
};

void selectAll(Frame& f) {
    f.execute(cmd::kSelectAll);
    QApplication::processEvents();
}

void selectFirstRow(Frame& f) {
    f.view().selectRow(0, true);
    QApplication::processEvents();
}

void selectFirstHalf(Frame& f) {
    f.view().selectEntryRange(0, f.view().count() / 2);
    QApplication::processEvents();
}

// The window's glossary as a file, for opening it again.
void writeFile(Frame& f) {
    WordList copy = f.window->document().history().current();
    saveGlossary(copy, f.folder.filePath(QStringLiteral("ord.gls")).toStdU16String(), false, true);
}

void change(Frame& f) {
    f.window->document().history().setFlags(0, std::vector<int>{0}, FlagMode::Set);
}

void deleteAll(Frame& f) {
    selectAll(f);
    f.execute(cmd::kDelete);
    QApplication::processEvents();
}

QString pastedLines(int lines) {
    std::u16string text;
    for (int i = 0; i < lines; ++i) {
        const std::u16string n = QString::number(i).toStdU16String();
        text += u"hus" + n + u"\thouse " + n + u"\n";
    }
    return QString::fromStdU16String(text);
}

void setUpPaste(Frame& f, int lines) {
    QApplication::clipboard()->setText(pastedLines(bench::sized(lines)));
    f.view().selectRow(f.view().count() / 2, true);
    QApplication::processEvents();
}

void sendKeys(QWidget* target, Qt::Key key, const QString& text, int times, bool repeat) {
    for (int i = 0; i < times; ++i) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, repeat);
        QApplication::sendEvent(target, &press);
        QApplication::processEvents();
    }
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// Goes from the first page of the table guide to its result and waits for the table.
void buildTable(QWidget* shown, const std::function<void()>& finish) {
    auto* guide = qobject_cast<TableGuide*>(shown);
    auto* result =
        guide ? qobject_cast<TableResultPage*>(guide->page(TableGuide::kResultPage)) : nullptr;
    if (!result) {
        finish();
        return;
    }
    QObject::connect(result, &TableResultPage::finished, guide, finish);
    while (guide->currentId() != TableGuide::kResultPage)
        guide->next();
}

void tableFormat(Frame& f, bool html) {
    f.settings.table.htmlFormat = html;
}

void deleteAllAndUndo(Frame& f) {
    deleteAll(f);
    f.execute(cmd::kEditUndo);
    QApplication::processEvents();
}

std::vector<Command> commands() {
    using namespace cmd;
    const auto id = [](int command) { return [command](Frame& f) { f.execute(command); }; };
    const auto none = [](Frame&) {};
    std::vector<Command> all = {
        {"SelectAll", none, id(kSelectAll), {}},
        {"DeleteAll", selectAll, id(kDelete), {}},
        {"UndoDeleteAll", deleteAll, id(kEditUndo), {}},
        {"Paste100000Lines", [](Frame& f) { setUpPaste(f, 100000); }, id(kEditPaste), {}},
        {"Paste1000000Lines", [](Frame& f) { setUpPaste(f, 1000000); }, id(kEditPaste), {}},
        {"OpenFile",
         writeFile,
         [](Frame& f) { f.window->openDocumentFile(f.folder.filePath(QStringLiteral("ord.gls"))); },
         {},
         true},
        {"CopyAll", selectAll, id(kEditCopy), {}},
        {"CutAll", selectAll, id(kEditCut), {}},
        {"RedoDeleteAll", deleteAllAndUndo, id(kEditRedo), {}},
        {"NewGlossary", none, id(kFileNew), {}, true},
        {"FindDuplicates", none, id(kFindDuplicates), {}},
        {"MergeAllDuplicates", none, id(kMergeAllDuplicates), {}},
        {"Shuffle", none, id(kShuffle), {}},
        {"SortByLanguage2", none, id(kSortField1 + 1), {}},
        {"SortByHeaderClick",
         none,
         [](Frame& f) { f.list().horizontalHeader()->sectionClicked(1); },
         {}},
        {"FlagAll", selectAll, id(kFlag), {}},
        {"RemoveFlagsOfAll", selectAll, id(kRemoveFlags), {}},
        {"InvertFlagsOfAll", selectAll, id(kInvertFlags), {}},
        {"DocumentProperties", none, id(kDocumentProperties), {}},
        {"TableGuide", none, id(kCreateTable), {}},
        {"TableGuideBuildText", [](Frame& f) { tableFormat(f, false); }, id(kCreateTable),
         buildTable},
        {"TableGuideBuildHtml", [](Frame& f) { tableFormat(f, true); }, id(kCreateTable),
         buildTable},
        {"ResizeColumn",
         none,
         [](Frame& f) {
             QHeaderView* header = f.list().horizontalHeader();
             for (int step = 0; step < 20; ++step) {
                 header->resizeSection(1, header->sectionSize(1) + 5);
                 QApplication::processEvents();
             }
         },
         {}},
        {"PageDownHeld",
         selectFirstRow,
         [](Frame& f) { sendKeys(&f.list(), Qt::Key_PageDown, {}, 60, true); },
         {}},
        {"TypeAhead",
         selectFirstRow,
         [](Frame& f) {
             for (const QChar c : QStringLiteral("spezz")) {
                 QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                 QApplication::sendEvent(&f.list(), &press);
                 QApplication::processEvents();
             }
         },
         {}},
        {"CloseWithUnsavedChangesNotSaved",
         [](Frame& f) {
             change(f);
             f.prompter.reply = MessageAnswer::No;
         },
         [](Frame& f) { f.window->close(); },
         {}},
        {"CloseWithUnsavedChangesSaved",
         [](Frame& f) {
             change(f);
             f.window->document().setPathName(f.folder.filePath(QStringLiteral("ord.gls")), false);
         },
         [](Frame& f) { f.window->close(); },
         {}},
        {"Exit",
         none,
         [](Frame& f) {
             f.execute(kAppExit);
             f.window.reset();
         },
         {},
         true},
    };
    const char* const quizNames[kQuizKindCount] = {"StandardQuiz",     "TableQuiz",    "SelfTest",
                                                   "AlternativesQuiz", "Hangman",      "PairUp",
                                                   "WordBattle",       "FallingWords", "Memory"};
    all.push_back({"StandardQuizCheckingDuplicates",
                   [](Frame& f) { f.settings.editor.duplicateCheckBeforeQuizMax = 2000000; },
                   id(kQuizFirst),
                   {}});
    for (int kind = 0; kind < kQuizKindCount; ++kind) {
        const std::string name = quizNames[kind];
        all.push_back({name + "OnAll", none, id(kQuizFirst + kind), {}});
        all.push_back({name + "OnSelection",
                       [](Frame& f) {
                           f.settings.quiz.wordsToQuiz =
                               static_cast<std::int32_t>(WordsToQuiz::Selected);
                           selectFirstHalf(f);
                       },
                       id(kQuizFirst + kind),
                       {}});
    }
    return all;
}

void runCommand(benchmark::State& state, const Command& command) {
    bench::offscreenApplication();
    const int entries = bench::sized(static_cast<int>(state.range(0)));
    Figures worst;
    for (auto _ : state) {
        Frame frame(entries, command.ownGlossary);
        command.setUp(frame);
        const Figures figures = measure([&] { command.run(frame); }, command.onShown);
        state.SetIterationTime(figures.ms / 1e3);
        worst.ms = std::max(worst.ms, figures.ms);
        worst.worstGapMs = std::max(worst.worstGapMs, figures.worstGapMs);
    }
    state.SetLabel(state.range(0) == 1000 ? "baseline: 1 000 entries" : "1 000 000 entries");
    state.counters["worst_heartbeat_gap_ms"] = worst.worstGapMs;
    state.counters["goal_gap_ms"] = 200;
}

// The offscreen platform says for every window shown that it cannot raise it, which
// would bury the figures.
QtMessageHandler standardHandler = nullptr;

void dropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (standardHandler)
        standardHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

const bool registered = [] {
    standardHandler = qInstallMessageHandler(dropPlatformNotes);
    for (const Command& command : commands()) {
        benchmark::RegisterBenchmark(
            command.name.c_str(),
            [command](benchmark::State& state) { runCommand(state, command); })
            ->Arg(1000)
            ->Arg(1000000)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
