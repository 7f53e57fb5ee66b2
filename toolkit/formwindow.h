#pragma once

#include "toolkit/layout.h"
#include "toolkit/windowset.h"

#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QWidget>

// A top-level window built from its WindowLayout. Subclasses (one per window)
// look their controls up by the layout's names in their constructor and keep
// them as members.
class FormWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FormWindow(const WindowLayout &layout, QWidget *parent = nullptr);
    ~FormWindow() override;

    const WindowLayout &layout() const { return m_layout; }

    // The control the layout names `name`, as the type its kind makes (see
    // ControlKind); a timer is a FormTimer, not a widget. A name the layout
    // lacks, or a type its kind does not make, is a fault in the window's
    // own table and stops the program at once.
    template<class Control = QWidget>
    Control *control(const QString &name) const
    {
        auto *found = qobject_cast<Control *>(m_controls.value(name));
        if (!found)
            qFatal("Window layout has no control %s of the expected kind", qPrintable(name));
        return found;
    }

    // The window set that loaded this window; nullptr for a window made alone.
    WindowSet *windowSet() const { return m_windowSet; }

    // The Unload event: a window that handles it sets `cancel` to stay
    // loaded. The default handles nothing.
    virtual void Unload(bool &cancel);

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class WindowSet;

    QObject *createControl(const ControlLayout &item);
    void buildControls();
    void applyFocusOrder();
    void focusFirstControl();
    void updateOptionTabStops();
    void centreOnScreen();
    QMargins expectedFrame() const;

    WindowLayout m_layout;
    QHash<QString, QObject *> m_controls;
    QPointer<WindowSet> m_windowSet;
    bool m_unloading = false;
    bool m_placed = false;    // centred once, at its first showing
    QPoint m_fixedPosition;   // where an unmovable window keeps its client area
    QPointer<QWidget> m_focusWhenHidden; // given back when the window shows again
};
