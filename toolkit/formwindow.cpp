#include "toolkit/formwindow.h"

#include "toolkit/fonts.h"
#include "toolkit/formtimer.h"
#include "toolkit/multilinetextbox.h"
#include "toolkit/picturebox.h"
#include "toolkit/x11windowhints.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

#include <limits>

namespace {

Qt::WindowFlags windowFlagsFor(const WindowLayout &layout)
{
    // Every window has a title bar with system menu, minimize and close
    // boxes; the maximize box only where the design has one. The border
    // stays sizable either way.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowCloseButtonHint;
    if (layout.maximizeBox)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

bool takesTabFocus(const QWidget *widget)
{
    return widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}

} // namespace

FormWindow::FormWindow(const WindowLayout &layout, QWidget *parent)
    : QWidget(parent, windowFlagsFor(layout)), m_layout(layout)
{
    setWindowTitle(m_layout.caption);
    if (!m_layout.icon.isEmpty())
        setWindowIcon(QIcon(m_layout.icon));
    resize(m_layout.client.toPixels().size());
    // Asked now, the window manager's answer comes while the controls are
    // built, and the first showing need not wait for it.
    X11WindowHints::requestFrameExtents(this);

    buildControls();
    applyFocusOrder();
    focusFirstControl();
}

FormWindow::~FormWindow() = default;

void FormWindow::Unload(bool &cancel)
{
    Q_UNUSED(cancel);
}

// The control of one row of the layout: a widget of its kind, or, for a
// timer, a FormTimer that nobody sees.
QObject *FormWindow::createControl(const ControlLayout &item)
{
    switch (item.kind) {
    case ControlKind::CommandButton: {
        auto *button = new QPushButton(item.text, this);
        // No default button anywhere: Enter in a multi-line box must make a
        // new line, never press a button.
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }
    case ControlKind::TextBox:
        if (item.multiLine) {
            // Its text comes once it has its face; see buildControls.
            return new MultiLineTextBox(this);
        } else {
            auto *box = new QLineEdit(this);
            // No box of the program is limited in length; Qt's default would
            // cut a pasted text at 32767 units.
            box->setMaxLength(std::numeric_limits<int>::max());
            box->setText(item.text);
            return box;
        }
    case ControlKind::Label: {
        auto *label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setText(item.text);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        label->setFocusPolicy(Qt::NoFocus);
        return label;
    }
    case ControlKind::OptionButton: {
        // Radio buttons that share this window as parent form one
        // auto-exclusive group.
        auto *option = new QRadioButton(item.text, this);
        option->setChecked(item.selected);
        connect(option, &QRadioButton::toggled, this, &FormWindow::updateOptionTabStops);
        return option;
    }
    case ControlKind::Picture:
        // Its picture comes once it is sized; see buildControls.
        return new PictureBox(this);
    case ControlKind::Timer: {
        auto *timer = new FormTimer(this);
        timer->setInterval(item.interval);
        timer->setTag(item.tag);
        timer->start();
        return timer;
    }
    }
    Q_UNREACHABLE();
}

void FormWindow::buildControls()
{
    QList<QLabel *> labels;
    for (const ControlLayout &item : std::as_const(m_layout.controls)) {
        QObject *control = createControl(item);
        control->setObjectName(item.name);
        m_controls.insert(item.name, control);
        if (auto *widget = qobject_cast<QWidget *>(control)) {
            widget->setGeometry(item.place.toPixels());
            if (item.font)
                widget->setFont(toQFont(*item.font));
        }
        // Filled once sized and in its face: the picture is decoded at the
        // size it is shown, and a long text is laid out once, in the face it
        // shows with, not first in the default face too.
        if (item.kind == ControlKind::Picture)
            static_cast<PictureBox *>(control)->setPicture(item.picture);
        else if (auto *box = qobject_cast<MultiLineTextBox *>(control))
            box->setText(item.text);
        if (item.kind == ControlKind::Label)
            labels.append(static_cast<QLabel *>(control));
    }

    // Labels lie beneath every other control; among themselves they keep
    // their order, so lower the last first.
    for (auto it = labels.crbegin(); it != labels.crend(); ++it)
        (*it)->lower();

    updateOptionTabStops();
}

// An option group is a single Tab stop, at its selected button; the arrow
// keys move within the group. Qt moves the stop itself when a button takes
// the focus; this covers a selection made without the focus.
void FormWindow::updateOptionTabStops()
{
    const QList<QRadioButton *> options = findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
    const bool anySelected = std::any_of(options.cbegin(), options.cend(),
                                         [](const QRadioButton *o) { return o->isChecked(); });
    for (QRadioButton *option : options) {
        const bool stop = !anySelected || option->isChecked();
        option->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void FormWindow::applyFocusOrder()
{
    QWidget *previous = nullptr;
    for (const QString &name : std::as_const(m_layout.focusOrder)) {
        QWidget *widget = control(name);
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void FormWindow::focusFirstControl()
{
    for (const QString &name : std::as_const(m_layout.focusOrder)) {
        QWidget *widget = control(name);
        if (takesTabFocus(widget)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// The whole window, frame included, goes to the middle of the screen's free
// area, at once: a window moved after it has shown would be seen to jump.
void FormWindow::centreOnScreen()
{
    QScreen *screen = this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = expectedFrame();
    const QRect whole = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                            size().grownBy(frame), screen->availableGeometry());
    // Placed by its client area: the window manager keeps the client where
    // it is put and builds the frame around it.
    setGeometry(QRect(whole.topLeft() + QPoint(frame.left(), frame.top()), size()));
}

// An X11 window manager adds the frame only as it maps the window, but can
// say beforehand how wide it will be. Elsewhere Qt knows the frame already,
// or knows none, and then the client area alone is centred.
QMargins FormWindow::expectedFrame() const
{
    if (const std::optional<QMargins> extents = X11WindowHints::frameExtents(this))
        return *extents;
    const QRect client = geometry();
    const QRect whole = frameGeometry();
    return QMargins(client.left() - whole.left(), client.top() - whole.top(),
                    whole.right() - client.right(), whole.bottom() - client.bottom());
}

void FormWindow::showEvent(QShowEvent *event)
{
    if (!m_layout.movable)
        X11WindowHints::forbidMove(this);
    if (!m_placed) {
        centreOnScreen();
        focusFirstControl();
        m_placed = true;
        // The client area, not the frame: the window manager adds the frame
        // after the first showing and keeps the client where it was put.
        m_fixedPosition = geometry().topLeft();
    } else if (m_focusWhenHidden) {
        m_focusWhenHidden->setFocus(Qt::OtherFocusReason);
    }
    m_focusWhenHidden = nullptr;
    QWidget::showEvent(event);
}

void FormWindow::hideEvent(QHideEvent *event)
{
    // The window system may still activate a window that was hidden before
    // its activation came through; Qt then finds the focus control hidden
    // with its window and moves the focus on along the Tab order. Noted here
    // and given back at the next showing, the focus stays where it was.
    if (!event->spontaneous())
        m_focusWhenHidden = focusWidget();
    QWidget::hideEvent(event);
}

void FormWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // A window the user may not move goes straight back to where it opened,
    // where the window system offers a move all the same.
    if (!m_layout.movable && m_placed && geometry().topLeft() != m_fixedPosition)
        move(pos() + (m_fixedPosition - geometry().topLeft()));
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    if (m_unloading) {
        // Its unloading is under way (or done): a second close adds nothing,
        // and must not hide a window whose Unload may yet keep it.
        event->ignore();
        return;
    }
    if (m_windowSet) {
        if (m_windowSet->unload(this))
            event->accept();
        else
            event->ignore();
        return;
    }
    // A window made on its own, outside any set: Unload may still keep it.
    bool cancel = false;
    m_unloading = true;
    Unload(cancel);
    m_unloading = false;
    if (cancel)
        event->ignore();
    else
        event->accept();
}
