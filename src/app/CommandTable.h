#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QTimer;

namespace lexicor {

class Resources;

// What an update callback decides about one command before it is shown: whether it
// is enabled, its check or radio mark, its visibility and, for items whose text
// changes (the recent files), its text.
class CommandUpdate {
public:
    explicit CommandUpdate(int id, bool enabled) : m_id(id), m_enabled(enabled) {}

    int id() const { return m_id; }
    void enable(bool on = true) { m_enabled = on; }
    // A check mark; the command becomes checkable.
    void setCheck(bool on) {
        m_checked = on;
        m_radio = false;
    }
    // A radio mark, as for one of several exclusive choices.
    void setRadio(bool on) {
        m_checked = on;
        m_radio = true;
    }
    void setVisible(bool visible) { m_visible = visible; }
    // Replaces the menu text (with its "\t" accelerator part, if any).
    void setText(const QString& text) { m_text = text; }
    // Replaces the tooltip and the status-bar prompt, to say why a command is grey.
    void explain(const QString& why) { m_explanation = why; }

    bool enabled() const { return m_enabled; }
    const std::optional<bool>& checked() const { return m_checked; }
    bool radio() const { return m_radio; }
    bool visible() const { return m_visible; }
    const std::optional<QString>& text() const { return m_text; }
    const std::optional<QString>& explanation() const { return m_explanation; }

private:
    int m_id;
    bool m_enabled;
    std::optional<bool> m_checked;
    bool m_radio = false;
    bool m_visible = true;
    std::optional<QString> m_text;
    std::optional<QString> m_explanation;
};

// The program's commands, standing in for the framework's command routing and
// update handlers. Every command id has exactly one QAction, shared by the menu bar,
// the toolbar, context menus and the keyboard; its text and accelerator come from
// the menu resource ("&Ångra\tCtrl+Z": the part after the tab is shown as it stands
// and parsed into the shortcut), its status-bar prompt and tooltip from the string of
// the same number ("prompt\ntooltip").
//
// Windows take part by registering handlers:
//
//     commands.setHandler(kUndo, this, [this] { undo(); },
//                         [this](CommandUpdate& u) { u.enable(canUndo()); });
//
// - The run callback carries out the command; the update callback decides its state.
//   A command without an update callback is enabled while it has a handler; a
//   command without any handler is disabled, so a command whose window does not
//   exist yet is shown and greyed.
// - Registrations are tied to their owner: when the owner is destroyed (or calls
//   removeHandlers) they go. When several owners register the same id, the most
//   recent one takes it, the way a view is asked before its frame; removing it gives
//   the command back to the previous one.
// - Update callbacks run before a menu is shown, on a short timer for the toolbar,
//   before a key that can be a shortcut (with Ctrl or Alt, a function key, Delete,
//   Insert) is matched, and right before a command runs: a command that is
//   disabled at that moment does nothing. They must be cheap.
// - Menu texts with "%1" and "%2" show the names of language 1 and 2 (from
//   setLanguageNameSource) and follow them on every update.
class CommandTable : public QObject {
    Q_OBJECT

public:
    using Run = std::function<void()>;
    using RangeRun = std::function<void(int id)>;
    using Update = std::function<void(CommandUpdate&)>;

    // Texts from the menu `menuId` and the string table of `resources`.
    explicit CommandTable(const Resources& resources, int menuId = 128, QObject* parent = nullptr);
    ~CommandTable() override;

    // The action of a command, created on first use.
    QAction* action(int id);
    // The ids that have an action, ascending.
    QList<int> ids() const;

    void setHandler(int id, QObject* owner, Run run, Update update = {});
    // One handler for the ids first..last; the run callback receives the id.
    void setRangeHandler(int first, int last, QObject* owner, RangeRun run, Update update = {});
    void removeHandlers(QObject* owner);
    bool hasHandler(int id) const;

    // Extra shortcuts beside the one of the menu text (Ctrl+Insert for Copy).
    void addShortcut(int id, const QKeySequence& key);

    // Runs the update callback and applies the result to the action.
    void update(int id);
    void update(const QList<QAction*>& actions);
    void updateAll();
    // The state the update callback gives now, without touching the action.
    CommandUpdate state(int id) const;
    // Runs the command if its update callback enables it; returns whether it ran.
    bool execute(int id);
    // Called right before any enabled command runs, with its id.
    void setBeforeRun(RangeRun beforeRun) { m_beforeRun = std::move(beforeRun); }

    // Where "%1" and "%2" come from: language 0 and 1.
    void setLanguageNameSource(std::function<QString(int language)> source);

    // The status-bar prompt and tooltip of a command, as its string gives them.
    QString statusPrompt(int id) const;
    QString toolTip(int id) const;
    // The menu text as first read, before "%1"/"%2" are replaced.
    QString templateText(int id) const;

    // Keeps the actions shown on visible toolbars current on a timer, and updates
    // every command before a key that can be a shortcut is matched.
    void startIdleUpdates(int intervalMs = 250);
    void stopIdleUpdates();

Q_SIGNALS:
    // After the idle timer's pass, for other idle-time state (the lock-key panes).
    void idle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Registration {
        int first;
        int last;
        QObject* owner;
        RangeRun run;
        Update update;
    };
    struct Command {
        QAction* action = nullptr;
        QString menuText;
        QString prompt;
        QString tip;
        QList<QKeySequence> extraKeys;
    };

    Command& command(int id);
    const Registration* registrationFor(int id) const;
    void apply(int id, Command& cmd, const CommandUpdate& state);
    QString withLanguageNames(const QString& text) const;
    void ownerDestroyed(QObject* owner);

    const Resources& m_resources;
    int m_menuId;
    std::map<int, Command> m_commands;
    std::vector<Registration> m_registrations;
    std::function<QString(int)> m_languageName;
    RangeRun m_beforeRun;
    QTimer* m_idleTimer = nullptr;
    bool m_filtering = false;
};

} // namespace lexicor
