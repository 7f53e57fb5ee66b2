#pragma once

#include "layout.h"
#include "windowset.h"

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

    // The control the layout names `name`, or nullptr. The type must match
    // its kind (see ControlKind). A timer is no widget: fetch it with
    // control<FormTimer>(name) or object(name).
    QWidget *control(const QString &name) const { return qobject_cast<QWidget *>(object(name)); }
    template<class Control>
    Control *control(const QString &name) const { return qobject_cast<Control *>(object(name)); }
    QObject *object(const QString &name) const { return m_controls.value(name); }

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
