#include "app/CommandTable.h"

#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QToolBar>

#include "app/KeyText.h"
#include "platform/QtText.h"
#include "resources/Resources.h"
#include "support/WindowTexts.h"

namespace lexicor {

namespace {

bool shownOnToolBar(const QAction* action) {
    const QList<QObject*> objects = action->associatedObjects();
    return std::any_of(objects.begin(), objects.end(), [](QObject* object) {
        auto* bar = qobject_cast<QToolBar*>(object);
        return bar && bar->isVisible();
    });
}

} // namespace

CommandTable::CommandTable(const Resources& resources, int menuId, QObject* parent)
    : QObject(parent), m_resources(resources), m_menuId(menuId) {}

CommandTable::~CommandTable() {
    if (m_filtering)
        qApp->removeEventFilter(this);
    // The owners may outlive the table; their destroyed signals must not reach it.
    for (const Registration& r : m_registrations)
        disconnect(r.owner, nullptr, this, nullptr);
}

CommandTable::Command& CommandTable::command(int id) {
    auto [it, inserted] = m_commands.try_emplace(id);
    Command& cmd = it->second;
    if (!inserted)
        return cmd;
    cmd.menuText = toQString(m_resources.menuText(m_menuId, id));
    const QString prompt = stringText(id, m_resources);
    cmd.prompt = prompt.section(QLatin1Char('\n'), 0, 0);
    cmd.tip = prompt.contains(QLatin1Char('\n')) ? prompt.section(QLatin1Char('\n'), 1, 1)
                                                 : plainMenuText(cmd.menuText);
    cmd.action = new QAction(this);
    cmd.action->setData(id);
    cmd.action->setEnabled(false);
    cmd.action->setShortcutContext(Qt::WindowShortcut);
    cmd.action->setShortcuts(parseAccelerator(cmd.menuText.section(QLatin1Char('\t'), 1)));
    cmd.action->setMenuRole(QAction::NoRole);
    connect(cmd.action, &QAction::triggered, this, [this, id] { execute(id); });
    apply(id, cmd, state(id));
    return cmd;
}

QAction* CommandTable::action(int id) {
    return command(id).action;
}

QList<int> CommandTable::ids() const {
    QList<int> result;
    for (const auto& entry : m_commands)
        result.append(entry.first);
    return result;
}

void CommandTable::setHandler(int id, QObject* owner, Run run, Update updater) {
    setRangeHandler(
        id, id, owner, [run = std::move(run)](int) { run(); }, std::move(updater));
}

void CommandTable::setRangeHandler(int first, int last, QObject* owner, RangeRun run,
                                   Update updater) {
    const bool known = std::any_of(m_registrations.begin(), m_registrations.end(),
                                   [owner](const Registration& r) { return r.owner == owner; });
    m_registrations.push_back({first, last, owner, std::move(run), std::move(updater)});
    if (!known)
        connect(owner, &QObject::destroyed, this, [this, owner] { ownerDestroyed(owner); });
    for (int id = first; id <= last; ++id)
        update(id);
}

void CommandTable::removeHandlers(QObject* owner) {
    disconnect(owner, nullptr, this, nullptr);
    ownerDestroyed(owner);
}

void CommandTable::ownerDestroyed(QObject* owner) {
    std::vector<int> touched;
    std::erase_if(m_registrations, [&](const Registration& r) {
        if (r.owner != owner)
            return false;
        for (int id = r.first; id <= r.last; ++id)
            touched.push_back(id);
        return true;
    });
    for (int id : touched)
        if (m_commands.count(id))
            update(id);
}

bool CommandTable::hasHandler(int id) const {
    return registrationFor(id) != nullptr;
}

const CommandTable::Registration* CommandTable::registrationFor(int id) const {
    for (auto it = m_registrations.rbegin(); it != m_registrations.rend(); ++it)
        if (id >= it->first && id <= it->last)
            return &*it;
    return nullptr;
}

void CommandTable::addShortcut(int id, const QKeySequence& key) {
    Command& cmd = command(id);
    cmd.extraKeys.append(key);
    QList<QKeySequence> keys = parseAccelerator(cmd.menuText.section(QLatin1Char('\t'), 1));
    keys.append(cmd.extraKeys);
    cmd.action->setShortcuts(keys);
}

CommandUpdate CommandTable::state(int id) const {
    const Registration* r = registrationFor(id);
    CommandUpdate u(id, r != nullptr);
    if (r && r->update)
        r->update(u);
    return u;
}

void CommandTable::update(int id) {
    Command& cmd = command(id);
    apply(id, cmd, state(id));
}

void CommandTable::update(const QList<QAction*>& actions) {
    for (QAction* a : actions) {
        bool ok = false;
        const int id = a->data().toInt(&ok);
        if (ok && a->parent() == this)
            update(id);
    }
}

void CommandTable::updateAll() {
    for (auto& [id, cmd] : m_commands)
        apply(id, cmd, state(id));
}

void CommandTable::apply(int id, Command& cmd, const CommandUpdate& u) {
    Q_UNUSED(id);
    QAction* a = cmd.action;
    const QString text = withLanguageNames(u.text() ? *u.text() : cmd.menuText);
    if (a->text() != text)
        a->setText(text);
    const QString prompt = u.explanation() ? *u.explanation() : withLanguageNames(cmd.prompt);
    if (a->statusTip() != prompt)
        a->setStatusTip(prompt);
    const QString tip = u.explanation() ? *u.explanation() : withLanguageNames(cmd.tip);
    if (a->toolTip() != tip)
        a->setToolTip(tip);
    if (u.checked()) {
        a->setCheckable(true);
        if (u.radio() && !a->actionGroup()) {
            // A group of its own: the menu draws a radio mark, and no other
            // command is unchecked with it.
            auto* group = new QActionGroup(a);
            group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
            group->addAction(a);
        }
        if (a->isChecked() != *u.checked())
            a->setChecked(*u.checked());
    }
    if (a->isEnabled() != u.enabled())
        a->setEnabled(u.enabled());
    if (a->isVisible() != u.visible())
        a->setVisible(u.visible());
}

bool CommandTable::execute(int id) {
    const Registration* r = registrationFor(id);
    CommandUpdate u = state(id);
    if (!r || !u.enabled()) {
        update(id);
        return false;
    }
    // The callback may register or remove handlers, so it runs from a copy.
    const RangeRun run = r->run;
    if (m_beforeRun)
        m_beforeRun(id);
    run(id);
    // A command changes the state of others (Undo after an edit), so all follow.
    updateAll();
    return true;
}

void CommandTable::setLanguageNameSource(std::function<QString(int)> source) {
    m_languageName = std::move(source);
    updateAll();
}

QString CommandTable::withLanguageNames(const QString& text) const {
    if (!m_languageName || !text.contains(QLatin1Char('%')))
        return text;
    QString result = text;
    result.replace(QStringLiteral("%1"), m_languageName(0));
    result.replace(QStringLiteral("%2"), m_languageName(1));
    return result;
}

QString CommandTable::statusPrompt(int id) const {
    auto it = m_commands.find(id);
    return it == m_commands.end() ? QString() : withLanguageNames(it->second.prompt);
}

QString CommandTable::toolTip(int id) const {
    auto it = m_commands.find(id);
    return it == m_commands.end() ? QString() : withLanguageNames(it->second.tip);
}

QString CommandTable::templateText(int id) const {
    auto it = m_commands.find(id);
    return it == m_commands.end() ? QString() : it->second.menuText;
}

void CommandTable::startIdleUpdates(int intervalMs) {
    if (!m_idleTimer) {
        m_idleTimer = new QTimer(this);
        connect(m_idleTimer, &QTimer::timeout, this, [this] {
            for (auto& [id, cmd] : m_commands)
                if (shownOnToolBar(cmd.action))
                    apply(id, cmd, state(id));
            Q_EMIT idle();
        });
    }
    m_idleTimer->start(intervalMs);
    if (!m_filtering) {
        qApp->installEventFilter(this);
        m_filtering = true;
    }
}

void CommandTable::stopIdleUpdates() {
    if (m_idleTimer)
        m_idleTimer->stop();
    if (m_filtering) {
        qApp->removeEventFilter(this);
        m_filtering = false;
    }
}

bool CommandTable::eventFilter(QObject* watched, QEvent* event) {
    // Qt asks the focus widget first and then matches the shortcut against the
    // actions' enabled states, so the states are brought up to date here.
    if (event->type() == QEvent::ShortcutOverride && watched == QGuiApplication::focusObject()) {
        // Plain typing matches no command, so only keys that can are worth the pass.
        const auto* key = static_cast<QKeyEvent*>(event);
        const int k = key->key();
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) ||
            (k >= Qt::Key_F1 && k <= Qt::Key_F35) || k == Qt::Key_Delete || k == Qt::Key_Insert)
            updateAll();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lexicor
