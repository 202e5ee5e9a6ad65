#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace lexicor {

class ProfileData;

// The most recently used glossary files, most recent first, at most four, kept in
// the profile between runs.
class RecentFileList : public QObject {
    Q_OBJECT

public:
    explicit RecentFileList(ProfileData& profile, QObject* parent = nullptr);

    void load();
    // Writes the list into the profile (the profile's file is written with the settings).
    void save();

    const QStringList& files() const { return m_files; }
    QString first() const { return m_files.isEmpty() ? QString() : m_files.first(); }
    void add(const QString& path);
    void remove(const QString& path);

    // The text of item `index` of the file menu: "&1 " and the path, shortened
    // with "~" for the home folder and in the middle when long.
    QString menuText(int index) const;

Q_SIGNALS:
    void changed();
    // After add(): a file was opened or saved under a name.
    void added();

private:
    ProfileData& m_profile;
    QStringList m_files;
};

} // namespace lexicor
