#include "app/RecentFileList.h"

#include <QDir>
#include <QFileInfo>

#include "platform/QtText.h"
#include "settings/ProfileData.h"

namespace lexicor {

namespace {

QString fromU16(const std::u16string& s) {
    return QString::fromUtf16(s.data(), qsizetype(s.size()));
}

QString normalised(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

RecentFileList::RecentFileList(ProfileData& profile, QObject* parent)
    : QObject(parent), m_profile(profile) {}

void RecentFileList::load() {
    m_files.clear();
    for (const std::u16string& file : m_profile.recentFiles())
        m_files.append(fromU16(file));
    Q_EMIT changed();
}

void RecentFileList::save() {
    std::vector<std::u16string> files;
    for (const QString& file : m_files)
        files.push_back(toU16(file));
    m_profile.setRecentFiles(files);
}

void RecentFileList::add(const QString& path) {
    if (path.isEmpty())
        return;
    std::vector<std::u16string> files;
    for (const QString& file : m_files)
        files.push_back(toU16(file));
    ProfileData::addRecentFile(files, toU16(normalised(path)));
    m_files.clear();
    for (const std::u16string& file : files)
        m_files.append(fromU16(file));
    Q_EMIT changed();
    Q_EMIT added();
}

void RecentFileList::remove(const QString& path) {
    if (m_files.removeAll(normalised(path)) > 0 || m_files.removeAll(path) > 0)
        Q_EMIT changed();
}

QString RecentFileList::menuText(int index) const {
    if (index < 0 || index >= m_files.size())
        return {};
    QString shown = QDir::toNativeSeparators(m_files[index]);
    const QString home = QDir::homePath();
    if (!home.isEmpty() && home != QStringLiteral("/") && shown.startsWith(home + QLatin1Char('/')))
        shown = QLatin1Char('~') + shown.mid(home.size());
    constexpr int kMaxShown = 60;
    if (shown.size() > kMaxShown) {
        const QString name = QFileInfo(shown).fileName();
        const int keep = std::max<int>(0, kMaxShown - int(name.size()) - 4);
        shown = shown.left(keep) + QStringLiteral("…/") + name;
    }
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

} // namespace lexicor
