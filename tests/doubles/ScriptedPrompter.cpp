#include "doubles/ScriptedPrompter.h"

namespace lexicor::test {

ScriptedPrompter& ScriptedPrompter::answer(MessageAnswer answer) {
    m_script.emplace_back(answer);
    return *this;
}

ScriptedPrompter& ScriptedPrompter::answerFiles(QStringList files, int filterIndex) {
    m_script.emplace_back(FileAnswer{true, std::move(files), filterIndex});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::cancelFiles() {
    m_script.emplace_back(FileAnswer{});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::answerFolder(std::optional<QString> folder) {
    m_script.emplace_back(std::move(folder));
    return *this;
}

ScriptedPrompter& ScriptedPrompter::answerFont(std::optional<QFont> font) {
    m_script.emplace_back(std::move(font));
    return *this;
}

ScriptedPrompter& ScriptedPrompter::answerColor(std::optional<QColor> color) {
    m_script.emplace_back(color);
    return *this;
}

ScriptedPrompter& ScriptedPrompter::onMessage(std::function<void(const MessageRequest&)> look) {
    m_onMessage = std::move(look);
    return *this;
}

std::vector<MessageRequest> ScriptedPrompter::messages() const {
    std::vector<MessageRequest> result;
    for (const Question& question : m_questions) {
        if (const auto* message = std::get_if<MessageRequest>(&question))
            result.push_back(*message);
    }
    return result;
}

QStringList ScriptedPrompter::problems() const {
    QStringList result = m_unexpected;
    if (!m_script.empty())
        result.append(
            QStringLiteral("%1 scripted answers were never asked for").arg(m_script.size()));
    return result;
}

template <class T>
std::optional<T> ScriptedPrompter::next(const QString& what) {
    if (!m_script.empty()) {
        if (T* answer = std::get_if<T>(&m_script.front())) {
            T result = std::move(*answer);
            m_script.pop_front();
            return result;
        }
    }
    m_unexpected.append(QStringLiteral("unexpected question: ") + what);
    return std::nullopt;
}

MessageAnswer ScriptedPrompter::message(const MessageRequest& request) {
    m_questions.emplace_back(request);
    if (m_onMessage)
        m_onMessage(request);
    const QList<MessageAnswer> offered = answersOf(request.buttons);
    if (auto answer = next<MessageAnswer>(QStringLiteral("message \"%1\"").arg(request.text))) {
        if (offered.contains(*answer))
            return *answer;
        m_unexpected.append(
            QStringLiteral("scripted answer is not a button of \"%1\"").arg(request.text));
    }
    return offered.contains(MessageAnswer::Cancel) ? MessageAnswer::Cancel : offered.last();
}

FileAnswer ScriptedPrompter::chooseFiles(const FileRequest& request) {
    m_questions.emplace_back(request);
    return next<FileAnswer>(QStringLiteral("file dialog \"%1\"").arg(request.title))
        .value_or(FileAnswer{});
}

std::optional<QString> ScriptedPrompter::chooseFolder(const FolderRequest& request) {
    m_questions.emplace_back(request);
    return next<std::optional<QString>>(QStringLiteral("folder chooser \"%1\"").arg(request.title))
        .value_or(std::nullopt);
}

std::optional<QFont> ScriptedPrompter::chooseFont(const FontRequest& request) {
    m_questions.emplace_back(request);
    return next<std::optional<QFont>>(QStringLiteral("font chooser")).value_or(std::nullopt);
}

std::optional<QColor> ScriptedPrompter::chooseColor(const ColorRequest& request) {
    m_questions.emplace_back(request);
    return next<std::optional<QColor>>(QStringLiteral("colour chooser")).value_or(std::nullopt);
}

} // namespace lexicor::test
