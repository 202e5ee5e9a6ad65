#include "app/EditorCommandWiring.h"

#include <functional>

#include "app/CommandTable.h"
#include "editor/EditorCommands.h"
#include "editor/WordListView.h"
#include "resources/ResourceIds.h"
#include "settings/AppSettings.h"
#include "support/ReadAloud.h"

namespace lexicor {

EditorCommands& wireEditorCommands(CommandTable& commands, WordListView& view,
                                   WordListHistory& history, AppSettings& settings,
                                   const Resources& resources, ViewHost& host) {
    using namespace cmd;
    auto* editor = new EditorCommands(view, history, settings, resources, host, &view);
    CommandTable& c = commands;
    EditorCommands& e = *editor;
    auto when = [](auto predicate) {
        return [predicate](CommandUpdate& u) { u.enable(predicate()); };
    };

    c.setHandler(
        kEditUndo, editor, [&e] { e.undo(); }, when([&e] { return e.canUndo(); }));
    c.setHandler(
        kEditRedo, editor, [&e] { e.redo(); }, when([&e] { return e.canRedo(); }));
    // Cut copies through the Copy command, whoever carries it out.
    c.setHandler(
        kEditCut, editor, [&e, &c] { e.cut([&c] { return c.execute(kEditCopy); }); },
        when([&e] { return e.canCutOrDelete(); }));
    c.setHandler(
        kDelete, editor, [&e] { e.deleteSelection(); }, when([&e] { return e.canCutOrDelete(); }));
    c.setHandler(kSelectAll, editor, [&e] { e.selectAll(); });
    c.setHandler(kInvertSelection, editor, [&e] { e.invertSelection(); });

    const auto canFlag = when([&e] { return e.canSetFlags(); });
    c.setHandler(
        kFlag, editor, [&e] { e.setFlags(FlagMode::Set); }, canFlag);
    c.setHandler(
        kRemoveFlags, editor, [&e] { e.setFlags(FlagMode::Clear); }, canFlag);
    c.setHandler(
        kInvertFlags, editor, [&e] { e.setFlags(FlagMode::Toggle); }, canFlag);

    c.setRangeHandler(
        kMoveUp, kMoveLeft, editor,
        [&e](int id) {
            using Move = EditorCommands::Move;
            static constexpr Move kMoves[] = {Move::Up,          Move::Down,
                                              Move::UpOneColumn, Move::DownOneColumn,
                                              Move::Right,       Move::Left};
            e.move(kMoves[id - kMoveUp]);
        },
        when([&e] { return e.canMove(); }));
    c.setHandler(
        kInsertionPoint, editor, [&e] { e.placeInsertionPoint(); },
        when([&e] { return e.canPlaceInsertionPoint(); }));
    c.setHandler(
        kReadAloud, editor, [&e] { e.readAloud(); },
        [&e](CommandUpdate& u) {
            u.enable(e.canReadAloud());
            const QString why = ReadAloud::notOfferedReason();
            if (!why.isEmpty())
                u.explain(why);
        });
    const auto canInsert = when([&e] { return e.canInsertInEdit(); });
    c.setHandler(
        kInsertSynonym, editor, [&e] { e.insertSynonym(); }, canInsert);
    c.setHandler(
        kInsertComment, editor, [&e] { e.insertComment(); }, canInsert);
    c.setHandler(kGoToPrevious, editor, [&e] { e.goToRow(-1); });
    c.setHandler(kGoToNext, editor, [&e] { e.goToRow(1); });

    c.setRangeHandler(
        kShuffle, kSortField1 + 2, editor,
        [&e](int id) { e.sort(id == kShuffle ? -1 : id - kSortField1); },
        when([&e] { return e.canSort(); }));

    EditorSettings& editorSettings = settings.editor;
    auto toggle = [&c, editor](int id, bool& option, const std::function<void()>& run = {}) {
        c.setHandler(
            id, editor,
            [&option, run] {
                if (run)
                    run();
                else
                    option = !option;
            },
            [&option](CommandUpdate& u) { u.setCheck(option); });
    };
    toggle(kSortFalling, editorSettings.sortFalling);
    toggle(kSortGroupFlagged, editorSettings.groupFlagged);
    toggle(kSortByLength, editorSettings.sortByLength);
    toggle(kShowEditFields, editorSettings.showEditFields,
           [&view] { view.toggleShowEditFields(); });
    toggle(kShowWordNumber, editorSettings.showWordNumber,
           [&view] { view.toggleShowWordNumber(); });
    toggle(kShowNotes, editorSettings.showNotes, [&view] { view.toggleShowNotes(); });
    return e;
}

} // namespace lexicor
