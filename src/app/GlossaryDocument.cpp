#include "app/GlossaryDocument.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

#include "app/FileNamePrompt.h"
#include "app/RecentFileList.h"
#include "files/AtomicFile.h"
#include "files/GlossaryFile.h"
#include "platform/Prompter.h"
#include "platform/QtText.h"
#include "platform/Shell.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"
#include "support/FormatCount.h"
#include "support/ReleaseThread.h"
#include "support/WaitCursor.h"
#include "support/WindowTexts.h"

namespace lexicor {

namespace {

const QString kTitleMark = QStringLiteral("* ");

// A string-table text with its "%s" filled in.
QString withArgument(int id, const QString& argument) {
    QString s = stringText(id);
    s.replace(QStringLiteral("%s"), argument);
    return s;
}

} // namespace

GlossaryDocument::GlossaryDocument(AppSettings& settings, RecentFileList& recentFiles,
                                   const FileNamePrompt& fileNamePrompt, QObject* parent)
    : QObject(parent), m_settings(settings), m_recentFiles(recentFiles),
      m_fileNamePrompt(fileNamePrompt), m_title(untitledName()) {
    m_history.setUndoSize(settings.editor.undoSize);
    m_history.setRelease([](WordList dropped) { ReleaseThread::take(std::move(dropped)); });
}

GlossaryDocument::~GlossaryDocument() {
    m_settings.misc.openOnClosing = !m_pathName.isEmpty();
}

QString GlossaryDocument::untitledName() const {
    return stringText(strings::kUntitled);
}

bool GlossaryDocument::newDocument() {
    clearContents();
    clearPathName();
    Q_EMIT contentsCleared();

    // The language names and author are still those of the previous glossary here.
    m_history.setComments(toU16(expandVariables(toQString(m_settings.editor.standardComments))));

    std::u16string name1 = m_history.current().languageName(0);
    std::u16string name2 = m_history.current().languageName(1);
    std::u16string author = m_history.current().author();
    if (name1.empty() || name2.empty() || author.empty()) {
        if (name1.empty())
            name1 = m_settings.editor.language1.empty() ? loadString(strings::kDefaultLanguage1)
                                                        : m_settings.editor.language1;
        if (name2.empty())
            name2 = m_settings.editor.language2.empty() ? loadString(strings::kDefaultLanguage2)
                                                        : m_settings.editor.language2;
        if (author.empty())
            author = m_settings.editor.author;
        m_history.setHeader(name1, name2, author, std::nullopt, false, false, std::nullopt,
                            std::nullopt);
    }

    m_history.current().setSaved(true);
    m_history.dropUndoHistory();
    updateTitleMark();
    Q_EMIT viewsUpdateRequested();
    return true;
}

LoadResult GlossaryDocument::openDocument(const QString& path) {
    clearContents();
    Q_EMIT contentsCleared();
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    m_history.setFileName(toU16(fullPath));
    LoadResult result = LoadResult::Failed;
    GlossaryFileInfo info;
    // Read on a worker into a list of its own, which then becomes the document's, so
    // the window keeps painting; a million entries take half a second.
    m_history.dropUndoHistory();
    WordList loaded = m_history.current();
    const std::filesystem::path file = toFsPath(m_history.fileName());
    m_busyWork.run([&] { result = loadGlossary(loaded, file, nullptr, &info); });
    m_history.current() = std::move(loaded);
    switch (result) {
    case LoadResult::Failed:
        m_history.setFileName();
        clearPathName();
        m_recentFiles.remove(fullPath);
        showMessage(m_owner, withArgument(strings::kOpenFailed, QDir::toNativeSeparators(fullPath)),
                    MessageIcon::Error);
        break;
    case LoadResult::PlainText:
    case LoadResult::UnknownVersion:
        openedWithoutSaveTarget(fullPath);
        showMessage(m_owner,
                    stringText(result == LoadResult::PlainText ? strings::kReadAsText
                                                               : strings::kNewerVersion),
                    MessageIcon::Warning);
        break;
    case LoadResult::Kvtml:
    case LoadResult::Csv:
        openedWithoutSaveTarget(fullPath);
        if (info.extraLanguages > 0)
            showMessage(m_owner,
                        withArgument(strings::kMoreLanguages, QString::number(info.extraLanguages)),
                        MessageIcon::Information);
        break;
    case LoadResult::Native:
    case LoadResult::NativeLossy:
        // A "WordQuiz" file reads whole, but saving would put a glossary in its place.
        if (info.format == kWordQuizMagic)
            openedWithoutSaveTarget(fullPath);
        else
            setPathName(fullPath);
        break;
    }
    updateTitleMark();
    return result;
}

bool GlossaryDocument::restoreCopy(const QString& copy, const QString& source) {
    clearContents();
    Q_EMIT contentsCleared();
    m_history.dropUndoHistory();
    WordList loaded = m_history.current();
    const std::filesystem::path file = toFsPath(toU16(copy));
    LoadResult result = LoadResult::Failed;
    m_busyWork.run([&] { result = loadGlossary(loaded, file); });
    if (result != LoadResult::Native && result != LoadResult::NativeLossy) {
        showMessage(m_owner, withArgument(strings::kRecoveryFailed, QDir::toNativeSeparators(copy)),
                    MessageIcon::Error);
        updateTitleMark();
        return false;
    }
    m_history.current() = std::move(loaded);
    m_history.setFileName(toU16(source));
    if (source.isEmpty())
        clearPathName();
    else
        setPathName(source);
    m_history.current().setSaved(false);
    updateTitleMark();
    return true;
}

void GlossaryDocument::openedWithoutSaveTarget(const QString& fullPath) {
    m_history.setFileName();
    setPathName(fullPath);
    clearPathName();
}

bool GlossaryDocument::saveDocument(const QString& path) {
    const std::u16string previous = m_history.fileName();
    m_history.setFileName(toU16(path));
    // Written from a snapshot on a worker, so a large glossary does not freeze the
    // window. Whatever the outcome, no other state equals the file any longer with
    // certainty.
    m_history.markOtherStatesUnsaved();
    WordList snapshot = m_history.current();
    const std::filesystem::path target = toFsPath(m_history.fileName());
    const bool unicode = m_settings.editor.alwaysSaveInUnicode;
    bool saved = false;
    m_busyWork.run([&] { saved = saveGlossary(snapshot, target, false, unicode); });
    if (!saved) {
        m_history.setFileName(previous);
        showMessage(m_owner, withArgument(strings::kSaveFailed, QDir::toNativeSeparators(path)),
                    MessageIcon::Warning);
        return false;
    }
    m_history.current().setSaved(true);
    return true;
}

bool GlossaryDocument::save(const QString& path, bool replace) {
    QString name = path.isEmpty() ? m_pathName : path;
    if (name.isEmpty() && replace) {
        name = suggestedFileName();
        const QString extension = stringText(strings::kDefaultExtension);
        if (!extension.isEmpty())
            name += QLatin1Char('.') + extension;
    }
    if (path.isEmpty()) {
        if (!m_fileNamePrompt.promptFileName(
                name, replace ? strings::kSaveAsTitle : strings::kSaveCopyTitle, false, m_pathName,
                m_owner))
            return false;
    }
    bool saved = false;
    {
        WaitCursor wait;
        saved = saveDocument(name);
    }
    if (!saved)
        return false;
    if (replace)
        setPathName(name);
    updateTitleMark();
    return true;
}

bool GlossaryDocument::saveOrAsk() {
    const QFileInfo info(m_pathName);
    if (m_pathName.isEmpty() || (info.exists() && !info.isWritable()))
        return save(QString(), true);
    return save(m_pathName, true);
}

bool GlossaryDocument::isModified() const {
    return !m_history.current().isSaved() && m_history.current().count() > 0;
}

bool GlossaryDocument::askToSaveChanges() {
    if (!isModified())
        return true;
    QString name = m_title;
    if (name.startsWith(kTitleMark))
        name = name.mid(kTitleMark.size());
    switch (ask(m_owner, withArgument(strings::kAskToSave, name), MessageButtons::YesNoCancel,
                MessageIcon::Warning)) {
    case MessageAnswer::Yes:
        return saveOrAsk();
    case MessageAnswer::No:
        return true;
    case MessageAnswer::Ok:
    case MessageAnswer::Cancel:
    case MessageAnswer::Retry:
    case MessageAnswer::Abort:
    case MessageAnswer::Ignore:
        return false;
    }
    return false;
}

void GlossaryDocument::clearContents() {
    m_history.newDocument();
}

void GlossaryDocument::sendMail() {
    const bool wasSaved = m_history.current().isSaved();
    QString attachment = m_pathName;
    if (isModified() || m_pathName.isEmpty()) {
        // The document as it is now, as a copy in a folder only this user can read.
        if (!m_mailFolder) {
            m_mailFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                           QStringLiteral("/lexicor-mail-XXXXXX"));
        }
        if (!m_mailFolder->isValid()) {
            showMessage(m_owner, stringText(strings::kMailFailed), MessageIcon::Warning);
            return;
        }
        QString name =
            m_pathName.isEmpty() ? suggestedFileName() : QFileInfo(m_pathName).fileName();
        if (name.trimmed().isEmpty())
            name = untitledName();
        if (m_pathName.isEmpty())
            name += QLatin1Char('.') + stringText(strings::kDefaultExtension);
        attachment = QDir(m_mailFolder->path()).filePath(name);
        const std::u16string fileName = m_history.fileName();
        const bool copied = save(attachment, false);
        m_history.setFileName(fileName);
        m_history.current().setSaved(wasSaved);
        updateTitleMark();
        if (!copied)
            return;
    }
    const QPointer<QWidget> owner(m_owner);
    const auto failed = [owner, message = stringText(strings::kMailFailed)] {
        showMessage(owner.data(), message, MessageIcon::Warning);
    };
    if (!Shell::current().mailFile(attachment, failed))
        failed();
    m_history.current().setSaved(wasSaved);
    updateTitleMark();
}

QString GlossaryDocument::expandVariables(const QString& source) const {
    QString result = source;
    result.replace(QStringLiteral("%language1"), toQString(m_history.current().languageName(0)));
    result.replace(QStringLiteral("%language2"), toQString(m_history.current().languageName(1)));
    result.replace(QStringLiteral("%comments"), toQString(m_history.current().comments()));
    result.replace(QStringLiteral("%author"), toQString(m_history.current().author()));
    result.replace(QStringLiteral("%nwords"), formatCount(m_history.current().count()));
    const QString date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    if (!date.isEmpty())
        result.replace(QStringLiteral("%date"), date);
    return result;
}

QString GlossaryDocument::suggestedFileName() const {
    QString name = expandVariables(toQString(m_settings.editor.standardFilename));
    for (QChar c : QStringLiteral("\\/:*?\"<>|"))
        name.remove(c);
    return name;
}

void GlossaryDocument::updateTitleMark() {
    const bool marked = m_title.startsWith(kTitleMark);
    if (!m_history.current().isSaved() && !marked)
        setTitle(kTitleMark + m_title);
    else if (m_history.current().isSaved() && marked)
        setTitle(m_title.mid(kTitleMark.size()));
    Q_EMIT glossaryChanged();
}

QString GlossaryDocument::windowTitle() const {
    return m_title + QStringLiteral(" – ") + stringText(strings::kApplicationName);
}

void GlossaryDocument::setPathName(const QString& path, bool addToRecentFiles) {
    m_pathName = QFileInfo(path).absoluteFilePath();
    const bool marked = m_title.startsWith(kTitleMark);
    setTitle((marked ? kTitleMark : QString()) + QFileInfo(path).fileName());
    if (addToRecentFiles)
        m_recentFiles.add(m_pathName);
}

void GlossaryDocument::clearPathName() {
    m_pathName.clear();
    const bool marked = m_title.startsWith(kTitleMark);
    setTitle((marked ? kTitleMark : QString()) + untitledName());
}

void GlossaryDocument::setTitle(const QString& title) {
    if (title == m_title)
        return;
    m_title = title;
    Q_EMIT titleChanged(windowTitle());
}

} // namespace lexicor
