#include "app/ClipboardCommandWiring.h"

#include <memory>

#include "app/CommandTable.h"
#include "editor/ClipboardCommands.h"
#include "editor/DuplicateCommands.h"
#include "editor/WordListView.h"
#include "model/WordListHistory.h"
#include "resources/ResourceIds.h"

namespace lexicor {

void wireClipboardCommands(CommandTable& commands, WordListView& view, WordListHistory& history,
                           const EditorSettings& settings, const Resources& resources) {
    using namespace cmd;
    // Shared by the handlers, which go with the view; the duplicate walk's cursor
    // lives as long as they do.
    auto clipboard = std::make_shared<ClipboardCommands>(view, history, resources);
    auto duplicates = std::make_shared<DuplicateCommands>(view, history, settings, resources);

    commands.setHandler(
        kEditCopy, &view, [clipboard] { clipboard->copyCommand(); },
        [clipboard](CommandUpdate& u) { u.enable(clipboard->canCopy()); });
    commands.setRangeHandler(
        kCopyField1, kCopyField1 + 2, &view,
        [clipboard](int id) { clipboard->copyEntries(id - kCopyField1); },
        [&view](CommandUpdate& u) { u.enable(view.selectedEntryCount() > 0); });
    commands.setHandler(
        kEditPaste, &view, [clipboard] { clipboard->pasteCommand(); },
        [clipboard](CommandUpdate& u) { u.enable(clipboard->canPaste()); });

    commands.setHandler(
        kFindDuplicates, &view, [duplicates] { duplicates->findDuplicates(); },
        [&history](CommandUpdate& u) { u.enable(history.current().count() > 1); });
    commands.setHandler(
        kMergeAllDuplicates, &view, [duplicates] { duplicates->mergeAllDuplicatesCommand(); },
        [&history](CommandUpdate& u) { u.enable(history.current().count() > 1); });
    commands.setHandler(
        kMergeSelected, &view, [duplicates] { duplicates->mergeSelected(); },
        [&view](CommandUpdate& u) { u.enable(view.selectedEntryCount() > 0); });
}

} // namespace lexicor
