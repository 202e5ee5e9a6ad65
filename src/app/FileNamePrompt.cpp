#include "app/FileNamePrompt.h"

#include "app/RecentFileList.h"
#include "platform/Prompter.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "support/StartFolder.h"
#include "support/WindowTexts.h"

namespace lexicor {

bool FileNamePrompt::promptFileName(QString& fileName, int titleId, bool open,
                                    const QString& currentFile, QWidget* owner) const {
    FileRequest request;
    request.mode = open ? FileMode::Open : FileMode::Save;
    request.title = stringText(titleId);
    request.filter = stringText(open ? strings::kOpenFilter : strings::kSaveFilter);
    request.defaultSuffix = stringText(strings::kDefaultExtension);
    request.startFolder = startFolder(currentFile, m_recentFiles.first());
    request.fileName = fileName;
    request.confirmOverwrite = !open;
    request.owner = owner;
    const FileAnswer answer = Prompter::current().chooseFiles(request);
    if (!answer.accepted || answer.file().isEmpty())
        return false;
    fileName = answer.file();
    return true;
}

} // namespace lexicor
