#pragma once

#include <deque>
#include <functional>
#include <variant>
#include <vector>

#include "platform/Prompter.h"

namespace lexicor::test {

// A Prompter for tests: it answers from a script, in order, and records every
// question it was asked. A question that the script does not expect (none left,
// or the next answer is of another kind) is answered by cancelling and noted in
// problems(), so a test ends with EXPECT_TRUE(prompter.problems().isEmpty()).
class ScriptedPrompter final : public Prompter {
public:
    using Answer = std::variant<MessageAnswer, FileAnswer, std::optional<QString>,
                                std::optional<QFont>, std::optional<QColor>>;
    using Question =
        std::variant<MessageRequest, FileRequest, FolderRequest, FontRequest, ColorRequest>;

    ScriptedPrompter& answer(MessageAnswer answer);
    ScriptedPrompter& answerFiles(QStringList files, int filterIndex = 0);
    ScriptedPrompter& cancelFiles();
    ScriptedPrompter& answerFolder(std::optional<QString> folder);
    ScriptedPrompter& answerFont(std::optional<QFont> font);
    ScriptedPrompter& answerColor(std::optional<QColor> color);
    // Called with every message box before it is answered, to look at the window
    // behind it while the box is open.
    ScriptedPrompter& onMessage(std::function<void(const MessageRequest&)> look);

    const std::vector<Question>& questions() const { return m_questions; }
    // The message boxes alone, in order, for the common case.
    std::vector<MessageRequest> messages() const;
    std::size_t unanswered() const { return m_script.size(); }
    // Unexpected questions and script entries never used; empty when all went as planned.
    QStringList problems() const;

    MessageAnswer message(const MessageRequest& request) override;
    FileAnswer chooseFiles(const FileRequest& request) override;
    std::optional<QString> chooseFolder(const FolderRequest& request) override;
    std::optional<QFont> chooseFont(const FontRequest& request) override;
    std::optional<QColor> chooseColor(const ColorRequest& request) override;

private:
    template <class T>
    std::optional<T> next(const QString& what);

    std::deque<Answer> m_script;
    std::function<void(const MessageRequest&)> m_onMessage;
    std::vector<Question> m_questions;
    QStringList m_unexpected;
};

} // namespace lexicor::test
