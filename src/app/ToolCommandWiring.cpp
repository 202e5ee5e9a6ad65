#include "app/ToolCommandWiring.h"

#include "app/CommandTable.h"
#include "app/RecentFileList.h"
#include "editor/FindWindow.h"
#include "editor/WordListView.h"
#include "model/WordListHistory.h"
#include "platform/QtText.h"
#include "resources/ResourceIds.h"
#include "support/StartFolder.h"
#include "tools/FileSearchDialog.h"
#include "tools/ImportDialog.h"
#include "tools/TableGuide.h"

namespace lexicor {

void wireToolCommands(CommandTable& commands, WordListView& view, WordListHistory& history,
                      AppSettings& settings, ToolCommandHost host) {
    using namespace cmd;
    const auto chooserFolder = [&recent = host.recentFiles, &history] {
        return startFolder(toQString(history.fileName()), recent.first());
    };

    commands.setHandler(
        kImport, &view, [&view, &history, &settings, &find = host.find, chooserFolder] {
            find.closeFind();
            const int first = view.insertionRow();
            int added = 0;
            {
                ImportDialog dialog(history, settings, first, chooserFolder(), &view);
                dialog.exec();
                added = dialog.importedWords();
            }
            view.refreshAll();
            view.growNumberColumn();
            view.showStatus();
            if (added > 0) {
                view.moveInsertionRow(added);
                view.selectEntryRange(first, first + added - 1);
            }
        });

    commands.setHandler(kSearchGlossaryFile, &view,
                        [&view, &settings, &find = host.find, open = host.openDocument] {
                            find.closeFind();
                            QString path;
                            {
                                FileSearchDialog search(settings, {}, &view);
                                if (search.exec() == QDialog::Accepted) {
                                    path = search.resultPath();
                                }
                            }
                            if (!path.isEmpty()) {
                                open(path);
                            }
                        });

    commands.setHandler(
        kCreateTable, &view,
        [&view, &history, &settings, chooserFolder] {
            TableGuide guide(history.current(), settings, view.selectedEntries(), chooserFolder(),
                             &view);
            guide.exec();
        },
        [&history](CommandUpdate& u) { u.enable(history.current().count() > 0); });
}

} // namespace lexicor
