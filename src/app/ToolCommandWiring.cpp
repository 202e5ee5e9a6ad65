#include "app/ToolCommandWiring.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/RecentFileList.h"
#include "editor/FindWindow.h"
#include "editor/WordListView.h"
#include "model/WordListHistory.h"
#include "tools/TableGuide.h"

namespace lexicor {

void wireToolCommands(CommandTable& commands, WordListView& view, WordListHistory& history,
                      AppSettings& settings, ToolCommandHost host) {
    using namespace cmd;
    const auto mostRecentFile = [&recent = host.recentFiles] { return recent.files().value(0); };

    commands.setHandler(
        kCreateTable, &view,
        [&view, &history, &settings, mostRecentFile] {
            TableGuide guide(history.current(), settings, view.selectedEntries(), mostRecentFile(),
                             &view);
            guide.exec();
        },
        [&history](CommandUpdate& u) { u.enable(history.count() > 0); });
}

} // namespace lexicor
