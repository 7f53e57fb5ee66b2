#pragma once

#include <QList>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class FormWindow;

// The windows that are loaded at a moment. Each window type exists at most
// once: it is created the first time it is loaded or shown, keeps its
// contents while hidden, and is dropped when unloaded, so that its next
// showing creates it afresh.
class WindowSet : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<FormWindow *()>;

    explicit WindowSet(QObject *parent = nullptr);
    ~WindowSet() override;

    // How to make a window of type Form; the default is `new Form`.
    template<class Form>
    void define(Factory make = [] { return new Form; })
    {
        m_factories.insert(&Form::staticMetaObject, std::move(make));
    }

    // The loaded window of type Form, or nullptr.
    template<class Form>
    Form *loaded() const { return static_cast<Form *>(find(&Form::staticMetaObject)); }

    // Creates the window if it is not loaded; a window whose layout says so
    // is shown when created. Returns the one instance.
    template<class Form>
    Form *load()
    {
        defineIfNeeded<Form>();
        return static_cast<Form *>(load(&Form::staticMetaObject));
    }

    // The Visible property: true creates the window if need be and shows it,
    // leaving a shown window as it is; false hides a loaded window and
    // loads nothing.
    template<class Form>
    void setVisible(bool visible)
    {
        defineIfNeeded<Form>();
        setVisible(&Form::staticMetaObject, visible);
    }

    // Raises the window's Unload; unless it cancels, the window leaves the
    // set and is deleted. Unloading a window whose own unloading is under
    // way does nothing more. Returns whether the window left the set.
    bool unload(FormWindow *window);

    // Unloads every window loaded when the walk starts, each once.
    void unloadAll();
    bool isUnloadingAll() const { return m_unloadingAll; }

    // The loaded windows, in the order they were loaded.
    QList<FormWindow *> windows() const;

signals:
    // The last loaded window has left the set. Delivered after the handler
    // that unloaded it has returned, so that the program can end then.
    void emptied();

private:
    template<class Form>
    void defineIfNeeded()
    {
        if (!m_factories.contains(&Form::staticMetaObject))
            define<Form>();
    }

    FormWindow *find(const QMetaObject *type) const;
    FormWindow *load(const QMetaObject *type);
    void setVisible(const QMetaObject *type, bool visible);

    QHash<const QMetaObject *, Factory> m_factories;
    QList<QPointer<FormWindow>> m_loaded;
    bool m_unloadingAll = false;
    bool m_emptiedPending = false;
};
