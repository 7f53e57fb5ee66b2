#include "toolkit/windowset.h"

#include "toolkit/formwindow.h"

#include <QScopedValueRollback>

WindowSet::WindowSet(QObject *parent) : QObject(parent) {}

WindowSet::~WindowSet()
{
    // Windows still loaded go with the set; their Unload is not raised, as
    // nobody is there to answer it any more.
    const QList<QPointer<FormWindow>> remaining = m_loaded;
    m_loaded.clear();
    for (const QPointer<FormWindow> &window : remaining)
        delete window.data();
}

FormWindow *WindowSet::find(const QMetaObject *type) const
{
    for (const QPointer<FormWindow> &window : m_loaded) {
        if (window && window->metaObject() == type)
            return window;
    }
    return nullptr;
}

FormWindow *WindowSet::load(const QMetaObject *type)
{
    // A window deleted behind the set's back simply counts as unloaded.
    m_loaded.removeIf([](const QPointer<FormWindow> &window) { return window.isNull(); });
    if (FormWindow *existing = find(type))
        return existing;
    const auto factory = m_factories.constFind(type);
    if (factory == m_factories.constEnd()) {
        qWarning("WindowSet: no way to make a %s", type->className());
        return nullptr;
    }
    FormWindow *window = (*factory)();
    if (!window)
        return nullptr;
    window->m_windowSet = this;
    m_loaded.append(window);
    if (window->layout().visibleWhenLoaded && !window->isVisible())
        window->show();
    return window;
}

void WindowSet::setVisible(const QMetaObject *type, bool visible)
{
    if (visible) {
        FormWindow *window = load(type);
        if (window && !window->isVisible())
            window->show();
        return;
    }
    if (FormWindow *window = find(type))
        window->hide();
}

bool WindowSet::unload(FormWindow *window)
{
    if (!window || window->m_unloading)
        return false;
    const qsizetype index = m_loaded.indexOf(window);
    if (index < 0)
        return false;

    bool cancel = false;
    {
        QScopedValueRollback<bool> guard(window->m_unloading, true);
        window->Unload(cancel);
    }
    // The handler may have deleted the window or taken it out of the set.
    if (cancel || !m_loaded.contains(window))
        return false;

    m_loaded.removeAll(window);
    // From here on the window is gone for the set; a close box clicked while
    // it waits for deletion must not raise Unload again.
    window->m_unloading = true;
    window->hide();
    // A handler of this window may well be on the stack (its own close box,
    // or a button that unloads every window).
    window->deleteLater();

    if (windows().isEmpty() && !m_emptiedPending) {
        m_emptiedPending = true;
        // Queued: the program ends only once the running handler has
        // returned, and only if nothing was loaded again meanwhile.
        QMetaObject::invokeMethod(this, [this] {
            m_emptiedPending = false;
            if (windows().isEmpty())
                emit emptied();
        }, Qt::QueuedConnection);
    }
    return true;
}

void WindowSet::unloadAll()
{
    QScopedValueRollback<bool> guard(m_unloadingAll, true);
    // A snapshot: a window unloaded by another's Unload during the walk drops
    // out of the walk, and none is visited twice.
    const QList<QPointer<FormWindow>> snapshot = m_loaded;
    for (const QPointer<FormWindow> &window : snapshot) {
        if (window && m_loaded.contains(window.data()))
            unload(window);
    }
}

QList<FormWindow *> WindowSet::windows() const
{
    QList<FormWindow *> result;
    result.reserve(m_loaded.size());
    for (const QPointer<FormWindow> &window : m_loaded) {
        if (window)
            result.append(window);
    }
    return result;
}
